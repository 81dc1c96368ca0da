// A bag of 2,000 or 20,000 records: its fill, frame by frame until every cell is built, and a frame of scrolling it
// once it is full.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/CpuTime.h"
#include "bench/ScrolledList.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "items/bag/UIBag.h"
#include "net/FanOut.h"
#include "proto/item.pb.h"
#include "screens/Navigation.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
constexpr int kItemTab = 2;
constexpr int kScrollFrames = 600;
/// A minute of frames.
constexpr int kLongestFill = 3300;

/// Items of the item tab, of as many kinds as the table has, each record of its own.
item::MSG_ITEM_BAG_RESP largeBag(int64_t records) {
    constexpr int kKinds[] = {1001, 1002, 1003, 1005, 1006, 1007, 1008, 1009, 1010, 3001, 3002, 3003};
    item::MSG_ITEM_BAG_RESP bag;
    for (int64_t i = 0; i < records; ++i) {
        item::Item& record = *bag.add_item();
        record.set_id(static_cast<uint64_t>(100000 + i));
        record.set_configid(static_cast<uint32_t>(kKinds[i % std::ssize(kKinds)]));
        record.set_count(static_cast<uint32_t>(1 + i % 97));
    }
    return bag;
}

std::unique_ptr<Driver> bagOpen(int64_t records) {
    auto driver = std::make_unique<Driver>(Driver::Options{});
    driver->login();
    g_openDlgWithName(route::UIBag, {.selectPage = kItemTab}, Layer::_view);
    driver->step();
    // After the bag's own request has been answered, so that nothing replaces the large bag.
    g_sendOnMessage(Inbound::of(largeBag(records)));
    return driver;
}

const StagedCells* cellsOf(const ListView& list) {
    return list.itemCount() == 1 ? dynamic_cast<const StagedCells*>(&list.item(0)) : nullptr;
}

/// Each frame of the fill, by this thread's CPU time, from the bag's arrival until its last cell is built; the
/// counters are the slowest frame, which must stay within a frame, and how long the fill took.
void fill(benchmark::State& state) {
    const auto driver = bagOpen(state.range(0));
    const auto& items = findScreen(route::UIBag)->widget<ListView>("ListView_items");
    DrawList list;
    double slowest = 0;
    int frames = 0;
    for (auto _ : state) {
        for (frames = 0; frames < kLongestFill; ++frames) {
            const StagedCells* cells = cellsOf(items);
            if (cells && cells->unbuilt() == 0) break;
            slowest = std::max(slowest, cpuMsOf([&] {
                                   Director::current().tick(static_cast<float>(kFrameInterval));
                                   Director::current().draw(list);
                               }));
        }
    }
    state.counters["slowestMs"] = slowest;
    state.counters["fillSeconds"] = frames * kFrameInterval;
    state.counters["listed"] = static_cast<double>(findScreen<UIBag>()->typeData().size());
}

/// A frame of the full bag while it scrolls from one end to the other and back.
void scrolledFrame(benchmark::State& state) {
    const auto driver = bagOpen(state.range(0));
    auto& items = findScreen(route::UIBag)->widget<ListView>("ListView_items");
    driver->waitFor(
        "the bag's cells", [&] { return cellsOf(items) && cellsOf(items)->unbuilt() == 0; }, 600);
    state.counters["slowestMs"] = slowestScrolledFrame(state, items, kScrollFrames);
}

BENCHMARK(fill)->Name("Bag/Fill")->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(scrolledFrame)
    ->Name("Bag/ScrolledFrame")
    ->Arg(2000)
    ->Arg(20000)
    ->Iterations(kScrollFrames)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
