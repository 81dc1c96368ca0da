#include "screens/routes/arena.h"

#include "net/NetWorkManager.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The hub on a day of the season, with the player ranked in the cups.
auto hubOn(int seasonDay, route::ArenaMainArgs args) {
    return [seasonDay, args](Driver& driver) {
        driver.server().command(fmt::format("arena-day {}", seasonDay));
        driver.server().command("cup-rank 14 6");
        // The season's start as the new day gives it; the cup counts its evenings from there.
        NetWorkManager::sendMsg(msg::MSGID_ARENA_INIT_REQ);
        driver.step();
        g_openDlgWithName(route::UIArenaMain, args, Layer::_view);
        driver.until("UIArenaMain/Text_times_rich");
    };
}

const GalleryEntry qualifying{route::UIArenaMain, Setting::Veteran, hubOn(2, {})};
const GalleryEntry champion{"UIArenaMain.champion", Setting::Veteran, hubOn(4, {.selectPage = 2})};
const GalleryEntry crossServer{"UIArenaMain.crossServer", Setting::Veteran,
                               hubOn(6, {._type = route::kCrossServerCup, .selectPage = 2})};

auto rankingOf(route::CupArgs args) {
    return [args](Driver& driver) {
        driver.server().command("cup-rank 14 6");
        NetWorkManager::sendMsg(args._type ? msg::MSGID_ZONE_CHAMP_INIT_REQ : msg::MSGID_ARENA_CHAMP_INIT_REQ);
        driver.step();
        g_openDlgWithName(route::UIArenaHighRank, args, args._type ? Layer::_view : Layer::_window);
        driver.until("UIArenaHighRank/ListView_rank/3/Text_rank_name");
    };
}

const GalleryEntry ranking{route::UIArenaHighRank, Setting::Veteran, rankingOf({})};
const GalleryEntry zoneRanking{"UIArenaHighRank.crossServer", Setting::Veteran,
                               rankingOf({._type = route::kCrossServerCup})};

/// After a cup in which the player fought, with the cup's leaders known.
void afterACup(Driver& driver) {
    driver.server().command("cup-rank 14 6");
    NetWorkManager::sendMsg(msg::MSGID_ARENA_CHAMP_INIT_REQ);
    driver.step();
}

const GalleryEntry settlement{route::UIArenaHighSettle, Setting::Veteran, [](Driver& driver) {
                                  afterACup(driver);
                                  g_openDlgWithName(route::UIArenaHighSettle);
                              }};
const GalleryEntry winners{route::UIArenaHighWiner, Setting::Veteran, [](Driver& driver) {
                               afterACup(driver);
                               g_openDlgWithName(route::UIArenaHighWiner);
                           }};

const GalleryEntry rewards{route::UIArenaHighReward, Setting::Veteran,
                           [](Driver&) { g_openDlgWithName(route::UIArenaHighReward); }};

}  // namespace
}  // namespace tarn
