#include <map>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "screens/ScreenClass.h"
#include "tools/gallery/Findings.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"

namespace tarn {
namespace {

TEST(Gallery, HasEveryScreen) {
    const auto entries = GalleryEntry::all();
    for (const ScreenClass& screen : ScreenClass::all()) {
        EXPECT_NE(std::ranges::find(entries, screen.name, &GalleryEntry::className), entries.end()) << screen.name;
    }
}

// A screen that only the gallery opens is shown and tidied like any other, but the game's screens, which the monkey is
// measured against, leave it out.
TEST(Gallery, KeepsItsOwnScreensOutOfTheGames) {
    const auto names = [](const std::vector<const GalleryEntry*>& entries) {
        std::set<std::string_view> classes;
        for (const GalleryEntry* entry : entries) classes.insert(entry->className());
        return classes;
    };
    const std::set<std::string_view> game = names(GalleryEntry::ofScreens());
    const std::set<std::string_view> every = names(GalleryEntry::ofEveryScreen());
    EXPECT_TRUE(GalleryOnlyScreen::contains("UIHeroTabProbe"));
    EXPECT_TRUE(every.contains("UIHeroTabProbe"));
    EXPECT_TRUE(game.contains("UIMyHero"));
    for (const std::string_view screen : every) {
        EXPECT_NE(game.contains(screen), GalleryOnlyScreen::contains(screen)) << screen;
    }
}

// A line of the list of known faults names an entry that there is, at a size that the entries are looked at in, by a
// rule's name.
TEST(Gallery, KnowsOnlyFaultsThatCanShow) {
    const std::set<std::string> rules{"blemish", "unreachable", "faint",    "overlap", "covered", "overrun",
                                      "outside", "cut",         "stacked",  "crowded", "beneath", "bare",
                                      "tab",     "unnamed",     "small",    "dot",     "zero",    "same",
                                      "notice",  "markup",      "overlaid", "astride", "rest"};
    const auto entries = GalleryEntry::all();
    const KnownFaults known = KnownFaults::read(KnownFaults::file());
    for (const KnownFaults::Line& line : known.lines()) {
        SCOPED_TRACE(fmt::format("line {}: {}", line.number, line.describe()));
        EXPECT_NE(std::ranges::find(entries, line.entry, &GalleryEntry::name), entries.end());
        EXPECT_TRUE(std::ranges::any_of(kGallerySizes, [&](Size frame) { return sizeName(frame) == line.size; }));
        EXPECT_TRUE(rules.contains(line.rule));
    }
}

// Each entry is played once, in a run of its own setting, and each setting in as few runs as kRunLength allows, of
// lengths that differ by one at most.
TEST(GalleryRuns, CutEachSettingIntoFewRunsOfNearlyEqualLength) {
    const auto entries = GalleryEntry::all();
    std::map<Setting, std::vector<size_t>> lengths;
    std::vector<const GalleryEntry*> played;
    for (const GalleryRun& run : galleryRuns(entries)) {
        SCOPED_TRACE(run.name);
        ASSERT_FALSE(run.entries.empty());
        const Setting setting = run.entries.front()->setting;
        for (const GalleryEntry* entry : run.entries) EXPECT_EQ(entry->setting, setting) << entry->name;
        lengths[setting].push_back(run.entries.size());
        played.insert(played.end(), run.entries.begin(), run.entries.end());
    }
    for (const auto& [setting, runs] : lengths) {
        const size_t count = std::accumulate(runs.begin(), runs.end(), size_t{0});
        EXPECT_EQ(runs.size(), (count + kRunLength - 1) / kRunLength);
        EXPECT_LE(std::ranges::max(runs) - std::ranges::min(runs), 1u);
    }
    std::vector<const GalleryEntry*> all = entries;
    std::ranges::sort(all);
    std::ranges::sort(played);
    EXPECT_EQ(played, all);
}

}  // namespace
}  // namespace tarn
