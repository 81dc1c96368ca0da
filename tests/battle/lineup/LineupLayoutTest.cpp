// How the lineup stands on the screens that players have: the editor's grid on the lifted field, between the bench and
// the versus bar, clear of the chat button, and each plate on its figure's head.
#include <gmock/gmock.h>

#include "battle/BattleMode.h"
#include "battle/Battles.h"
#include "battle/lineup/LineupEditor.h"
#include "battle/lineup/LineupRules.h"
#include "battle/stage/Figure.h"
#include "data/tables/BattleTables.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "tests/battle/line/FrameCases.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr int kSnowApe = 1101;  // a boss that stands half as tall again as the rest
constexpr int kBoar = 10011;

/// The player's saved lineup against a full side of monsters, the boss in the lane under the versus bar.
struct AgainstTheApe : BattleMode {
    FightType type() const override { return FightType::Chapter; }
    std::optional<EnemyPreview> enemyPreview() const override {
        EnemyPreview enemy{.name = "雪原巨猿", .points = {1, 2, 3, 4, 5, 6, 7, 8, 9}};
        for (int slot = 1; slot <= kGridPositions; ++slot)
            enemy.units.push_back({.configid = slot % 3 == 1 ? kSnowApe : kBoar, .slot = slot, .level = 26});
        return enemy;
    }
};

class LineupLayout : public testing::TestWithParam<Size> {
protected:
    LineupLayout() {
        g_closeDlgWithName(route::UICity);
        openBattle({.mode = std::make_shared<AgainstTheApe>()});
        driver.wait(1, 0.1);  // the lift has ended
    }

    Rect bounds(std::string_view path) const {
        const auto node = driver.find(path);
        EXPECT_TRUE(node) << path;
        return node ? node->worldBounds() : Rect{};
    }

    test::StartedClient client = test::veteranLoggedInOn(GetParam()).begin();
    Driver& driver = *client;
};

TEST_P(LineupLayout, TheGridStandsOnTheFieldBetweenTheBenchAndTheBarClearOfTheChatButton) {
    const Rect chat = bounds("UIMainHomeChat/Button_chat");
    const Rect bench = bounds("LineupEditor/Panel_bench");
    const Rect bar = bounds("UILine/Image_foeline");
    int units = 0;
    for (int position = 1; position <= kFieldPositions; ++position) {
        SCOPED_TRACE(position);
        const std::string slot = fmt::format("LineupEditor/Panel_hero_{}", position);
        const Rect ground = bounds(fmt::format("Panel_field/Panel_hero_{}", position));
        EXPECT_NEAR(bounds(slot).x, ground.x, 0.5) << "the editor's grid and the field part";
        EXPECT_NEAR(bounds(slot).y, ground.y, 0.5) << "the editor's grid and the field part";
        EXPECT_GE(bounds(fmt::format("LineupEditor/Image_hero_line_{}", position)).y, bench.top())
            << "the marker lies under the bench";

        const auto unit = driver.find(slot + "/Unit");
        if (!unit) continue;
        ++units;
        const auto& figure = dynamic_cast<const Figure&>(*unit->get("Panel_hero").children().front());
        Skeleton& body = figure.skeleton();
        const Rect plate = unit->get("Panel_title").worldBounds();
        const Rect well = unit->get("Image_hp_well").worldBounds();
        // Its face shows under its plate, however tall it stands.
        EXPECT_GE(plate.y, body.toWorld(figure.localPoint(BodyPoint::Head)).y - 1) << "the plate covers the face";
        EXPECT_LE(well.top(), bar.y) << "the plate runs under the versus bar";
        if (isDefenderPosition(position)) continue;
        EXPECT_FALSE(body.worldTransform().bounds(body.poseBounds()).intersects(chat)) << "under the chat button";
        EXPECT_FALSE(plate.intersects(chat)) << "the plate is under the chat button";
    }
    EXPECT_EQ(units, kGridPositions + 5) << "the saved lineup of five and nine monsters";
}

const auto frameName = [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); };
INSTANTIATE_TEST_SUITE_P(Screens, LineupLayout, testing::ValuesIn(test::kPlayersFrames), frameName);

}  // namespace
}  // namespace tarn
