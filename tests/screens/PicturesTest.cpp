/*
 * Puts a small screen through the wait for its pictures: once opened it stays hidden until they
 * are decoded or it has waited long enough, then it shows itself and plays its opening timeline.
 * The fixture holds decoding back, so a test picks the moment with finishDecoding or lets the time
 * run out with driver.wait. isShown tells whether the screen is in sight, and opening whether its
 * timeline is running.
 */
#include <gmock/gmock.h>

#include "engine/layout/Layout.h"
#include "engine/render/Textures.h"
#include "engine/text/Fonts.h"
#include "platform/FileSystem.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
const Route<> kProbe{"UIPictureProbe"};

class UIPictureProbe final : public Screen<kProbe> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_go", [this] { ++taps; });
    }

public:
    int taps = 0;
};
const RegisterScreen<UIPictureProbe> registration;

/// Pictures are decoded in the background, but only when they are waited for, so that nothing here races.
struct Pictures : testing::Test {
    Pictures() {
        // Members are built before this body runs, so driver already exists when the layout is
        // written and decoding is held back.
        FileSystem::current().write("res/ccs/UIPictureProbe.xml", R"(<Layout><Panel name="Panel_root" size="720 1280">
            <Image image="res/images/reward_band.png" size="fill"/>
            <TextButton name="Button_go" text="go"/>
            <Label name="Text_wait" text="远山鹫影" fontSize="40" outline="#1c1018 3"/>
            <Timeline name="windows_action"><Track opacity="0: 0, 0.2: 255"/></Timeline>
        </Panel></Layout>)");
        Textures::current().decodeInBackground(0);
    }
    UIPictureProbe& open() { return static_cast<UIPictureProbe&>(*g_openDlgWithName(kProbe)); }
    static bool opening(UIBase& screen) { return static_cast<Layout&>(screen.root()).isPlaying("windows_action"); }

    Driver driver{{.withServer = false}};
};

TEST_F(Pictures, AScreenWaitsOutOfSightForItsPicturesAndThenOpens) {
    UIPictureProbe& screen = open();
    driver.step();
    EXPECT_FALSE(driver.isShown("UIPictureProbe"));
    EXPECT_FALSE(opening(screen));

    Textures::current().finishDecoding();
    driver.step();
    EXPECT_TRUE(driver.isShown("UIPictureProbe"));
    EXPECT_TRUE(opening(screen));
    // Outlasts the 0.2 s fade of windows_action before the tap.
    driver.wait(0.3);
    driver.tap("UIPictureProbe/Button_go");
    EXPECT_EQ(screen.taps, 1);
}

TEST_F(Pictures, AScreenDrawsTheGlyphsOfItsTextsWhileItWaitsSoThatShowingItDrawsNone) {
    open();
    const GlyphAtlas& atlas = Fonts::current().atlas();
    // Taken after open(), so the difference below covers only the glyphs drawn during the four
    // hidden frames.
    const size_t before = atlas.drawnCount();
    for (int frame = 0; frame < 4; ++frame) driver.step();
    EXPECT_FALSE(driver.isShown("UIPictureProbe"));
    const size_t warmed = atlas.drawnCount();
    EXPECT_GE(warmed - before, 8);  // four characters, each plain and outlined

    Textures::current().finishDecoding();
    driver.step();
    EXPECT_TRUE(driver.isShown("UIPictureProbe"));
    EXPECT_EQ(atlas.drawnCount(), warmed);
}

TEST_F(Pictures, AScreenWhosePicturesAreLateWaitsForThemOnTheSpot) {
    UIPictureProbe& screen = open();
    // Hidden after 0.2 s and shown by 0.3 s, though nothing called finishDecoding: the limit of
    // the wait lies between the two. isDecoding is false by then, so the screen did not open with
    // pictures still pending.
    driver.wait(0.2);
    EXPECT_FALSE(driver.isShown("UIPictureProbe"));
    driver.wait(0.1);
    EXPECT_TRUE(driver.isShown("UIPictureProbe"));
    EXPECT_TRUE(opening(screen));
    EXPECT_FALSE(Textures::current().isDecoding());
}

TEST_F(Pictures, AScreenWithItsPicturesInMemoryOpensAtOnce) {
    open();
    Textures::current().finishDecoding();
    driver.step();
    open().close();  // its pictures go only at the end of the frame
    UIPictureProbe& screen = open();
    EXPECT_TRUE(driver.isShown("UIPictureProbe"));
    EXPECT_TRUE(opening(screen));
}

}  // namespace
}  // namespace tarn
