#include "engine/actions/Action.h"
#include "engine/scene/MaskNode.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kBlue = Color::rgb(0x0000ff);

MATCHER_P(Near, rgb, "") {
    const Color wanted = Color::rgb(rgb);
    *result_listener << fmt::format("is {:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 && std::abs(arg.b - wanted.b) <= 2;
}

struct Render : test::EngineFixture {
    Render() {
        addPicture("res/red.png", 100, 100, kRed);
        addPicture("res/blue.png", 100, 100, kBlue);
    }
    Sprite& put(Node& parent, std::string_view picture, Vec2 position) {
        auto& sprite = parent.add<Sprite>(picture);
        sprite.setPosition(position);
        return sprite;
    }
};

TEST_F(Render, BlendingGreyingAndOrderShareOneDrawCall) {
    put(scene(), "res/red.png", {100, 100});
    put(scene(), "res/blue.png", {100, 100}).setBlend(Blend::Additive);
    put(scene(), "res/red.png", {300, 100}).setGrey(true);
    Node& faded = scene().add<Node>();
    faded.setOpacity(128);
    put(faded, "res/red.png", {500, 100});
    put(scene(), "res/blue.png", {100, 300}).setGlobalZ(1);
    put(scene(), "res/red.png", {100, 300});
    put(put(scene(), "res/red.png", {300, 300}), "res/blue.png", {50, 50}).setLocalZ(-1);

    const Bitmap frame = render();
    EXPECT_THAT(colorAt(frame, {100, 100}), Near(0xff00ff));
    EXPECT_THAT(colorAt(frame, {300, 100}), Near(0x4c4c4c));
    EXPECT_THAT(colorAt(frame, {500, 100}), Near(0x800000));
    EXPECT_THAT(colorAt(frame, {100, 300}), Near(0x0000ff));
    EXPECT_THAT(colorAt(frame, {300, 300}), Near(0xff0000));
    EXPECT_EQ(drawList.drawCalls(), 1);
}

TEST_F(Render, AFlippedSpriteStaysFlippedWhenItsPictureChanges) {
    Sprite& sprite = put(scene(), "res/red.png", {100, 100});
    sprite.setFlipped(true, false);
    sprite.setPicture("res/blue.png");
    EXPECT_THAT(colorAt(render(), {100, 100}), Near(0x0000ff));
    const DrawList::Quad& quad = drawList.quads().back();
    EXPECT_GT(quad[0].uv.x, quad[1].uv.x);  // the left corners show the right edge
    EXPECT_GT(quad[0].uv.y, quad[3].uv.y);  // and the bottom ones still the bottom
}

TEST_F(Render, ReducedQualityCoarsensOnlyPicturesWithTransparency) {
    Textures::current().setFullQuality(false);
    for (const bool inBackground : {false, true}) {
        if (inBackground) Textures::current().decodeInBackground(1);
        const std::string opaque = fmt::format("res/opaque{}.png", inBackground);
        const std::string glass = fmt::format("res/glass{}.png", inBackground);
        addPicture(opaque, 33, 33, Color::rgb(0x1a6fc4));
        addPicture(glass, 33, 33, Color::rgb(0x1b70c5, 254));
        put(scene(), opaque, {100, 100});
        put(scene(), glass, {300, 100});
        const Bitmap frame = render();
        EXPECT_THAT(colorAt(frame, {100, 100}), Near(0x1a6fc4)) << inBackground;
        EXPECT_THAT(colorAt(frame, {300, 100}), Near(0x2277cc)) << inBackground;
    }
}

TEST_F(Render, PicturesDecodedInTheBackgroundHaveTheirSizeAtOnceAndArriveBeforeTheyAreDrawn) {
    Textures& textures = engine.textures;
    textures.decodeInBackground(0);  // nothing is decoded until it is waited for, so nothing here races
    assets.files["res/red.sheet"] = R"({"frames": {"dot.png": [0, 0, 50, 50]}})";
    int arrivals = 0;
    {
        const Textures::Watch watch;
        const Sprite& whole = put(scene(), "res/red.png", {100, 100});
        textures.loadSheet("res/red.sheet");
        put(scene(), "dot.png", {300, 100});
        EXPECT_EQ(whole.size(), (Size{100, 100}));
        ASSERT_EQ(watch.arriving().size(), 1);  // the file and its sheet share a texture
        EXPECT_TRUE(watch.arriving()[0]->isArriving());
        textures.whenArrived(watch.arriving(), [&] { ++arrivals; });
    }
    step();
    EXPECT_EQ(arrivals, 0);

    // The renderer waits for what it must draw, rather than draw it without its pixels.
    const Bitmap frame = render();
    EXPECT_THAT(colorAt(frame, {100, 100}), Near(0xff0000));
    EXPECT_THAT(colorAt(frame, {300, 100}), Near(0xff0000));
    step();
    EXPECT_EQ(arrivals, 1);

    test::ExpectedErrors errors;
    assets.files["res/cut.png"] = assets.files["res/blue.png"].substr(0, 60);  // a whole header, and no pixels
    const Picture cut = textures.picture("res/cut.png");
    EXPECT_EQ(cut.size, (Size{100, 100}));
    textures.finishDecoding();
    EXPECT_FALSE(cut.texture->isArriving());
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("res/cut.png")));
    EXPECT_FALSE(textures.isDecoding());
}

TEST_F(Render, OnlyPicturesAskedForOutsideAScreensOpeningAreLate) {
    Textures& textures = engine.textures;
    addPicture("res/green.png", 10, 10, Color::rgb(0x00ff00));
    addPicture("res/grey.png", 10, 10, Color::rgb(0x808080));
    {
        const Textures::Watch opening;
        textures.picture("res/red.png");
    }
    textures.warm("res/blue.png");
    textures.picture("res/green.png");
    textures.picture("res/green.png");  // in memory now
    textures.picture("res/grey.png");
    Textures::LateDecodes late = textures.takeLateDecodes();
    EXPECT_THAT(late.paths, ElementsAre("res/green.png", "res/grey.png"));
    EXPECT_EQ(late.count, 2u);
    EXPECT_GT(late.seconds, 0);
    EXPECT_EQ(textures.takeLateDecodes().count, 0u);

    // Where workers decode them, the frame that draws them tells.
    textures.decodeInBackground(0);
    addPicture("res/black.png", 10, 10, Color::rgb(0));
    textures.picture("res/black.png");
    EXPECT_EQ(textures.takeLateDecodes().count, 0u);
    textures.finishDecoding();
}

TEST_F(Render, TheSizeOfAPictureIsReadFromItsHeader) {
    const std::string png = assets.files["res/red.png"];
    const std::string jpeg = assets.read("res/images/city/sky.jpg").value();
    const Bitmap sky = Bitmap::decode(jpeg, "sky");
    const std::pair<std::string, std::optional<std::pair<int, int>>> cases[] = {
        {png, std::pair{100, 100}},
        {png.substr(0, 24), std::pair{100, 100}},
        {png.substr(0, 23), std::nullopt},
        {jpeg, std::pair{sky.width, sky.height}},
        {jpeg.substr(0, 20), std::nullopt},
        {"GIF89a\x01\0\x01\0", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [bytes, size] : cases) EXPECT_EQ(Bitmap::declaredSize(bytes), size) << bytes.size();
}

TEST_F(Render, ManyTexturesEachKeepTheirOwnPixels) {
    for (uint8_t i = 0; i < 10; ++i) {
        const std::string path = fmt::format("res/{}.png", i);
        addPicture(path, 20, 20, {0, static_cast<uint8_t>(20 * i), 0});
        put(scene(), path, {50.0f + 30 * i, 50});
    }
    const Bitmap frame = render();
    for (int i = 0; i < 10; ++i) EXPECT_THAT(colorAt(frame, {50.0f + 30 * i, 50}), Near(0x1400 * i));
    EXPECT_EQ(drawList.drawCalls(), 2);
}

TEST_F(Render, ClipsAndNestedMasks) {
    Node& clip = scene().add<Node>();
    clip.setSize({100, 100});
    clip.setClipsChildren(true);
    put(clip, "res/red.png", {100, 100});

    const auto addMask = [](Node& parent, float radius) -> MaskNode& {
        auto& circle = create<Shapes>();
        circle.addCircle({400, 400}, radius);
        auto& mask = parent.add<MaskNode>();
        mask.setStencil(circle);
        return mask;
    };
    MaskNode& ring = addMask(addMask(scene(), 45), 20);
    ring.setInverted(true);
    put(ring, "res/blue.png", {400, 400});
    put(scene(), "res/red.png", {600, 600});

    const Bitmap frame = render();
    EXPECT_THAT(colorAt(frame, {75, 75}), Near(0xff0000));
    EXPECT_THAT(colorAt(frame, {125, 75}), Near(0));
    EXPECT_THAT(colorAt(frame, {400, 400}), Near(0));
    EXPECT_THAT(colorAt(frame, {430, 400}), Near(0x0000ff));
    EXPECT_THAT(colorAt(frame, {445, 445}), Near(0));
    EXPECT_THAT(colorAt(frame, {600, 600}), Near(0xff0000));
}

TEST_F(Render, SheetsAreCountedAndTheSweepKeepsWhatIsInUse) {
    Textures& textures = engine.textures;
    assets.files["res/red.sheet"] = R"({"frames": {"dot (1).png": [10, 20, 30, 40]}})";
    textures.loadSheet("res/red.sheet");
    textures.loadSheet("res/red.sheet");
    textures.unloadSheet("res/red.sheet");
    EXPECT_EQ(put(scene(), "dot (1).png", {}).size(), (Size{30, 40}));
    textures.unloadSheet("res/red.sheet");
    EXPECT_FALSE(textures.hasPicture("dot (1).png"));

    put(scene(), "res/blue.png", {}).removeFromParent();
    textures.requestSweep();
    step();
    EXPECT_TRUE(textures.isCached("res/red.png"));
    EXPECT_FALSE(textures.isCached("res/blue.png"));
}

TEST_F(Render, DamagedFilesAreNamed) {
    test::ExpectedErrors errors;
    assets.files["res/cut.png"] = assets.files["res/red.png"].substr(0, 50);
    assets.files["res/empty.png"] = "";
    for (const char* name : {"res/cut.png", "res/empty.png", "res/absent.png", "frame.png"}) put(scene(), name, {});
    step();
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("res/cut.png"), HasSubstr("res/empty.png"),
                                             HasSubstr("res/absent.png"), HasSubstr("frame.png")));

    for (const char* text : {"{", "[]", R"({"frames": {"a": [1, 2]}})", R"({"frames": {"a": [90, 0, 20, 20]}})"}) {
        assets.files["res/red.sheet"] = text;
        EXPECT_THAT(test::failureOf([&] { engine.textures.loadSheet("res/red.sheet"); }), HasSubstr("res/red.sheet"))
            << text;
    }
}

TEST_F(Render, ASteadyFrameAllocatesNothing) {
    for (int i = 0; i < 50; ++i) put(scene(), "res/red.png", {300, 300}).runAction(act::rotateBy(0.1f, 90).forever());
    step();
    const test::AllocationCounter allocations;
    wait(0.5f);
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace tarn
