// A bag of 2,000 records: each frame of its staged fill, and a frame of scrolling it once it is full.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/ScrolledList.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "items/bag/UIBag.h"
#include "net/FanOut.h"
#include "proto/item.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/items.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
constexpr int kRecords = 2000;
constexpr int kItemTab = 2;
constexpr int kScrollFrames = 600;

/// Items of the item tab, of as many kinds as the table has, each record of its own.
item::MSG_ITEM_BAG_RESP largeBag() {
    constexpr int kKinds[] = {1001, 1002, 1003, 1005, 1006, 1007, 1008, 1009, 1010, 3001, 3002, 3003};
    item::MSG_ITEM_BAG_RESP bag;
    for (int i = 0; i < kRecords; ++i) {
        item::Item& record = *bag.add_item();
        record.set_id(static_cast<uint64_t>(100000 + i));
        record.set_configid(static_cast<uint32_t>(kKinds[i % std::size(kKinds)]));
        record.set_count(static_cast<uint32_t>(1 + i % 97));
    }
    return bag;
}

std::unique_ptr<Driver> bagOpen() {
    auto driver = std::make_unique<Driver>(Driver::Options{});
    driver->login();
    g_openDlgWithName(route::UIBag, {.selectPage = kItemTab}, Layer::_view);
    driver->step();
    // After the bag's own request has been answered, so that nothing replaces the large bag.
    g_sendOnMessage(Inbound::of(largeBag()));
    return driver;
}

/// One frame of the fill; the counter is the slowest of them, which must stay within a frame.
void fillStep(benchmark::State& state) {
    const auto driver = bagOpen();
    DrawList list;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Director::current().tick(static_cast<float>(kFrameInterval));
        Director::current().draw(list);
        slowest = std::max(slowest, millisecondsOf(std::chrono::steady_clock::now() - start));
    }
    state.counters["slowestMs"] = slowest;
    state.counters["listed"] = static_cast<double>(findScreen<UIBag>()->typeData().size());
}

/// A frame of the full bag while it scrolls from one end to the other and back.
void scrolledFrame(benchmark::State& state) {
    const auto driver = bagOpen();
    driver->wait(static_cast<double>(kRecords) * 0.02);
    auto& items = findScreen(route::UIBag)->widget<ListView>("ListView_items");
    state.counters["slowestMs"] = slowestScrolledFrame(state, items, kScrollFrames);
    const auto* cells = items.itemCount() == 1 ? dynamic_cast<const StagedCells*>(&items.item(0)) : nullptr;
    // Whether the last of the 2,000 cells had been built before the scrolling began.
    state.counters["lastBuilt"] = cells && cells->cell(kRecords - 1) ? 1 : 0;
}

BENCHMARK(fillStep)->Name("Bag/FillStep")->Iterations(kRecords / 2)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(scrolledFrame)
    ->Name("Bag/ScrolledFrame")
    ->Iterations(kScrollFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
