// A ranking of 1,000 players on the ranking board: from opening it until its last row is built, frame by frame.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/CpuTime.h"
#include "bench/ScrolledList.h"
#include "data/tables/AvatarTables.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
constexpr int kFills = 3;
/// A minute of frames.
constexpr int kLongestFill = 3300;
// Handed out in turn by row, so the seventh player has the first one's figure again.
constexpr uint32_t kFigures[] = {214071, 115131, 145111, 334051, 525111, 245111};

ranking::MSG_RANKING_INFO_RESP rankingOf(int players) {
    // Must not stay empty: the remainder below divides by its size.
    std::vector<uint32_t> heads;
    for (const TAB_RoleHead& head : g_tabSrc<TAB_RoleHead>()) heads.push_back(static_cast<uint32_t>(head.id));
    ranking::MSG_RANKING_INFO_RESP board;
    for (int i = 0; i < players; ++i) {
        ranking::Ranker& ranker = *board.add_ranker();
        // The same number as the rankType the screen is opened with.
        ranker.set_rank(14);
        ranker.set_index(static_cast<uint32_t>(i + 1));
        ranker.set_id(static_cast<uint32_t>(50000 + i));
        ranker.set_name(fmt::format("旅人{}号", i + 1));
        ranker.set_configid(heads[static_cast<size_t>(i) % heads.size()]);
        // Falls from 200 to 51 over 150 players, then starts again at 200 with the 151st.
        ranker.set_lv(static_cast<uint32_t>(200 - i % 150));
        ranker.set_modelid(kFigures[static_cast<size_t>(i) % std::size(kFigures)]);
        // Falls with each place, so the scores agree with the order of the indices: 10,000,000 for
        // the first, 9,003,997 for the thousandth.
        ranker.set_param(10'000'000 - i * 997);
    }
    return board;
}

/// The slowest frame by this thread's CPU time, and how long the fill took.
void rankingFill(benchmark::State& state) {
    const auto players = static_cast<size_t>(state.range(0));
    Driver driver({.withServer = false});
    const ranking::MSG_RANKING_INFO_RESP board = rankingOf(static_cast<int>(players));
    DrawList list;
    double slowest = 0;
    int frames = 0;
    for (auto _ : state) {
        // The opening counts in the benchmark's time but not in slowestFrameMs, which takes only
        // the frames below.
        g_openDlgWithName(route::UIActivityTitleGoldRank, {.reader = board, .rankType = 14}, Layer::_window);
        for (frames = 0; frames < kLongestFill; ++frames) {
            const StagedCells* rows = stagedCellsAt(driver, "UIActivityTitleGoldRank/ListView_rank");
            // A list with no rows yet has none unbuilt either, so the count is asked for too. The
            // check comes before the frame, so frames holds how many were played when the last row
            // was found built.
            if (rows && rows->count() >= players && rows->unbuilt() == 0) break;
            slowest = std::max(slowest, cpuMsOf([&] {
                                   Director::current().tick(static_cast<float>(kFrameInterval));
                                   Director::current().draw(list);
                               }));
        }
        // Closing is left out of the time, and the step lets it take effect before the next
        // opening.
        state.PauseTiming();
        g_closeDlgWithName(route::UIActivityTitleGoldRank);
        driver.step();
        state.ResumeTiming();
    }
    if (frames == kLongestFill) state.SkipWithError("the rows were not all built within a minute");
    state.counters["slowestFrameMs"] = slowest;
    // The counter frames starts anew with each fill, so this is the last fill's length, while
    // slowest runs over all of them.
    state.counters["fillSeconds"] = frames * kFrameInterval;
}

BENCHMARK(rankingFill)->Name("Ranking/Fill")->Arg(1000)->Iterations(kFills)->Unit(benchmark::kMillisecond);
}  // namespace
}  // namespace tarn
