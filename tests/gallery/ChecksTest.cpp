#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "screens/ScreenClass.h"
#include "tests/support/CopiedFailures.h"
#include "tools/drive/Inspection.h"
#include "tools/gallery/Findings.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"

namespace tarn {
namespace {

/// A run of entries at one window size: a test of its own, so that the runs spread over the cores.
struct Shard {
    Size frame;
    GalleryRun run;
};

void PrintTo(const Shard& shard, std::ostream* out) {
    *out << sizeName(shard.frame) << " " << shard.run.name;
}

std::vector<Shard> everyShard() {
    std::vector<Shard> shards;
    for (const Size frame : kGallerySizes) {
        for (GalleryRun& run : galleryRuns(GalleryEntry::all())) shards.push_back({frame, std::move(run)});
    }
    return shards;
}

class Checks : public testing::TestWithParam<Shard> {};

// Every entry at every size, as ./dev gallery plays them: it shows its screen and closes without an error; what the
// checks find is a failure unless the list of known faults holds it, and a line of the list that no longer fails is
// one too. At the size that the game is made for, a text that no player should see fails whatever the list and the
// entry's exemptions say, and so does a control that no tap reaches, unless the entry exempts it from that rule with
// its reason (the tutorial's mask is there to leave only its target within reach).
TEST_P(Checks, FindOnlyTheKnownFaults) {
    const auto& [frame, run] = GetParam();
    const std::string size = sizeName(frame);
    const KnownFaults known = KnownFaults::read(KnownFaults::file());
    GalleryStage stage(frame);
    for (const GalleryEntry* entry : run.entries) {
        SCOPED_TRACE(fmt::format("{} at {}", entry->name, size));
        test::failForEach(stage.play(*entry, [&](Driver& driver, const GalleryStage::Report& report) {
            const test::CopiedFailures copied(report);
            if (ScreenClass::find(entry->className())) EXPECT_TRUE(driver.isShown(entry->className()));
            if (frame == kGallerySizes[0]) {
                // A blemish that the entry exempts, such as a text that its screen writes "???" on purpose, is none.
                std::vector<std::string> blemishes = findBlemishes(Director::current().scene());
                std::erase_if(blemishes, [&](const std::string& line) {
                    const std::string_view path = std::string_view(line).substr(0, line.find(':'));
                    return std::ranges::any_of(entry->exemptions, [&](const Exemption& exemption) {
                        return exemption.covers("blemish", path);
                    });
                });
                EXPECT_THAT(blemishes, testing::IsEmpty());
                std::vector<std::string> unreachable = findCoveredControls();
                std::erase_if(unreachable, [&](const std::string& line) {
                    const std::string_view path = std::string_view(line).substr(0, line.find(": "));
                    return std::ranges::any_of(entry->exemptions, [&](const Exemption& exemption) {
                        return exemption.covers("unreachable", path);
                    });
                });
                EXPECT_THAT(unreachable, testing::IsEmpty());
            }
            const auto verdict = known.judge(entry->name, size, lookAt(*entry, driver));
            for (const Finding& finding : verdict.faults) ADD_FAILURE() << finding.describe();
            for (const KnownFaults::Line* line : verdict.mended) {
                ADD_FAILURE() << "line " << line->number
                              << " of the known faults no longer fails; remove it: " << line->describe();
            }
        }));
    }
}

// The entries register themselves before main(), and this list is read inside it.
INSTANTIATE_TEST_SUITE_P(Gallery, Checks, testing::ValuesIn(everyShard()),
                         [](const auto& test) { return sizeName(test.param.frame) + "_" + test.param.run.name; });

}  // namespace
}  // namespace tarn
