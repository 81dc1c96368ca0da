// What the player has just received. It only shows: the server has credited everything already.
#include "base/Log.h"
#include "data/rules/Items.h"
#include "engine/widgets/Label.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"
#include "widgets/ItemTips.h"
#include "widgets/LevelUpCheck.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/rewards/CenteredRow.h"

namespace tarn {
namespace {
constexpr int kGlowEffect = 5;
constexpr int kTitleEffect = 6;
constexpr size_t kColumns = 4;
constexpr int kOrangeQuality = 4;
constexpr int kRedQuality = 5;

// For items outside these kinds iconOf leaves the star unset, even when the reward carries one.
bool showsStars(const TAB_Item& item) {
    return item.ButtonType == ItemTab::Equipment || item.ButtonType == ItemTab::Fragments ||
           item.ItemType == itemType::kStarUpCard || isHero(item);
}

// The reward's own star goes before the one in the table: with a Star of 3 in TAB_Item, a reward
// that carries 5 shows 5, and one that carries none shows 3.
IconSpec iconOf(const Reward& reward, const TAB_Item& item) {
    IconSpec icon{.configid = reward.configid, .count = reward.count, .lv = reward.lv};
    if (showsStars(item)) icon.star = reward.star.value_or(item.Star);
    return icon;
}

// updateItem reads the row of each reward without asking whether it exists, so rewards without one
// have to go before anything is drawn. They are logged and dropped; the rest keep their order.
std::vector<Reward> withoutUnknownItems(std::vector<Reward> rewards) {
    std::erase_if(rewards, [](const Reward& reward) {
        if (g_tab<TAB_Item>(reward.configid)) return false;
        logWarning("the reward {} is no row of TAB_Item", reward.configid);
        return true;
    });
    return rewards;
}

// Qualities 4 and 5 play a burst and then a loop of their own colour ("org_1" and "org_2", "red_1"
// and "red_2"); any other quality plays "nor" alone. The effect is made with isRemove false
// because the same object has to play the second animation.
void addItemEff(Node& holder, int quality) {
    const bool isRare = quality == kOrangeQuality || quality == kRedQuality;
    const bool isRed = quality == kRedQuality;
    const std::string_view burst = !isRare ? "nor" : isRed ? "red_1" : "org_1";
    GameEffect& glow =
        GameEffect::createEffect(EffectKind::uieffect, kGlowEffect, {.animation = burst, .isRemove = false});
    glow.centerIn(holder);
    if (isRare) glow.after(1, [&glow, isRed] { glow.play(isRed ? "red_2" : "org_2", Loop::Forever); });
}

class UIReward final : public Screen<route::UIReward> {
    void onInit() override {
        createNode();
        if (isScreenOpen(route::UIGuildTask)) g_closeDlgWithName(route::UIGuildTask);
        // Comes before the choice of layout, which goes by the number that is left: four rewards
        // with one unknown among them are drawn as a centred row of three.
        m_rewards = withoutUnknownItems(args().rewards);
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        addTouchEventListenerWithType(list(), [this] { closeUI(); });
        if (m_rewards.size() <= kMostInCenteredRow) {
            drawRow();
        } else {
            drawGrid();
        }
        GameEffect::createEffect(EffectKind::uieffect, kTitleEffect, {.animation = "animation_1", .isRemove = false})
            .centerIn(widget("Panel_title_effect"));
        AudioUtils::playEffect("ui_getgoodsmall");
    }

    // Both taps lead here and not straight to close(), so that the level-up check runs once the
    // rewards have been dismissed.
    void closeUI() override {
        close();
        g_checkLevelUp();
    }

    void drawRow() {
        addCenteredRow(list(), widget("Panel_goods"), m_rewards.size(), list().itemMargin(),
                       [this](Widget& cell, size_t index) {
                           const TAB_Item& item = updateItem(cell, m_rewards[index]);
                           // In the row only the icon opens the tips, while in the grid the whole
                           // cell does. The glow is added in the row only.
                           g_showItemTips(cell.get<Widget>("Panel_item"), {.configid = item.id});
                           addItemEff(cell.get("Panel_show_effect"), item.Quality);
                       });
    }

    void drawGrid() {
        Widget& model = widget("Panel_goods");
        // Four rewards fill exactly one row of the grid, so the list is cut to the height of one
        // cell. From five on there is a second row and the list keeps its height.
        if (m_rewards.size() == kColumns) list().setSize({list().width(), model.height()});
        const auto fill = [this](Widget& cell, size_t index) {
            g_showItemTips(cell, {.configid = updateItem(cell, m_rewards[index]).id});
        };
        list().removeAllItems();
        g_createListViewItem(list(), {.model = model, .count = m_rewards.size(), .fill = fill, .columns = kColumns});
        hintAtScrolling();
    }

    // Moves the list to show that more lies below: 5 to 8 rewards, two rows, go to 50 percent; 9
    // or more go to 80 percent after a longer wait. Four rewards are a single row and stay put.
    void hintAtScrolling() {
        if (m_rewards.size() > 2 * kColumns) {
            after(2, [this] { list().scrollToPercent(80); });
        } else if (m_rewards.size() > kColumns) {
            after(1, [this] { list().scrollToPercent(50); });
        }
    }

    // Returns the item's row so that the callers can take its id and quality without a second
    // lookup. The reward must have passed withoutUnknownItems.
    static const TAB_Item& updateItem(Widget& cell, const Reward& reward) {
        const TAB_Item& item = *g_tab<TAB_Item>(reward.configid);
        cell.get<Label>("Text_name").setText(item.s_Name);
        showIcon(cell.get("Panel_item"), iconOf(reward, item));
        return item;
    }

    ListView& list() const { return widget<ListView>("ListView_reward"); }

    std::vector<Reward> m_rewards;
};

const RegisterScreen<UIReward> registration;
}  // namespace
}  // namespace tarn
