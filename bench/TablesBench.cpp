/*
 * Times the loading of a large generated item table and the reading of single rows from it. Both
 * benchmarks build the table's text in memory and serve it through a source that touches no disk,
 * so file access stays out of the figures. The text is made before the timed loop and stays alive
 * as long as the tables that read it.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/Log.h"
#include "base/Random.h"
#include "data/Tables.h"
#include "data/loader/LoadedTable.h"
#include "data/tables/ItemTables.h"

namespace tarn {
namespace {

constexpr int kItems = 60000;
constexpr int kIdStep = 7919;  // has no factor in common with kItems, so the ids come shuffled

/// An item table with texts, integers and nested lists in the proportions of the shipped one.
std::string generatedItems() {
    RandomGenerator random;
    std::string text =
        "TAB_Item = TAB_Item or {}\n"
        "TAB_Item[-1] = {'s_Name', 's_Describe', 'Quality', 'Star', 'HeroRace', 'Twinkle', 'ItemType', 'ButtonType', "
        "'Sequence', 'Icon', 'u_SourceID', 'SellPrice', 'Stack', 'DropID', 'u_GiftItem', 'u_ComposeID', "
        "'u_AttributeID', 'u_Decompose', 'HeroID', 'UseID', 's_TypeDesc', 's_UseDesc', 'ItemEffect'}\n";
    for (int i = 0; i < kItems; ++i) {
        // Gives each id from 1000 to 60999 once: i = 0 makes 1000, i = 1 makes 8919, and i = 8
        // wraps round to 4352. The largest product is about 475 million, which fits an int; larger
        // constants must keep it so.
        const int id = 1000 + i * kIdStep % kItems;
        text += fmt::format(
            "TAB_Item[{0}] = {{'星辉长剑{0}', '湖畔工匠打造的装备\\n穿戴后提升属性', {1}, {2}, 0, 0, 4001, 1, {0}, "
            "{0}, "
            "{{2,21,15,1}}, {3}, 99999, 0, {{{{}}}}, {{{0},50}}, {{{{2,{3}}},{{3,{4}}}}}, {{{{8001,{4}}},{{1001,5}}}}, "
            "0, 54, '武器', '', 0}}\n",
            id, random.between(1, 6), random.between(0, 5), random.between(1, 99999), random.between(1, 9999));
    }
    return text;
}

// The source keeps a reference, so the text must outlive it and the tables built on it. A path
// with another ending yields nullopt.
TableSource sourceOf(const std::string& text) {
    return {.read = [&text](const std::string& path) {
        return path.ends_with("_1.tab") ? std::optional(text) : std::nullopt;
    }};
}

void loadTable(benchmark::State& state) {
    setInfoLogEnabled(false);
    const std::string text = generatedItems();
    size_t held = 0;
    for (auto _ : state) {
        // Made anew in each iteration, so that the table is parsed again rather than found already
        // loaded.
        Tables tables(sourceOf(text));
        const LoadedTable& table = tables.table(schemaOf<TAB_Item>());
        if (table.size() != kItems) return state.SkipWithError("rows were skipped");
        held = table.bytesHeld();
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["held_per_text_byte"] = static_cast<double>(held) / static_cast<double>(text.size());
}
BENCHMARK(loadTable)->Name("Tables/Load")->Unit(benchmark::kMillisecond);

void readRow(benchmark::State& state) {
    setInfoLogEnabled(false);
    const std::string text = generatedItems();
    const Tables tables(sourceOf(text));
    int index = g_tab<TAB_Item>().count();  // loads the table
    for (auto _ : state) {
        // Steps through the rows in shuffled order, starting with id 8919, and comes back to a row
        // only after 60,000 reads.
        index = (index + kIdStep) % kItems;
        benchmark::DoNotOptimize(g_tab<TAB_Item>(1000 + index)->Quality);
    }
}
BENCHMARK(readRow)->Name("Tables/Row");

}  // namespace
}  // namespace tarn
