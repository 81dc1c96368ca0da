#include "home/research/ResearchRedDots.h"

#include <algorithm>
#include <optional>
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

/// Of heroes of one race, or of any.
bool canResearch(std::optional<int> race = {}) {
    const std::vector<HeroStanding> owned = HeroCache::standings();
    // Only the step of an owned hero can be complete.
    std::vector<const TAB_ElevateStar*> tried;
    for (const HeroStanding& hero : owned) {
        const auto step = LocalData::getElevateStarInfo(hero.configid, hero.star);
        if (!step || !isResearchStep(*step) || std::ranges::count(tried, &*step) > 0) continue;
        tried.push_back(&*step);
        const auto row = g_tab<TAB_Hero>(hero.configid);
        if ((!race || (row && row->HeroRace == race)) && getRiseNum(*step, owned).complete()) return true;
    }
    return false;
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
