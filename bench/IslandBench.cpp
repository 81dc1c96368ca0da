// The maze's layer screen taking one maze-open reply after another, as it does after every move: the reply reaches the
// maze and the screen redraws its 25 cells and their fog, in the frame that follows.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/CpuTime.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "net/FanOut.h"
#include "net/Inbound.h"
#include "net/NetWorkManager.h"
#include "proto/maze.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/island.h"
#include "tests/support/AllocationCounter.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {
constexpr int kReplies = 200;

const GalleryEntry* entryNamed(std::string_view name) {
    for (const GalleryEntry* entry : GalleryEntry::all()) {
        if (entry->name == name) return entry;
    }
    return nullptr;
}

/// The slowest frame by this thread's CPU time, a reply taken in with it; the replies alternate between the layer as
/// the server told it and the same with its last opened cell in the fog again, so that every one changes the grid.
void mazeReplies(benchmark::State& state) {
    const GalleryEntry* entry = entryNamed("UIMaze");
    if (!entry) return state.SkipWithError("no gallery entry of the maze");
    const auto driver = entry->stage();
    std::optional<maze::MSG_MAZE_OPEN_RESP> told;
    NetWorkManager::sendMsg(msg::MSGID_MAZE_OPEN_REQ, [&told](const Inbound& reply) {
        if (const auto* open = reply.success<maze::MSG_MAZE_OPEN_RESP>()) told = *open;
    }).detach();
    driver->waitFor("the maze", [&told] { return told.has_value(); });
    if (told->openpos().empty()) return state.SkipWithError("the layer has no open cell");
    maze::MSG_MAZE_OPEN_RESP fogged = *told;
    fogged.mutable_openpos()->RemoveLast();
    const Inbound replies[] = {Inbound::of(fogged), Inbound::of(*told)};

    DrawList list;
    double slowest = 0;
    size_t taken = 0;
    const test::AllocationCounter allocations;
    for (auto _ : state) {
        slowest = std::max(slowest, cpuMsOf([&] {
                               g_sendOnMessage(replies[taken++ % 2]);
                               Director::current().tick(static_cast<float>(kFrameInterval));
                               Director::current().draw(list);
                           }));
    }
    if (!isScreenOpen(route::UIMaze)) state.SkipWithError("the maze closed");
    state.counters["slowestMs"] = slowest;
    state.counters["allocations"] = {static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations};
}

BENCHMARK(mazeReplies)->Name("Maze/Replies")->Iterations(kReplies)->Unit(benchmark::kMillisecond);
}  // namespace
}  // namespace tarn
