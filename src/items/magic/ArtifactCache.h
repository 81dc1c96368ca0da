// The player's artifacts as the server last reported them, and what follows from them: which one comes next, which
// one the main lineup carries, and whether the worn one can grow.
#pragma once

#include <optional>
#include <vector>

#include "base/Signal.h"
#include "cache/Cache.h"
#include "data/Pairs.h"

namespace tarn {

/// One owned artifact.
struct ArtifactRecord {
    int configid = 0;  ///< 1 to 5, a row of TAB_Artifact
    int64_t exp = 0;
    int lv = 1;
    int skilllv = 1;
    int refinelv = 0;
    int sealcount = 0;
    /// Points gained by levelling, in the order received, on top of the level row's own.
    std::vector<AttributeValue> attribute;

    friend bool operator==(const ArtifactRecord&, const ArtifactRecord&) = default;
};

inline constexpr int kArtifactCount = 5;

class ArtifactCache final : public Cache<ArtifactCache> {
public:
    /// After a reply that raised an artifact's level, with the record before it and as it is now; once however many
    /// levels it rose. Not on a list reply, which is how a new artifact comes.
    mutable Signal<const ArtifactRecord& /*before*/, const ArtifactRecord& /*after*/> levelRose;

    /// By level, then id, higher first. Screens that want another order sort a copy.
    static const std::vector<ArtifactRecord>& getArtifact() { return current().m_artifact; }
    /// Null when it is not owned.
    static const ArtifactRecord* find(int configid);
    static int ownedCount() { return static_cast<int>(getArtifact().size()); }
    static bool ownsAll() { return ownedCount() >= kArtifactCount; }
    /// Artifacts come in id order: the largest owned id plus one, or none once all are owned.
    static std::optional<int> nextToUnlock();
    /// The one that the saved main lineup carries; null when it carries none.
    static const ArtifactRecord* worn();

    // What the dots of growth ask, of the worn artifact only, whichever one a screen shows.
    static bool canLevelWorn();
    static bool canRaiseWornSkill();
    static bool canRefineWorn();
    static bool canSealWorn();
    /// Some unlock task of the next artifact is done and not claimed.
    static bool hasTaskToClaim();
    /// The home bar's dot: level-up, seal or task.
    static bool reddotArtMainhome() { return canLevelWorn() || canSealWorn() || hasTaskToClaim(); }

private:
    bool onMessage(const Inbound& message) override;
    void replaceAll(std::vector<ArtifactRecord> records);
    /// False for an artifact that is not held, which a single reply never adds.
    bool update(const ArtifactRecord& record);

    std::vector<ArtifactRecord> m_artifact;
};

}  // namespace tarn
