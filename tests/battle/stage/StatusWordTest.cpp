// A status word floats low on its figure, so that the face stays in view when a whole lineup gains a buff at once.
#include <gmock/gmock.h>

#include "battle/stage/Floats.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr Vec2 kFeet{360, 500};
constexpr Size kUnit{100, 120};
constexpr float kPlateHeight = 30;
constexpr float kStep = 1.f / 60;

TEST(StatusWords, StayUnderTheFaceAndOverTheFeetForTheirWholeLife) {
    Driver driver{{.withServer = false}};
    Node& layer = Director::current().scene().add<Node>();
    const Rect plate{kFeet.x - 50, kFeet.y + kUnit.height, 100, kPlateHeight};
    const Floats floats(layer, layer, kFeet, kUnit, {plate}, kPlateHeight, 1);
    floats.buffText("强攻", BuffTone::Gain);

    int seen = 0;
    for (float time = 0; time < 2; time += kStep) {
        for (const Node* node : layer.children()) {
            if (!node->isVisible()) continue;
            const Rect box = node->children().front()->worldBounds();
            ++seen;
            EXPECT_GE(box.y, kFeet.y - 1) << "under the feet at " << time;
            // The upper two fifths of the figure are its head.
            EXPECT_LE(box.top(), kFeet.y + kUnit.height * 0.6f) << "over the face at " << time;
        }
        driver.step(kStep);
    }
    EXPECT_GT(seen, 0) << "no word showed";
}

}  // namespace
}  // namespace tarn
