// The bar along the top of the screen: who the player is, and what they own.
#include <algorithm>
#include <array>

#include "cache/ChatCahe.h"
#include "cache/PlayerCache.h"
#include "data/Tunables.h"
#include "data/tables/PlayerTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "home/bulletin/Marquee.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/activities.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "screens/text/Amounts.h"
#include "widgets/Doors.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kRechargeOpensAtLevel{1865};
constexpr int kDiamondPage = 3;
constexpr int kAboveOtherViews = 9999;

void openRecharge() {
    const auto level = tunable(Tunable::RechargePlayerLevel);
    // A player at exactly the required level gets in; below it, only the tip with that level is
    // shown.
    if (g_player.lv < level) return g_showTipsById(kRechargeOpensAtLevel, {level});
    g_openDlgWithName(route::UIRechargeTitle, {.selectPage = kDiamondPage}, {Layer::_view, kAboveOtherViews});
}

/// The top level, which needs nothing more, shows a full bar.
float experiencePercent() {
    const auto level = g_tab<TAB_RoleExp>(g_player.lv);
    // Also keeps the division below from meeting a zero.
    if (!level || level->Exp <= 0) return 100;
    // With 150 of 600 points the bar stands at 25. The sum is done in double and narrowed only at
    // the end.
    return static_cast<float>(100.0 * static_cast<double>(g_player.exp) / static_cast<double>(level->Exp));
}

// Two paths keep the bar current: updateHeroInf writes the figures when PlayerCache changes, and
// update decides on each tick what is visible.
class UIMainHomeTitle final : public Screen<route::UIMainHomeTitle> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Image_head", [] { g_openDlgWithName(route::UISpace, {}, Layer::_border); });
        addTouchEventListenerWithType("Button_coins_add", [] { g_openDlgWithName(route::UIGold); });
        addTouchEventListenerWithType("Button_diamond_add", openRecharge);
        addReddot(widget("Button_coins_add"), {[] { return kFreeGoldRedDot(); }, {-14, -14}});
        showReddot();

        widget("Image_head_bg").setVisible(false);
        redrawOn<PlayerCache>(&UIMainHomeTitle::updateHeroInf);
        setUpdateEnabled(true);
    }

    void update(float) override {
        // Judged anew on each tick, so screens need not tell the bar when they open or close. It
        // relies on updates still reaching the bar while it is hidden, or it could not come back.
        setVisible(!isMarkedScreenOpen(route::kHidesTheTitleBar));
        // Worked out once, so that the lower row and the panel that stands in for it switch
        // together and are never both shown.
        const bool covered = stripCoversLowerRow();
        for (const char* lower : {"Text_name", "Image_power", "Text_power_num", "Text_level_num", "LoadingBar_exp"})
            widget(lower).setVisible(!covered);
        widget("Panel_beside_strip").setVisible(covered);
    }

    /// The announcements' strip runs along the lower row of the bar while a line crosses it.
    bool stripCoversLowerRow() const {
        // No strip means nothing is covered, and the lower row stays.
        const std::optional<Rect> strip = shownAnnouncementStrip();
        if (!strip) return false;
        // Both rectangles have to be in world coordinates to be compared. The widgets tested are
        // hidden while covered, so their bounds must not depend on being visible, or the row would
        // flicker.
        return std::ranges::any_of(std::array{"Text_power_num", "Text_level_num", "LoadingBar_exp"},
                                   [&](const char* name) { return strip->intersects(widget(name).worldBounds()); });
    }

    // The chat's messages are saved when this bar goes, not when the chat's own screen does.
    void onExit() override { ChatCahe::saveLocalChatInfo(); }

    // Level, power and experience are each written twice, once for the lower row and once for the
    // short forms. Both are filled whether visible or not, so update can switch between them
    // without a redraw.
    void updateHeroInf() {
        widget<Label>("Text_level_num").setText(fmt::format("Lv {}", g_player.lv));
        widget<Label>("Text_name").setText(g_player.name);
        widget<Label>("Text_power_num").setText(g_player.fightpower);
        g_setString(widget<Label>("Text_coins_num"), g_player.gold);
        g_setString(widget<Label>("Text_diamond_num"), g_player.diamond);
        widget<ProgressBar>("LoadingBar_exp").setPercent(experiencePercent());
        widget<Label>("Text_level_short").setText(fmt::format("Lv {}", g_player.lv));
        widget<Label>("Text_power_short").setText(g_player.fightpower);
        widget<ProgressBar>("LoadingBar_exp_short").setPercent(experiencePercent());
        g_setPlayerIcon(widget<Image>("Image_head"), g_player.configid, g_player.head_frame);
    }
};
const RegisterScreen<UIMainHomeTitle> registration;
// switchToTab opens this bar before it closes other screens, so the bar has to count as one that
// stays.
const StaysOnEveryTab staying{route::UIMainHomeTitle};

}  // namespace
}  // namespace tarn
