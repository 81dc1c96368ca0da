// Where the fields' slots put their figures, on the screens that players have.
#include <numeric>

#include <gmock/gmock.h>

#include "battle/stage/Camera.h"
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

/// A battle's formations, and whether a tall frame's height lets their figures grow: it does where the lanes' room held
/// them on the usual frame, and not where the zoomed field's width did.
struct Sizing {
    const char* name;
    std::vector<int> occupied;
    bool largerWhenTall;
};

std::vector<int> sides(std::vector<int> own, const std::vector<int>& enemies) {
    for (const int position : enemies) own.push_back(position + kLastAttackerPosition);
    return own;
}

const Sizing kSizings[] = {
    {"FiveAgainstFive", sides({2, 4, 6, 7, 9}, {1, 3, 5, 7, 9}), true},
    {"AgainstAWall", sides({2, 4, 6, 7, 9}, {1, 2, 3, 5, 8}), false},
    {"LoneEnemy", sides({1, 3, 4, 6, 8}, {2}), true},
    {"FullField", everyPosition(), false},
};

/// What the figures are drawn at; on the way, that they stand 40 points inside the frame at rest, and that zoomed, the
/// outer columns with their plates are no wider than the frame.
float composeAt(Size frame, const std::vector<int>& occupied) {
    Driver driver{{.withServer = false, .frame = frame}};
    Node& layout = loadLayout("ccs/UIFight.xml");
    Director::current().scene().add<Node>().addChild(layout);
    Field field(layout);
    field.compose(occupied, Camera::kZoom);
    const Size visible = Director::current().visibleSize();
    float left = visible.width;
    float right = 0;
    for (const int position : occupied) {
        Node& slot = field.slot(position);
        Figure& figure = slot.add<Figure>(kShape, facingAt(position));
        figure.setPosition({slot.width() / 2, 0});
        figure.setScale(field.figureScale());
        Skeleton& skeleton = figure.skeleton();
        const Rect box = skeleton.worldTransform().bounds(skeleton.poseBounds());
        EXPECT_GE(box.x, kEdgeRoom) << position;
        EXPECT_LE(box.right(), visible.width - kEdgeRoom) << position;
        // A plate grows with the field.
        const float plate = field.plateWidth() / 2;
        left = std::min({left, box.x - Field::kIdlingRoom, box.center().x - plate});
        right = std::max({right, box.right() + Field::kIdlingRoom, box.center().x + plate});
    }
    EXPECT_LE((right - left) * Camera::kZoom, visible.width + 0.5f) << "zoomed";
    return field.figureScale();
}

/// The same field on the three frames: a tall one's height makes the figures larger where the lanes held them, the
/// larger frame of the usual shape draws them as the usual one does, and on each the zoomed field fits in the frame.
TEST(ComposedField, TakesATallFramesHeightWhileTheZoomedFieldStaysInTheFrame) {
    for (const Sizing& sizing : kSizings) {
        SCOPED_TRACE(sizing.name);
        std::vector<float> scales;
        for (const Size frame : kFrames) {
            SCOPED_TRACE(fmt::format("{}x{}", frame.width, frame.height));
            scales.push_back(composeAt(frame, sizing.occupied));
        }
        const float usual = scales[0];
        const float tall = scales[1];
        EXPECT_FLOAT_EQ(scales[2], usual);
        if (sizing.largerWhenTall) {
            EXPECT_GE(tall, usual * 1.1f);
        } else {
            EXPECT_FLOAT_EQ(tall, usual);
        }
    }
}

}  // namespace
}  // namespace tarn
