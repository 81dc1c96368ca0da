#include "screens/routes/arena.h"

#include "arena/model/ArenaCache.h"
#include "arena/qualifying/ArenaChallenge.h"
#include "net/NetWorkManager.h"
#include "proto/arena.pb.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The hub on a day of the season, with the player ranked in the cups.
auto hubOn(int seasonDay, route::ArenaMainArgs args) {
    return [seasonDay, args](Driver& driver) {
        driver.server().command(fmt::format("arena-day {}", seasonDay));
        driver.server().command("cup-best 6");
        // The season's start as the new day gives it; the cup counts its evenings from there.
        NetWorkManager::sendMsg(msg::MSGID_ARENA_INIT_REQ);
        driver.step();
        g_openDlgWithName(route::UIArenaMain, args, Layer::_view);
        driver.until("UIArenaMain/Text_times_rich");
    };
}

const GalleryEntry qualifying{route::UIArenaMain, Setting::Veteran, hubOn(3, {})};
const GalleryEntry champion{"UIArenaMain.champion", Setting::Veteran, hubOn(4, {.selectPage = 2})};
const GalleryEntry crossServer{"UIArenaMain.crossServer", Setting::Veteran,
                               hubOn(6, {._type = route::kCrossServerCup, .selectPage = 2})};

/// The cup's ranking, over the hub's page of that cup, which opens it.
auto rankingOf(route::CupArgs args) {
    return [args](Driver& driver) {
        hubOn(args._type ? 6 : 4, {._type = args._type, .selectPage = 2})(driver);
        driver.server().command("cup-best 6");
        NetWorkManager::sendMsg(args._type ? msg::MSGID_ZONE_CHAMP_INIT_REQ : msg::MSGID_ARENA_CHAMP_INIT_REQ);
        driver.step();
        g_openDlgWithName(route::UIArenaHighRank, args, args._type ? Layer::_view : Layer::_window);
        driver.until("UIArenaHighRank/ListView_rank/3/Text_rank_name");
    };
}

const GalleryEntry ranking{route::UIArenaHighRank, Setting::Veteran, rankingOf({})};
const GalleryEntry zoneRanking{"UIArenaHighRank.crossServer", Setting::Veteran,
                               rankingOf({._type = route::kCrossServerCup})};

/// The cup's screen on a tab at a moment of the evening (0 0 0 before it), with the player ranked. The comments, which
/// cross it at random heights, are switched off unless asked for.
auto cupAt(int stage, int round, int section, int tab, route::CupArgs args = {}, bool comments = false) {
    return [=](Driver& driver) {
        driver.server().command("arena-day 3");
        driver.server().command("cup-best 6");
        NetWorkManager::sendMsg(msg::MSGID_ARENA_INIT_REQ);
        driver.step();
        driver.server().command(
            fmt::format("{} {} {} {}", args._type ? "zonecup-at" : "cup-at", stage, round, section));
        // The ranking as it stands at that moment, as the zone's init asks for it by itself.
        NetWorkManager::sendMsg(args._type ? msg::MSGID_ZONE_CHAMP_INIT_REQ : msg::MSGID_ARENA_CHAMP_INIT_REQ);
        if (!args._type) NetWorkManager::sendMsg(msg::MSGID_ARENA_CHAMP_RANK_REQ);
        driver.step();
        driver.step();
        g_openDlgWithName(route::UIArenaHigh, args, Layer::_view);
        driver.until("UIArenaHigh/Text_title");
        driver.step();
        if (!comments) driver.tap("UIArenaHigh/Button_barrage");
        if (tab != 1) driver.tap(fmt::format("UIArenaHigh/Button_tab_{}", tab));
        driver.wait(1);
    };
}

const GalleryEntry cupWaiting{route::UIArenaHigh, Setting::Veteran, cupAt(0, 0, 0, 1)};
const GalleryEntry cupMyMatch{"UIArenaHigh.myMatch", Setting::Veteran, cupAt(1, 3, 3, 1)};
const GalleryEntry cupGuessing{"UIArenaHigh.guessing", Setting::Veteran, cupAt(2, 2, 2, 2)};
const GalleryEntry cupGroups{"UIArenaHigh.groups", Setting::Veteran, cupAt(2, 3, 3, 3)};
/// Between evenings, as the ranking popup and the settlement tell the last one: the player third, and the finals of
/// that evening, whose champion and runner-up head the boards.
const GalleryEntry cupRanking{"UIArenaHigh.ranking", Setting::Veteran, cupAt(0, 0, 0, 4)};
const GalleryEntry cupFinals{"UIArenaHigh.finals", Setting::Veteran, [](Driver& driver) {
                                 cupAt(0, 0, 0, 3)(driver);
                                 driver.tap("UIArenaHigh/Button_top");
                                 driver.wait(0.5);
                             }};
const GalleryEntry cupComments{
    "UIArenaHigh.comments",
    Setting::Veteran,
    cupAt(1, 2, 2, 1, {}, true),
    {{"overlap", "UIArenaHigh", "the comments cross the screen over whatever it shows, as they are meant to"},
     {"covered", "UIArenaHigh", "the comments cross the screen over whatever it shows, as they are meant to"},
     {"overrun", "UIArenaHigh/Panel_root/Panel_bullet",
      "a comment runs across the panels under it from one edge of the screen to the other"}}};
const GalleryEntry cupCrossServer{"UIArenaHigh.crossServer", Setting::Veteran,
                                  cupAt(0, 0, 0, 1, {._type = route::kCrossServerCup})};
const GalleryEntry zoneMyMatch{"UIArenaHigh.crossServerMyMatch", Setting::Veteran,
                               cupAt(1, 3, 3, 1, {._type = route::kCrossServerCup})};
const GalleryEntry zoneGuessing{"UIArenaHigh.crossServerGuessing", Setting::Veteran,
                                cupAt(2, 2, 2, 2, {._type = route::kCrossServerCup})};
const GalleryEntry zoneGroups{"UIArenaHigh.crossServerGroups", Setting::Veteran,
                              cupAt(2, 3, 3, 3, {._type = route::kCrossServerCup})};

/// The notice of a round about to be fought, from the city.
auto roundNotice(bool crossServer) {
    return [crossServer](Driver& driver) {
        driver.server().command(crossServer ? "zonecup-at 2 1 1" : "cup-at 1 2 1");
        driver.until("UIArenaHighTips/Button_go");
    };
}
const GalleryEntry tips{route::UIArenaHighTips, Setting::Veteran, roundNotice(false)};
const GalleryEntry zoneTips{"UIArenaHighTips.crossServer", Setting::Veteran, roundNotice(true)};

const GalleryEntry cupBet{route::UIArenaHighGuessCost, Setting::Veteran, [](Driver& driver) {
                              cupAt(2, 2, 2, 2)(driver);
                              driver.tap("UIArenaHigh/Button_vote_blue");
                              driver.until("UIArenaHighGuessCost/Button_Sure");
                              driver.tap("UIArenaHighGuessCost/Button_add");
                          }};
const GalleryEntry cupComment{route::UIArenaHighBullet, Setting::Veteran, [](Driver& driver) {
                                  cupAt(1, 1, 1, 1)(driver);
                                  driver.tap("UIArenaHigh/Button_write");
                                  driver.until("UIArenaHighBullet/Button_sure");
                                  driver.type("UIArenaHighBullet/TextField_notice_des", "决赛见！");
                              }};
/// Bets on rounds of the selection and the round before, fought since, and one on the round open for bets, still to be
/// fought.
const GalleryEntry cupBets{route::UIArenaHighGuess, Setting::Veteran, [](Driver& driver) {
                               const auto bet = [&](std::string_view button) {
                                   driver.tap(fmt::format("UIArenaHigh/{}", button));
                                   driver.until("UIArenaHighGuessCost/Button_Sure");
                                   driver.tap("UIArenaHighGuessCost/Button_Sure");
                                   driver.untilGone("UIArenaHighGuessCost");
                               };
                               // The last bet before this round's on the side that goes on to lose, so that no
                               // payout stands over the records.
                               const std::tuple<int, int, const char*> bets[] = {{1, 2, "Button_vote_red"},
                                                                                 {1, 4, "Button_vote_blue"},
                                                                                 {1, 5, "Button_vote_red"},
                                                                                 {2, 1, "Button_vote_red"}};
                               for (const auto& [stage, round, side] : bets) {
                                   cupAt(stage, round, 2, 2)(driver);
                                   bet(side);
                                   g_closeDlgWithName(route::UIArenaHigh);
                                   driver.untilGone("UIArenaHigh");
                                   // The round fought, and what a won bet paid taken, as the player took it then.
                                   driver.server().command(fmt::format("cup-at {} {} 3", stage, round));
                                   driver.wait(1);
                                   g_closeDlgWithName(route::UIReward);
                                   driver.wait(0.5);
                               }
                               cupAt(2, 2, 2, 2)(driver);
                               bet("Button_vote_red");
                               driver.settle();
                               driver.tap("UIArenaHigh/Button_records");
                               driver.until("UIArenaHighGuess/ListView_mu_video/Cell_2/Text_player_name");
                               driver.settle();
                           }};
const GalleryEntry cupMatches{route::UIArenaHighRecords, Setting::Veteran, [](Driver& driver) {
                                  cupAt(2, 1, 3, 1)(driver);
                                  driver.tap("UIArenaHigh/Button_notes");
                                  driver.until("UIArenaHighRecords/ListView_mu_video/1/Text_player_name");
                              }};

/// After a cup in which the player fought, with the cup's leaders known.
void afterACup(Driver& driver) {
    driver.server().command("cup-best 6");
    NetWorkManager::sendMsg(msg::MSGID_ARENA_CHAMP_INIT_REQ);
    driver.step();
}

/// Over the hub's page of the cup, which shows it once to a player who fought in the cup that ended.
const GalleryEntry settlement{route::UIArenaHighSettle, Setting::Veteran, [](Driver& driver) {
                                  afterACup(driver);
                                  hubOn(4, {.selectPage = 2})(driver);
                                  g_openDlgWithName(route::UIArenaHighSettle);
                              }};
const GalleryEntry winners{route::UIArenaHighWiner, Setting::Veteran, [](Driver& driver) {
                               afterACup(driver);
                               g_openDlgWithName(route::UIArenaHighWiner);
                           }};

const GalleryEntry rewards{route::UIArenaHighReward, Setting::Veteran, [](Driver& driver) {
                               cupAt(0, 0, 0, 1)(driver);
                               driver.tap("UIArenaHigh/Button_reward");
                               driver.until("UIArenaHighReward");
                           }};

/// The qualifying arena with its rivals, ranking and standing as the login asks for them, on a day of the season.
void arenaFilled(Driver& driver) {
    driver.server().command("arena-day 3");
    for (const auto id : {msg::MSGID_ARENA_INIT_REQ, msg::MSGID_ARENA_RANK_TARGET_REQ, msg::MSGID_ARENA_RANK_LIST_REQ})
        NetWorkManager::sendMsg(id);
    driver.step();
}

auto arenaOn(int tab) {
    return [tab](Driver& driver) {
        arenaFilled(driver);
        g_openDlgWithName(route::UIArena, {}, Layer::_view);
        driver.until("UIArena/ListView_rival/1/Text_name");
        if (tab != 1) driver.tap(fmt::format("UIArena/Button_tab_{}", tab));
    };
}

const GalleryEntry arenaChallenge{route::UIArena, Setting::Veteran, arenaOn(1)};
const GalleryEntry arenaRanking{"UIArena.ranking", Setting::Veteran, arenaOn(2)};
const GalleryEntry arenaDaily{"UIArena.daily", Setting::Veteran, arenaOn(3)};
const GalleryEntry arenaSeason{"UIArena.season", Setting::Veteran, arenaOn(4)};

/// Tickets for the diamonds held, a few chosen.
const GalleryEntry tickets{route::UIArenaBuy, Setting::Veteran, [](Driver& driver) {
                               openTicketPurchase();
                               driver.until("UIArenaBuy/Button_buy");
                               driver.tap("UIArenaBuy/Button_add");
                               driver.tap("UIArenaBuy/Button_add");
                           }};

/// A challenge of the first rival shown at once, with its result.
/// Over the arena, where the challenge was made.
const GalleryEntry arenaEnd{route::UIArenaEnd, Setting::Veteran, [](Driver& driver) {
                                arenaOn(1)(driver);
                                g_arenaSkipsBattles = true;
                                challengeRival(ArenaCache::current().ArenaRank.front());
                                driver.until("UIArenaEnd");
                                g_arenaSkipsBattles = false;
                            }};

/// A rival's lineup, as the arena's look at him opens it.
const GalleryEntry arenaInfor{route::UIArenaInfor, Setting::Veteran, [](Driver& driver) {
                                  arenaOn(1)(driver);
                                  arena::MSG_ARENA_RANK_LOOK_REQ request;
                                  request.set_playerid(ArenaCache::current().ArenaRank.front().playerid);
                                  NetWorkManager::sendMsg(request, [](const Inbound& reply) {
                                      if (const auto* look = reply.success<arena::MSG_ARENA_RANK_LOOK_RESP>())
                                          g_openDlgWithName(
                                              route::UIArenaInfor,
                                              {std::make_shared<const arena::MSG_ARENA_RANK_LOOK_RESP>(*look)});
                                  }).detach();
                                  driver.until("UIArenaInfor/ListView_hero");
                              }};

/// The log of an afternoon: three defences twenty minutes apart, then a challenge.
const GalleryEntry arenaVideo{
    route::UIArenaVideo, Setting::Veteran, [](Driver& driver) {
        arenaFilled(driver);
        for (const char* attacker : {"arena-attacked 12", "arena-attacked 7", "arena-attacked 3"}) {
            driver.server().command(attacker);
            driver.clock.advance(20 * 60);
            driver.step();
        }
        g_arenaSkipsBattles = true;
        challengeRival(ArenaCache::current().ArenaRank.front());
        driver.until("UIArenaEnd");
        g_arenaSkipsBattles = false;
        g_closeMoreDlgWithName(route::UIArenaEnd, std::nullopt);
        arenaOn(1)(driver);
        driver.tap("UIArena/Button_challengerecord");
        driver.until("UIArenaVideo/ListView_1/Cell_4/Text_result");
    }};

}  // namespace
}  // namespace tarn
