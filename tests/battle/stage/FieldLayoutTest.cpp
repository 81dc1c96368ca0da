// Where the fields' slots put their figures, on the screens that players have.
#include <numeric>

#include <gmock/gmock.h>

#include "battle/stage/Field.h"
#include "battle/stage/Figure.h"
#include "engine/scene/Director.h"
#include "screens/LayoutLoading.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr float kEdgeRoom = 40;
constexpr int kShape = 235091;  // all figures share one rig and one picture size

struct FieldLayout {
    const char* file;
    std::vector<int> positions;  ///< those that its host fills
};

struct Case {
    FieldLayout layout;
    Size frame;
};

std::vector<int> everyPosition() {
    std::vector<int> positions(kFieldPositions);
    std::iota(positions.begin(), positions.end(), 1);
    return positions;
}

class FiguresOnAField : public testing::TestWithParam<Case> {
protected:
    Driver driver{{.withServer = false, .frame = GetParam().frame}};
};

/// Each host stands a figure at the middle of its slot's bottom edge, facing as its side does.
TEST_P(FiguresOnAField, NeitherOverlapNorComeNearTheEdgesAndFaceEachOther) {
    Node& screen = Director::current().scene().add<Node>();
    Node& layout = loadLayout(GetParam().layout.file);
    screen.addChild(layout);
    const Field field(layout);
    const Size visible = Director::current().visibleSize();

    std::map<int, Rect> bounds;
    for (const int position : GetParam().layout.positions) {
        Node& slot = field.slot(position);
        Figure& figure = slot.add<Figure>(kShape, facingAt(position));
        figure.setPosition({slot.width() / 2, 0});
        Skeleton& skeleton = figure.skeleton();
        bounds[position] = skeleton.worldTransform().bounds(skeleton.poseBounds());
        EXPECT_EQ(skeleton.worldTransform().apply({1, 0}).x > skeleton.worldTransform().apply({0, 0}).x,
                  !isDefenderPosition(position))
            << position << " faces away from the other side";
    }
    for (const auto& [position, box] : bounds) {
        EXPECT_GE(box.x, kEdgeRoom) << position;
        EXPECT_LE(box.right(), visible.width - kEdgeRoom) << position;
        EXPECT_GE(box.y, kEdgeRoom) << position;
        EXPECT_LE(box.top(), visible.height - kEdgeRoom) << position;
        for (const auto& [other, otherBox] : bounds) {
            if (other <= position) continue;
            EXPECT_FALSE(box.intersects(otherBox)) << position << " and " << other << " overlap";
            if (isDefenderPosition(other) && !isDefenderPosition(position)) EXPECT_LT(box.right(), otherBox.x);
        }
    }
}

const FieldLayout kBattle{"ccs/UIFight.xml", everyPosition()};
const FieldLayout kLineup{"ccs/UILine.xml", everyPosition()};
const FieldLayout kIdle{"ccs/UIHook.xml", {2, 4, 6, 11, 13, 15}};
constexpr Size kFrames[] = {{720, 1280}, {720, 1560}, {1080, 1920}};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const FieldLayout& layout : {kBattle, kLineup, kIdle}) {
        for (const Size frame : kFrames) all.push_back({layout, frame});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, FiguresOnAField, testing::ValuesIn(cases()), [](const auto& info) {
    const Case& param = info.param;
    const std::string_view file = param.layout.file;
    return fmt::format("{}_{}x{}", file.substr(4, file.size() - 8), param.frame.width, param.frame.height);
});

}  // namespace
}  // namespace tarn
