#include "home/research/ResearchRedDots.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "cache/HeroCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/rules/Research.h"
#include "data/tables/HeroTables.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
constexpr int kAllRacesTab = kRaceCount + 1;

/// Whether a step of an owned hero is complete, of any hero and by the rising hero's race. The dots ask after every
/// message that changed any cache, so it is worked out again only once the heroes change.
struct Readiness {
    bool any = false;
    std::vector<int> races;
};

Readiness readiness() {
    const std::vector<HeroStanding> owned = HeroCache::standings();
    const HeroesAtHand atHand(owned);
    Readiness ready;
    // Only the step of an owned hero can be complete.
    std::unordered_set<int64_t> tried;
    for (const HeroStanding& hero : owned) {
        if (!tried.insert(static_cast<int64_t>(hero.configid) << 32 | static_cast<uint32_t>(hero.star)).second)
            continue;
        const auto step = LocalData::getElevateStarInfo(hero.configid, hero.star);
        if (!step || !isResearchStep(*step)) continue;
        const std::optional<int> race = HeroesAtHand::raceOf(hero.configid);
        if ((ready.any && (!race || std::ranges::count(ready.races, *race) > 0)) || !atHand.count(*step).complete())
            continue;
        ready.any = true;
        if (race) ready.races.push_back(*race);
    }
    return ready;
}

struct Remembered {
    const HeroCache* of = nullptr;
    std::optional<Readiness> ready;
};
Remembered remembered;

const RegisterCacheSubscriber forgetOnChange{[] {
    remembered = {};
    return HeroCache::current().changed.connect([] { remembered = {}; });
}};

const Readiness& currentReadiness() {
    if (remembered.of != &HeroCache::current() || !remembered.ready)
        remembered = {.of = &HeroCache::current(), .ready = readiness()};
    return *remembered.ready;
}

/// Of heroes of one race, or of any.
bool canResearch(std::optional<int> race = {}) {
    const Readiness& ready = currentReadiness();
    return race ? std::ranges::count(ready.races, *race) > 0 : ready.any;
}

const AnswerRedDot institute{kResearchRedDot, reddotMainReseach};
}  // namespace

bool reddotMainReseach(const RedDotQuery& query) {
    const std::optional<RedDotClick> click = query.lastClick();
    return (!click || click->loginOfDay < g_player.entertimes) && canResearch();
}

bool reddotRaceReseach(int tab) {
    return tab == kAllRacesTab ? canResearch() : canResearch(tab);
}

}  // namespace tarn
