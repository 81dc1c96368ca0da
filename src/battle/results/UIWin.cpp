// The end of a won battle: rewards, the best unit and the player's experience.
#include "base/Log.h"
#include "battle/playback/BattleRecord.h"
#include "battle/results/BattleStatistics.h"
#include "battle/results/ResultScreen.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/BattleTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/PlayerTables.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/adventure.h"
#include "screens/text/RichText.h"
#include "widgets/HomeSignals.h"
#include "widgets/LevelUpCheck.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {

constexpr int kMvpEffect = 17;
constexpr size_t kRewardColumns = 4;
// The one appearance type for which closeUI() opens route::UITempleReward.
constexpr uint32_t kTitleAppearance = 3;

// `name` is a view of the table row's text, so a look must not be kept longer than that text
// lives.
struct UnitLook {
    std::string_view name;
    int shape = 0;
};

// Tries the heroes first and then the monsters. An id in neither table gives nothing, and
// drawMvp() then hides its panel.
std::optional<UnitLook> lookOf(const battle::NoteItem& unit) {
    if (const auto hero = g_tab<TAB_Hero>(unit.configid())) {
        auto model = LocalData::getHeroBaseInfo(hero->id, static_cast<int>(unit.star()));
        // A star count without base info of its own falls back to the lookup by id alone.
        if (!model) model = LocalData::getHeroBaseInfo(hero->id);
        return UnitLook{hero->s_Name, model->RoleShapesID};
    }
    if (const auto monster = g_tab<TAB_Monster>(unit.configid()))
        return UnitLook{monster->s_Name, monster->RoleShapesID};
    return std::nullopt;
}

class UIWin final : public Screen<route::UIWin, ResultScreen> {
public:
    void closeUI() override;

private:
    void onInit() override;
    void onExit() override { g_realease_heroup_uieffect(); }

    void drawPlayer();
    void drawDescription();
    void drawReward();
    void drawMvp();
    void hideMvp();
};

void UIWin::onInit() {
    createNode();
    // Starts before the check of the fight ground on purpose: a screen without a ground is hidden
    // and gets no buttons, so the countdown is what still brings it to closeUI(), with its
    // callback and its signal.
    startCountdown([this] { closeUI(); });
    const auto fightGround = g_tab<TAB_FightGround>(args().fight_type);
    if (!fightGround) {
        logWarning("No victory screen for fight type {}: it has no ground", args().fight_type);
        setVisible(false);
        return;
    }

    addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
    addTouchEventListenerWithType("Button_sure", [this] { closeUI(); });
    wireStatistics(statisticsOf(args()));
    if (args().sureText) widget<Label>("Text_sure").setText(g_getStrById(*args().sureText));

    announce(Outcome::Victory);
    drawPlayer();
    drawDescription();
    drawReward();
    // One of the two has to run, since each also plays the layout's animation for its case.
    fightGround->ShowMVP ? drawMvp() : hideMvp();
}

void UIWin::drawPlayer() {
    g_setPlayerIcon(widget<Image>("Image_head"), g_player.configid, g_player.head_frame);
    widget<Label>("Text_my_lv").setText(fmt::format("Lv {}", g_player.lv));
    const auto level = g_tab<TAB_RoleExp>(g_player.lv);
    // A level without a row in TAB_RoleExp needs 0, so 350 points of experience would read
    // "350/0".
    const int64_t needed = level ? level->Exp : 0;
    widget<ProgressBar>("LoadingBar_exp").setProgress(g_player.exp, needed);
    widget<Label>("Text_exp_num").setText(fmt::format("{}/{}", g_player.exp, needed));
}

void UIWin::drawDescription() {
    Label& line = widget<Label>("Text_fight_fun");
    // A hint replaces the plain description, and the label serves as the model for the rich text.
    if (args().hint) {
        g_createRichLabelByCopy(line, *args().hint);
    } else {
        line.setText(args().fight_des);
    }
}

void UIWin::drawReward() {
    widget("Panel_no_reward").setVisible(args().award.empty());
    ResultScreen::drawRewards(args().award, kRewardColumns);
}

void UIWin::drawMvp() {
    // Each step passes an absent value on: no record, no best unit, or a unit in neither table all
    // end in hideMvp().
    const auto best = args().battleData ? mostValuableUnit(args().battleData->notes) : std::nullopt;
    const auto look = best ? lookOf(best->unit) : std::nullopt;
    if (!look) return hideMvp();

    widget<Label>("Text_hero_mvp").setText(look->name);
    // A value of 5200 with a share of 31.5 reads "5200(31.50%)".
    widget<Label>("Text_mvp_fight_num").setText(fmt::format("{}({:.2f}%)", best->value, best->percent));
    widget<Image>("Image_hero_mvp").setPicture(fmt::format("res/icon/HeroMvp/heromvp_{}.png", look->shape));
    GameEffect::createEffect(EffectKind::uieffect, kMvpEffect, {.animation = "animation", .isRemove = false})
        .centerIn(widget("Panel_mvp_effect"));
    layout().play("move");
}

void UIWin::hideMvp() {
    widget("Panel_mvp").setVisible(false);
    layout().play("without_mvp");
}

// The buttons, the touch panel and the countdown all end here. The first line keeps a second call
// from running onLeave, opening the title reward or sending the signal again once the screen is
// closed.
void UIWin::closeUI() {
    if (isClosed()) return;
    if (args().onLeave) guarded(args().onLeave);
    if (const auto& appearance = args().appearanceData;
        appearance && appearance->appearancetype() == kTitleAppearance) {
        route::TempleRewardArgs title{.data = appearance, .statistics = statisticsOf(args())};
        // Takes the battle record out of this copy of the statistics only; the screen's own
        // arguments keep theirs.
        title.statistics.battledata.reset();
        g_openDlgWithName(route::UITempleReward, title, Layer::_view);
    }
    // Closing waits until the arguments have been read for the last time. The signal goes out at
    // the very end, when the title reward and the level check have had their turn.
    close();
    g_checkLevelUp();
    HomeSignals::current().resultClosed.emit();
}

const RegisterScreen<UIWin> registration;

}  // namespace
}  // namespace tarn
