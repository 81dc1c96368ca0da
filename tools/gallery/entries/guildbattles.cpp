/*
 * Brings the guild dungeon, the guild war and the earlier guild board to a chosen moment, one
 * gallery entry for each screen or variant of it. An entry pairs a route or a dotted variant name
 * with Setting::Veteran and a function that works the Driver. Those functions build on one
 * another: the guild is joined first, the guild hall is reached through the bar, the main screen
 * is opened on the view layer, and a tap or a direct opening then adds the popup. openDungeon and
 * openWar hold that shared path, so a change in either moves all the entries built on it. The
 * popups read what the joining and the main screen have brought in, so the waits between the steps
 * are part of the order.
 */
#include "screens/routes/guildbattles.h"

#include "base/Calendar.h"
#include "battle/playback/BattleRecord.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "data/Tunables.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/widgets/ListView.h"
#include "guild/rules/GuildWar.h"
#include "guild/war/GuildWarCache.h"
#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "simulator/SampleBattles.h"
#include "simulator/SampleStory.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Endings.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/entries/guild-story.h"

namespace tarn {
namespace {

/// The story's guild, the cast's first, has fought its way to the third boss.
void joinSeasonedGuild(Driver& driver) {
    sample::joinTheGuild(driver);
    // The request is sent by its id alone and no reply is handled here. The wait after it is what
    // gives an answer time to arrive before the caller goes on to open a screen.
    NetWorkManager::sendMsg(msg::MSGID_FACTION_LIST_REQ);
    driver.wait(0.3);
}

// The common start of the dungeon entries. When it returns, the dungeon is open on the view layer
// and its damage ranking is filled at least as far as Cell_3, so callers can tap straight away.
void openDungeon(Driver& driver) {
    joinSeasonedGuild(driver);
    throughTheBar(driver, route::UIGuildHall);
    g_openDlgWithName(route::UIGuildCopies, {}, Layer::_view);
    // Waiting for a name inside a cell asks for more than the dialog being open: the ranking's
    // rows must have been built too. The half second after it lets the screen come to rest.
    driver.until("UIGuildCopies/ListView_hurt_rank/Cell_3/Text_player_name");
    driver.wait(0.5);
}

const GalleryEntry dungeon{route::UIGuildCopies, Setting::Veteran, openDungeon};

// A dotted name marks a second state of a screen whose plain route already names another entry,
// here dungeon.
const GalleryEntry cleared{"UIGuildCopies.cleared", Setting::Veteran, [](Driver& driver) {
                               openDungeon(driver);
                               // The list need not open at its beginning, so it is scrolled there
                               // and given a step to take effect before Cell_1 is tapped.
                               driver.find("UIGuildCopies/ListView_monster").as<ListView>()->scrollToStart();
                               driver.step();
                               driver.tap("UIGuildCopies/ListView_monster/Cell_1");
                               driver.wait(0.5);
                           }};

const GalleryEntry ranking{route::UIGuildCopiesRank, Setting::Veteran, [](Driver& driver) {
                               openDungeon(driver);
                               driver.tap("UIGuildCopies/Text_look_hurt");
                               // The popup fills its own list, so the wait is for a row of that
                               // list and not for the one openDungeon has already waited for.
                               driver.until("UIGuildCopiesRank/ListView_guild_rank/Cell_4/Text_name");
                               driver.wait(0.5);
                           }};

const GalleryEntry rewards{route::UIGuildCopiesReward, Setting::Veteran, [](Driver& driver) {
                               openDungeon(driver);
                               driver.tap("UIGuildCopies/Button_rewards");
                               driver.wait(0.6);
                           }};

/// The boss that the seasoned guild has reached.
constexpr uint32_t kSeasonedChapter = 3;

/// The challenge of the boss that the player fought this morning, its record, statistics and awards the server's, at
/// the end of its battle over the dungeon that it was fought from.
const GalleryEntry result{route::UIGuildCopiesEnd, Setting::Veteran, [](Driver& driver) {
                              openDungeon(driver);
                              // Read only after openDungeon has joined the guild, the same order
                              // that earlierBattle keeps. value() requires the morning's battle to
                              // be there.
                              const faction::MSG_FACTION_LEVEL_RESP& fought = sample::morningBossBattle().value();
                              // The response carries the battle in its data field. getBattleData
                              // turns that into the record which both the ending and the result
                              // screen use.
                              const BattleRecordPtr record = getBattleData(fought.data());
                              // The callback captures by value, so although fought is a reference
                              // here, the closure holds its own copy of the response and its own
                              // pointer to the record. The class name passed last is that of the
                              // screen the callback opens.
                              endBattleOn(
                                  driver, FightType::GuildCopy, record,
                                  [record, fought] {
                                      g_openDlgWithName(route::UIGuildCopiesEnd,
                                                        {.battleData = record,
                                                         .notes = record->notes,
                                                         .award = {fought.award().begin(), fought.award().end()},
                                                         .leveleid = kSeasonedChapter});
                                  },
                                  route::UIGuildCopiesEnd.className());
                              driver.until("UIGuildCopiesEnd/Text_hurt_num");
                              driver.wait(0.8);
                          }};

/// Wednesday noon, in the fight's hours: the war of the seasoned guild against the next of the cast's.
void openWar(Driver& driver) {
    joinSeasonedGuild(driver);
    throughTheBar(driver, route::UIGuildHall);
    g_openDlgWithName(route::UIGuildWar, {}, Layer::_view);
    // The entries that follow tap forts_1 or read GuildWarCache::war() as soon as this function
    // returns, so it must not return before the map has its forts.
    driver.until("UIGuildWar/ScrollView_map/forts_3");
    driver.wait(0.5);
}

const GalleryEntry war{route::UIGuildWar, Setting::Veteran, openWar};

const GalleryEntry ownForts{"UIGuildWar.own", Setting::Veteran, [](Driver& driver) {
                                openWar(driver);
                                driver.tap("UIGuildWar/Button_switch");
                                driver.wait(0.5);
                            }};

// warWon runs this entry as its first step, so whatever this leaves open is also what lies under
// the victory screen.
const GalleryEntry challenge{route::UIGuildWarChallenge, Setting::Veteran, [](Driver& driver) {
                                 openWar(driver);
                                 driver.tap("UIGuildWar/ScrollView_map/forts_1");
                                 driver.wait(0.6);
                             }};

/// After a challenge that the battle screen does not show, the fort's record holds it.
/// A fort that has lost its three stars, as the map hands it over.
const GalleryEntry ruin{
    "UIGuildWarChallenge.ruin", Setting::Veteran, [](Driver& driver) {
        openWar(driver);
        const auto& war = *GuildWarCache::war();
        // This is a copy, so the changes below reach only the popup and the cached war keeps its
        // fort as it was. A repeated field counts from zero, so targer(1) is the second fort,
        // which agrees with the .index of 2 below when counted from one.
        factionwar::StrongholdInfo fort = war.targer(1);
        // The stars count what has been taken from the fort, so 3 here means that all are lost,
        // not that all still stand.
        fort.set_star(3);
        fort.set_ruinsnum(2);
        g_openDlgWithName(route::UIGuildWarChallenge,
                          {.data = fort, .index = 2, .tserverid = war.tserverid(), .tfactionid = war.tfactionid()});
        driver.wait(0.6);
    }};

/// A fort that a guildmate has won stars off: its defence record holds his win.
const GalleryEntry defence{
    route::UIGuildWarDef, Setting::Veteran, [](Driver& driver) {
        openWar(driver);
        const auto& war = *GuildWarCache::war();
        // The popup gets the second fort just as the cache has it, unlike ruin, which alters a
        // copy. The server and faction ids come from the same war, so the three values describe
        // one opponent.
        g_openDlgWithName(route::UIGuildWarDef,
                          {.tserverid = war.tserverid(), .tfactionid = war.tfactionid(), .hold = war.targer(1)});
        // The fort is handed over, but the list of its battles is filled separately, so the wait
        // is for a challenger's name in the first row.
        driver.until("UIGuildWarDef/ListView_video/Cell_1/Text_challenger");
        driver.wait(0.5);
    }};

const GalleryEntry pairings{route::UIGuildWarList, Setting::Veteran, [](Driver& driver) {
                                openWar(driver);
                                driver.tap("UIGuildWar/Button_faceoff");
                                driver.until("UIGuildWarList/ListView_other_fight/Cell_2/Text_guild_name");
                                driver.wait(0.5);
                            }};

/// The war's log of the day so far: the guildmates' wins and the enemy's on the own forts.
const GalleryEntry battleLog{route::UIGuildWarLog, Setting::Veteran, [](Driver& driver) {
                                 openWar(driver);
                                 driver.tap("UIGuildWar/Button_logbook");
                                 driver.until("UIGuildWarLog/ListView_journal/Cell_2/Text_time");
                                 driver.wait(0.5);
                             }};

/// At the end of the battle for the fort that its challenge began.
const GalleryEntry warWon{
    route::UIGuildWarWin, Setting::Veteran, [](Driver& driver) {
        // Running the challenge entry does the joining, the opening of the war and the tap on the
        // fort, so the battle ends over the same popup that a player would have started it from.
        challenge.show(driver);
        // Two empty awards are made first and then filled by index, so a third needs both a larger
        // size here and a line of its own.
        std::vector<item::Award> awards(2);
        awards[0].set_configid(8011), awards[0].set_count(40);
        awards[1].set_configid(8001), awards[1].set_count(30000);
        // The battle is a sample made from a fixed seed, not one of the server's, and the awards
        // above are independent of it. The callback keeps its own copy of them.
        endBattleOn(
            driver, FightType::GuildWar, getBattleData(sim::sampleBattle({.seed = 2})),
            [awards] { g_openDlgWithNameMore(route::UIGuildWarWin, {.fight_des = "北境霜狼", .award = awards}); },
            route::UIGuildWarWin.className());
        driver.wait(0.8);
    }};

/// Taps whichever of the war's two buttons for one thing shows: the note's, on a day without a fight, or the fight's.
void tapOnTheWar(Driver& driver, std::string_view button) {
    // For "Button_box" the note's path is "UIGuildWar/Button_box_show" and the fight's is
    // "UIGuildWar/Button_box". The fight's is also the fallback when the note's is not shown, so
    // call this only once the war screen is open.
    const std::string note = fmt::format("UIGuildWar/{}_show", button);
    driver.tap(driver.isShown(note) ? note : fmt::format("UIGuildWar/{}", button));
}

/// The evening after the fight: the day's chests, the first two opened by the cast.
const GalleryEntry chests{route::UIGuildWarBox, Setting::Veteran, [](Driver& driver) {
                              joinSeasonedGuild(driver);
                              // The clock counts in seconds: 8.5 * 3600 is 30600, which takes noon
                              // to half past eight in the evening. The move comes before the war
                              // screen opens, so that the screen is built for the evening. That is
                              // why the steps of openWar are written out here instead of being
                              // called.
                              driver.clock.setNow(driver.clock.now() + 8.5 * 3600);
                              driver.step();
                              throughTheBar(driver, route::UIGuildHall);
                              g_openDlgWithName(route::UIGuildWar, {}, Layer::_view);
                              driver.until("UIGuildWar/Button_box");
                              driver.wait(0.5);
                              tapOnTheWar(driver, "Button_box");
                              driver.until("UIGuildWarBox/ListView_box/Cell_3/Image_card");
                              driver.wait(0.6);
                          }};

const GalleryEntry achievements{route::UIGuildWarReward, Setting::Veteran, [](Driver& driver) {
                                    openWar(driver);
                                    tapOnTheWar(driver, "Button_achieve");
                                    driver.until("UIGuildWarReward/ListView_reward/Cell_3/Text_frequency");
                                    driver.wait(0.6);
                                }};

const GalleryEntry guildAchievements{"UIGuildWarReward.guild", Setting::Veteran, [](Driver& driver) {
                                         openWar(driver);
                                         tapOnTheWar(driver, "Button_achieve");
                                         // The list of the page that opens first must be filled
                                         // before the tap switches to the guild's page. After the
                                         // switch there is only a fixed wait.
                                         driver.until("UIGuildWarReward/ListView_reward/Cell_3/Text_frequency");
                                         driver.tap("UIGuildWarReward/Button_guild");
                                         driver.wait(0.6);
                                     }};

const GalleryEntry warRanking{route::UIGuildWarRank, Setting::Veteran, [](Driver& driver) {
                                  openWar(driver);
                                  driver.tap("UIGuildWar/Button_view_rank");
                                  driver.until("UIGuildWarRank/ListView_rank/Cell_3/Text_name");
                                  driver.wait(0.8);
                              }};

const GalleryEntry prizes{route::UIGuildWarPrizes, Setting::Veteran, [](Driver& driver) {
                              openWar(driver);
                              driver.tap("UIGuildWar/Button_reward");
                              // Here the dialog itself is awaited and no row in it, so the wait
                              // after it has to cover whatever the popup still fills in.
                              driver.until("UIGuildWarPrizes");
                              driver.wait(0.6);
                          }};

const GalleryEntry shop{route::UIGuildWarShop, Setting::Veteran, [](Driver& driver) {
                            openWar(driver);
                            tapOnTheWar(driver, "Button_shop");
                            driver.until("UIGuildWarShop/ListView_commodity/Cell_2/Text_name");
                            driver.wait(0.6);
                        }};

const GalleryEntry shopForGood{"UIGuildWarShop.ever", Setting::Veteran, [](Driver& driver) {
                                   openWar(driver);
                                   tapOnTheWar(driver, "Button_shop");
                                   driver.until("UIGuildWarShop/ListView_commodity/Cell_2/Text_name");
                                   // The tap turns from the goods shown at first to the other
                                   // page, so the wait before it concerns the first page and the
                                   // longer one after it the second.
                                   driver.tap("UIGuildWarShop/Button_ever");
                                   driver.wait(0.8);
                               }};

/// The board writes a boss not yet reached as "???", here and under the popups opened over it.
const std::vector<Exemption> kBossesNotYetReached{
    {"blemish", "UIGuildMatch/Panel_root/ListView_mainBoard", "a boss not yet reached is written ??? on the board"}};

/// The earlier board of the seasoned guild, at its third boss: the first two killed, their chests open.
const GalleryEntry earlierBoard{"UIGuildMatch", Setting::Veteran,
                                [](Driver& driver) {
                                    joinSeasonedGuild(driver);
                                    throughTheBar(driver, route::UIGuildHall);
                                    g_openDlgWithName(route::UIGuildMatch, {}, Layer::_view);
                                    driver.wait(0.8);
                                },
                                kBossesNotYetReached};

const GalleryEntry earlierPurchase{"UIGuildHint", Setting::Veteran,
                                   [](Driver& driver) {
                                       joinSeasonedGuild(driver);
                                       throughTheBar(driver, route::UIGuildHall);
                                       g_openDlgWithName(route::UIGuildMatch, {}, Layer::_view);
                                       // This wait only has to bring the board far enough for its
                                       // button to be tapped. The longer one at the end is for the
                                       // popup that the picture shows.
                                       driver.wait(0.3);
                                       driver.tap("UIGuildMatch/Button_add");
                                       driver.wait(0.6);
                                   },
                                   kBossesNotYetReached};

const GalleryEntry earlierRewards{"UIGuildReward", Setting::Veteran,
                                  [](Driver& driver) {
                                      joinSeasonedGuild(driver);
                                      throughTheBar(driver, route::UIGuildHall);
                                      g_openDlgWithName(route::UIGuildMatch, {}, Layer::_view);
                                      driver.wait(0.3);
                                      driver.tap("UIGuildMatch/Button_reward");
                                      driver.wait(0.6);
                                  },
                                  kBossesNotYetReached};

/// The boss battle of the player's morning, as the earlier result screens read it.
route::GuildBattleEndArgs earlierBattle(Driver& driver) {
    // Joining is a side effect that callers rely on: earlierEnd does not join by itself and goes
    // on to the guild hall directly after this call.
    joinSeasonedGuild(driver);
    // The list holds exactly one battle, still in the form the server sent, and earlierEnd decodes
    // it from there. The name is that of row 3 of the guild level table, the chapter that result
    // uses as well.
    return {.battles = {sample::morningBossBattle().value().data()},
            .fightDes = std::string(g_tab<TAB_GuildLevel>(kSeasonedChapter)->s_Name)};
}

/// The result of a boss challenged from the earlier board, at the end of its battle over the board.
auto earlierEnd(const Route<route::GuildBattleEndArgs>& result) {
    // The route is captured by reference, so it must outlive the entry that keeps this function.
    // The routes passed below are namespace-scope objects; a temporary would not do.
    return [&result](Driver& driver) {
        // This comes first because it joins the guild, without which the hall and the board below
        // would not show the seasoned guild's state.
        const route::GuildBattleEndArgs args = earlierBattle(driver);
        throughTheBar(driver, route::UIGuildHall);
        g_openDlgWithName(route::UIGuildMatch, {}, Layer::_view);
        driver.wait(0.3);
        endBattleOn(
            driver, FightType::GuildCopy, getBattleData(args.battles.front()),
            [&result, args] { g_openDlgWithName(result, args); }, result.className());
        driver.wait(0.8);
    };
}

const GalleryEntry earlierWon{std::string(route::UIGuildWin.className()), Setting::Veteran,
                              earlierEnd(route::UIGuildWin), kBossesNotYetReached};
// The same morning battle feeds this entry and earlierWon. The route alone decides which of the
// two screens appears, not the outcome in the record.
const GalleryEntry earlierLost{std::string(route::UIGuildFail.className()), Setting::Veteran,
                               earlierEnd(route::UIGuildFail), kBossesNotYetReached};

}  // namespace
}  // namespace tarn
