// The screens of heroes and their growth that earlier code opens or looks for, and their red dots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/Pairs.h"
#include "screens/Route.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/framework.h"

namespace hero {
class Hero;
}
namespace item {
class Item;
}

namespace tarn {

struct StarUpNeedHeros;

namespace route {

struct MyHeroArgs {
    /// The heroes to leaf through, and the one to begin with.
    std::vector<uint64_t> allDatas;
    uint64_t heroId = 0;
    int selectRaceType = 0;
    /// Opened by the tower's unload popup: no arrows, and back to the tower.
    bool fromResonance = false;
    /// Opened by a jump: every hero, those of the main lineup first; on the equipment or talent tab if asked.
    bool sourceWay = false;
    bool equipWay = false;
    bool giftWay = false;
};
/// Its own header stands where the title bar would.
inline const Route<MyHeroArgs> UIMyHero{"UIMyHero", {}, {kHidesTheTitleBar}};

/// A kind of hero at a star, owned or not.
struct HeroKindArgs {
    int heroId = 0;
    int star = 0;
    /// The star whose attributes the preview shows; by default `star`. The research institute shows those of the star
    /// a hero has while it previews the star it reaches. The power is that of the star below `star` either way.
    int attributeStar = 0;

    friend bool operator==(const HeroKindArgs&, const HeroKindArgs&) = default;
};
/// Its attributes and skills; its page of the encyclopedia; its showcase when it has just been gained.
inline const Route<HeroKindArgs> UIHeroMessage{"UIHeroMessage"};
/// The encyclopedia's page of a hero kind at a star, which can leaf through the kinds of `allDatas`.
struct HandbookArgs {
    HandbookArgs() = default;
    HandbookArgs(const HeroKindArgs& shown) : starMod(shown) {}
    HandbookArgs(int heroId, int star) : starMod{heroId, star} {}
    HandbookArgs(const HeroKindArgs& shown, std::vector<HeroKindArgs> list, bool hidesArrows = false)
        : starMod(shown), allDatas(std::move(list)), isHide(hidesArrows) {}

    HeroKindArgs starMod;
    /// Without it, or without the shown kind in it, there is nothing to leaf through.
    std::vector<HeroKindArgs> allDatas;
    bool isHide = false;
};
inline const Route<HandbookArgs> UIHandbook{"UIHandbook", {}, {kHidesTheTitleBar}};
inline const Route<HeroKindArgs> UICallNew{"UICallNew"};
/// The roster. Pages: 1 heroes, 2 encyclopedia, 3 empty, 4 race sanctums; race 6 is every race.
struct MyHeroBagArgs {
    int selectPage = 1;
    int selectRaceTypeHero = 6;
    int selectRaceTypeBook = 1;
    int selectRaceTypeSacristy = 1;
};
inline const Route<MyHeroBagArgs> UIMyHeroBag{"UIMyHeroBag"};

struct HeroCardArgs {
    std::shared_ptr<const hero::Hero> heroData;
    /// The owner's items, where the opener has them: another player's runes are found only here.
    std::shared_ptr<const std::vector<item::Item>> items;
};
/// A hero's card, read-only.
inline const Route<HeroCardArgs> UISpaceHeroMessage{"UISpaceHeroMessage"};

struct FightUpArgs {
    int64_t oldPower = 0;
    int64_t newPower = 0;
};
inline const Route<FightUpArgs> UIFightUp{"UIFightUp"};

struct SureAgainUnloadsArgs {
    std::vector<uint64_t> heroids;
    /// Runs once the heroes have been freed; not when the player cancels or a lineup would be left empty.
    std::function<void()> callfun;
    /// The tower itself asks, so it is not named among the places.
    bool fromResonance = false;
};
/// Frees heroes from the tower and the protected lineups before they are consumed or moved.
inline const Route<SureAgainUnloadsArgs> UISureAgainUnloads{"UISureAgainUnloads"};

// The city's buildings of heroes: the institute, the companions and the resonance tower.
inline const Route<> UIResearch{"UIResearch"};
inline const Route<> UISupport{"UISupport"};
inline const Route<> UIResonance{"UIResonance"};

// The roster, the detail screen and its growth popups.

/// A hero before and after a growth step: the copy taken when the request went out, and the record afterwards.
struct HeroChangeArgs {
    std::shared_ptr<const hero::Hero> lastHeroData;
    std::shared_ptr<const hero::Hero> newHeroData;
};
/// The gains of the four main attributes; it closes itself.
inline const Route<HeroChangeArgs> UIFightUpNum{"UIFightUpNum"};
/// What a star-up changed.
inline const Route<HeroChangeArgs> UIMyHeroStarUP{"UIMyHeroStarUP"};

/// One of the player's heroes.
struct OwnHeroArgs {
    uint64_t heroId = 0;
};
inline const Route<OwnHeroArgs> UIMyHeroAdvance{"UIMyHeroAdvance"};
inline const Route<OwnHeroArgs> UIMyHeroRebirth{"UIMyHeroRebirth"};

/// A line of the breakthrough preview; the level cap is attribute 999.
struct BreakLine {
    int id = 0;
    int64_t now = 0;
    int64_t next = 0;
};
struct AdvanceSuccessArgs {
    uint64_t heroId = 0;
    std::shared_ptr<const hero::Hero> lastHeroData;
    std::vector<BreakLine> breakinfo;
    /// The skill group and level that the new break level opened, if any.
    int skillGroup = 0;
    int skillLv = 0;
};
inline const Route<AdvanceSuccessArgs> UIMyHeroAdvanceSuccess{"UIMyHeroAdvanceSuccess"};

/// Every attribute of a hero and the bonuses of the account that act on it. The bonuses are the player's only for
/// one of the player's own heroes (`heroId`); a hero of the encyclopedia or of another player shows none.
struct HeroAttributeArgs {
    std::vector<AttributeValue> attribute;
    int configid = 0;
    uint64_t heroId = 0;
    bool ishandbook = false;
};
inline const Route<HeroAttributeArgs> UIMyHeroAttribute{"UIMyHeroAttribute"};

/// The material picker of one slot of a star-up. `onChosen` gets the whole choice back on confirmation.
struct MyHeroUpArgs {
    size_t index = 0;  ///< the slot, from 0
    int needRace = 0;
    int needStar = 0;
    int needNum = 0;
    std::shared_ptr<const StarUpNeedHeros> selectDatas;
    /// The hero that rises: its id (0 when it is not owned yet) and its kind.
    uint64_t heroId = 0;
    int configid = 0;
    /// The slot of the hero to raise: no badges, and a held hero is chosen once freed.
    bool researchTarget = false;
    std::function<void(const StarUpNeedHeros&)> onChosen;
};
inline const Route<MyHeroUpArgs> UIMyHeroUp{"UIMyHeroUp"};

// Equipment, runes, talents, skills and souls.

struct MyHeroEquipArgs {
    /// The slot, 1 to 4.
    int equipIndex = 0;
    uint64_t heroId = 0;
    /// The piece worn there, when the popup of that piece opens the picker to change it.
    int configid = 0;
};
/// Puts a piece of the bag on a slot of a hero, or takes the worn one off.
inline const Route<MyHeroEquipArgs> UIMyHeroEquip{"UIMyHeroEquip"};

struct MyHeroRuneArgs {
    /// The rune slot, 1 or 2.
    int runeIndex = 0;
    uint64_t heroId = 0;
    /// Runs on the successful reply, tied by the opener to its own lifetime.
    std::function<void()> onAttached;
};
/// Puts an unworn rune in a rune slot of a hero.
inline const Route<MyHeroRuneArgs> UIMyHeroRune{"UIMyHeroRune"};

struct EquipSoulArgs {
    uint64_t heroId = 0;
};
/// Opens and raises the souls of a hero's four equipment slots.
inline const Route<EquipSoulArgs> UIEquipSoul{"UIEquipSoul"};

struct TalentSlotArgs {
    uint64_t heroId = 0;
    /// The talent slot, 1 to 3.
    int index = 0;
};
/// Teaches a talent from a book to an open, empty slot.
inline const Route<TalentSlotArgs> UIMyHeroGift{"UIMyHeroGift"};
/// Raises the talent of a slot by a level, or forgets it.
inline const Route<TalentSlotArgs> UIMyHeroSkillUp{"UIMyHeroSkillUp"};

struct SkillActivateArgs {
    /// A row of TAB_Skill.
    int skillId = 0;
    /// What an opened soul adds; shown in place of the skill's description when given.
    std::optional<std::vector<std::pair<int /*attribute*/, int64_t /*value*/>>> attributes;
};
/// Celebrates a skill that a hero has just gained or raised.
inline const Route<SkillActivateArgs> UISkillActivate{"UISkillActivate"};

struct SoulSacrificeArgs {
    /// What the opening of the slot asks for: a hero of that race, at that star or above.
    int race = 0;
    int star = 0;
    uint64_t chosen = 0;
    /// The hero whose soul opens; never offered.
    uint64_t heroId = 0;
    /// With the hero chosen, tied by the opener to its own lifetime.
    std::function<void(uint64_t)> onChosen;
};
/// Picks the hero that the opening of a soul consumes.
inline const Route<SoulSacrificeArgs> UIEquilSoulSelect{"UIEquilSoulSelect"};

struct SoulLevelsArgs {
    /// A skill group of TAB_Skill.
    int skillGroup = 0;
    /// The slot's soul level, which the list marks.
    int soulLevel = 0;
};
/// What each soul level brings a fixed skill to.
inline const Route<SoulLevelsArgs> UIEquipSoulTip{"UIEquipSoulTip"};

struct SoulRaisedArgs {
    uint64_t heroId = 0;
    int slot = 0;
};
/// Shown after a soul rose a level.
inline const Route<SoulRaisedArgs> UIEquipSoulUp{"UIEquipSoulUp"};

// The sanctums, the resonance tower and the hero views.

/// Places a hero into a free slot of the tower.
struct ResonanceSelectArgs {
    int configid = 0;
    /// Gets the hero's level as it was before the placement, once the request has gone.
    std::function<void(uint64_t heroId, int levelBefore)> onPlacing;
};
inline const Route<ResonanceSelectArgs> UIResonanceSelect{"UIResonanceSelect"};
struct ResonanceSuccessArgs {
    int baseherolv = 0;
    int rsMaxLv = 0;
    uint64_t heroId = 0;
};
inline const Route<ResonanceSuccessArgs> UIResonanceSuccess{"UIResonanceSuccess"};
/// Takes the hero of an occupied slot out of the tower.
struct ResonanceUnloadsArgs {
    int configid = 0;
    uint64_t heroid = 0;
};
inline const Route<ResonanceUnloadsArgs> UIResonanceUnloads{"UIResonanceUnloads"};
/// The comment board of a hero kind; shown with the player's own hero when it is one.
struct CommentArgs {
    int configid = 0;
    uint64_t heroId = 0;
};
inline const Route<CommentArgs> UIComment{"UIComment"};

// The race sanctums: the dialogs of the roster's sanctum page.

struct SacristySelectArgs {
    int race = 0;
    /// The hero chosen already, if any.
    uint64_t chosen = 0;
    /// With the hero chosen on confirmation, tied by the opener to its own lifetime.
    std::function<void(uint64_t)> onChosen;
};
/// Chooses the hero that unlocking a race's sanctum gives up.
inline const Route<SacristySelectArgs> UIMyHeroSacristySelect{"UIMyHeroSacristySelect"};
struct SacristyArgs {
    int race = 0;
};
/// A sanctum has just been unlocked.
inline const Route<SacristyArgs> UIMyHeroSacristy{"UIMyHeroSacristy"};
/// What each advancement level of a race's sanctum grants.
inline const Route<SacristyArgs> UIMyHeroSacristyTips{"UIMyHeroSacristyTips"};
/// Asks before a sanctum's advancement is reset, with what it gives back.
inline const Route<SacristyArgs> UIMyHeroSacristyReset{"UIMyHeroSacristyReset"};
struct SacristyUpArgs {
    enum class Step { Level = 1, Advance = 2 };
    int race = 0;
    Step step = Step::Level;
    /// The new level or advancement level.
    int reached = 0;
};
/// A sanctum's level or advancement level rose.
inline const Route<SacristyUpArgs> UIMyHeroSacristyUp{"UIMyHeroSacristyUp"};

struct HandbookStoryArgs {
    int HeroId = 0;
};
/// A hero kind's biography alone, with its reward while it waits.
inline const Route<HandbookStoryArgs> UIHandbookStory{"UIHandbookStory"};

// The support companions and their story.
/// The story's entry, on the activity bar while no companion has joined.
inline const Route<> UISupportImport{"UISupportImport"};

struct SupportPlotArgs {
    /// The chapter to unfold; without one, the first that waits for the player.
    std::optional<int> heartennum;
};
/// The story's chapters.
inline const Route<SupportPlotArgs> UISupportPlotMain{"UISupportPlotMain"};

struct SupportFinishArgs {
    /// A chapter, or 0 for the story of her joining.
    int StoryGroup = 0;
    /// The chapter to unfold afterwards.
    std::optional<int> heartennum;
};
/// Plays one story.
inline const Route<SupportFinishArgs> UISupportFinish{"UISupportFinish"};
/// The end of the story of her joining: a tap asks her to join.
inline const Route<> UISupportOpen{"UISupportOpen"};

struct SupportUpArgs {
    int heartenid = 0;
    int curlv = 0;
    int nxtlv = 0;
};

struct SupportOneKeyArgs {
    /// One entry a date.
    std::vector<int64_t> add_exp;
    int heartenid = 0;
};
/// What the free dates earned.
inline const Route<SupportOneKeyArgs> UISupportOneKey{"UISupportOneKey"};

/// A companion's level rose.
inline const Route<SupportUpArgs> UISupportUp{"UISupportUp"};

struct SupportMainArgs {
    int heartenid = 0;
    /// Shown at the top of every line, as the catalogue previews her.
    bool look = false;
};
/// One companion's page, with her four lines.
inline const Route<SupportMainArgs> UISupportMain{"UISupportMain"};
/// Her four lines, each raised on its own page: dates, seals, the skill and refining.
inline const Route<SupportMainArgs> UISupportDate{"UISupportDate"};
inline const Route<SupportMainArgs> UISupportGift{"UISupportGift"};
inline const Route<SupportMainArgs> UISupportSkill{"UISupportSkill"};
inline const Route<SupportMainArgs> UISupportGood{"UISupportGood"};

}  // namespace route

/// The heroes' tab: a handbook reward waits, or a hero of the main lineup can grow.
inline const NamedRedDot kHeroesRedDot{"MainLineup"};
/// The institute's door: a research step is complete; a click silences it until a later entry into the game.
inline const NamedRedDot kResearchRedDot{"MainReseach"};
inline const NamedRedDot kSupportRedDot{"HeartenCache::reddotSupportMain"};
inline const NamedRedDot kResonanceRedDot{"ResonanceCache::reddotGirdMatrial"};
/// Not a dot itself: whether the hero of the query's argument stands in a resonance slot, which silences its own.
inline const NamedRedDot kHeroResonates{"ResonanceCache::holdsHero"};

}  // namespace tarn
