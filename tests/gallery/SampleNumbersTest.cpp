#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "arena/model/TournamentCache.h"
#include "base/Calendar.h"
#include "cache/PlayerRecord.h"
#include "data/tables/CampaignTables.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichLabel.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "screens/text/Amounts.h"
#include "tests/support/CopiedFailures.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"

namespace tarn {
namespace {

/// Every text that a player sees, with the path of its widget.
void eachShownText(const Node& node, const std::function<void(const Node&, const std::string&)>& visit) {
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) visit(node, label->text());
    if (const auto* rich = dynamic_cast<const RichLabel*>(&node)) visit(node, rich->plainText());
    for (const Node* child : node.children()) eachShownText(*child, visit);
}

/// Plays the entries on one stage and gives what `read` saw in each of them, in order.
std::vector<std::string> readIn(std::initializer_list<std::string_view> names,
                                const std::function<std::string(Driver&, std::string_view entry)>& read) {
    const TempDirectory folder;
    GalleryStage stage;
    std::vector<std::string> seen;
    for (const std::string_view name : names) {
        // Each entry plays in a copy of the stage's process: what it saw comes back in a file.
        test::failForEach(stage.play(GalleryEntry::named(name), [&](Driver& driver, const GalleryStage::Report&) {
            folder.write("seen", read(driver, name));
        }));
        seen.push_back(readFile(folder / "seen").value_or(""));
    }
    return seen;
}

std::string digitsOf(const std::string& text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

// The cup's ranking tab, its ranking popup and its settlement tell one evening: the player stands at one place.
TEST(SampleNumbers, TheCupPlacesThePlayerAtOnePlaceOnEveryScreen) {
    const std::vector<std::string> places = readIn(
        {"UIArenaHigh.ranking", "UIArenaHighRank", "UIArenaHighSettle"}, [](Driver& driver, std::string_view entry) {
            if (entry == "UIArenaHighSettle") return driver.text("UIArenaHighSettle/Text_rank_num");
            const std::vector<PlayerBrief>& ranking = tournamentOf(false).RankList;
            const auto own = std::ranges::find(ranking, g_player.id, &PlayerBrief::playerid);
            return own == ranking.end() ? std::string("none") : std::to_string(own - ranking.begin() + 1);
        });
    EXPECT_NE(places[0], "none");
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

// Every entry that fights the dimension boss tells of one battle: its damage and the player's place agree.
TEST(SampleNumbers, TheBossBattleReadsOneDamageAndPlaceOnEveryScreen) {
    const std::vector<std::string> seen =
        readIn({"UIReverseEnd", "UIReverseRank"}, [](Driver& driver, std::string_view entry) {
            if (entry == "UIReverseEnd")
                return digitsOf(driver.text("UIReverseEnd/Text_hurt")) + " " + driver.text("UIReverseEnd/Text_rank");
            return digitsOf(driver.text("UIReverseRank/Panel_own/Text_score")) + " " +
                   driver.text("UIReverseRank/Panel_own/Text_rank");
        });
    EXPECT_THAT(seen[0], testing::MatchesRegex("[1-9][0-9]* [1-9][0-9]*"));
    EXPECT_EQ(seen[1], seen[0]);
}

// The seasoned guild's boss: its first member's damage is the same on the dungeon's board and on its ranking.
TEST(SampleNumbers, TheGuildBossReadsOneDamageOnTheBoardAndTheRanking) {
    const std::vector<std::string> seen =
        readIn({"UIGuildCopies", "UIGuildCopiesRank"}, [](Driver& driver, std::string_view entry) {
            if (entry == "UIGuildCopies")
                return driver.text("UIGuildCopies/ListView_hurt_rank/Cell_1/Text_player_name") + " " +
                       driver.text("UIGuildCopies/ListView_hurt_rank/Cell_1/Text_hurt_num");
            return driver.text("UIGuildCopiesRank/ListView_guild_rank/Cell_1/Text_name") + " " +
                   driver.text("UIGuildCopiesRank/ListView_guild_rank/Cell_1/Text_score");
        });
    const size_t space = seen[1].find(' ');
    ASSERT_NE(space, std::string::npos);
    // The board writes the figure in brackets with its unit: "[42.2万伤害]".
    EXPECT_THAT(seen[0], testing::StartsWith(seen[1].substr(0, space) + " "));
    EXPECT_THAT(seen[0], testing::HasSubstr("[" + seen[1].substr(space + 1)));
}

// A floor that the player has cleared shows his clear among its records.
TEST(SampleNumbers, AClearedTowerFloorKeepsThePlayersClear) {
    const std::vector<std::string> records = readIn({"UITowerMessage.cleared"}, [](Driver& driver, std::string_view) {
        const std::string latest = driver.text("UITowerMessage/Text_latest_name");
        const std::string lowest = driver.text("UITowerMessage/Text_lowest_name");
        return latest == g_player.name && lowest == g_player.name ? std::string("the player's") : latest + " " + lowest;
    });
    EXPECT_EQ(records[0], "the player's");
}

// A normal day's samples count up to their goals and no further: a count past its goal belongs to an entry named for
// it. The counts are the "N/M" of a progress, alone or in brackets; an owned-and-needed cost is no progress.
TEST(SampleNumbers, TheDaysProgressStandsAtOrBelowItsGoals) {
    static const std::regex kProgress(R"((?:^|[（(])(\d+)/(\d+)(?:$|[）)]))");
    const std::vector<std::string> passed = readIn(
        {"UIActivityBox", "UIActivityNote", "UIActivityPoten", "UIActivityTitleCumRecharge", "UIActivityTitleExp",
         "UIActivityTitleGold", "UIActivityTitleHaoCum", "UIActivityTitleSpeed", "UIGuildActive", "UIGuildWarReward",
         "UIGuildWarReward.guild", "UIMagic", "UIMazeReward", "UIEquipSmelReward", "UIChapterRewardBox"},
        [](Driver&, std::string_view) {
            std::string found;
            eachShownText(Director::current().scene(), [&](const Node& node, const std::string& text) {
                for (std::sregex_iterator match(text.begin(), text.end(), kProgress), end; match != end; ++match) {
                    if (std::stoll((*match)[1]) > std::stoll((*match)[2])) found += node.path() + " " + text + "; ";
                }
            });
            return found;
        });
    for (const std::string& found : passed) EXPECT_EQ(found, "");
}

// The dates around the samples' day fall in its year: the achievers of a board's milestone, a guild's log and a
// shared mission.
TEST(SampleNumbers, TheDatesAroundTheSamplesDayFallInItsYear) {
    const std::vector<std::string> otherYears =
        readIn({"UIRankShow", "UIGuildLog", "UITipsDaily"}, [](Driver&, std::string_view) {
            static const std::regex kYear(R"(\b(20\d\d)-\d)");
            const std::string year = std::to_string(localTime().year);
            std::string found;
            eachShownText(Director::current().scene(), [&](const Node& node, const std::string& text) {
                std::smatch match;
                if (std::regex_search(text, match, kYear) && match[1] != year) found += node.path() + " " + text + "; ";
            });
            return found;
        });
    for (const std::string& found : otherYears) EXPECT_EQ(found, "");
}

// The friend whom the confirmation would delete is one of the player's friends.
TEST(SampleNumbers, TheFriendToDeleteIsAmongTheFriends) {
    const std::vector<std::string> seen = readIn({"UIFriend", "UISureAgainCommon"}, [](Driver& driver,
                                                                                       std::string_view entry) {
        if (entry == "UISureAgainCommon") {
            static const std::regex kQuoted("「(.+)」");
            std::smatch name;
            const std::string text = driver.text("UISureAgainCommon/Text_des");
            return std::regex_search(text, name, kQuoted) ? name[1].str() : "no name in " + text;
        }
        std::string texts = "\n";
        eachShownText(Director::current().scene(), [&](const Node&, const std::string& text) { texts += text + "\n"; });
        return texts;
    });
    EXPECT_THAT(seen[0], testing::HasSubstr("\n" + seen[1] + "\n"));
}

// The power that has just risen rises to what the top bar reads.
TEST(SampleNumbers, ThePowerRisesToTheTopBars) {
    const std::vector<std::string> seen = readIn({"UIFightUp"}, [](Driver& driver, std::string_view) {
        const int64_t from = std::stoll(digitsOf(driver.text("UIFightUp/AtlasLabel_num")));
        const int64_t gain = std::stoll(digitsOf(driver.text("UIFightUp/AtlasLabel_addNum")));
        return fmt::format("{} {}", from + gain, driver.text("UIMainHomeTitle/Text_power_num"));
    });
    const size_t space = seen[0].find(' ');
    ASSERT_NE(space, std::string::npos) << seen[0];
    EXPECT_EQ(seen[0].substr(0, space), seen[0].substr(space + 1));
}

// After a win the player's experience bar stands where his top bar's does, part way into his level.
TEST(SampleNumbers, TheWinShowsThePlayersExperience) {
    const std::vector<std::string> seen = readIn({"UIWin.dungeon"}, [](Driver& driver, std::string_view) {
        return fmt::format("{} of the top bar's {}", driver.text("UIWin/Text_exp_num"), g_player.exp);
    });
    EXPECT_THAT(seen[0], testing::MatchesRegex("[1-9][0-9]*/[1-9][0-9]* of the top bar's [1-9][0-9]*"));
    EXPECT_THAT(seen[0], testing::StartsWith(seen[0].substr(seen[0].rfind(' ') + 1) + "/"));
}

// The achievements count the days the player has come in, today's among them.
TEST(SampleNumbers, TheLoginAchievementsCountToday) {
    const std::vector<std::string> seen = readIn({"UIDaily.achievements"}, [](Driver&, std::string_view) {
        std::map<std::string, std::string> texts;
        eachShownText(Director::current().scene(),
                      [&](const Node& node, const std::string& text) { texts[node.path()] = text; });
        std::string found;
        for (const auto& [path, text] : texts) {
            if (!path.ends_with("/Text_name") || !text.starts_with("累计登录")) continue;
            const auto progress = texts.find(path.substr(0, path.size() - 4) + "progress");
            found += text + " " + (progress == texts.end() ? std::string("none") : progress->second) + "; ";
        }
        return found;
    });
    EXPECT_THAT(seen[0], testing::MatchesRegex("累计登录[0-9]+天 [1-9][0-9]*/[0-9]+; "));
}

// The gold that the sources popup says the player owns is the gold of his top bar.
TEST(SampleNumbers, TheSourcesCountTheTopBarsGold) {
    const std::vector<std::string> seen = readIn({"UIGetAway"}, [](Driver& driver, std::string_view) {
        const std::string owned = digitsOf(driver.text("UIGetAway/Text_have_num"));
        return (owned.empty() ? std::string("none") : g_getBigNumString(std::stoll(owned))) + " " +
               driver.text("UIMainHomeTitle/Text_coins_num");
    });
    const size_t space = seen[0].find(' ');
    ASSERT_NE(space, std::string::npos) << seen[0];
    EXPECT_EQ(seen[0].substr(0, space), seen[0].substr(space + 1));
}

// The level-up gifts count past their targets, uncapped, on a player who has passed only the first of them.
TEST(SampleNumbers, TheLevelGiftsArePassedOnlyAtFirst) {
    static const std::regex kProgress(R"([（(](\d+)/(\d+)[）)])");
    const std::vector<std::string> seen = readIn({"UIActivityTitleLv.passed"}, [](Driver&, std::string_view) {
        int passed = 0, ahead = 0;
        eachShownText(Director::current().scene(), [&](const Node&, const std::string& text) {
            std::smatch match;
            if (!std::regex_search(text, match, kProgress)) return;
            ++(std::stoll(match[1]) > std::stoll(match[2]) ? passed : ahead);
        });
        return fmt::format("{} passed, {} ahead", passed, ahead);
    });
    EXPECT_THAT(seen[0], testing::MatchesRegex("[1-9][0-9]* passed, [1-9][0-9]* ahead"));
}

// The samples hold three players: the first day's, the newcomer and the veteran. Entries that once showed a player of
// their own (the conversion hall and the companions' story, past the newcomer's level) show one of the three, at his
// level and power.
TEST(SampleNumbers, TheEntriesPastTheNewcomersLevelShowOneOfTheThreePlayers) {
    const auto levelAndPower = [](Driver&, std::string_view) {
        return fmt::format("Lv {} power {}", g_player.lv, g_player.fightpower);
    };
    const std::vector<std::string> players = readIn({"UIGuildTask", "UIHook", "UIDaily"}, levelAndPower);
    ASSERT_THAT(players, testing::ElementsAre(testing::StartsWith("Lv 1 "), testing::StartsWith("Lv 30 "),
                                              testing::StartsWith("Lv 150 ")));
    const std::initializer_list<std::string_view> entries{"UIBackOff", "UIBackOff.conversion", "UISupportPlotMain",
                                                          "UISupportOpen"};
    const std::vector<std::string> seen = readIn(entries, levelAndPower);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_THAT(players, testing::Contains(seen[i])) << entries.begin()[i];
}

// No hero that a screen shows is stronger than the whole of the veteran's lineup, and another player's card of his
// best hero reads the level that its power goes with: his own hero's.
TEST(SampleNumbers, NoHeroOutweighsTheVeteransLineupAndACardReadsItsHerosLevel) {
    const std::vector<std::string> seen =
        readIn({"UIHeroMessage", "UISpaceHeroMessage", "UIMyHero"}, [](Driver& driver, std::string_view entry) {
            const std::string screen(entry);
            const int64_t power = std::stoll(digitsOf(driver.text(screen + "/Text_culture_power")));
            const std::string within = power <= g_player.fightpower ? "within" : "above";
            if (entry == "UIHeroMessage") return within;
            const std::string level = entry == "UIMyHero" ? driver.text("UIMyHero/Text_culture_level")
                                                          : driver.text(screen + "/Panel_102/ItemIcon/Text_lv");
            return within + " " + digitsOf(level.substr(0, level.find('/')));
        });
    EXPECT_EQ(seen[0], "within");
    EXPECT_EQ(seen[1], seen[2]);
    EXPECT_THAT(seen[2], testing::MatchesRegex("within [1-9][0-9]*"));
}

// The sanctum's popups tell the step that brought it where its page shows it: its level, and its advancement level.
TEST(SampleNumbers, TheSanctumsPopupsEndWhereItsPageStands) {
    struct Pair {
        std::string_view page, field, popup;
    };
    for (const Pair pair :
         {Pair{"UIMyHeroBag.sanctum", "Panel_level/Text_level", "UIMyHeroSacristyUp"},
          Pair{"UIMyHeroBag.sanctumAdvance", "Panel_advance/Text_advance", "UIMyHeroSacristyUp.advance"}}) {
        const std::vector<std::string> seen =
            readIn({pair.page, pair.popup}, [&](Driver& driver, std::string_view entry) {
                return entry == pair.page ? driver.text(fmt::format("UIMyHeroBag/{}", pair.field))
                                          : driver.text("UIMyHeroSacristyUp/Text_after");
            });
        EXPECT_NE(seen[0], "") << pair.page;
        EXPECT_EQ(seen[1], seen[0]) << pair.popup;
    }
}

// The stage board's own row counts the stage that the veteran's idle home fights.
TEST(SampleNumbers, TheStageBoardCountsTheStageThatTheIdleHomeFights) {
    const std::vector<std::string> seen =
        readIn({"UILevelRank", "UIHookFunction"}, [](Driver& driver, std::string_view entry) {
            if (entry == "UIHookFunction") return driver.text("UIHookFunction/Text_map_level_name");
            const auto stage = g_tab<TAB_Level>(
                static_cast<int>(std::stoll("0" + digitsOf(driver.text("UILevelRank/Panel_own/Text_score")))));
            return stage ? std::string(stage->s_Name) : std::string("no stage");
        });
    EXPECT_NE(seen[1], "");
    EXPECT_EQ(seen[0], seen[1]);
}

/// The share of an area of the picture that is lit gold: bright red, some green, little blue.
double goldShare(const Bitmap& picture, Rect area) {
    int gold = 0, all = 0;
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.top()); ++y) {
            const Color pixel = picture.at(x, picture.height - 1 - y);
            gold += pixel.r > 217 && pixel.g > 127 && pixel.g < 217 && pixel.b < 140;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(gold) / all : 0;
}

// At 60 points of the day, the 25 chest is claimed and the 50 chest waits: it stands in a gold light that the 75 chest,
// still ahead, lacks, so that it reads as waiting in a still picture too.
TEST(SampleNumbers, TheDaysChestThatItsPointsReachShowsThatItWaits) {
    const std::vector<std::string> seen = readIn({"UIDaily"}, [](Driver& driver, std::string_view) {
        const Bitmap picture = driver.picture();
        const auto lit = [&](int chest) {
            return goldShare(picture, driver.find(fmt::format("UIDaily/Panel_box_{}", chest))->worldBounds());
        };
        return fmt::format("points {} claimed {} waiting {}", g_player.enliven, g_player.enliven_award,
                           lit(2) - lit(3) > 0.08 ? "lit" : fmt::format("lit {:.2f} against {:.2f}", lit(2), lit(3)));
    });
    EXPECT_EQ(seen[0], "points 60 claimed 1 waiting lit");
}

}  // namespace
}  // namespace tarn
