// The screens of the bag, the forge, the artifacts and the conversion building, and the detail popups of items.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/widgets.h"

namespace item {
class Item;
}
namespace hero {
class Hero;
}

namespace tarn {
namespace route {

/// The hero that wears an item, and in which of its slots: 1 to 4 for equipment, 1 or 2 for runes.
struct WornSlot {
    int index = 0;
    /// As the opener held it: the player's own, or another player's on a hero card.
    std::shared_ptr<const ::hero::Hero> hero;
};

/// What every item popup is opened with: the equipment, item and rune popups, the sell, compose and choose-one
/// dialogs. Only `configid` is required; what an opener does not know stays empty.
struct ItemTipArgs {
    int configid = 0;
    /// The record of the player's own bag that the popup is about, as the opener saw it. Its id names the stack in
    /// the requests to use, sell or resolve it; popups that need the live count look it up again by that id. Without
    /// it the popup is about the kind of item, and offers nothing that acts on a stack.
    std::shared_ptr<const ::item::Item> bagRecord;
    /// A record that is not the player's: a rune of another player's hero.
    std::shared_ptr<const ::item::Item> othersRecord;
    std::optional<WornSlot> worn;
    /// The opener's rating; the popups that show one prefer it to the record's.
    std::optional<int64_t> score;
    /// Hides the button to the item's sources.
    bool nogetway = false;
};
inline const Route<ItemTipArgs> UITipsItem{"UITipsItem"};
inline const Route<ItemTipArgs> UITipsEquip{"UITipsEquip"};
inline const Route<ItemTipArgs> UITipsRunes{"UITipsRunes"};

struct SellArgs {
    ItemTipArgs item;
    /// Resolves the stack into its first product instead of selling it.
    bool resolve = false;
};
inline const Route<SellArgs> UITipsSell{"UITipsSell"};
/// Composes fragments of that kind, as many times as the player chooses.
inline const Route<ItemTipArgs> UITipsCompose{"UITipsCompose"};
/// Opens a choose-one gift of the bag.
inline const Route<ItemTipArgs> UITipsSelect{"UITipsSelect"};

struct HeadFrameArgs {
    /// A row of TAB_RoleHeadFrame.
    int frameId = 0;
    /// When the player's frame runs out, in seconds since 1970; 0 when it lasts.
    int64_t overtime = 0;
};
/// An avatar frame: how it is got and how long it lasts.
inline const Route<HeadFrameArgs> UITipsHeadFrame{"UITipsHeadFrame"};
/// The bag's bulk screens: equipment sold by star and quality, fragments resolved, and the divine tab's boxes.
inline const Route<> UIBagSellEquip{"UIBagSellEquip"};
inline const Route<> UIBagSellHero{"UIBagSellHero"};
inline const Route<> UIBagSellGod{"UIBagSellGod"};

/// What a hero return gives back, for the conversion building's confirmation.
struct HeroReturnPreview {
    /// 1 from the space-time return, 3 from the hero return; they differ in their tip.
    int kind = 3;
    uint64_t heroId = 0;
    /// The price, paid on the confirmation.
    int costItem = 0;
    int64_t costCount = 0;
    /// In the order the server listed them, a hero kept at the star and level it comes back with; the dialog sorts
    /// them by quality.
    std::vector<Reward> returns;
};
struct ResolveArgs {
    /// Resolving fragments of the bag: `count` of the stack of `item.bagRecord`.
    ItemTipArgs item;
    int64_t count = 0;
    /// Or confirming a hero return, which sends the return request in place of a resolve.
    std::optional<HeroReturnPreview> heroReturn;
};
/// Shows what resolving gives, and confirms it.
inline const Route<ResolveArgs> UITipsResolve{"UITipsResolve"};

struct BagArgs {
    /// The tab, from 1.
    int selectPage = 1;
};
inline const Route<BagArgs> UIBag{"UIBag"};

struct ForgeArgs {
    /// 1 composes equipment, 2 runes.
    int page = 1;
};
/// The forge; a building of the city.
inline const Route<ForgeArgs> UIEquip{"UIEquip"};
/// The catalogue of skills.
inline const Route<> UIMyHeroSkill{"UIMyHeroSkill"};

struct RuneRecastArgs {
    /// The instance id of a rune of the bag or of one that a hero wears.
    uint64_t runeId = 0;
};
inline const Route<RuneRecastArgs> UIRuneRecast{"UIRuneRecast"};

// The forge's popups. What they change in the forge follows the bag and the player record; the rune picker and the
// skill pick hand their choice back.
struct EquipSynthesizesArgs {
    /// The equipment's ItemType, 4001 to 4004.
    int itemType = 0;
};
/// Previews and confirms composing everything of one equipment type.
inline const Route<EquipSynthesizesArgs> UIEquipSynthesizes{"UIEquipSynthesizes"};
struct RuneSelectArgs {
    /// Instance ids of the runes chosen so far, in slot order.
    std::vector<uint64_t> selected;
    /// The runes chosen on confirming, in the order they were ticked; none empties the slots.
    std::function<void(std::vector<uint64_t> runeIds)> onChosen;
};
inline const Route<RuneSelectArgs> UIEquipRuneSelect{"UIEquipRuneSelect"};
/// Claims the reward of the smelting points.
inline const Route<> UIEquipSmelReward{"UIEquipSmelReward"};
/// The player's past compositions.
inline const Route<> UIEquipRecord{"UIEquipRecord"};
struct RuneSkillSelectArgs {
    /// Of the rune, which names its row of recast prices and picks.
    int quality = 0;
    /// The choice from 1; the last row, past the listed skills, is a roll of luck.
    std::function<void(int choice)> onChosen;
};
inline const Route<RuneSkillSelectArgs> UIRuneSkillSelect{"UIRuneSkillSelect"};

/// The artifacts.
inline const Route<> UIMagic{"UIMagic"};

struct ArtifactArgs {
    int artifactId = 0;
};
/// What an artifact becomes at its top level.
inline const Route<ArtifactArgs> UITipsMagic{"UITipsMagic"};

struct ArtifactLevelUpArgs {
    int artifactId = 0;
    int levelBefore = 0;
    int levelAfter = 0;
};
/// Opens when a reply raises an artifact's level while the artifact screen is open.
inline const Route<ArtifactLevelUpArgs> UIMagicLevelUp{"UIMagicLevelUp"};

/// The conversion building.
inline const Route<> UIBackOff{"UIBackOff"};

struct BackOffChoiceArgs {
    /// The building's tab that asks: 1 a hero to return, 2 the heroes given up for a conversion, 3 a hero for a
    /// space-time return.
    int tab = 1;
    /// On tab 2, the hero converted; its race and star name what may be given up for it.
    uint64_t sourceHeroId = 0;
    /// The choice so far: one hero, or those given up in the order chosen.
    std::vector<uint64_t> chosen;
    /// On closing, by the button or beside the grid: the choice, empty when there is none.
    std::function<void(std::vector<uint64_t> heroIds)> onChosen;
};
/// Picks heroes for the conversion building.
inline const Route<BackOffChoiceArgs> UIBackOffChoice{"UIBackOffChoice"};

struct MagicShowArgs {
    /// After the last artifact is won: the tutorial points at it.
    bool showguide = false;
    /// Moves the artifact screen to the artifact chosen.
    std::function<void(int artifactId)> onChosen;
};
/// The five artifacts side by side; a choice moves the artifact screen to one.
inline const Route<MagicShowArgs> UIMagicShow{"UIMagicShow"};
struct ArtifactWonArgs {
    int artifactId = 0;
    /// For the showcase that follows the last one.
    std::function<void(int artifactId)> onChosen;
};
/// Celebrates an artifact that has just been won.
inline const Route<ArtifactWonArgs> UIMagicActivate{"UIMagicActivate"};
/// Uses seal items on an artifact.
inline const Route<ArtifactArgs> UIMagicSeal{"UIMagicSeal"};

}  // namespace route

inline const NamedRedDot kArtifactRedDot{"ArtifactCache::reddotArtMainhome"};
/// The bag's tab: enough fragments to compose.
inline const NamedRedDot kBagRedDot{"PieceMain"};
/// The forge's door: the smelting points reach their reward.
inline const NamedRedDot kForgeRedDot{"EquipMelting"};

}  // namespace tarn
