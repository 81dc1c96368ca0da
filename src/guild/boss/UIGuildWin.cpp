// The end of an earlier boss battle, won or lost: one family of two screens that differ in the banner. The attackers'
// damage, the battle's replay and its statistics.
#include "base/Format.h"
#include "battle/playback/BattleRecord.h"
#include "battle/results/ResultScreen.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "guild/rules/GuildBoss.h"
#include "runtime/AudioUtils.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/battle.h"
#include "screens/routes/guildbattles.h"

namespace tarn {
namespace {
constexpr TextId kBeat{7680};  // 640 is the trial's own rank
constexpr TextId kReplay{3265};
constexpr TextId kStatistics{7626};

// Won is fixed at compile time, so victory and defeat are two classes built from one body, each
// registered for its own route. Base:: and this-> are needed because the base depends on the
// template parameters, and its members are otherwise not looked up there.
template <const auto& Which, bool Won>
class GuildBattleEnd final : public Screen<Which, ResultScreen> {
    using Base = Screen<Which, ResultScreen>;

    void onInit() override {
        Base::createNode();
        Base::addTouchEventListenerWithType("Panel_touch", [this] { leave(); });
        Base::addTouchEventListenerWithType("Button_reply", [this] { replay(); }, {.text = kReplay});
        Base::addTouchEventListenerWithType("Button_war", [this] { statistics(); }, {.text = kStatistics});
        this->announce(Won ? Outcome::Victory : Outcome::Defeat);
        // The defeat screen drops this branch at compile time, so it neither looks for Text_win
        // nor reads fightDes.
        if constexpr (Won) {
            Base::template widget<Label>("Text_win").setText(formatText(g_getStrById(kBeat), Base::args().fightDes));
        }
        const battle::BattleData* shown = battle();
        // An index without a battle shows 0 damage, and replay() and statistics() then do nothing.
        Base::template widget<Label>("Text_hurt_num").setText(shown ? attackersDamage(*shown) : 0);
    }

    using Outcome = typename ResultScreen::Outcome;

    // Points into the screen's own arguments, so the result is good only as long as they are. With
    // three battles, index 2 gives the last and index 3 gives null.
    const battle::BattleData* battle() const {
        const auto& battles = Base::args().battles;
        return Base::args().index < battles.size() ? &battles[Base::args().index] : nullptr;
    }

    /// Nothing while a replay is running, which is while the replay viewer is open.
    void replay() {
        const battle::BattleData* shown = battle();
        if (!shown || isScreenOpen(route::UIFight)) return;
        AudioUtils::stopEffect();
        // The battle data is taken before close(), while the arguments that shown points into are
        // still there.
        g_openDlgWithName(route::UIFight, {.battleData = getBattleData(*shown)}, Layer::_view);
        Base::close();
    }

    void statistics() {
        const battle::BattleData* shown = battle();
        if (!shown) return;
        // The attacker stands on the left, so leftWon is Won itself. This screen stays open,
        // unlike after replay().
        g_openDlgWithName(route::UIFightData,
                          {.notes = {shown->notes().begin(), shown->notes().end()},
                           .leftName = shown->atk().name(),
                           .rightName = shown->def().name(),
                           .battledata = getBattleData(*shown),
                           .leftWon = Won},
                          Layer::_border);
    }

    void leave() {
        AudioUtils::stopEffect();
        // Only this way out puts the music back; replay() closes the screen without touching it.
        AudioUtils::playMusic("afk");
        g_closeDlgWithName(route::UIFight);
        Base::close();
    }
};

using UIGuildWin = GuildBattleEnd<route::UIGuildWin, true>;
using UIGuildFail = GuildBattleEnd<route::UIGuildFail, false>;
const RegisterScreen<UIGuildWin> won;
const RegisterScreen<UIGuildFail> lost;
}  // namespace
}  // namespace tarn
