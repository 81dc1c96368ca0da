/*
 * Turns a mission's raw numbers into what a list row needs: a rank to sort by, then a bar, a
 * button and a share flag. No state is kept between calls; sortListed only compares ranks already
 * stored in the rows, so they have to be filled in first.
 */
#include "home/missions/rules/MissionRows.h"

#include <algorithm>
#include <tuple>

#include "base/Calendar.h"
#include "data/tables/ActivityTables.h"

namespace tarn {
namespace {
constexpr int kDaysPerWeek = 7;

int claimedRank(MissionPage page) {
    return page == MissionPage::Advanced ? 10 : 2;
}
}  // namespace

int missionRank(MissionPage page, GoalComparison comparison, int64_t progress, int64_t target, bool claimed) {
    if (page == MissionPage::Daily) {
        if (claimed) return 2;
        return progress >= target ? 0 : 1;
    }
    if (comparison == GoalComparison::AtLeast) {
        // On the advanced page a claim decides the rank before progress is looked at; on the
        // achievements page a claimed row still short of its target ranks 1.
        if (page == MissionPage::Advanced && claimed) return claimedRank(page);
        if (!claimed && progress >= target) return 0;
        if (progress < target) return 1;
        return claimedRank(page);
    }
    // Zero has to be caught before the smaller-is-better test, which it would pass: with target 10
    // and no claim, 0 gives rank 1, 3 gives 0 and 12 gives 1.
    if (progress == 0) return 1;
    if (progress <= target && !claimed) return 0;
    if (progress > target) return 1;
    return claimedRank(page);
}

void sortListed(std::vector<ListedMission>& rows, MissionPage page) {
    const bool byStep = page == MissionPage::Achievements;
    // Stable, so rows with equal keys keep their incoming order.
    std::ranges::stable_sort(rows, [byStep](const ListedMission& one, const ListedMission& other) {
        return std::tuple(one.rank, one.order, byStep ? one.index : 0) <
               std::tuple(other.rank, other.order, byStep ? other.index : 0);
    });
}

MissionRowLook missionRowLook(MissionPage page, GoalComparison comparison, int64_t progress, int64_t target,
                              bool claimed) {
    if (page == MissionPage::Daily) comparison = GoalComparison::AtLeast;
    MissionRowLook look;
    const bool met = isGoalMet(comparison, progress, target);
    look.shown = comparison == GoalComparison::AtLeast ? ShownProgress{progress, target}
                                                       : ShownProgress{met || claimed ? 1 : 0, 1};
    // A target of 0 skips the division and fills the bar; 15 of 10 is clamped to 100.
    look.percent =
        look.shown.target > 0
            ? std::clamp(static_cast<float>(look.shown.value) * 100 / static_cast<float>(look.shown.target), 0.f, 100.f)
            : 100.f;
    if (claimed) {
        look.action = RowAction::Done;
        look.share = page == MissionPage::Advanced;
    } else if (met) {
        look.action = RowAction::Claim;
    } else {
        look.action = page == MissionPage::Advanced ? RowAction::GreyClaim : RowAction::Go;
    }
    return look;
}

int chestPicture(int number) {
    return number <= 1 ? 1 : number <= 3 ? 2 : 3;
}

int weekdayOf(int64_t epochSeconds) {
    const int weekday = localTime(epochSeconds).weekday;
    return weekday == 0 ? kDaysPerWeek : weekday;
}

}  // namespace tarn
