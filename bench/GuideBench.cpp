// The tutorial's mask while its target moves: the same city frame with the mask following the building it points at,
// with the mask over a building at rest, and with the building moving and no mask.
#include <benchmark/benchmark.h>

#include "bench/FrameMeter.h"
#include "engine/widgets/Widget.h"
#include "guide/UIGuildTask.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/routes/guide.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {
constexpr int kCallStep = 1002;
constexpr int kFinished = 9999;
/// The building glides this far to and fro, a pixel a frame, as a pan's glide moves it.
constexpr int kSwing = 40;

enum class Mask { Following, Resting, None };

void maskFrame(benchmark::State& state, Mask mask) {
    Driver driver({});
    driver.login();
    Tutorial::current().g_learn_id = kCallStep;
    Tutorial::current().g_checkNeedGuildTask();
    driver.waitFor(
        "the mask's target", [] { return static_cast<bool>(guideOverlayTarget()); }, 5);
    Handle<Widget> building = guideOverlayTarget();
    driver.tapAt({40, 640});  // swallowed beside the target, it dims the rest
    driver.wait(1);
    if (mask == Mask::None) {
        Tutorial::current().g_learn_id = kFinished;
        g_closeDlgWithName(route::UIGuildTask);
        driver.step();
    }
    const Vec2 home = building->position();
    int frame = 0;
    FrameMeter meter;
    for (auto _ : state) {
        if (mask != Mask::Resting) {
            const int along = frame++ % (2 * kSwing);
            building->setPosition(home + Vec2{static_cast<float>(along < kSwing ? along : 2 * kSwing - along), 0});
        }
        meter.frame();
    }
    meter.report(state);
    if (mask != Mask::None && (!guideOverlayTarget() || &*guideOverlayTarget() != &*building))
        state.SkipWithError("the mask lost its target");
}

BENCHMARK_CAPTURE(maskFrame, following, Mask::Following)
    ->Name("Guide/MaskFollowing")
    ->Iterations(1100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(maskFrame, resting, Mask::Resting)
    ->Name("Guide/MaskResting")
    ->Iterations(1100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(maskFrame, none, Mask::None)
    ->Name("Guide/NoMaskMoving")
    ->Iterations(1100)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
