// The screens of the bag and its items that earlier code opens.
#pragma once

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {
namespace route {

struct ItemDetailArgs {
    int configid = 0;
    /// Hides the button to the item's sources.
    bool nogetway = false;
};
inline const Route<ItemDetailArgs> UITipsItem{"UITipsItem"};
inline const Route<ItemDetailArgs> UITipsEquip{"UITipsEquip"};

struct BagArgs {
    /// The tab, from 1.
    int selectPage = 1;
};
inline const Route<BagArgs> UIBag{"UIBag"};

/// The artifacts.
inline const Route<> UIMagic{"UIMagic"};
/// The forge; a building of the city.
inline const Route<> UIEquip{"UIEquip"};

}  // namespace route

inline const NamedRedDot kArtifactRedDot{"ArtifactCache::reddotArtMainhome"};
/// The bag's tab: enough fragments to compose.
inline const NamedRedDot kBagRedDot{"PieceMain"};
/// The forge's door: the smelting points reach their reward.
inline const NamedRedDot kForgeRedDot{"EquipMelting"};

}  // namespace tarn
