// Numbers that find no clean place wait for room at their own unit, and those that wait too long join its total;
// a status word floats low on its figure and off the faces, so that a whole lineup that gains a buff at once stays
// known.
#include <gmock/gmock.h>

#include "battle/stage/Floats.h"
#include "engine/scene/Director.h"
#include "engine/widgets/DigitLabel.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr Vec2 kFeet{360, 500};
constexpr Size kUnit{100, 120};
constexpr float kPlateHeight = 30;
constexpr float kStep = 1.f / 60;

struct Seen {
    Rect first;
    float hiddenFor = 0;
    int64_t largest = 0;
};

TEST(WaitingFloats, ShowAtTheirUnitWithinTheBoundOrJoinItsTotal) {
    Driver driver{{.withServer = false}};
    Node& layer = Director::current().scene().add<Node>();
    const Rect plate{kFeet.x - 50, kFeet.y + kUnit.height, 100, kPlateHeight};
    const Floats floats(layer, layer, kFeet, kUnit, {plate}, kPlateHeight, 1);
    // One blow on a crowd of targets lands on this one unit many times in the same frame.
    constexpr int kBlows = 40;
    constexpr int64_t kAmount = 100;
    for (int blow = 0; blow < kBlows; ++blow) floats.damage(kAmount);

    std::map<const Node*, Seen> seen;
    size_t mostWaiting = 0;
    for (float time = 0; time < 3; time += kStep) {
        std::vector<Rect> shown;
        size_t waiting = 0;
        for (const Node* node : layer.children()) {
            Seen& each = seen[node];
            const auto& digits = dynamic_cast<const DigitLabel&>(*node->children().front());
            if (!node->isVisible()) {
                ++waiting;
                each.hiddenFor += kStep;
                EXPECT_LE(each.hiddenFor, Floats::kLongestWait + 2 * kStep) << "waits past its bound";
                continue;
            }
            const Rect box = digits.worldBounds();
            if (each.first.empty()) each.first = box;
            each.largest = std::max<int64_t>(each.largest, std::stoll(digits.text()));
            for (const Rect& other : shown) EXPECT_FALSE(box.intersects(other)) << "two meet at " << time;
            EXPECT_FALSE(box.intersects(plate)) << "on the plate at " << time;
            shown.push_back(box);
        }
        mostWaiting = std::max(mostWaiting, waiting);
        driver.step(kStep);
    }
    EXPECT_TRUE(layer.children().empty());
    EXPECT_GT(mostWaiting, 0u) << "nothing had to wait";

    int64_t shownInAll = 0;
    size_t afterAWait = 0;
    bool joined = false;
    for (const auto& [node, each] : seen) {
        if (each.first.empty()) continue;
        shownInAll += each.largest;
        joined = joined || each.largest > kAmount;
        if (each.hiddenFor > 0) ++afterAWait;
        // At its unit: over its plate, and no further aside than a place may stand.
        EXPECT_NEAR(each.first.center().x, kFeet.x, 72 + 1) << "a waiting number shows away from its unit";
        EXPECT_GE(each.first.y, plate.top()) << "a number starts under its plate";
    }
    EXPECT_GT(afterAWait, 0u) << "no waiting number came to show";
    EXPECT_TRUE(joined) << "no number joined a running total";
    EXPECT_EQ(shownInAll, kBlows * kAmount) << "every blow shows, on its own or in a total";
}

struct WordGround {
    const char* name;
    std::vector<Rect> plates;  ///< besides its own, over its head
    std::vector<Rect> faces;   ///< besides its own, the upper half of its figure
    bool fullSize;             ///< or smaller, but no smaller than half
};

// A word keeps its middle over the feet and off the faces and plates, its own and those of the lane below and of
// neighbours close beside: at its full size on open ground, smaller where the field is tight.
TEST(StatusWords, KeepOffTheFacesAndThePlatesForTheirWholeLife) {
    const Rect ownPlate{kFeet.x - 50, kFeet.y + kUnit.height, 100, kPlateHeight};
    const Rect ownFace{kFeet.x - 50, kFeet.y + 50, 100, 50};
    const Rect plateBelow{kFeet.x - 50, kFeet.y - 4 - kPlateHeight, 100, kPlateHeight};
    const Rect leftFace{ownFace.x - 100, ownFace.y, ownFace.width, ownFace.height};
    const Rect rightFace{ownFace.x + 100, ownFace.y, ownFace.width, ownFace.height};
    const WordGround grounds[] = {
        {"open ground", {}, {}, true},
        {"the lane below's plate at its feet", {plateBelow}, {}, false},
        {"neighbours close on either side too", {plateBelow}, {leftFace, rightFace}, false},
    };
    for (const WordGround& ground : grounds) {
        Driver driver{{.withServer = false}};
        Node& layer = Director::current().scene().add<Node>();
        std::vector<Rect> plates{ownPlate};
        plates.insert(plates.end(), ground.plates.begin(), ground.plates.end());
        std::vector<Rect> faces{ownFace};
        faces.insert(faces.end(), ground.faces.begin(), ground.faces.end());
        Floats floats(layer, layer, kFeet, kUnit, plates, kPlateHeight, 1);
        floats.setFaces(faces);
        floats.buffText("强攻", BuffTone::Gain);

        int seen = 0;
        float settled = 0;
        for (float time = 0; time < 2; time += kStep) {
            for (const Node* node : layer.children()) {
                if (!node->isVisible()) continue;
                const Rect box = node->children().front()->worldBounds();
                if (seen++ == 20) settled = node->scale().x;
                EXPECT_GE(box.center().y, kFeet.y - 1) << ground.name << ": under the feet at " << time;
                for (const Rect& face : faces) EXPECT_FALSE(box.intersects(face)) << ground.name << ": on a face";
                for (const Rect& plate : plates) EXPECT_FALSE(box.intersects(plate)) << ground.name << ": on a plate";
            }
            driver.step(kStep);
        }
        EXPECT_GT(seen, 20) << ground.name << ": no word showed";
        if (ground.fullSize)
            EXPECT_FLOAT_EQ(settled, 1) << ground.name;
        else
            EXPECT_THAT(settled, testing::AllOf(testing::Lt(1), testing::Ge(0.5f))) << ground.name;
        layer.removeFromParent();
    }
}

}  // namespace
}  // namespace tarn
