/*
 * Builds a battle unit that floats words from a table shared with its creator, looked up by the
 * unit's slot when its buffs are announced.
 */
#include "replays/prologue/PrologueHero.h"

#include "battle/stage/Floats.h"
#include "data/tables/SkillTables.h"

namespace tarn {
namespace {
/// Between the words of one unit.
constexpr float kWordInterval = 0.3f;
}  // namespace

PrologueHero::PrologueHero(UnitHost& host, const Warrior& warrior, std::shared_ptr<const BeatWords> words)
    : Hero(host, warrior.position, lookOf(warrior), Readiness::AtOnce), m_words(std::move(words)) {}

void PrologueHero::announceBuffs(const std::vector<BattleBuff>& /*buffs*/) {
    const auto found = m_words->find(slotPosition());
    if (found == m_words->end()) return;
    for (size_t i = 0; i < found->second.size(); ++i) {
        // Each callback keeps its own copy of the view, so refilling the table does not disturb
        // words still waiting. Three words get delays of 0, 0.3 and 0.6.
        after(kWordInterval * static_cast<float>(i),
              [this, word = found->second[i]] { floats().buffText(word, BuffTone::Gain); });
    }
}

}  // namespace tarn
