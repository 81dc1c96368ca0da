#include <fstream>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/Checkout.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

/// The effects that play on their targets: an element bursting on a unit, or raining on a team round its middle.
std::vector<std::string> effectsOnTargets() {
    std::vector<std::string> found;
    for (const auto& file : std::filesystem::directory_iterator(test::checkout() / "bundle/res/seffect")) {
        std::ifstream in(file.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        if (text.find("rigs/burst.skel") != std::string::npos || text.find("rigs/storm.skel") != std::string::npos)
            found.push_back("res/seffect/" + file.path().filename().string());
    }
    std::ranges::sort(found);
    return found;
}

/// Whether a quad that hides what lies under it (drawn over, not added as light, and mostly opaque) covers the point.
bool hides(const DrawList::Quad& quad, Vec2 point) {
    if (quad[0].shading.color.a < 160) return false;
    float left = quad[0].position.x, right = left, bottom = quad[0].position.y, top = bottom;
    for (const DrawList::Vertex& vertex : quad) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }
    return point.x > left && point.x < right && point.y > bottom && point.y < top;
}

// At no moment of its animations does an effect that plays on a unit hide the middle of it: what it draws there is
// light added to the figure, or a tint, and the element's pieces fly beside the figure.
TEST(TargetEffects, LeaveTheMiddleOfTheirTargetInSight) {
    Driver driver{{.withServer = false}};
    const std::vector<std::string> effects = effectsOnTargets();
    ASSERT_GE(effects.size(), 10u);
    const Vec2 middle{360, 640};
    for (const std::string& path : effects) {
        for (const char* animation : {"animation_0", "animation_1", "animation_11", "animation_21"}) {
            Skeleton& effect = Director::current().scene().add<Skeleton>(path);
            if (!effect.hasAnimation(animation)) {
                effect.removeFromParent();
                continue;
            }
            effect.setPosition(middle);
            effect.play(animation, Loop::Once);
            for (int frame = 0; frame < 60 && effect.isPlaying(); ++frame) {
                const DrawList& list = driver.traceFrame();
                for (const DrawList::Origin& origin : list.origins()) {
                    if (origin.node != &effect) continue;
                    for (size_t quad = origin.first; quad < origin.end; ++quad) {
                        EXPECT_FALSE(hides(list.quads()[quad], middle))
                            << path << " " << animation << " hides its target at frame " << frame;
                    }
                }
                driver.step();
            }
            effect.removeFromParent();
        }
    }
}

}  // namespace
}  // namespace tarn
