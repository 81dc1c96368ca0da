// The popups of the lineup editor, and the pickers that it opens.
#pragma once

#include <functional>
#include <vector>

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {
namespace route {

struct LineArrayArgs {
    int formationid = 1;
    std::function<void(int formationid)> onChosen;
};
/// The formation picker.
inline const Route<LineArrayArgs> UILineArray{"UILineArray"};

struct HeroRestraintArgs {
    /// One for each unit of the side.
    std::vector<int> raceTypes;
};
/// The list of race auras.
inline const Route<HeroRestraintArgs> UIMyHeroRestraint{"UIMyHeroRestraint"};

struct SupportLineArgs {
    int heartenid = 0;
    /// Gets 0 for none.
    std::function<void(int heartenid)> onChosen;
};
/// The companion picker.
inline const Route<SupportLineArgs> UISupportLine{"UISupportLine"};

struct MagicChangeArgs {
    int lineupType = 1;
    int weaponid = 0;
    /// Gets 0 for none. Without it, the picker saves the lineup itself.
    std::function<void(int weaponid)> onChosen;
};
/// The artifact picker.
inline const Route<MagicChangeArgs> UIMagicChange{"UIMagicChange"};

}  // namespace route

/// Not dots themselves: whether the player owns any, without which the editor has no slot for one.
inline const NamedRedDot kOwnsArtifact{"ArtifactCache::ownsAny"};
inline const NamedRedDot kOwnsCompanion{"HeartenCache::ownsAny"};

}  // namespace tarn
