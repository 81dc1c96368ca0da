#include <functional>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "screens/text/Amounts.h"
#include "tests/support/CopiedFailures.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"

namespace tarn {
namespace {

// The top bar of every veteran screen shows one player: the same level and power whether the entry begins at noon or
// with the day ahead.
TEST(SampleStory, TheVeteranHasOneLevelAndPowerWhetherHisMorningIsPlayedOrNot) {
    const auto levelAndPower = [](Setting setting) {
        Driver driver(stageOptions(setting, kGallerySizes[0]));
        enterStage(setting, driver);
        return std::pair{g_player.lv, g_player.fightpower};
    };
    const auto atNoon = levelAndPower(Setting::Veteran);
    EXPECT_GT(atNoon.second, 0);
    EXPECT_EQ(levelAndPower(Setting::VeteranDayAhead), atNoon);
}

// One guild with one roster on every screen, the player one rank in it but in the entries named for the chair.
TEST(SampleStory, TheGuildHasOneRosterAndThePlayerOneRankButInTheChairmansEntries) {
    struct Seen {
        uint32_t rank = 0;
        uint32_t members = 0;
        int64_t power = 0;
    };
    const TempDirectory folder;
    GalleryStage stage;
    // Each entry plays in a copy of the stage's process: what it saw comes back in a file.
    const auto seenIn = [&](std::string_view name) {
        test::failForEach(stage.play(GalleryEntry::named(name), [&](Driver&, const GalleryStage::Report& report) {
            const MyGuild* guild = GuildCache::myGuild();
            if (!guild) return report(fmt::format("{} shows no guild", name));
            folder.write("seen", fmt::format("{} {} {}", static_cast<uint32_t>(guild->authority),
                                             guild->base.curr_member(), guild->base.power()));
        }));
        Seen seen;
        std::istringstream(readFile(folder / "seen").value_or("")) >> seen.rank >> seen.members >> seen.power;
        return seen;
    };
    const Seen roster = seenIn("UIGuildMain");
    for (const std::string_view name :
         {"UIGuildApplyList", "UIGuildCopies", "UIGuildNotice", "UIGuildMain.chairman", "UIGuildOperate.chairman"}) {
        const Seen seen = seenIn(name);
        EXPECT_EQ(seen.rank, name.ends_with(".chairman") ? static_cast<uint32_t>(GuildRole::Leader) : roster.rank)
            << name;
        EXPECT_EQ(seen.members, roster.members) << name;
        EXPECT_EQ(seen.power, roster.power) << name;
    }
    EXPECT_EQ(roster.rank, static_cast<uint32_t>(GuildRole::ViceLeader));
    EXPECT_GT(roster.members, 1);
}

/// The entries of a setting in the runs that the gallery plays them in, a test each, so that they spread over the
/// cores.
std::vector<GalleryRun> runsOf(Setting setting) {
    std::vector<const GalleryEntry*> entries = GalleryEntry::all();
    std::erase_if(entries, [&](const GalleryEntry* entry) { return entry->setting != setting; });
    return galleryRuns(std::move(entries));
}

bool showsItsOwnLevel(const GalleryEntry& entry) {
    return std::ranges::any_of(entry.exemptions,
                               [](const Exemption& exemption) { return exemption.covers(kOwnLevel, kTopBar); });
}

/// One player's run of entries, each played on its stage's client. `where` says where the entry has left him, "" when
/// it is his own level (and stage); an entry that says that it shows its own must leave him elsewhere, and every other
/// at his, with one power. `held` says, in the entry's client, what else of his the entry does not keep, "" when none.
void standsAsOnePlayer(
    const GalleryRun& run, const std::function<std::string()>& where,
    const std::function<std::string()>& held = [] { return std::string(); }) {
    const TempDirectory folder;
    GalleryStage stage;
    std::optional<int64_t> power;
    for (const GalleryEntry* entry : run.entries) {
        const bool ownLevel = showsItsOwnLevel(*entry);
        test::failForEach(stage.play(*entry, [&](Driver&, const GalleryStage::Report& report) {
            const std::string elsewhere = where();
            if (elsewhere.empty() == ownLevel) {
                report(fmt::format("{} ends {}{}", entry->name, elsewhere.empty() ? "at his own level" : elsewhere,
                                   ownLevel ? ", though it says that it shows its own" : ""));
            }
            folder.write("power", std::to_string(g_player.fightpower));
            folder.write("held", held());
        }));
        EXPECT_EQ(readFile(folder / "held").value_or("nothing read"), "") << entry->name;
        if (ownLevel) continue;
        const int64_t seen = std::stoll(readFile(folder / "power").value_or("0"));
        if (!power) power = seen;
        EXPECT_EQ(seen, *power) << entry->name << "'s power";
    }
}

class Newcomer : public testing::TestWithParam<GalleryRun> {};

// The top bar and the idle screen of every newcomer's entry show one player at one level and stage, and his power
// follows them; an entry that shows another level or stage says why, and one that says so and shows his is stale.
// Whatever an entry played before its moment, his top bar reads his one purse.
TEST_P(Newcomer, StandsAtHisLevelAndStageButWhereAnEntrySaysWhyNotAndKeepsHisPurse) {
    standsAsOnePlayer(
        GetParam(),
        [] {
            if (g_player.lv == kNewcomerLevel && g_player.levelid == kNewcomerStage) return std::string();
            return fmt::format("at level {} and stage {}", g_player.lv, g_player.levelid);
        },
        [] {
            // As his top bar writes them.
            const auto purse = [](int64_t gold, int64_t diamonds) {
                return fmt::format("gold {} diamonds {}", g_getBigNumString(gold), g_getBigNumString(diamonds));
            };
            const std::string shown = purse(g_player.gold, g_player.diamond);
            return shown == purse(kNewcomerGold, kNewcomerDiamonds) ? std::string() : shown;
        });
}

INSTANTIATE_TEST_SUITE_P(Gallery, Newcomer, testing::ValuesIn(runsOf(Setting::InGame)),
                         [](const auto& test) { return test.param.name; });

class FirstDay : public testing::TestWithParam<GalleryRun> {};

// The first day's player stands at level 1 with one power, but in an entry that says why it shows another level, as a
// tutorial step that waits for one does; one that says so and shows level 1 is stale.
TEST_P(FirstDay, StandsAtLevelOneButWhereAnEntrySaysWhyNot) {
    standsAsOnePlayer(GetParam(),
                      [] { return g_player.lv == 1 ? std::string() : fmt::format("at level {}", g_player.lv); });
}

INSTANTIATE_TEST_SUITE_P(Gallery, FirstDay, testing::ValuesIn(runsOf(Setting::FirstDay)),
                         [](const auto& test) { return test.param.name; });

/// The veteran's entries, at noon and with his day ahead, in the runs that the gallery plays them in.
std::vector<GalleryRun> veteranRuns() {
    std::vector<const GalleryEntry*> entries = GalleryEntry::all();
    std::erase_if(entries, [](const GalleryEntry* entry) {
        return entry->setting != Setting::Veteran && entry->setting != Setting::VeteranDayAhead;
    });
    return galleryRuns(std::move(entries));
}

class Veteran : public testing::TestWithParam<GalleryRun> {};

// The top bar of every veteran's entry, at noon or with his day ahead, reads one level, power, gold and diamonds.
TEST_P(Veteran, ReadsOneLevelPowerAndPurse) {
    const TempDirectory folder;
    GalleryStage stage;
    std::optional<std::string> first;
    for (const GalleryEntry* entry : GetParam().entries) {
        test::failForEach(stage.play(*entry, [&](Driver&, const GalleryStage::Report&) {
            folder.write("seen", fmt::format("Lv {} power {} gold {} diamonds {}", g_player.lv, g_player.fightpower,
                                             g_getBigNumString(g_player.gold), g_getBigNumString(g_player.diamond)));
        }));
        const std::string seen = readFile(folder / "seen").value_or("");
        if (!first) first = seen;
        EXPECT_EQ(seen, *first) << entry->name;
    }
    ASSERT_TRUE(first);
    EXPECT_THAT(*first, testing::EndsWith(fmt::format("gold {} diamonds {}", g_getBigNumString(kVeteranGold),
                                                      g_getBigNumString(kVeteranDiamonds))));
}

INSTANTIATE_TEST_SUITE_P(Gallery, Veteran, testing::ValuesIn(veteranRuns()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tarn
