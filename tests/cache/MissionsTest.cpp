/*
 * Checks the mission cache's lists, completion toasts and red dots against small tables that the
 * fixture puts in place. A mission record reaches the cache either in a list, which replaces those
 * of its kind, or in an update, which may also open toasts. A listener on the screen manager
 * copies each toast's arguments and closes it, which lets the next queued one open.
 */
#include "base/Calendar.h"
#include "cache/MissionCache.h"
#include "screens/DlgManager.h"
#include "screens/ScreenClass.h"
#include "screens/UIBase.h"
#include "screens/routes/home.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {
using enum MissionKind;

struct Missions : Model {
    Missions() {
        tables.replace("TAB_DailyMission", "Open, Progress", {"1: 1, 3", "2: 50, 3"});
        tables.replace("TAB_DailyActive", "Enliven", {"1: 20", "2: 40"});
        // Rows 11 to 13 are one chain with rising targets, and row 21 is a group of its own.
        // CompareType 1 is met from the target upwards, CompareType 2 by a progress above 0 and up
        // to the target.
        tables.replace("TAB_Achievement", "Open, Group, CompareType, Progress",
                       {"11: 1, 1, 1, 10", "12: 1, 1, 1, 20", "13: 1, 1, 1, 30", "21: 1, 2, 2, 100"});
        tables.replace("TAB_AdvAchievement", "Open, CompareType, Progress", {"1: 1, 1, 5", "2: 1, 2, 10"});
        tables.replace("TAB_Source", "NeedPlayerLv", {"37: 6"});
        enter("lv: 10");
    }

    static std::string record(MissionKind kind, int row, int progress, int status) {
        return fmt::format("{{ datatype: {} configid: {} progress: {} status: {} }}", static_cast<int>(kind), row,
                           progress, status);
    }
    static void list(MissionKind kind, int row, int progress = 0, int status = 0) {
        receive<mission::MSG_MISSION_GET_LIST_RESP>(
            fmt::format("datatype: {} list {}", static_cast<int>(kind), record(kind, row, progress, status)));
    }
    static void report(MissionKind kind, int row, int progress, int status = 0) {
        receive<mission::MSG_MISSION_UPDATE_RESP>("mission " + record(kind, row, progress, status));
    }
    static auto listed(MissionKind kind) { return each(MissionCache::missions(kind), &mission::Mission::configid); }
    /// Whether the update opens the toast, which then ends.
    bool announces(MissionKind kind, int row, int progress) {
        toasts.clear();
        report(kind, row, progress);
        // One update can complete several steps. Toasts still waiting would otherwise open during
        // the next call and be counted there.
        MissionCache::dropQueuedToasts();
        return !toasts.empty();
    }

    /// Each toast that opens, closed at once so that the next one opens anew.
    std::vector<route::DailyCompleteArgs> toasts;
    // Declared after `toasts`, which its callback fills: members are destroyed in reverse order,
    // so the connection ends first.
    Subscription watching = g_manager().screenOpened.connect([this](UIBase& screen) {
        if (screen.className() != route::UIDailyComplete.className()) return;
        // The class name was checked above, which is what makes the cast of the untyped arguments
        // valid. They are copied before the screen closes.
        const auto args = ScreenClass::find(screen.className())->copyArgs(screen);
        toasts.push_back(*std::static_pointer_cast<const route::DailyCompleteArgs>(args));
        screen.close();
    });
};

TEST_F(Missions, AChainListsOnlyItsCurrentStep) {
    list(Artifact, 1);
    // Status 1 marks the step as claimed, so it is not listed.
    list(Achievement, 11, 10, 1);
    EXPECT_THAT(listed(Achievement), IsEmpty());
    list(Achievement, 11);
    report(Achievement, 12, 10);
    report(Achievement, 21, 0);
    // Row 99 is in no table, and neither it nor the record of kind 9 below reaches the list.
    report(Achievement, 99, 0);
    report(MissionKind{9}, 1, 0);
    EXPECT_THAT(listed(Achievement), ElementsAre(12));
    // Claiming row 12 leaves the chain empty: row 13 does not take its place unless the server
    // sends it.
    report(Achievement, 12, 20, 1);
    EXPECT_THAT(listed(Achievement), IsEmpty());
    EXPECT_THAT(listed(Artifact), ElementsAre(1));
}

TEST_F(Missions, EachCompletionIsAnnouncedOnceAndDailyOnesAgainTheNextDay) {
    // The cases share one login, so their order matters. Achievement 11 at 20 also completes row
    // 12, which is why row 12 is silent next. Daily row 2 opens at 50, above the player's level
    // 10.
    const std::tuple<MissionKind, int, int, bool> updates[] = {
        {Daily, 1, 2, false},        {Daily, 1, 3, true},           {Daily, 1, 4, false},
        {Daily, 2, 3, false},        {Daily, 99, 3, false},         {Advanced, 1, 4, false},
        {Advanced, 1, 5, true},      {Advanced, 1, 6, false},       {Advanced, 2, 0, false},
        {Advanced, 2, 11, false},    {Advanced, 2, 9, true},        {Advanced, 99, 9, false},
        {Achievement, 21, 0, false}, {Achievement, 21, 101, false}, {Achievement, 21, 100, true},
        {Achievement, 11, 20, true}, {Achievement, 12, 20, false},  {Achievement, 13, 30, true},
    };
    for (const auto& [kind, row, progress, announced] : updates) {
        EXPECT_EQ(announces(kind, row, progress), announced) << static_cast<int>(kind) << " " << row << " " << progress;
    }

    // Starts the caches anew on the same day. What was announced is remembered across logins, and
    // only the daily record lapses when the day changes.
    initCacheFile();
    enter("lv: 10");
    EXPECT_FALSE(announces(Daily, 1, 3));
    driver.clock.advance(kSecondsPerDay);
    EXPECT_TRUE(announces(Daily, 1, 3));
    EXPECT_FALSE(announces(Advanced, 1, 5));
    EXPECT_FALSE(announces(Achievement, 13, 30));
}

TEST_F(Missions, OneUpdateQueuesEveryStepThatItCompletes) {
    // 25 passes the targets 10 and 20 but not 30, so two toasts follow, each with its own step's
    // target and not the progress.
    report(Achievement, 11, 25);
    report(Artifact, 1, 0);
    report(Artifact, 1, 0);
    EXPECT_THAT(toasts, ElementsAre(FieldsAre(11, 2, 10), FieldsAre(12, 2, 20)));
}

TEST_F(Missions, DotsShowWhatCanBeClaimed) {
    for (const auto& [row, progress, shown] :
         {std::tuple(11, 9, false), {11, 10, true}, {21, 0, false}, {21, 100, true}, {99, 100, false}}) {
        list(Achievement, row, progress);
        EXPECT_EQ(MissionCache::reddotHookMain(), shown) << row << " " << progress;
    }
    // enliven_award has one bit for each box, at 20 and 40 points. With 1 the first is claimed, so
    // 40 lights the second and 39 does not; 3 means both are taken. Level 5 is under the 6 that
    // TAB_Source asks for.
    for (const auto& [fields, shown] : {std::pair("lv: 6 enliven: 40 enliven_award: 1", true),
                                        {"lv: 6 enliven: 39 enliven_award: 1", false},
                                        {"lv: 5 enliven: 40", false},
                                        {"lv: 6 enliven: 40 enliven_award: 3", false}}) {
        update(fields);
        EXPECT_EQ(MissionCache::reddotDaily(), shown) << fields;
    }
    // The last update left no box to claim, so this finished mission lights the dot by itself.
    list(Daily, 2, 3);
    EXPECT_TRUE(MissionCache::reddotDaily());
}

}  // namespace
}  // namespace tarn::test
