/*
 * Checks the hit points and statuses that a battle's actions add up to, first in the tracker and
 * then in the panel and its popup. The records are built by hand, with one unit and one change per
 * action, so the state at any playback point can be worked out from the list. Statuses are picked
 * from the game's tables by tab and kind rather than by fixed ids.
 */
#include "battle/overlay/StatusTracker.h"
#include "battle/overlay/UIBuff.h"
#include "engine/widgets/ListView.h"
#include "tests/battle/line/LineFixture.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {

using namespace testing;

struct Statuses : test::LineFixture {
    /// One status with an icon of each kind that is listed under that tab.
    static std::vector<BattleBuff> kindsOf(int flagshow) {
        // Keyed by kind, so a later row of the same kind replaces an earlier one, and the result
        // comes out in the order of the kinds.
        std::map<int, BattleBuff> byKind;
        for (const TAB_Buffer& status : g_tabSrc<TAB_Buffer>()) {
            if (status.Flagshow == flagshow && status.BuffIcon != 0) byKind[status.EffectShow].configid = status.id;
        }
        std::vector<BattleBuff> kinds;
        for (const auto& [kind, buff] : byKind) kinds.push_back(buff);
        return kinds;
    }

    /// One round, in which the only attacker begins with 100 hit points and each change is a fire index of its own.
    static BattleRecordPtr recordOf(const std::vector<BattleTarget>& changes) {
        auto record = std::make_shared<BattleRecord>();
        // Starts from a real sample unit, so that its other fields are ones the game can show.
        Warrior unit = smallRecord()->atk.warrior.front();
        unit.id = kUnit;
        unit.curr_hp = 100;
        record->atk.warrior = {unit};
        BattleRound& round = record->round.emplace_back(BattleRound{.round = 1, .warrior = {unit}});
        for (const BattleTarget& change : changes) {
            // Counts from 1: the first change is reached at point {1, 1, 1}, the second at {1, 2,
            // 1}.
            const int fireindex = static_cast<int>(round.action.size()) + 1;
            round.action.push_back({.atype = ActionType::Skill, .fireindex = fireindex, .target = {change}});
        }
        return record;
    }

    size_t itemsOf(std::string_view list) { return driver.find(list).as<ListView>()->itemCount(); }

    static constexpr int64_t kUnit = 1;
};

// Opening a tracker leaves out the action at its own point, and advancing to that point counts it.
// From the start, 100 becomes 90; at the second action, 100 - 10 - 60 gives 30. A round that the
// record does not have yields no unit.
TEST_F(Statuses, TheActionAtTheOpeningCountsOnce) {
    const BattleRecordPtr record = recordOf({{.id = kUnit, .off_hp = -10}, {.id = kUnit, .off_hp = -60}});
    StatusTracker midway(record, {1, 2, 1});
    midway.advanceTo({1, 2, 1});
    EXPECT_EQ(midway.find(kUnit)->hp, 30);

    StatusTracker atTheStart(record, {});
    EXPECT_EQ(atTheStart.find(kUnit)->hp, 100);
    atTheStart.advanceTo({});
    EXPECT_EQ(atTheStart.find(kUnit)->hp, 90);
    EXPECT_EQ(StatusTracker(record, {.roundIndex = 2}).find(kUnit), nullptr);
}

TEST_F(Statuses, ThePanelAndItsPopupFollowTheBattle) {
    const std::vector<BattleBuff> good = kindsOf(1), bad = kindsOf(2);
    const BattleRecordPtr record = recordOf({
        {.id = kUnit, .buffer = {bad[0], good[0], bad[0], bad[0]}},
        {.id = kUnit, .off_hp = -150, .buffer = {bad[0]}},
        {.id = kUnit, .off_hp = 50, .buffer = {bad[0], bad[1], bad[2], good[0], good[1]}},
    });
    g_openDlgWithName(route::UIBuff, {record, "甲", "乙"});
    const std::string strip = "UIBuff/ListView_my/ListView_buff";
    EXPECT_EQ(itemsOf(strip), 0u);

    UIBuff::follow(*record, {1, 1, 1});
    // Equal statuses share one icon with a count: three of bad[0] and one of good[0].
    EXPECT_EQ(driver.text(strip), "3 1");
    driver.tap(strip);
    EXPECT_THAT(driver.text("UIBuffShow/ListView_atk/Text_buff_name"), EndsWith("x3"));
    driver.tap("UIBuffShow/Button_now");
    // This tab lists the good statuses: one now, and two at the third change.
    EXPECT_EQ(itemsOf("UIBuffShow/ListView_atk"), 1u);

    // The blow of 150 takes the unit below zero, so it is dead and loses its statuses, even the
    // one that came with the blow.
    UIBuff::follow(*record, {1, 2, 1});
    EXPECT_EQ(itemsOf(strip), 0u);
    EXPECT_TRUE(driver.isShown("UIBuff/ListView_my/Image_dead"));
    EXPECT_EQ(itemsOf("UIBuffShow/ListView_atk"), 0u);

    // Another battle's record must leave the panel as it is.
    UIBuff::follow(*smallRecord(), {1, 3, 1});
    EXPECT_EQ(itemsOf(strip), 0u);
    // The 50 points revive the unit, so death counts as 0 hit points and not as the -50 of plain
    // subtraction.
    UIBuff::follow(*record, {1, 3, 1});
    EXPECT_FALSE(driver.isShown("UIBuff/ListView_my/Image_dead"));
    EXPECT_TRUE(driver.isShown("UIBuff/ListView_my/Image_arrow"));
    EXPECT_EQ(itemsOf("UIBuffShow/ListView_atk"), 2u);
}

}  // namespace
}  // namespace tarn
