// The screens of heroes and their growth that earlier code opens or looks for, and their red dots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace hero {
class Hero;
}

namespace tarn {
namespace route {

struct MyHeroArgs {
    /// The heroes to leaf through, and the one to begin with.
    std::vector<uint64_t> allDatas;
    uint64_t heroId = 0;
    int selectRaceType = 0;
};
inline const Route<MyHeroArgs> UIMyHero{"UIMyHero"};

/// A kind of hero at a star, owned or not.
struct HeroKindArgs {
    int heroId = 0;
    int star = 0;
};
/// Its attributes and skills; its page of the encyclopedia; its showcase when it has just been gained.
inline const Route<HeroKindArgs> UIHeroMessage{"UIHeroMessage"};
inline const Route<HeroKindArgs> UIHandbook{"UIHandbook"};
inline const Route<HeroKindArgs> UICallNew{"UICallNew"};
/// The roster.
inline const Route<> UIMyHeroBag{"UIMyHeroBag"};

struct HeroCardArgs {
    std::shared_ptr<const hero::Hero> heroData;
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

// Equipment, runes, talents, skills and souls.

// The sanctums, the resonance tower and the hero views.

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

struct SupportOneKeyArgs {
    /// One entry a date.
    std::vector<int64_t> add_exp;
    int heartenid = 0;
};
/// What the free dates earned.
inline const Route<SupportOneKeyArgs> UISupportOneKey{"UISupportOneKey"};

struct SupportUpArgs {
    int heartenid = 0;
    int curlv = 0;
    int nxtlv = 0;
};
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
