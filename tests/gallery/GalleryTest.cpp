#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/Strings.h"
#include "engine/scene/Director.h"
#include "screens/DlgManager.h"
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

/// Entries that begin alike, looked at in one client, at one size. A shard's entries are few enough that the shards
/// keep every core busy, and many enough that logging in is a small part of each.
struct Shard {
    Size frame;
    std::vector<const GalleryEntry*> entries;
    std::string name;
};

void PrintTo(const Shard& shard, std::ostream* out) {
    *out << shard.name;
}

constexpr size_t kEntriesAShard = 8;

std::vector<Shard> shards() {
    std::vector<Shard> all;
    for (const Size frame : kGallerySizes) {
        std::map<Setting, std::vector<const GalleryEntry*>> bySetting;
        for (const GalleryEntry* entry : GalleryEntry::all()) bySetting[entry->setting].push_back(entry);
        for (const auto& [setting, entries] : bySetting) {
            for (size_t begin = 0; begin < entries.size(); begin += kEntriesAShard) {
                Shard& shard = all.emplace_back(Shard{frame, {}, {}});
                const auto end =
                    entries.begin() + static_cast<std::ptrdiff_t>(std::min(begin + kEntriesAShard, entries.size()));
                shard.entries.assign(entries.begin() + static_cast<std::ptrdiff_t>(begin), end);
                shard.name = replaceAll(fmt::format("{}_to_{}_{}", shard.entries.front()->name,
                                                    shard.entries.back()->name, sizeName(frame)),
                                        ".", "_");
            }
        }
    }
    return all;
}

/// TARN_ENTRIES=UIBag,UIMail.read looks at those entries, or those of those screens, alone.
bool isChosen(const GalleryEntry& entry) {
    const char* chosen = std::getenv("TARN_ENTRIES");
    if (!chosen) return true;
    const auto names = msplit(chosen, ",");
    return std::ranges::any_of(names,
                               [&](std::string_view name) { return name == entry.name || name == entry.className(); });
}

/// Shows the entry, fails on what the checks find that the list does not know and on what it knows that is gone,
/// and closes it again.
void checkEntry(const GalleryEntry& entry, GalleryStage& stage, const KnownFaults& known, const std::string& size) {
    Driver& driver = stage.show(entry);
    if (ScreenClass::find(entry.className())) EXPECT_TRUE(driver.isShown(entry.className()));
    std::set<const KnownFaults::Line*> seen;
    for (const Finding& finding : lookAt(entry, driver)) {
        if (const KnownFaults::Line* line = known.find(finding)) {
            seen.insert(line);
        } else {
            ADD_FAILURE() << finding.describe();
        }
    }
    for (const KnownFaults::Line* line : known.of(entry.name, size)) {
        if (!seen.contains(line)) {
            ADD_FAILURE() << "fixed: remove it from the list: " << KnownFaults::file().filename().string() << ":"
                          << line->number << ": " << line->describe();
        }
    }
    stage.closeEntry();
}

class Entries : public testing::TestWithParam<Shard> {};

// Each entry opens its screen, shows no fault that the checks find but those known, and closes; a known fault that
// no longer shows fails too, so that its line leaves the list.
TEST_P(Entries, OpenTidyAndClose) {
    const KnownFaults known = KnownFaults::read(KnownFaults::file());
    GalleryStage stage(GetParam().frame);
    const std::string size = sizeName(GetParam().frame);
    for (const GalleryEntry* entry : GetParam().entries) {
        if (!isChosen(*entry)) continue;
        SCOPED_TRACE(entry->name + " at " + size);
        try {
            checkEntry(*entry, stage, known, size);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            stage.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, Entries, testing::ValuesIn(shards()),
                         [](const auto& test) { return test.param.name; });

// A line of the list names an entry that there is, at a size that the entries are looked at in, by a rule's name.
TEST(Gallery, KnowsOnlyFaultsThatCanShow) {
    const std::set<std::string> rules{"blemish", "unreachable", "faint",   "overlap", "covered",
                                      "outside", "cut",         "stacked", "crowded"};
    const auto entries = GalleryEntry::all();
    const KnownFaults known = KnownFaults::read(KnownFaults::file());
    for (const KnownFaults::Line& line : known.lines()) {
        SCOPED_TRACE(fmt::format("line {}: {}", line.number, line.describe()));
        EXPECT_NE(std::ranges::find(entries, line.entry, &GalleryEntry::name), entries.end());
        EXPECT_TRUE(std::ranges::any_of(kGallerySizes, [&](Size frame) { return sizeName(frame) == line.size; }));
        EXPECT_TRUE(rules.contains(line.rule));
    }
}

}  // namespace
}  // namespace tarn
