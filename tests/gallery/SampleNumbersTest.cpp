#include <limits>
#include <map>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "arena/model/TournamentCache.h"
#include "arena/model/ZoneCache.h"
#include "base/Calendar.h"
#include "cache/GuildCache.h"
#include "cache/HeadCache.h"
#include "cache/HeartenCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/CampaignTables.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/TrialTables.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichLabel.h"
#include "guild/war/GuildWarCache.h"
#include "island/chaos/ChaosCache.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "screens/routes/heroes.h"
#include "screens/text/Amounts.h"
#include "simulator/SampleStory.h"
#include "tests/support/CopiedFailures.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"
#include "widgets/icons/ItemIcon.h"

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

/// Every text that a player sees, by the path of its widget.
std::map<std::string, std::string> shownTexts() {
    std::map<std::string, std::string> texts;
    eachShownText(Director::current().scene(),
                  [&](const Node& node, const std::string& text) { texts[node.path()] = text; });
    return texts;
}

/// The first number in a text, or -1 for none.
int64_t firstNumber(const std::string& text) {
    static const std::regex kNumber(R"(\d+)");
    std::smatch found;
    return std::regex_search(text, found, kNumber) ? std::stoll(found.str()) : -1;
}

/// The text beside another in its row: the first one whose path is the row's and ends so.
std::string besideIn(const std::map<std::string, std::string>& texts, const std::string& path,
                     std::string_view ending) {
    const std::string row = path.substr(0, path.rfind('/'));
    for (const auto& [other, text] : texts) {
        if (other.starts_with(row + "/") && other.ends_with(ending)) return text;
    }
    return "none";
}

/// The text beside the one that reads `name`, in the first row that reads it and has one so named; a podium's plate
/// names a player with nothing beside.
std::string besideName(const std::map<std::string, std::string>& texts, std::string_view name,
                       std::string_view ending) {
    for (const auto& [path, text] : texts) {
        if (!path.ends_with("/Text_name") || text != name) continue;
        if (std::string beside = besideIn(texts, path, ending); beside != "none") return beside;
    }
    return "no " + std::string(name);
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

// The veteran has long stood in the story's guild, and so have his guildmates wherever a screen names their guild: his
// profile, the martial arena's board, a guildmate's card.
TEST(SampleNumbers, EveryScreenNamesTheGuildThatThePlayersStandIn) {
    struct Case {
        std::string_view entry;
        std::string_view path;
    };
    const std::vector<Case> cases{{"UISpace", "UISpace/Text_my_guild"},
                                  {"UIMartialArtsRank", "UIMartialArtsRank/Panel_my_row/Text_guild"},
                                  {"UIChatAdd.friend", "UIChatAdd/Text_guild_des"}};
    const std::vector<std::string> seen =
        readIn({"UISpace", "UIMartialArtsRank", "UIChatAdd.friend"}, [&](Driver& driver, std::string_view entry) {
            std::string shown;
            for (const Case& each : cases) {
                if (each.entry == entry) shown = driver.text(each.path);
            }
            // The friend's card is 北岭听雪's, who is on its roster too.
            if (entry == "UIMartialArtsRank") shown += " " + besideName(shownTexts(), "北岭听雪", "/Text_guild");
            return shown;
        });
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THAT(seen[i], testing::HasSubstr(std::string(sample::kGuildName))) << cases[i].entry;
        EXPECT_THAT(seen[i], testing::Not(testing::HasSubstr("无"))) << cases[i].entry;
    }
}

// The martial arena's ladder stands by power, the veteran among the strongest, not at its foot below weaker players.
TEST(SampleNumbers, TheMartialArenaRanksByPower) {
    const std::vector<std::string> seen = readIn({"UIMartialArtsRank"}, [](Driver&, std::string_view) {
        std::string risen;
        int64_t above = std::numeric_limits<int64_t>::max();
        for (const PlayerBrief& entry : ZoneCache::current().ZoneRankList) {
            if (entry.power > above) risen += fmt::format("{} {} below {}; ", entry.name, entry.power, above);
            above = entry.power;
        }
        return risen + fmt::format("his place {}", ZoneCache::current().myRank);
    });
    EXPECT_THAT(seen[0], testing::MatchesRegex("his place [1-5]"));
}

// The veteran's own martial reports are those of a ladder that he has long fought on: a weekend's battles as well as
// today's, each leaving him at the place where the hub puts him, as his reports read it.
TEST(SampleNumbers, TheMartialReportsAreAWeekendsThatLeaveHimAtHisPlace) {
    const std::vector<std::string> seen = readIn({"UIMartialArtsReport"}, [](Driver&, std::string_view) {
        const ZoneCache& zone = ZoneCache::current();
        std::string places;
        for (const LadderReport& report : zone.myLogData) {
            const bool attacked = zone.actorid && report.atk.id == *zone.actorid;
            places += fmt::format("{} ",
                                  report.off_rank + static_cast<int64_t>(attacked ? report.atk_rank : report.def_rank));
        }
        return fmt::format("{} reports; his place {}; read {}", zone.myLogData.size(), zone.myRank, places);
    });
    const std::smatch counts = [&] {
        std::smatch found;
        std::regex_search(seen[0], found, std::regex(R"((\d+) reports; his place (\d+); read (.*))"));
        return found;
    }();
    ASSERT_FALSE(counts.empty()) << seen[0];
    EXPECT_GE(std::stoi(counts[1].str()), 6) << seen[0];
    std::istringstream read(counts[3].str());
    for (int place = 0; read >> place;) EXPECT_EQ(std::to_string(place), counts[2].str()) << seen[0];
}

// The story's guild has one power, its members' with the veteran's among them: on the boards' hub and on the guilds'
// ranking.
TEST(SampleNumbers, TheGuildHasOnePowerOnEveryBoard) {
    const std::vector<std::string> seen = readIn({"UIRank", "UIGuildRank"}, [](Driver&, std::string_view entry) {
        const auto texts = shownTexts();
        if (entry == "UIGuildRank") return besideName(texts, sample::kGuildName, "/Text_score");
        static const std::regex kGuildPower(R"(公会战力：(\d+))");
        for (const auto& [path, text] : texts) {
            std::smatch power;
            if (std::regex_search(text, power, kGuildPower)) return power[1].str();
        }
        return std::string("none");
    });
    EXPECT_GT(firstNumber(seen[0]), 0);
    EXPECT_EQ(seen[1], seen[0]);
}

// The guild's activity is one figure: the hall's, the boss purchase's, and the activity screen's once the player's
// points of the day are taken off it.
TEST(SampleNumbers, TheGuildsActivityReadsOneFigure) {
    const std::vector<std::string> seen =
        readIn({"UIGuildHall", "UIGuildHint", "UIGuildActive"}, [](Driver& driver, std::string_view entry) {
            if (entry == "UIGuildHall")
                return std::to_string(firstNumber(driver.text("UIGuildHall/Text_main_act_num")));
            if (entry == "UIGuildHint") return std::to_string(firstNumber(driver.text("UIGuildHint/Text_buy_active")));
            const int64_t total = firstNumber(driver.text("UIGuildActive/Text_guild_now_num"));
            const auto& tasks = GuildCache::activeData();
            return tasks ? std::to_string(total - tasks->dayactive()) : std::string("no tasks");
        });
    EXPECT_GT(firstNumber(seen[0]), 0);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
}

// A guildmate is seen as long ago on the guild's lists as among the players that the friends' search offers.
TEST(SampleNumbers, TheChairmanWasSeenAsLongAgoEverywhere) {
    const std::vector<std::string> seen =
        readIn({"UIFriendFind", "UIGuildlSelectHeader.chairman"}, [](Driver&, std::string_view entry) {
            const auto texts = shownTexts();
            return entry == "UIFriendFind" ? besideName(texts, "镜湖钓客", "/Text_time")
                                           : besideName(texts, "镜湖钓客", "/Text_leaveTime");
        });
    EXPECT_THAT(seen[0], testing::Not(testing::StartsWith("no ")));
    EXPECT_EQ(seen[1], seen[0]);
}

// The stage event's ranking counts ten points a stage, and the cast stand on it at the stages that the stage board
// gives them.
TEST(SampleNumbers, TheStageEventRanksTheCastByTheStageBoardsStages) {
    const std::vector<std::string> seen =
        readIn({"UIActivityTitleGoldRank", "UILevelRank"}, [](Driver&, std::string_view entry) {
            const auto texts = shownTexts();
            std::string scores;
            for (const std::string_view name : {"镜湖钓客", "北岭听雪", "夜航星"}) {
                const int64_t score = firstNumber(besideName(texts, name, "/Text_score"));
                scores += fmt::format("{} ", entry == "UILevelRank" && score > 0 ? score * 10 : score);
            }
            return scores;
        });
    EXPECT_THAT(seen[1], testing::Not(testing::HasSubstr("-1")));
    EXPECT_EQ(seen[0], seen[1]);
}

// A player's power is the same on a trial's records as on the martial arena's board.
TEST(SampleNumbers, APlayersPowerIsTheSameOnEveryBoard) {
    const std::vector<std::string> seen =
        readIn({"UIActivityVideo", "UIMartialArtsRank"}, [](Driver&, std::string_view entry) {
            const auto texts = shownTexts();
            (void)entry;
            return std::to_string(firstNumber(besideName(texts, "镜湖钓客", "/Text_power")));
        });
    EXPECT_GT(firstNumber(seen[0]), 0);
    EXPECT_EQ(seen[1], seen[0]);
}

// The war's day is one story: the guild's stars are those its members won on the ranking, and each enemy fort that
// the log says was broken has lost stars on the map.
TEST(SampleNumbers, TheGuildWarsStarsLogAndMapTellOneDay) {
    const std::vector<std::string> seen =
        readIn({"UIGuildWarRank", "UIGuildWarLog", "UIGuildWar"}, [](Driver& driver, std::string_view entry) {
            const auto texts = shownTexts();
            if (entry == "UIGuildWarRank") {
                int64_t stars = 0;
                for (const auto& [path, text] : texts) {
                    if (path.find("/ListView_rank/") != std::string::npos && path.ends_with("/Text_star"))
                        stars += firstNumber(text);
                }
                return fmt::format("{} of {}", stars, driver.text("UIGuildWar/Text_mystar_num"));
            }
            if (entry == "UIGuildWarLog") {
                static const std::regex kBroken("^我方.*攻破【(.+)】");
                std::string broken;
                for (const auto& [path, text] : texts) {
                    std::smatch fort;
                    if (std::regex_search(text, fort, kBroken)) broken += fort[1].str() + "\n";
                }
                return broken;
            }
            std::string stars;
            for (const auto& fort : GuildWarCache::war()->targer())
                stars += fmt::format("{} {}\n", fort.name(), fort.star());
            return stars;
        });
    const size_t of = seen[0].find(" of ");
    ASSERT_NE(of, std::string::npos) << seen[0];
    EXPECT_EQ(seen[0].substr(0, of), seen[0].substr(of + 4));
    ASSERT_NE(seen[1], "");
    std::istringstream broken(seen[1]);
    for (std::string fort; std::getline(broken, fort);) {
        EXPECT_THAT(seen[2], testing::ContainsRegex("(^|\n)" + fort + " [1-9]")) << fort << " in\n" << seen[2];
    }
}

// The battles won in wars are one count, on the war's achievements and on the player's own.
TEST(SampleNumbers, TheWarWinsAreOneCount) {
    const std::vector<std::string> seen = readIn({"UIGuildWarReward", "UIDaily.advanced"}, [](Driver& driver,
                                                                                              std::string_view entry) {
        if (entry == "UIGuildWarReward")
            return std::to_string(firstNumber(driver.text("UIGuildWarReward/ListView_reward/Cell_1/Text_frequency")));
        const auto texts = shownTexts();
        for (const auto& [path, text] : texts) {
            if (text != "公会先锋") continue;
            const std::string row = path.substr(0, path.rfind('/'));
            static const std::regex kProgress(R"(^(\d+)/\d+$)");
            for (const auto& [other, progress] : texts) {
                std::smatch count;
                if (other.starts_with(row + "/") && std::regex_match(progress, count, kProgress)) return count[1].str();
            }
        }
        return std::string("none");
    });
    EXPECT_GT(firstNumber(seen[0]), 0);
    EXPECT_EQ(seen[1], seen[0]);
}

// The guild boss battle of the player's morning reads one damage on both of its result screens, and his damage on
// the boss, that battle's with those of his earlier days, one total on the battle's end and on its ranking.
TEST(SampleNumbers, TheMorningsBossBattleReadsOneDamage) {
    const std::vector<std::string> seen =
        readIn({"UIGuildCopiesEnd", "UIGuildCopiesRank", "UIGuildWin", "UIGuildFail"},
               [](Driver& driver, std::string_view entry) {
                   if (entry == "UIGuildCopiesRank") return driver.text("UIGuildCopiesRank/Panel_my/Text_score");
                   const std::string damage = digitsOf(driver.text(std::string(entry) + "/Text_hurt_num"));
                   return damage.empty() ? std::string("none") : g_getBigNumString(std::stoll(damage));
               });
    EXPECT_NE(seen[0], "0");
    EXPECT_EQ(seen[1], seen[0]) << "the total";
    EXPECT_NE(seen[2], "0");
    EXPECT_EQ(seen[3], seen[2]) << "the battle";
}

// The veteran, the strongest of his guild, has fought its boss on each day that it has stood, as its members have:
// his damage stands among the first on its board, not below every weaker member's.
TEST(SampleNumbers, TheStrongestMemberStandsAmongTheFirstOnTheBossBoard) {
    const std::vector<std::string> seen = readIn({"UIGuildCopiesRank"}, [](Driver&, std::string_view) {
        static const std::regex kRow(R"(/ListView_guild_rank/Cell_(\d+)/Text_name$)");
        for (const auto& [path, text] : shownTexts()) {
            std::smatch row;
            if (text == g_player.name && std::regex_search(path, row, kRow)) return row[1].str();
        }
        return std::string("not on the board");
    });
    EXPECT_THAT(seen[0], testing::MatchesRegex("[1-3]"));
}

// The cup's last evening crowns on its finals the two whom the boards put first and second.
TEST(SampleNumbers, TheCupsFinalistsHeadItsBoards) {
    const std::vector<std::string> seen =
        readIn({"UIArenaHigh.finals", "UIArenaHigh.ranking"}, [](Driver&, std::string_view entry) {
            const TournamentState& cup = tournamentOf(false);
            if (entry == "UIArenaHigh.ranking") {
                const auto& ranking = cup.RankList;
                return ranking.size() < 2 ? std::string("short") : ranking[0].name + " " + ranking[1].name;
            }
            const Pairing* last = nullptr;
            for (const auto& [group, pairings] : cup.matchStateData(3)) {
                for (const Pairing& pairing : pairings) {
                    if (!last || pairing.round > last->round) last = &pairing;
                }
            }
            if (!last) return std::string("no final");
            const bool atkWon = last->atkwin == 1;
            return (atkWon ? last->atk.name : last->def.name) + " " + (atkWon ? last->def.name : last->atk.name);
        });
    EXPECT_THAT(seen[0], testing::Not(testing::AnyOf("no final", " ")));
    EXPECT_EQ(seen[1], seen[0]);
}

// The veteran's climb of the tower is one: the floor he is to challenge next is the one above his place on its board.
TEST(SampleNumbers, TheTowerIsClimbedAsFarOnEveryScreen) {
    const std::vector<std::string> seen = readIn({"UITower", "UITowerRank"}, [](Driver&, std::string_view entry) {
        const auto texts = shownTexts();
        if (entry == "UITowerRank") return std::to_string(firstNumber(besideName(texts, g_player.name, "/Text_score")));
        for (const auto& [path, text] : texts) {
            const size_t button = path.find("/Button_challenge_");
            if (button == std::string::npos) continue;
            const std::string row = path.substr(0, button);
            for (const auto& [other, name] : texts) {
                if (other.starts_with(row + "/") && other.ends_with("/Text_floor_name"))
                    return std::to_string(firstNumber(name) - 1);
            }
        }
        return std::string("no floor to challenge");
    });
    EXPECT_GT(firstNumber(seen[0]), 0);
    EXPECT_EQ(seen[1], seen[0]);
}

// The titles that the veteran holds are those his records earn: not the tower's top one below its top floor.
TEST(SampleNumbers, HisTitlesAreThoseHisRecordsEarn) {
    const std::vector<std::string> seen = readIn({"UISpaceFigure.titles"}, [](Driver&, std::string_view) {
        std::string unearned;
        const auto floors = static_cast<int64_t>(g_tabSrc<TAB_ClimbTower>().size());
        for (const TAB_RoleTitle& title : g_tabSrc<TAB_RoleTitle>()) {
            if (title.s_Describe.find("无限之塔登顶") == std::string::npos ||
                !HeadCache::owns(Appearance::Title, title.id))
                continue;
            if (g_player.tower_process < floors)
                unearned += fmt::format("{} at floor {} of {}; ", title.s_Name, g_player.tower_process, floors);
        }
        return unearned;
    });
    EXPECT_EQ(seen[0], "");
}

// The arena's season ends as many hours ahead on its hub as on its own screen.
TEST(SampleNumbers, TheArenaSeasonEndsAtOneHour) {
    const std::vector<std::string> seen = readIn({"UIArenaMain", "UIArena"}, [](Driver&, std::string_view entry) {
        static const std::regex kOnHub(R"(剩余\s*(\d+)小时)");
        static const std::regex kOnArena(R"(^(\d+):\d\d:\d\d$)");
        for (const auto& [path, text] : shownTexts()) {
            std::smatch hours;
            if (std::regex_search(text, hours, entry == "UIArenaMain" ? kOnHub : kOnArena)) return hours[1].str();
        }
        return std::string("none");
    });
    EXPECT_NE(seen[0], "none");
    EXPECT_EQ(seen[1], seen[0]);
}

// What the veteran has fielded and swept asks no more than his power: a saved lineup of his heroes, the five he takes
// into the maze, and the chaos realm's levels that he has cleared.
TEST(SampleNumbers, HisLineupsAndSweptLevelsStayWithinHisPower) {
    const std::vector<std::string> seen =
        readIn({"UILine.tabs", "UIMazeLine", "UIChaosMain.cleared"}, [](Driver& driver, std::string_view entry) {
            std::string above;
            const auto check = [&](const std::string& path, const std::string& text) {
                if (firstNumber(text) > g_player.fightpower)
                    above += fmt::format("{} {} above {}; ", path, text, g_player.fightpower);
            };
            if (entry != "UIChaosMain.cleared") {
                const std::string path =
                    entry == "UIMazeLine" ? "UIMazeLine/Text_power" : "UILine/Image_myline/Text_fight_num";
                const std::string power = driver.text(path);
                check(path, power);
                return firstNumber(power) > 0 ? above : path + " shows no power";
            }
            int levels = 0;
            for (const auto& [path, text] : shownTexts()) {
                if (path.find("/ListView_level/") == std::string::npos || !path.ends_with("/Text_power")) continue;
                check(path, text);
                ++levels;
            }
            return levels == 0 ? std::string("no levels") : above;
        });
    for (const std::string& found : seen) EXPECT_EQ(found, "");
}

// The newcomer's recharges are one sum: the VIP experience that the recharge centre reads is the gold card's recharged
// yuan at ten a yuan, as the server grants it.
TEST(SampleNumbers, TheGoldCardCountsTheRechargesOfHisVipExperience) {
    const std::vector<std::string> seen =
        readIn({"UIRechargeTitle.vip", "UIWelfareGoldCard"}, [](Driver& driver, std::string_view entry) {
            if (entry == "UIRechargeTitle.vip") return fmt::format("{}", g_player.vipexp);
            const int64_t yuan = firstNumber(driver.text("UIWelfareGoldCard/Text_progress"));
            return fmt::format("{} {}", yuan * 10, g_player.vipexp);
        });
    EXPECT_NE(seen[0], "0");
    EXPECT_EQ(seen[1], seen[0] + " " + seen[0]);
}

/// An amount as a screen writes it: "2264", or "10万" for 100000.
int64_t amountIn(const std::string& text) {
    static const std::regex kAmount(R"((\d+(?:\.\d+)?)(万|亿)?)");
    std::smatch found;
    if (!std::regex_search(text, found, kAmount)) return -1;
    const double unit = found[2] == "亿" ? 1e8 : found[2] == "万" ? 1e4 : 1;
    return std::llround(std::stod(found[1]) * unit);
}

// A reward of many kinds shows each kind once.
TEST(SampleNumbers, ARewardOfManyKindsShowsEachKindOnce) {
    const std::vector<std::string> seen = readIn({"UIBigReward"}, [](Driver&, std::string_view) {
        std::map<std::string, int> kinds;
        for (const auto& [path, text] : shownTexts()) {
            if (path.find("/ListView_sprite/") != std::string::npos && path.ends_with("/Text_name")) ++kinds[text];
        }
        std::string repeated;
        for (const auto& [name, count] : kinds) {
            if (count > 1) repeated += fmt::format("{} {} times; ", name, count);
        }
        return kinds.size() < 10 ? fmt::format("{} kinds", kinds.size()) : repeated;
    });
    EXPECT_EQ(seen[0], "");
}

// The numbers that float over a crowded field as a blow lands stand apart: two never run together into one.
TEST(SampleNumbers, TheNumbersOverACrowdedFieldStandApart) {
    const std::vector<std::string> seen = readIn({"UIFight.crowded"}, [](Driver&, std::string_view) {
        std::vector<std::pair<std::string, Rect>> numbers;
        const auto walk = [&](const auto& self, const Node& node, bool floating) -> void {
            if (!node.isVisible()) return;
            floating |= node.name() == "Float";
            const auto* digits = dynamic_cast<const DigitLabel*>(&node);
            if (floating && digits && !digits->text().empty()) numbers.emplace_back(digits->text(), node.worldBounds());
            for (const Node* child : node.children()) self(self, *child, floating);
        };
        walk(walk, Director::current().scene(), false);
        std::string touching;
        for (size_t i = 0; i < numbers.size(); ++i) {
            for (size_t j = i + 1; j < numbers.size(); ++j) {
                if (numbers[i].second.intersects(numbers[j].second))
                    touching += numbers[i].first + " with " + numbers[j].first + "; ";
            }
        }
        return numbers.empty() ? std::string("no numbers") : touching;
    });
    EXPECT_EQ(seen[0], "");
}

// The forge's records are of composes that the veteran made from pieces he held: each cost what the recipes of what it
// made ask for as many as it made.
TEST(SampleNumbers, TheForgesRecordsCostWhatTheirRecipesAsk) {
    const std::vector<std::string> seen = readIn({"UIEquipRecord"}, [](Driver& driver, std::string_view) {
        std::string found;
        int records = 0;
        for (const auto& [path, text] : shownTexts()) {
            if (!path.ends_with("/Panel_cost/Text_cost")) continue;
            ++records;
            const std::string row = path.substr(0, path.find("/Panel_cost/"));
            // A record of a one-key compose made several pieces, each at its own recipe.
            int64_t asked = 0;
            int pieces = 0;
            for (int place = 1;; ++place) {
                const std::string piece = fmt::format("{}/ListView_made/Panel_item_{}/ItemIcon", row, place);
                const Handle<Node> made = driver.find(piece);
                const ItemIcon* icon = made ? dynamic_cast<const ItemIcon*>(&*made) : nullptr;
                if (!icon) break;
                const auto recipe = g_tab<TAB_EquipComp>(icon->configid());
                if (!recipe || recipe->u_Consume.empty()) break;
                asked += recipe->u_Consume[0].count * firstNumber(driver.text(piece + "/Text_num"));
                ++pieces;
            }
            if (pieces == 0) {
                found += row + " made no equipment; ";
                continue;
            }
            if (firstNumber(text) != asked) found += fmt::format("{} cost {}, its recipes {}; ", row, text, asked);
        }
        return records == 0 ? std::string("no records") : found;
    });
    EXPECT_EQ(seen[0], "");
}

// What the veteran holds of a currency is a few weeks of its earnings, not a hundred thousand of each.
TEST(SampleNumbers, TheVeteransCurrenciesAreAFewWeeksEarnings) {
    struct Case {
        std::string_view entry, path;
    };
    const std::vector<Case> cases{{"UIActivityTitle", "UIActivityTitleHang/Text_item_num"},
                                  {"UIChampion", "UIChampion/Text_item2"},
                                  {"UIMartialArts", "UIMartialArts/Text_coinitem_num"},
                                  {"UIFriend.gifts", "UIFriend/Panel_myfriend_2/Text_friendly_coin"},
                                  {"UIArenaHigh.guessing", "UIArenaHigh/Panel_guess/Text_coins"}};
    const std::vector<std::string> seen =
        readIn({"UIActivityTitle", "UIChampion", "UIMartialArts", "UIFriend.gifts", "UIArenaHigh.guessing"},
               [&](Driver& driver, std::string_view entry) {
                   return driver.text(std::ranges::find(cases, entry, &Case::entry)->path);
               });
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_GT(amountIn(seen[i]), 0) << cases[i].entry << " " << seen[i];
        EXPECT_LT(amountIn(seen[i]), 10'000) << cases[i].entry << " " << seen[i];
    }
}

// The invasion's shop that the veteran has entered sells as a shop does: its buttons lit for what he may buy, and what
// he has bought up marked sold.
TEST(SampleNumbers, TheInvasionsShopSellsSomeGoodsAndHasSoldOthers) {
    const std::vector<std::string> seen = readIn({"UIChampionShop"}, [](Driver& driver, std::string_view) {
        int lit = 0, dim = 0, sold = 0;
        const auto walk = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible()) return;
            if (node.name() == "Button_buy") ++(dynamic_cast<const Widget&>(node).isBright() ? lit : dim);
            if (node.name() == "Image_sold_out") ++sold;
            for (const Node* child : node.children()) self(self, *child);
        };
        walk(walk, *driver.find("UIChampionShop/ListView_goods"));
        return fmt::format("{} lit, {} dim, {} sold out", lit, dim, sold);
    });
    EXPECT_THAT(seen[0], testing::MatchesRegex("[1-9] lit, 0 dim, [1-9] sold out"));
}

// The chaos realm counts the veteran's clears once: the open realm's next level is the one after those he has
// cleared there, and the ranking's count of his clears is his clears of all five realms.
TEST(SampleNumbers, TheChaosRealmCountsHisClearsOnce) {
    const std::vector<std::string> seen =
        readIn({"UIChaosMain", "UIChaosRank"}, [](Driver& driver, std::string_view entry) {
            if (entry == "UIChaosRank")
                return std::to_string(firstNumber(driver.text("UIChaosRank/Panel_page_1/Panel_own/Text_layers")));
            int total = 0;
            for (int realm = 1; realm <= kChaosRealms; ++realm) total += ChaosCache::cleared(realm).value_or(0);
            std::string next = "none";
            for (const auto& [path, text] : shownTexts()) {
                if (!path.ends_with("/Button_challenge/Text_btn")) continue;
                const std::string row = path.substr(0, path.find("/Button_challenge/"));
                next = std::to_string(firstNumber(driver.text(row + "/Text_level")));
            }
            return fmt::format("{} next {} of {}", total, next, ChaosCache::cleared(3).value_or(0) + 1);
        });
    std::istringstream shown(seen[0]);
    std::string next, of;
    int64_t total = 0, level = 0, after = 0;
    shown >> total >> next >> level >> of >> after;
    EXPECT_GT(total, 0) << seen[0];
    EXPECT_EQ(level, after) << seen[0];
    EXPECT_EQ(seen[1], std::to_string(total));
}

// The conversion's picker counts as chosen the heroes that it marks chosen.
TEST(SampleNumbers, TheConversionsPickerCountsTheHeroesItMarks) {
    const std::vector<std::string> seen = readIn({"UIBackOffChoice"}, [](Driver& driver, std::string_view) {
        int marked = 0;
        const auto walk = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible()) return;
            if (const auto* icon = dynamic_cast<const ItemIcon*>(&node); icon && icon->getSelect()) ++marked;
            for (const Node* child : node.children()) self(self, *child);
        };
        walk(walk, *driver.find("UIBackOffChoice/ListView_hero"));
        return fmt::format("{} marked, {}", marked, driver.text("UIBackOffChoice/Text_select_num"));
    });
    const size_t comma = seen[0].find(" marked, ");
    ASSERT_NE(comma, std::string::npos) << seen[0];
    EXPECT_THAT(seen[0], testing::HasSubstr("：" + seen[0].substr(0, comma) + "/"));
    EXPECT_GT(firstNumber(seen[0]), 1) << "a set of copies, as a conversion asks for";
}

// The companions' overview adds up what each companion's date page says that she gives.
TEST(SampleNumbers, TheCompanionsOverviewAddsUpTheirDatePages) {
    const std::vector<std::string> seen =
        readIn({"UISupport.overview", "UISupportDate"}, [](Driver& driver, std::string_view entry) {
            static const std::regex kAttribute(R"(^(\D+)\+(\d+)$)");
            std::map<std::string, int64_t> totals;
            const auto add = [&](std::string_view list) {
                for (const auto& [path, text] : shownTexts()) {
                    std::smatch found;
                    if (path.find(list) != std::string::npos && std::regex_match(text, found, kAttribute))
                        totals[found[1]] += std::stoll(found[2]);
                }
            };
            if (entry == "UISupport.overview") {
                add("/ListView_base/");
            } else {
                // Each of his companions' pages in turn.
                for (const auto& [id, companion] : HeartenCache::hearten()) {
                    g_closeDlgWithName(route::UISupportDate);
                    driver.step();
                    g_openDlgWithName(route::UISupportDate, {static_cast<int>(id)});
                    driver.wait(0.3);
                    add("UISupportDate/");
                }
            }
            std::string shown;
            for (const auto& [name, value] : totals) shown += fmt::format("{}+{} ", name, value);
            return shown;
        });
    EXPECT_NE(seen[0], "");
    EXPECT_EQ(seen[1], seen[0]);
}

// The veteran's strongest hero reads one level cap on its training tab and on its star tab: the breakthroughs that its
// star allows are taken, so that its star's cap is its own.
TEST(SampleNumbers, TheStrongestHeroReadsOneLevelCapOnEveryTab) {
    const std::vector<std::string> seen =
        readIn({"UIMyHero", "UIMyHero.star"}, [](Driver& driver, std::string_view entry) {
            const std::string name = driver.text("UIMyHero/Text_heroname");
            if (entry == "UIMyHero.star") return name + " " + driver.text("UIMyHero/Panel_star_up/Text_level_now");
            const std::string level = driver.text("UIMyHero/Panel_culture/Text_culture_level");
            return name + " " + level.substr(level.rfind('/') + 1);
        });
    EXPECT_THAT(seen[0], testing::MatchesRegex(".+ [1-9][0-9]*"));
    EXPECT_EQ(seen[1], seen[0]);
}

}  // namespace
}  // namespace tarn
