// The champion cup's screen: opened on an evening, 200 comments crossing it one after another, and a ranking of 1,000
// players on its ranking tab and in its ranking dialog, from the frame that opens it while it scrolls; the martial
// arena's ranking and a leaderboard of 1,000 each scrolling.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/CpuTime.h"
#include "bench/ScrolledList.h"
#include "data/tables/AvatarTables.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "net/FanOut.h"
#include "proto/arena.pb.h"
#include "proto/ranking.pb.h"
#include "proto/zone.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/arena.h"
#include "screens/routes/boards.h"
#include "screens/routes/ladder.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
constexpr int kComments = 200;
/// One comment sets off every four seconds: all 200 and the last one's crossing.
constexpr int kCommentFrames = static_cast<int>((kComments * 4 + 10) / kFrameInterval);
constexpr int kRanked = 1000;
constexpr int kScrollFrames = 600;
/// Five seconds from the opening, for the rows built as they come into view.
constexpr int kOpeningFrames = 275;

std::unique_ptr<Driver> cupEvening() {
    auto driver = std::make_unique<Driver>(Driver::Options{.profile = "veteran"});
    driver->login();
    driver->server().command("arena-day 3");
    driver->server().command("cup-at 1 2 2");
    driver->wait(1, 0.1);
    g_closeMoreDlgWithName(route::UIArenaHighTips, std::nullopt);
    return driver;
}

double frameMs(DrawList& drawn) {
    return cpuMsOf([&] {
        Director::current().tick(static_cast<float>(kFrameInterval));
        Director::current().draw(drawn);
    });
}

/// The comments that the cup's screen asks for when it opens, each of the longest that may be written.
void takeComments() {
    arena::MSG_ARENA_CHAMP_BULLET_LIST_RESP list;
    for (int i = 0; i < kComments; ++i) {
        arena::Bullet& bullet = *list.add_bullet();
        bullet.set_playerid(static_cast<uint32_t>(9000 + i % 20));
        bullet.set_context(fmt::format("第{}条：今晚决赛见，红方必胜，冲冲冲！这一轮稳了，大家快来竞猜呀{}", i + 1, i));
    }
    g_sendOnMessage(Inbound::of(list));
}

/// The screen opened, its comments arriving, and every one of them crossing it; the slowest frame by this thread's CPU
/// time.
void comments(benchmark::State& state) {
    const auto driver = cupEvening();
    DrawList drawn;
    double slowest = 0;
    for (auto _ : state) {
        g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
        takeComments();
        for (int frame = 0; frame < kCommentFrames; ++frame) slowest = std::max(slowest, frameMs(drawn));
        state.PauseTiming();
        g_closeMoreDlgWithName(route::UIArenaHigh, std::nullopt);
        driver->step();
        state.ResumeTiming();
    }
    state.counters["slowestFrameMs"] = slowest;
}

arena::MSG_ARENA_CHAMP_RANK_RESP rankingOf(int players) {
    std::vector<uint32_t> heads;
    for (const TAB_RoleHead& head : g_tabSrc<TAB_RoleHead>()) heads.push_back(static_cast<uint32_t>(head.id));
    arena::MSG_ARENA_CHAMP_RANK_RESP ranking;
    for (int i = 0; i < players; ++i) {
        arena::Rodeo& entry = *ranking.add_rodeo();
        entry.set_playerid(static_cast<uint32_t>(50000 + i));
        entry.set_name(fmt::format("旅人{}号", i + 1));
        entry.set_lv(static_cast<uint32_t>(200 - i % 150));
        entry.set_headid(heads[static_cast<size_t>(i) % heads.size()]);
        entry.set_power(9'000'000 - i * 997);
        entry.set_score(static_cast<uint32_t>(5000 - i * 3));
        entry.set_praise(static_cast<uint32_t>(i % 40));
        if (i < 3) ranking.add_praise(static_cast<uint32_t>(i + 1));
    }
    return ranking;
}

/// The slowest frame of the first five seconds of a ranking of 1,000, on the cup's tab or in its dialog.
void rankingOpened(benchmark::State& state) {
    const bool dialog = state.range(0) != 0;
    const auto driver = cupEvening();
    g_sendOnMessage(Inbound::of(rankingOf(kRanked)));
    DrawList drawn;
    double slowest = 0;
    for (auto _ : state) {
        if (dialog) {
            g_openDlgWithName(route::UIArenaHighRank, {}, Layer::_window);
        } else {
            g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
            driver->step();
            driver->tap("UIArenaHigh/Button_tab_4");
        }
        for (int frame = 0; frame < kOpeningFrames; ++frame) slowest = std::max(slowest, frameMs(drawn));
        state.PauseTiming();
        g_closeMoreDlgWithName(dialog ? route::UIArenaHighRank : route::UIArenaHigh, std::nullopt);
        driver->step();
        state.ResumeTiming();
    }
    state.counters["slowestFrameMs"] = slowest;
}

/// A frame of the cup's ranking tab of 1,000 while it scrolls from one end to the other and back.
void rankingScrolled(benchmark::State& state) {
    const auto driver = cupEvening();
    g_sendOnMessage(Inbound::of(rankingOf(kRanked)));
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver->step();
    driver->tap("UIArenaHigh/Button_tab_4");
    driver->wait(1, 0.1);
    auto list = driver->find("UIArenaHigh/ListView_rank").as<ListView>();
    state.counters["slowestMs"] = slowestScrolledFrame(state, *list, kScrollFrames);
}

/// A frame of the martial arena's ranking of 1,000 while it scrolls from one end to the other and back.
void ladderRankingScrolled(benchmark::State& state) {
    const auto driver = cupEvening();
    const auto head = static_cast<uint32_t>(g_tabSrc<TAB_RoleHead>().front().id);
    zone::MSG_ZONE_ARENA_RANK_RESP ranking;
    for (int i = 0; i < kRanked; ++i) {
        zone::Actor& actor = *ranking.add_actor();
        actor.set_actorid(static_cast<uint32_t>(800000 + i));
        actor.set_playerid(static_cast<uint32_t>(50000 + i));
        actor.set_name(fmt::format("旅人{}号", i + 1));
        actor.set_headid(head);
        actor.set_power(9'000'000 - i * 997);
        actor.set_rank(static_cast<uint32_t>(i + 1));
        if (i % 3 == 0) {
            actor.set_factionid(static_cast<uint32_t>(100 + i % 7));
            actor.set_factionname(fmt::format("星落之庭{}", i % 7));
        }
    }
    g_sendOnMessage(Inbound::of(ranking));
    g_openDlgWithName(route::UIMartialArtsRank, {}, Layer::_view);
    driver->wait(1, 0.1);
    auto list = driver->find("UIMartialArtsRank/ListView_rank").as<ListView>();
    state.counters["slowestMs"] = slowestScrolledFrame(state, *list, kScrollFrames);
}

/// A frame of the tower's leaderboard of 1,000 or 10,000 while it scrolls from one end to the other and back, from a
/// second after it opened.
void boardScrolled(benchmark::State& state) {
    const auto ranked = static_cast<int>(state.range(0));
    auto driver = std::make_unique<Driver>(Driver::Options{.profile = "veteran"});
    driver->login();
    const auto head = static_cast<uint32_t>(g_tabSrc<TAB_RoleHead>().front().id);
    ranking::MSG_RANKING_INFO_RESP board;
    for (int i = 0; i < ranked; ++i) {
        ranking::Ranker& row = *board.add_ranker();
        row.set_rank(5);
        row.set_id(static_cast<uint32_t>(50000 + i));
        row.set_name(fmt::format("旅人{}号", i + 1));
        row.set_configid(head);
        row.set_lv(static_cast<uint32_t>(150 - i % 100));
        row.set_param(ranked * 10 - i * 7);
        row.set_index(static_cast<uint32_t>(i + 1));
    }
    // The server answers the board's request with the long one.
    driver->server().command("answer RANKING_INFO_REQ " + board.ShortDebugString());
    g_openDlgWithName(route::UITowerRank, {.rankType = 5});
    driver->wait(1, 0.1);
    if (const std::string first = driver->text("UITowerRank/ListView_rank/Cell_1/Text_name"); first != "旅人1号")
        return state.SkipWithError(fmt::format("the long board did not come: {}", first).c_str());
    auto list = driver->find("UITowerRank/ListView_rank").as<ListView>();
    state.counters["slowestMs"] = slowestScrolledFrame(state, *list, kScrollFrames);
}

BENCHMARK(comments)->Name("Cup/Comments/200")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(rankingOpened)
    ->Name("Cup/RankingOpened/1000")
    ->ArgName("dialog")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(rankingScrolled)->Name("Cup/RankingScrolled/1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(ladderRankingScrolled)->Name("Martial/RankingScrolled/1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(boardScrolled)
    ->Name("Boards/Scrolled")
    ->Arg(kRanked)
    ->Arg(10 * kRanked)
    ->Iterations(kScrollFrames)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
