// The guild's long lists: a roster of 100 members and a log of 1,000 entries, from opening each until every row is
// built, frame by frame, and a frame of each while it scrolls.
#include <algorithm>
#include <utility>

#include <benchmark/benchmark.h>

#include "bench/CpuTime.h"
#include "bench/ScrolledList.h"
#include "data/tables/AvatarTables.h"
#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "net/FanOut.h"
#include "net/Inbound.h"
#include "proto/faction.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
constexpr int kFills = 3;
constexpr int kFrames = 400;
/// A minute of frames.
constexpr int kLongestFill = 3300;
constexpr uint32_t kGuildId = 101;
constexpr int64_t kMe = 7;

/// A member of guild 101 with `members` beside, and `entries` in the guild's log, told as the server would.
std::unique_ptr<Driver> memberOfAGuild(int members, int entries) {
    auto driver = std::make_unique<Driver>(Driver::Options{.withServer = false});
    // As in the game, pictures come in beside the frames, and a screen waits out of sight for those it lacks.
    Textures::current().decodeInBackground(Textures::backgroundWorkers());
    const int64_t now = driver->clock.nowSeconds();
    player::MSG_PLAYER_ENTER_SECEN_RESP entered;
    entered.mutable_player()->set_id(kMe);
    entered.mutable_player()->set_servertime(now);
    entered.mutable_player()->set_lv(60);
    entered.mutable_player()->set_factionid(kGuildId);
    entered.mutable_player()->set_authority(3);
    g_sendOnMessage(Inbound::of(entered));

    faction::MSG_FACTION_INFO_RESP info;
    faction::Faction& guild = *info.mutable_faction();
    guild.set_id(kGuildId);
    guild.set_name("镜湖守望者");
    guild.set_lv(20);
    guild.set_max_member(static_cast<uint32_t>(members));
    g_sendOnMessage(Inbound::of(info));

    std::vector<uint32_t> heads;
    for (const TAB_RoleHead& head : g_tabSrc<TAB_RoleHead>()) heads.push_back(static_cast<uint32_t>(head.id));
    faction::MSG_FACTION_MEMBER_RESP roster;
    for (int i = 0; i < members; ++i) {
        faction::Member& member = *roster.add_member();
        member.set_configid(heads[static_cast<size_t>(i) % heads.size()]);
        member.set_playerid(i == 0 ? kMe : 1000 + i);
        member.set_name(fmt::format("旅人{}号", i + 1));
        member.set_lv(static_cast<uint32_t>(200 - i));
        member.set_authority(i == 0 ? 3 : i < 5 ? 2 : 1);
        member.set_alldonate(static_cast<uint32_t>(90000 - i * 37));
        member.set_todaydonate(static_cast<uint32_t>(i * 3));
        member.set_activelv(static_cast<uint32_t>(i % 50));
        member.set_off_time(i % 3 == 0 ? 0 : static_cast<uint32_t>(now - i * 3700));
    }
    g_sendOnMessage(Inbound::of(roster));

    faction::MSG_FACTION_LOG_RESP log;
    for (int i = 0; i < entries; ++i) {
        faction::Log& entry = *log.add_log();
        entry.set_log(i % 4 == 0 ? fmt::format("#C(#B4500F)旅人{}号#C(#6B5A48)捐献了金币，公会经验+50", i)
                                 : fmt::format("旅人{}号加入了公会", i));
        entry.set_create_time(static_cast<uint32_t>(now - i * 1800));
        entry.set_log_type(static_cast<uint32_t>(1 + i % 4));
    }
    g_sendOnMessage(Inbound::of(log));
    driver->step();
    return driver;
}

double playFrame(DrawList& list) {
    return cpuMsOf([&] {
        Director::current().tick(static_cast<float>(kFrameInterval));
        Director::current().draw(list);
    });
}

/// The slowest frame of the first opening, when its pictures and glyphs are new, and of the later ones.
struct Openings {
    double first = 0;
    double later = 0;
    int iteration = 0;

    void note(double ms) { (iteration == 0 ? first : later) = std::max(iteration == 0 ? first : later, ms); }
    void report(benchmark::State& state) const {
        state.counters["firstOpeningMs"] = first;
        state.counters["slowestFrameMs"] = later;
    }
};

/// From opening the roster to its last row; the opening is the first frame's, as a tap opens it.
void rosterFill(benchmark::State& state) {
    const auto members = static_cast<size_t>(state.range(0));
    const auto driver = memberOfAGuild(static_cast<int>(members), 0);
    DrawList list;
    Openings openings;
    int frames = 0;
    for (auto _ : state) {
        openings.note(cpuMsOf([&] {
            g_openDlgWithName(route::UIGuildMain, {}, Layer::_view);
            playFrame(list);
        }));
        for (frames = 1; frames < kLongestFill; ++frames) {
            const StagedCells* rows = stagedCellsAt(*driver, "UIGuildMain/ListView_hall_main_item");
            if (rows && rows->count() >= members && rows->unbuilt() == 0) break;
            openings.note(playFrame(list));
        }
        state.PauseTiming();
        g_closeDlgWithName(route::UIGuildMain);
        driver->step();
        ++openings.iteration;
        state.ResumeTiming();
    }
    if (frames == kLongestFill) state.SkipWithError("the rows were not all built within a minute");
    openings.report(state);
    state.counters["fillSeconds"] = frames * kFrameInterval;
}

void rosterScrolledFrame(benchmark::State& state) {
    const auto members = static_cast<size_t>(state.range(0));
    const auto driver = memberOfAGuild(static_cast<int>(members), 0);
    g_openDlgWithName(route::UIGuildMain, {}, Layer::_view);
    driver->waitFor(
        "every row",
        [&] {
            const StagedCells* rows = stagedCellsAt(*driver, "UIGuildMain/ListView_hall_main_item");
            return rows && rows->unbuilt() == 0;
        },
        600);
    auto& rows = *driver->find("UIGuildMain/ListView_hall_main_item").as<ListView>();
    state.counters["slowestFrameMs"] = slowestScrolledFrame(state, rows, 200);
}

/// The log opens on the whole of it: the frames from the opening until it has stood for a second.
void logOpened(benchmark::State& state) {
    const auto driver = memberOfAGuild(1, static_cast<int>(state.range(0)));
    DrawList list;
    Openings openings;
    for (auto _ : state) {
        openings.note(cpuMsOf([&] {
            g_openDlgWithName(route::UIGuildLog, {});
            playFrame(list);
        }));
        for (int frame = 1; frame < 55; ++frame) openings.note(playFrame(list));
        state.PauseTiming();
        g_closeDlgWithName(route::UIGuildLog);
        driver->step();
        ++openings.iteration;
        state.ResumeTiming();
    }
    openings.report(state);
}

/// A frame of the log while it scrolls from end to end, once every row is built.
void logScrolledFrame(benchmark::State& state) {
    const auto entries = static_cast<size_t>(state.range(0));
    const auto driver = memberOfAGuild(1, static_cast<int>(entries));
    g_openDlgWithName(route::UIGuildLog, {});
    driver->wait(0.5);
    auto& log = *driver->find("UIGuildLog/ListView_log").as<ListView>();
    // A row for each entry and a heading for each day; once the count stands still, all are built.
    size_t rows = 0;
    driver->waitFor(
        "every row", [&] { return log.itemCount() > entries && std::exchange(rows, log.itemCount()) == rows; }, 120);
    state.counters["slowestFrameMs"] = slowestScrolledFrame(state, log, static_cast<int>(400 * entries / 1000));
}

BENCHMARK(rosterFill)->Name("Guild/RosterFill")->Arg(100)->Iterations(kFills + 1)->Unit(benchmark::kMillisecond);
BENCHMARK(rosterScrolledFrame)
    ->Name("Guild/RosterScrolledFrame")
    ->Arg(100)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(logOpened)->Name("Guild/LogOpened")->Arg(1000)->Iterations(kFills + 1)->Unit(benchmark::kMillisecond);
BENCHMARK(logScrolledFrame)
    ->Name("Guild/LogScrolledFrame")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
