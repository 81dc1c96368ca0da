// The lineups being edited, one a tab, beside the saved ones that they began as.
#pragma once

#include <span>
#include <vector>

#include "cache/PlayerRecord.h"
#include "data/TextId.h"

namespace tarn {

struct HeroPool;

/// The types that the editor of saved lineups offers: those open to the player beside the main one, or else only its
/// own.
std::vector<int> editableLineupTypes(int openedType, int64_t playerLevel);
TextId lineupTypeName(int type);

class LineupDrafts {
public:
    /// The first type's is the current one.
    LineupDrafts(std::span<const int> types, const PlayerRecord& player, const HeroPool& pool);

    std::vector<int> types() const;
    /// It differs from the saved one.
    bool isChanged(int type) const;
    std::vector<int> changedTypes() const;

    const Lineup& current() const { return m_drafts[m_current].edited; }
    void replaceCurrent(const Lineup& lineup);
    void select(int type, const HeroPool& pool);
    /// Takes the saved lineups anew. Edits that they do not hold yet are kept.
    void reload(const PlayerRecord& player, const HeroPool& pool);

private:
    struct Draft {
        Lineup saved;
        Lineup edited;
        bool holdsEdits = false;
    };

    size_t indexOf(int type) const;

    std::vector<Draft> m_drafts;
    size_t m_current = 0;
};

}  // namespace tarn
