/*
 * Derives a mission's state, orders the board by it, prices a speed-up by the hours left, and
 * tests or picks the heroes to send. The functions share no state and leave their caller's lists
 * as they were, sorting copies instead. oneClickPick and checkTask work on the same two demands, a
 * star minimum and the races asked for, one choosing heroes and the other judging a choice. A pick
 * may still fail the check when no free hero fits.
 */
#include "adventure/dispatch/DispatchRules.h"

#include <algorithm>

namespace tarn {
namespace {
constexpr int64_t kHour = 3600;
constexpr size_t kMostHeroes = 4;

bool asks(const List<int>& races, int race) {
    return std::ranges::find(races, race) != races.end();
}
}  // namespace

// The complete flag outranks the start time, and the clock is not consulted: a mission whose hours
// have run out stays Running until the flag is set.
MissionState missionState(const DispatchMission& mission) {
    if (mission.complete) return MissionState::Claimable;
    if (mission.starttime == 0) return MissionState::Available;
    return MissionState::Running;
}

std::vector<DispatchMission> boardOrder(const std::vector<DispatchMission>& missions) {
    std::vector<DispatchMission> claimable, available, running;
    for (const DispatchMission& mission : missions) {
        switch (missionState(mission)) {
            case MissionState::Claimable: claimable.push_back(mission); break;
            case MissionState::Available: available.push_back(mission); break;
            case MissionState::Running: running.push_back(mission); break;
        }
    }
    // A mission without a quality sorts as 0, behind the better ones of its group. The sorts are
    // stable, so equals keep the order of the incoming list.
    const auto quality = [](const DispatchMission& mission) { return mission.Quality.value_or(0); };
    std::ranges::stable_sort(claimable, std::greater{}, quality);
    std::ranges::stable_sort(available, std::greater{}, quality);
    std::ranges::stable_sort(running, std::greater{}, &DispatchMission::starttime);
    std::vector<DispatchMission> board = std::move(claimable);
    board.insert(board.end(), available.begin(), available.end());
    board.insert(board.end(), running.begin(), running.end());
    return board;
}

std::optional<ItemCount> speedUpPrice(const List<SpeedUpStep>& steps, int64_t secondsLeft) {
    const auto count = static_cast<int64_t>(steps.size());
    if (count == 0) return std::nullopt;
    // Only full hours count, and a time already past counts as none, which leads to the last
    // entry.
    const int64_t hours = secondsLeft < 0 ? 0 : secondsLeft / kHour;
    // With 8 entries, 30 minutes left give entry 8, two and a half hours give 8 - 2 = 6, and 8
    // hours or more would give 0, which is raised to 1 because nth counts from one.
    const int64_t entry = std::max<int64_t>(1, count - std::min(hours, count));
    const SpeedUpStep& step = steps.nth(static_cast<size_t>(entry));
    return ItemCount{step.item, step.count};
}

size_t partySize(const TAB_AdventureMission& mission) {
    return std::min(mission.u_NeedRace.size() + 1, kMostHeroes);
}

TaskCheck checkTask(const std::vector<DispatchHero>& chosen, int needStar, const List<int>& needRaces) {
    // The stars are judged first, and a failure returns with no races listed. An empty choice
    // fails here even when needStar is 0, since no hero is there to reach it.
    if (std::ranges::none_of(chosen, [needStar](const DispatchHero& hero) { return hero.star >= needStar; }))
        return {TaskCheck::Result::StarMissing, {}};
    TaskCheck check;
    // One hero of a race is enough, even if the list names that race twice.
    for (const int race : needRaces) {
        if (std::ranges::none_of(chosen, [race](const DispatchHero& hero) { return hero.race == race; }))
            check.missingRaces.push_back(race);
    }
    check.result = check.missingRaces.empty() ? TaskCheck::Result::Met : TaskCheck::Result::RacesMissing;
    return check;
}

std::vector<DispatchHero> gridOrder(std::vector<DispatchHero> heroes) {
    std::ranges::stable_sort(heroes, [](const DispatchHero& a, const DispatchHero& b) {
        if (a.busy != b.busy) return !a.busy;
        if (a.star != b.star) return a.star > b.star;
        return a.fight > b.fight;
    });
    return heroes;
}

std::vector<uint64_t> oneClickPick(std::vector<DispatchHero> heroes, int needStar, const List<int>& needRaces,
                                   size_t partySize) {
    // Weakest first, so that the first hero that fits is also the cheapest to give away. The picks
    // below are pointers into this vector, which must not be sorted or resized after this point.
    std::ranges::stable_sort(heroes, [](const DispatchHero& a, const DispatchHero& b) {
        if (a.busy != b.busy) return !a.busy;
        if (a.star != b.star) return a.star < b.star;
        return a.fight < b.fight;
    });
    std::vector<const DispatchHero*> picked;
    const auto isPicked = [&](const DispatchHero& hero) { return std::ranges::find(picked, &hero) != picked.end(); };
    const auto first = [&](auto&& fits) -> const DispatchHero* {
        for (const DispatchHero& hero : heroes) {
            if (!hero.busy && fits(hero)) return &hero;
        }
        return nullptr;
    };
    const DispatchHero* starred =
        first([&](const DispatchHero& hero) { return asks(needRaces, hero.race) && hero.star >= needStar; });
    // A starred hero of a race not asked for covers none of them. With two races asked for, the
    // party then needs three, which is the extra place that partySize grants.
    if (!starred) starred = first([&](const DispatchHero& hero) { return hero.star >= needStar; });
    if (starred) picked.push_back(starred);
    for (const DispatchHero& hero : heroes) {
        if (picked.size() >= partySize) break;
        if (hero.busy || isPicked(hero) || !asks(needRaces, hero.race)) continue;
        // A race already covered is passed over, so the party may stay below partySize; places
        // left are not filled with other heroes.
        if (std::ranges::any_of(picked, [&](const DispatchHero* other) { return other->race == hero.race; })) continue;
        picked.push_back(&hero);
    }
    std::vector<uint64_t> ids;
    for (const DispatchHero* hero : picked) ids.push_back(hero->id);
    return ids;
}

}  // namespace tarn
