// Floating numbers and words: where each starts over its unit, how it moves, and that every one shows at once however
// many come together.
#include <gmock/gmock.h>

#include "battle/stage/Floats.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/Label.h"
#include "screens/text/FontFiles.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr Vec2 kFeet{360, 500};
constexpr Size kUnit{104, 130};
constexpr float kStep = 1.f / 100;

/// A layer of its own, on a client with no server.
struct Ground {
    Driver driver{{.withServer = false}};
    Node& layer = Director::current().scene().add<Node>();
    Floats floats{layer, kFeet, kUnit};

    Node& only() {
        EXPECT_EQ(layer.children().size(), 1u);
        return *layer.children().front();
    }
    /// Steps to `age` seconds after the float was made.
    void stepTo(float age) {
        while (stepped + kStep / 2 < age) driver.step(kStep), stepped += kStep;
    }

    float stepped = 0;
};

struct PathCase {
    const char* what;
    std::function<void(const Floats&)> make;
    float startScale;
    float peakAge;
    float peakScale;
    float restScale;
    float gone;
};

// The scales of a damage number (0.56 to 0.392), of a heal (0.48, 0.528, 0.48) and of a flag (0.6, 0.66, 0.6), and
// when each is gone.
TEST(Floats, EachPopsAndGoesOnItsOwnPath) {
    const PathCase cases[] = {
        {"damage", [](const Floats& f) { f.damage(-334); }, 0.56f, 0.1f, 0.392f, 0.392f, 0.6f},
        {"heal", [](const Floats& f) { f.heal(200); }, 0.48f, 0.2f, 0.528f, 0.48f, 0.7f},
        {"flag", [](const Floats& f) { f.flag({.number = 7}); }, 0.6f, 0.2f, 0.66f, 0.6f, 0.7f},
    };
    for (const PathCase& each : cases) {
        SCOPED_TRACE(each.what);
        Ground fresh;
        each.make(fresh.floats);
        Node& number = fresh.only();
        const float height = number.height();
        // Centred over the feet, half the unit and its own height up.
        EXPECT_EQ(number.position(), (kFeet + Vec2{0, kUnit.height / 2 + height}));
        EXPECT_NEAR(number.scale().x, each.startScale, 1e-4);
        fresh.stepTo(each.peakAge);
        EXPECT_NEAR(number.scale().x, each.peakScale, 1e-3);
        fresh.stepTo(0.45f);
        EXPECT_NEAR(number.scale().x, each.restScale, 1e-3);
        fresh.stepTo(each.gone - 0.02f);
        EXPECT_EQ(fresh.layer.children().size(), 1u) << "gone too soon";
        fresh.stepTo(each.gone + 0.02f);
        EXPECT_TRUE(fresh.layer.children().empty()) << "still there";
    }
}

TEST(Floats, DamageTumblesToASideAndAHealRisesStraightUp) {
    Ground ground;
    Node& layer = ground.layer;
    const Floats& floats = ground.floats;
    floats.damage(-10);
    floats.heal(10);
    Node& damage = *layer.children()[0];
    Node& heal = *layer.children()[1];
    const Vec2 damageFrom = damage.position();
    const Vec2 healFrom = heal.position();
    ground.stepTo(0.2f);
    EXPECT_EQ(damage.position(), damageFrom) << "it moves before 0.22 s";
    ground.stepTo(0.58f);
    EXPECT_GT(std::abs(damage.position().x - damageFrom.x), 50) << "to its side";
    EXPECT_EQ(heal.position().x, healFrom.x);
    EXPECT_NEAR(heal.position().y - healFrom.y, 150 * (0.58f - 0.22f) / 0.88f, 1);
}

// A blow on a crowd lands on one unit many times in one frame: each number shows at once, where the others do, with
// its own amount.
TEST(Floats, ManyAtOnceAllShowInFullAtTheirUnit) {
    Ground ground;
    Node& layer = ground.layer;
    const Floats& floats = ground.floats;
    constexpr int kBlows = 40;
    for (int blow = 0; blow < kBlows; ++blow) floats.damage(-100);
    ground.driver.step(kStep);
    ASSERT_EQ(layer.children().size(), static_cast<size_t>(kBlows));
    for (const Node* number : layer.children()) {
        EXPECT_TRUE(number->isVisible());
        EXPECT_EQ(number->position(), layer.children().front()->position());
        EXPECT_NEAR(number->scale().x, layer.children().front()->scale().x, 1e-5);
        EXPECT_EQ(dynamic_cast<const DigitLabel&>(*number->children().front()).text(), "-100");
    }
}

// A buff's word stands on its band at the feet, in the body font at 32 with a black outline of 1, coloured by its tone.
TEST(Floats, ABuffsWordStandsOnItsBandAtTheFeetInTheColourOfItsTone) {
    const std::pair<BuffTone, Color> tones[] = {{BuffTone::Neutral, {0xe0, 0xd8, 0x53}},
                                                {BuffTone::Gain, {0x55, 0xdd, 0x6f}},
                                                {BuffTone::Loss, {0xcf, 0xcf, 0xcf}}};
    for (const auto& [tone, colour] : tones) {
        Ground fresh;
        fresh.floats.buffText("强攻", tone);
        Node& word = fresh.only();
        const auto& band = dynamic_cast<const Sprite&>(*word.children().front());
        EXPECT_EQ(band.picture().texture, Textures::current().picture("res/icon/UIFight/atg_bg.png").texture);
        EXPECT_EQ(word.position(), (kFeet + Vec2{0, band.height() / 2})) << "low, at the feet";
        const auto& label = dynamic_cast<const Label&>(*band.children().front());
        EXPECT_EQ(label.text(), "强攻");
        EXPECT_EQ(label.style().font, kBodyFont);
        EXPECT_EQ(label.style().size, 32);
        EXPECT_EQ(label.style().outline.color, kBlack);
        EXPECT_EQ(label.style().outline.width, 1);
        EXPECT_EQ(label.style().color, colour) << static_cast<int>(tone);
        EXPECT_NEAR(word.scale().x, 0.6f, 1e-4) << "a rising float of base 1";
        EXPECT_EQ(label.position(), (Vec2{band.width() / 2, -4}));
    }
}

}  // namespace
}  // namespace tarn
