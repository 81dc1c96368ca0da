// What earlier code asks of the resonance tower by name.
#include "heroes/cache/ResonanceCache.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {

/// A hero in a slot shows its level in blue and gets no level-up dot: the tower sets its level.
const AnswerRedDot holdsHero{kHeroResonates, [](const RedDotQuery& query) {
                                 return ResonanceCache::isResonateHero(static_cast<uint64_t>(query.arg)) != nullptr;
                             }};

}  // namespace
}  // namespace tarn
