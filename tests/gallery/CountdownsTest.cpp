// Screens that count down every second or minute write each new text into storage that they keep: once every digit
// has been drawn, the next one costs no allocation.
#include <algorithm>
#include <set>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "arena/model/TournamentCache.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "tests/support/AllocationCounter.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

struct Countdown {
    const char* entry;
    const char* label;
    /// How often its text changes: a countdown in days, hours and minutes moves by the minute.
    double step = 1;
    /// What the entry leaves to do before the countdown runs.
    void (*prepare)(Driver&) = nullptr;
};

void PrintTo(const Countdown& countdown, std::ostream* out) {
    *out << countdown.entry;
}

struct Countdowns : testing::TestWithParam<Countdown> {};

/// The dungeon's bonus, bought by an officer, counts down to its end.
void buyDungeonBonus(Driver& driver) {
    driver.server().command("guild-rank 2");
    driver.tap("UIGuildCopies/Button_activate");
    driver.tap("UISureAgain/Button_Sure");
    driver.until("UIGuildCopies/Text_end_time");
}

/// The cup's comments fly every four seconds whether they are shown or not, each a node of its own: they are not the
/// countdown. With none left in the zone's list its cycles make nothing, and those in the air land first.
void withoutComments(Driver& driver) {
    Service<ZoneChampion>::current().bulletList.clear();
    driver.wait(6);
    ASSERT_TRUE(driver.find("UIArenaHigh/Panel_bullet")->children().empty());
}

const GalleryEntry& entryNamed(std::string_view name) {
    for (const GalleryEntry* entry : GalleryEntry::ofEveryScreen()) {
        if (entry->name == name) return *entry;
    }
    throw std::runtime_error(fmt::format("no gallery entry {}", name));
}

TEST_P(Countdowns, ANewTextAllocatesNothingOnceEachDigitWasDrawn) {
    const Countdown& countdown = GetParam();
    const auto driver = entryNamed(countdown.entry).stage();
    if (countdown.prepare) countdown.prepare(*driver);
    ASSERT_TRUE(driver->isShown(countdown.label));
    DrawList list;
    const auto next = [&] {
        driver->clock.advance(countdown.step);
        Director::current().tick(static_cast<float>(countdown.step));
        Director::current().draw(list);
    };
    for (int change = 0; change < 10; ++change) next();
    std::vector<std::string> shown{driver->text(countdown.label)};
    size_t allocated = 0;
    for (int change = 0; change < 10; ++change) {
        const test::AllocationCounter allocations;
        next();
        allocated += allocations.count();
        shown.push_back(driver->text(countdown.label));
    }
    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size()) << fmt::format("{}", fmt::join(shown, " | "));
}

INSTANTIATE_TEST_SUITE_P(Screens, Countdowns,
                         testing::Values(Countdown{"UIGold", "UIGold/Text_countdown"},
                                         Countdown{"UIArena.season", "UIArena/Text_season_time_4"},
                                         Countdown{"UITipsHeadFrame", "UITipsHeadFrame/Text_time"},
                                         Countdown{"UIArenaHigh.crossServerMyMatch", "UIArenaHigh/Text_section", 1,
                                                   withoutComments},
                                         Countdown{"UIGuildWarBox", "UIGuildWarBox/Text_times"},
                                         Countdown{"UIGuildCopies", "UIGuildCopies/Text_end_time", 60, buyDungeonBonus},
                                         Countdown{"UIAdventureTrialType", "UIAdventureTrialType/Text_time", 60}),
                         [](const testing::TestParamInfo<Countdown>& info) {
                             std::string name = info.param.entry;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

}  // namespace
}  // namespace tarn
