// Every screen, filled with sample data. Each feature lists its own in tools/gallery/entries/<feature>.cpp:
//     const GalleryEntry rule{route::UIRule, Setting::InGame, [](Driver&) { g_openDlgWithName(route::UIRule, {...});
//     }};
// The tests open and close them all, and fail for a screen that has no entry.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "screens/Navigation.h"
#include "tools/drive/Driver.h"

namespace tarn {

/// Where an entry finds the client.
enum class Setting {
    Blank,    ///< no screen open and no server
    Offline,  ///< no screen open; the local server runs, but nothing has connected to it
    /// A player who has just come into the city: level 1, no stage passed. For the entries that show where every
    /// player begins: the tutorial's steps at the levels they start at, the locks before their levels, the map before
    /// its first stage.
    FirstDay,
    /// The newcomer stands in the city, at `kNewcomerLevel` with `kNewcomerStage` stages passed and the milestones
    /// before that stage claimed. An entry that must show him at another level says why with a `kOwnLevel` exemption.
    InGame,
    Veteran,  ///< so does a rich player of level 150 with every hero, at noon, the morning of his day played
    /// The same veteran with the whole day still ahead, for a screen that shows what the morning takes: a box or a
    /// reward that waits, a free use, a rune still in the bag.
    VeteranDayAhead,
};

/// The newcomer's level passes the gates of his screens' doors: the daily dungeons at 15, the senior summon at 20, the
/// endless trial at 25, the invasion and the boards at 30. His stage is the milestone of the stages that he has
/// reached and not yet claimed, and no further than the first stage task of the events: ten stages.
inline constexpr int kNewcomerLevel = 30;
inline constexpr int kNewcomerStage = 10;
/// The newcomer's purse: what a month of play has put by, enough for the shops, the summons and the wheels that his
/// entries try. His top bar reads it on every screen.
inline constexpr int64_t kNewcomerGold = 463'200;
inline constexpr int64_t kNewcomerDiamonds = 5'400;
/// Gives the newcomer his purse again, after an entry has played what he won, bought or spent before the moment that
/// it shows.
void holdTheNewcomersPurse(Driver& driver);
/// The days before this one on which the veteran fought his guild's boss, as its members have: the boards count them.
inline constexpr int kVeteransEarlierBossDays = 4;
/// The floors of the tower that the veteran has climbed, on every screen that shows them.
inline constexpr int kVeteranTowerFloors = 25;

/// The veteran's purse, the same at noon and with his day ahead: what his morning has brought him is what he began the
/// day with, so that his top bar reads one gold and diamonds on every screen.
inline constexpr int64_t kVeteranGold = 105'373'880;
inline constexpr int64_t kVeteranDiamonds = 140'240;
/// Gives the veteran his purse again, after an entry has played what he bought or spent before the day that it shows.
void holdTheVeteransPurse(Driver& driver);

/// Taps the tab of the home bar that opens the screen, as a player comes to it, so that the bar draws that tab chosen,
/// and waits until the screen is up: `UIHook` through the sortie, `UIGuildCreate` through the guild's tab for a
/// player who has no guild.
void throughTheBar(Driver& driver, const RouteName& screen);

/// The hero's screen over the roster, which the heroes' tab opens, with the roster's heroes to page through.
void openHeroFromTheRoster(Driver& driver, uint64_t heroId);

/// The chapter's next stage taken up through the sortie, and the part of its lineup tapped that opens the picker,
/// which is waited for: the companion's or the artifact's.
void fromTheSortiesLineup(Driver& driver, std::string_view part, const RouteName& picker);

/// The player grown to that level as a player grows, his lineup with him, and told so as a player is: the popup of
/// his new level, closed, has opened the doors that the level reaches.
void growTo(Driver& driver, int level);

/// The client of an entry of that setting, in a window of that size, before its login.
Driver::Options stageOptions(Setting setting, Size frame);
/// Logs the client of that setting in, where the setting is in the game, and sets the player up as the setting has him.
void enterStage(Setting setting, Driver& driver);

/// The window sizes that the entries are looked at in: the common phone, a taller one, and a larger one.
inline constexpr std::array<Size, 3> kGallerySizes{Size{720, 1280}, Size{720, 1560}, Size{1080, 1920}};

/// A rule of `findEyesores` that does not apply to a part of an entry, and why, such as effects that overlap on
/// purpose or a ticker's text that runs under its frame. The widget is a path, or the start of one, as the checks
/// print it: it takes in all that lies inside.
struct Exemption {
    std::string_view rule;
    std::string_view widget;
    std::string_view reason;

    bool covers(std::string_view brokenRule, std::string_view path) const {
        return rule == brokenRule && path.starts_with(widget) &&
               (path.size() == widget.size() || path[widget.size()] == '/');
    }
};

/// The rule of an `InGame` entry that shows the newcomer at a level or a stage other than his own, because that
/// level or stage is what the entry shows, such as a gate, or a tier that a level reaches. Its widget is the top bar.
inline constexpr std::string_view kOwnLevel = "own level";
inline constexpr std::string_view kTopBar = "UIMainHomeTitle";
inline Exemption atItsOwnLevel(std::string_view reason) {
    return {kOwnLevel, kTopBar, reason};
}

/// The rule of an entry that is not come to as a player comes to it (see `throughTheBar`), because no player comes to
/// what it shows; its widget is the home bar, or the popup that stands over no screen of the game.
inline constexpr std::string_view kReached = "reached";
inline constexpr std::string_view kHomeBarScreen = "UIMainHome";

struct GalleryEntry {
    /// The name is the screen's class; a second look at one is "UIBag.empty". The picture is taken `settle` seconds
    /// after `show` returns; 0 for a moment that `show` has caught.
    GalleryEntry(std::string name, Setting setting, std::function<void(Driver&)> show, double settle = 1);
    GalleryEntry(const RouteName& screen, Setting setting, std::function<void(Driver&)> show)
        : GalleryEntry(std::string(screen.className()), setting, std::move(show)) {}
    GalleryEntry(std::string name, Setting setting, std::function<void(Driver&)> show,
                 std::vector<Exemption> exemptions, double settle = 1)
        : GalleryEntry(std::move(name), setting, std::move(show), settle) {
        this->exemptions = std::move(exemptions);
    }

    std::string_view className() const { return std::string_view(name).substr(0, name.find('.')); }
    /// A client that shows the entry in a window of that size.
    std::unique_ptr<Driver> stage(Size frame = Driver::Options().frame) const;
    /// Starts the client's random source, and the server's if there is one, from a seed of the entry's own, so that
    /// what the entry rolls does not hang on the entries shown before it in the same client.
    void seedRandom(Driver& driver) const;

    /// Sorted by name.
    static std::vector<const GalleryEntry*> all();
    /// The entry of that name; fails when there is none.
    static const GalleryEntry& named(std::string_view name);
    /// The game's screens: without the sample sheets, which show no screen, and without the screens that only the
    /// gallery opens. What the monkey is measured against.
    static std::vector<const GalleryEntry*> ofScreens();
    /// Those and the screens that only the gallery opens: all that a screen's opening is measured on.
    static std::vector<const GalleryEntry*> ofEveryScreen();

    std::string name;
    Setting setting;
    std::function<void(Driver&)> show;
    double settle;
    std::vector<Exemption> exemptions;
};

/// A screen that the gallery registers to show a part of a game screen alone. The game never opens it, so no player
/// can reach it and the monkey is not asked to:
///     const GalleryOnlyScreen probe{kTabProbe};
struct GalleryOnlyScreen {
    explicit GalleryOnlyScreen(const RouteName& screen);
    static bool contains(std::string_view className);
};

}  // namespace tarn
