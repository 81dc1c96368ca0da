// The climbing tower: its floors from the one above the current down to the first, the day's sweeps, the milestones of
// the climb and the way to the ranking. The city's tower building leads here, or back into a running tower battle.
#include "adventure/tower/TowerMode.h"
#include "adventure/tower/TowerRules.h"
#include "adventure/tower/TowerSweep.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerVip.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/TrialTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/adventure.h"
#include "screens/routes/framework.h"
#include "screens/routes/idle.h"
#include "screens/routes/widgets.h"
#include "widgets/Doors.h"
#include "widgets/Jumps.h"

namespace tarn {
namespace {
constexpr TextId kFreeSweeps{359};
constexpr TextId kPurchasableSweeps{362};
constexpr TextId kChallengeCaption{4766};
constexpr TextId kSweepCaption{4767};
constexpr TextId kFreeSweepCaption{4768};
constexpr TextId kRankingCaption{4774};
constexpr TextId kMilestonesCaption{4775};
constexpr RuleId kTowerRules{1};
constexpr int kRankingJump = 27;
constexpr int kMonsterCells = 5;
constexpr float kFigureScale = 0.25f;  // a figure keeps within its slot of 86 points
constexpr const char* kBackdrop = "res/common_bg/common_bg_37.png";
constexpr const char* kClearedBackdrop = "res/common_bg/common_bg_38.png";
constexpr Vec2 kDotOffset{-12, -12};
/// The list starts at the first floor while the current one is among the first three.
constexpr int kStartsAtBottomUpTo = 3;

// A free sweep alone is not enough: with no floor cleared there is nothing to sweep, so no dot is
// due.
bool reddotTowerSweep() {
    return g_player.tower_process > 0 && g_player.tower_curr_count > 0;
}

bool reddotTowerMain() {
    return reddotTowerSweep() || PlayerCache::reddotPlanPass(player::PT_Tower);
}

// `onInit` wires the fixed buttons, and `drawAll` then follows the player's data. It either
// refills the list, when the climb has moved, or redraws the existing rows. A row's number is
// derived from `m_shown`, so that field must be up to date before any row is drawn.
class UITower final : public Screen<route::UITower> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_rule", [] { g_openDlgWithName(route::UIRule, {.rule = kTowerRules}); });
        addTouchEventListenerWithType("Button_rank", [] { g_openUIBySouceType(kRankingJump); },
                                      {.text = kRankingCaption});
        Widget& rewards = addTouchEventListenerWithType(
            "Button_reward",
            [] { g_openDlgWithName(route::UIChapterRewardBox, {.Type = player::PT_Tower}, Layer::_view); },
            {.text = kMilestonesCaption});
        addReddot(rewards, {.predicate = [] { return PlayerCache::reddotPlanPass(player::PT_Tower); }});
        // Looked up once: the rows that the list clones from it take its name.
        m_rowModel = widget("Panel_floor");
        // Comes after the row model has been found, because `drawAll` dereferences it.
        redrawOn<PlayerCache>(&UITower::drawAll);
    }

    void drawAll() {
        drawHeader();
        const int shown =
            towerFloorsShown(g_player.tower_process, static_cast<int>(g_tabSrc<TAB_ClimbTower>().count()));
        ListView& list = widget<ListView>("ListView_floor");
        // `exchange` stores the new count in every case, before the rows read it. The count alone
        // would miss some progress: going from 0 to 1 cleared leaves it at 3, though the current
        // floor has moved from 1 to 2.
        if (std::exchange(m_shown, shown) != shown || m_cleared != g_player.tower_process) {
            m_cleared = g_player.tower_process;
            fillLazily(list, {.model = *m_rowModel,
                              .count = static_cast<size_t>(shown),
                              .fill = [this](Widget& row, size_t index) { drawFloor(row, index); }});
            // Highest floor first: the list ends at the first floor.
            if (g_player.tower_process + 1 <= kStartsAtBottomUpTo) {
                // With 2 cleared the current floor is 3, and the list opens at its bottom. With 3
                // cleared it is 4, and the list opens at the top, where floor 5 comes first and
                // floor 4 second.
                list.scrollToEnd();
            } else {
                list.scrollToStart();
            }
        } else {
            // Same floors and same progress, for instance after a sweep: the rows are redrawn
            // without a call that scrolls, so the player is not sent back to either end.
            refreshRows(list);
        }
        showReddot(0);
    }

    void drawHeader() {
        Label& count = widget<Label>("Text_count");
        // Free sweeps are shown as a bare number. Once they are used up, the label shows what is
        // left to buy against the limit: with a limit of 5 and 2 bought, "3/5". Both numbers rest
        // on `g_getVipCount`, so they agree.
        if (g_player.tower_curr_count > 0) {
            count.setText(fmt::format("{}{}", g_getStrById(kFreeSweeps), g_player.tower_curr_count));
        } else {
            const int64_t limit = g_getVipCount(VipPrivilege::BuyableTowerAttempts);
            count.setText(fmt::format("{}{}/{}", g_getStrById(kPurchasableSweeps),
                                      towerSweepsPurchasable(SweepPlace::TowerList), limit));
        }
    }

    void drawFloor(Widget& row, size_t index) {
        // Index 0 is the highest floor shown: with 12 shown, index 0 is floor 12 and index 11 is
        // floor 1.
        const int floor = m_shown - static_cast<int>(index);
        const auto stage = g_tab<TAB_ClimbTower>(floor);
        // A gap in the table hides the row but keeps its place, so the numbering of the others
        // does not shift.
        if (!stage) return row.setVisible(false);
        const FloorState state = towerFloorState(floor, g_player.tower_process);
        row.get<Label>("Text_floor_name").setText(towerFloorName(stage->s_Name));
        addTouchEventListenerWithType(row.get<Widget>("Button_info"),
                                      [floor] { g_openDlgWithName(route::UITowerMessage, {.layer = floor}); });

        Widget& challenge = row.get<Widget>("Button_challenge");
        challenge.setName(fmt::format("Button_challenge_{}", index + 1));
        challenge.setVisible(state == FloorState::Current);
        // No floor is passed on: the battle mode takes the one above the cleared ones, which is
        // the only floor whose button is visible.
        addTouchEventListenerWithType(challenge, [this] { challengeFloor(); }, {.text = kChallengeCaption});
        row.get("Image_lock").setVisible(state == FloorState::Locked);

        const bool cleared = state == FloorState::Cleared;
        // The free sweeps belong to the player and not to a floor, so all cleared rows switch
        // together between the free and the paid button.
        const bool free = g_player.tower_curr_count > 0;
        Widget& freeSweep = row.get<Widget>("Button_sweep_free");
        Widget& paidSweep = row.get<Widget>("Button_sweep_pay");
        freeSweep.setVisible(cleared && free);
        paidSweep.setVisible(cleared && !free);
        // Both buttons run the same call, which checks the counts again at the tap. Which button
        // was visible therefore does not decide whether the sweep is free.
        addTouchEventListenerWithType(freeSweep, [floor] { sweepTowerFloor(floor, SweepPlace::TowerList, sweepBy()); },
                                      {.text = kFreeSweepCaption});
        addTouchEventListenerWithType(paidSweep, [floor] { sweepTowerFloor(floor, SweepPlace::TowerList, sweepBy()); },
                                      {.text = kSweepCaption});
        paidSweep.get<Label>("Text_cost").setText(std::to_string(towerSweepPrice()));
        // Only the highest cleared floor carries the dot: with 12 cleared it is on floor 12, not
        // on the eleven below.
        if (cleared && free && floor == g_player.tower_process)
            addReddot(freeSweep, {.predicate = reddotTowerSweep, .offset = kDotOffset});
        row.get<Image>("Image_bg").setPicture(cleared ? kClearedBackdrop : kBackdrop);

        row.get("Panel_cleared").setVisible(cleared);
        Widget& enemy = row.get<Widget>("Panel_enemy");
        enemy.setVisible(!cleared);
        // Cleared rows skip the figures altogether, as their enemy panel is hidden.
        if (!cleared) drawEnemy(enemy, *stage);
    }

    void drawEnemy(Widget& enemy, const TAB_ClimbTower& stage) {
        for (int cell = 1; cell <= kMonsterCells; ++cell) {
            Widget& slot = enemy.get<Widget>(fmt::format("Panel_monster_{}", cell));
            // Cells count from 1, and the bound is tested before `nth` is called. A stage with
            // three monsters leaves cells 4 and 5 with an empty row reference, which hides them,
            // as does an id missing from the monster table.
            const auto monster = cell <= stage.u_Monster.count() ? g_tab<TAB_Monster>(stage.u_Monster.nth(cell).id)
                                                                 : RowRef<TAB_Monster>();
            slot.setVisible(static_cast<bool>(monster));
            if (!monster) continue;
            Node& holder = slot.get("Panel_figure");
            // A row may be drawn more than once; without this, each redraw would add another
            // figure on top of the last.
            holder.removeAllChildren();
            // The figure loops and is not removed by itself, so it stands until the holder is
            // emptied.
            GameEffect& figure =
                GameEffect::createEffect(EffectKind::sbody, monster->RoleShapesID,
                                         {.animation = "holdon", .loop = Loop::Forever, .isRemove = false});
            figure.setScale(kFigureScale);
            // Placed at the middle of the holder's lower edge: in a holder 80 wide, at x 40 and y
            // 0.
            figure.addTo(holder, {holder.size().width / 2, 0});
            slot.get<Label>("Text_lv").setText(fmt::format("Lv {}", monster->Level));
            // The picture's number is the race plus 32, so race 1 takes `common_33.png`.
            slot.get<Image>("Image_race").setPicture(fmt::format("common_{}.png", 32 + monster->HeroRace));
        }
    }

    /// Paid sweeps cost diamonds: a second tap before the reply sends nothing.
    static std::function<void(const tower::MSG_TOWER_FASTCHALLENGE_REQ&)> sweepBy() {
        // Captures nothing of the screen, since the confirmation dialog may keep this function and
        // call it after the tower has closed.
        return [](const tower::MSG_TOWER_FASTCHALLENGE_REQ& request) {
            sendOnce(request, [](const tower::MSG_TOWER_FASTCHALLENGE_RESP& reply) { showSweepRewards(reply); });
        };
    }

    void challengeFloor() {
        // Asks for the tower to be reopened on return, because this screen closes itself below.
        openTowerBattle(/*backToTower=*/true);
        if (isScreenOpen(route::UIGuildTask)) Tutorial::current().g_checkLearnTaskEnd(true);
        // Deferred because this runs inside the tap handler of one of the screen's own buttons,
        // which should finish before the screen goes.
        delayFunc([this] { close(); });
    }

    Handle<Widget> m_rowModel;
    int m_shown = 0;
    // No progress equals -1, so the first `drawAll` fills the list whatever the count is.
    int64_t m_cleared = -1;
};

const RegisterScreen<UITower> registration;
// Connects the tower's shared dot to its rule: a free sweep to use or a milestone to collect. The
// door below asks for the dot by the same name.
const AnswerRedDot towerDot{kTowerRedDot, reddotTowerMain};
// Asking `admits` is not a mere query: `resumeBattle` takes the player back into a running tower
// battle, and its true result then keeps this screen from opening.
const RegisterDoor door{route::UITower, {.dot = RedDot{[] { return kTowerRedDot(); }}, .admits = [] {
                                             return !resumeBattle(FightType::Tower);
                                         }}};

}  // namespace
}  // namespace tarn
