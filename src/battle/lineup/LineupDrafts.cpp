/*
 * Keeps one draft per lineup type, each with the lineup as saved and as edited, so that several
 * can be changed before they are stored. Selecting a type makes it current, edits replace the
 * current draft, and reload brings in the player's saved lineups without losing edits in progress.
 */
#include "battle/lineup/LineupDrafts.h"

#include <algorithm>

#include "base/Error.h"
#include "battle/lineup/LineupRules.h"
#include "data/Tunables.h"
#include "data/tables/UnlockTables.h"
#include "proto/lineup.pb.h"

namespace tarn {
namespace {

constexpr int kArenaSource = 8;

constexpr TextId kMainLine{309};
constexpr TextId kArenaDefence{1020};
constexpr TextId kCupDefence{1112};
constexpr TextId kLadderDefence{1027};
constexpr TextId kCrossServerCupDefence{1523};

}  // namespace

std::vector<int> editableLineupTypes(int openedType, int64_t playerLevel) {
    std::vector<int> types{openedType};
    // Only the main lineup brings the defence lineups along, each from its own player level; other
    // types are edited alone.
    if (openedType != lineup::LEVEL) return types;
    if (playerLevel >= g_tab<TAB_Source>(kArenaSource)->NeedPlayerLv) types.push_back(lineup::RANKDEF);
    if (playerLevel >= tunable(Tunable::LadderDefencePlayerLevel)) types.push_back(lineup::ZONEARENA);
    return types;
}

TextId lineupTypeName(int type) {
    switch (type) {
        case lineup::RANKDEF: return kArenaDefence;
        case lineup::CHAMPION: return kCupDefence;
        case lineup::ZONEARENA: return kLadderDefence;
        case lineup::ZONECHAMPION: return kCrossServerCupDefence;
        default: return kMainLine;
    }
}

LineupDrafts::LineupDrafts(std::span<const int> types, const PlayerRecord& player, const HeroPool& pool) {
    for (const int type : types) m_drafts.push_back({.edited = {.lineuptype = type}});
    // Fills both halves of each draft. At least one type is needed, since reload ends by reaching
    // for the current draft.
    reload(player, pool);
}

std::vector<int> LineupDrafts::types() const {
    std::vector<int> types;
    for (const Draft& draft : m_drafts) types.push_back(draft.edited.lineuptype);
    return types;
}

bool LineupDrafts::isChanged(int type) const {
    const Draft& draft = m_drafts[indexOf(type)];
    return draft.edited != draft.saved;
}

std::vector<int> LineupDrafts::changedTypes() const {
    std::vector<int> changed = types();
    std::erase_if(changed, [this](int type) { return !isChanged(type); });
    return changed;
}

void LineupDrafts::replaceCurrent(const Lineup& lineup) {
    m_drafts[m_current].edited = lineup;
    // Makes reload keep this lineup until the saved one equals it.
    m_drafts[m_current].holdsEdits = true;
}

void LineupDrafts::select(int type, const HeroPool& pool) {
    m_current = indexOf(type);
    // Heroes no longer in the pool are dropped without setting holdsEdits, so the next reload
    // starts again from the saved lineup.
    dropUnavailable(m_drafts[m_current].edited, pool);
}

// Say A is saved and the player has edited it to B. While A remains saved, B is kept. Once B
// arrives as saved, the two are equal and the draft is released, so a later C from the record
// replaces both halves.
void LineupDrafts::reload(const PlayerRecord& player, const HeroPool& pool) {
    for (Draft& draft : m_drafts) {
        draft.saved = player.lineupOf(draft.edited.lineuptype);
        if (draft.edited == draft.saved) draft.holdsEdits = false;
        if (!draft.holdsEdits) draft.edited = draft.saved;
    }
    dropUnavailable(m_drafts.at(m_current).edited, pool);
}

size_t LineupDrafts::indexOf(int type) const {
    const auto found = std::ranges::find(m_drafts, type, [](const Draft& draft) { return draft.edited.lineuptype; });
    if (found == m_drafts.end()) fail("lineup type {} is not being edited", type);
    return static_cast<size_t>(found - m_drafts.begin());
}

}  // namespace tarn
