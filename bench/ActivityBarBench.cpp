// A calendar of 60 activities reaching the activity bar: the list, the 60 details one after the other, and the bar's
// drawing at the end of the chain, frame by frame. The slowest frame is the one that counts.
#include <chrono>

#include <benchmark/benchmark.h>

#include "activities/model/ActivityCache.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "net/FanOut.h"
#include "proto/activity.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/home.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
constexpr uint32_t kActivities = 60;
constexpr uint32_t kFirstGmid = 1000;

using Clock = std::chrono::steady_clock;

/// Every slot of the top grid and the right column, some with entry screens, each activity with eight rules.
activity::ActivityData detailOf(uint32_t number) {
    activity::ActivityData data;
    data.set_gmid(kFirstGmid + number);
    data.set_activityid(1004);
    data.set_picture(1);
    data.set_activityname(fmt::format("活动{}", number));
    data.set_outside(number % 3 == 0 ? 2 : number % 5 == 0 ? 600 + number : 10 + number);
    data.set_inside(number);
    data.set_endtime(2'000'000'000);
    for (uint32_t index = 1; index <= 8; ++index) {
        activity::ActivityRule& rule = *data.add_rule();
        rule.set_index(index);
        rule.set_ruletype(1006);
        rule.add_condition(index * 10);
        rule.set_progress(40);
    }
    return data;
}

double playFrame(DrawList& list) {
    const auto start = Clock::now();
    Director::current().tick(static_cast<float>(kFrameInterval));
    Director::current().draw(list);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The activities' buttons that the bar shows, in its grid (scrolling or not) and its right column.
size_t shownButtons(const Node& node) {
    size_t shown = node.name().starts_with("Panel_activity_") && node.isShown() ? 1 : 0;
    for (const Node* child : node.children()) shown += shownButtons(*child);
    return shown;
}

void activityBarOf60(benchmark::State& state) {
    Driver driver({.withServer = false});
    player::MSG_PLAYER_UPDATE_RESP update;
    update.mutable_player()->set_id(1);
    update.mutable_player()->set_lv(100);
    g_sendOnMessage(Inbound::of(update));
    g_openDlgWithName(route::UICity, {}, Layer::_view);
    g_openDlgWithName(route::UICityActivity, {}, {Layer::_view, 999});
    driver.step();
    DrawList list;
    double slowest = 0;
    double drawing = 0;
    for (auto _ : state) {
        activity::MSG_ACTIVITY_LIST_RESP published;
        for (uint32_t number = 0; number < kActivities; ++number) {
            const activity::ActivityData detail = detailOf(number);
            activity::ActivityBaseInfo& entry = *published.add_list();
            entry.set_gmid(detail.gmid());
            entry.set_activityid(detail.activityid());
            entry.set_outside(detail.outside());
            entry.set_inside(detail.inside());
        }
        g_sendOnMessage(Inbound::of(published));
        for (uint32_t number = 0; number < kActivities; ++number) {
            activity::MSG_ACTIVITY_GETDATA_RESP reply;
            *reply.add_list() = detailOf(number);
            const auto start = Clock::now();
            g_sendOnMessage(Inbound::of(reply));
            const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (number + 1 == kActivities) drawing = std::max(drawing, took);  // the last reply draws the bar
            slowest = std::max(slowest, playFrame(list));
            slowest = std::max(slowest, playFrame(list));
        }
        slowest = std::max(slowest, playFrame(list));
    }
    state.counters["slowestFrameMs"] = slowest;
    state.counters["lastDetailAndBarMs"] = drawing;
    state.counters["buttons"] = static_cast<double>(shownButtons(*findScreen(route::UICityActivity)));
}

BENCHMARK(activityBarOf60)->Name("Activities/BarOf60")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn
