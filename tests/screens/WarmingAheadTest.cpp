/*
 * Drives small registered screens without a server and checks which pictures are decoded ahead of
 * an opening. The hall and the mask both lead to the garden, whose three pictures are the ones
 * watched. The fixture writes the layouts first; a test then turns warming on or leaves it, opens
 * a screen and steps frames until the pictures are ahead or the frames run out.
 */
#include <gmock/gmock.h>

#include "engine/render/Textures.h"
#include "engine/widgets/Image.h"
#include "platform/FileSystem.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/WarmingAhead.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
const Route<> kHall{"UIWarmingHall"};
const Route<> kGarden{"UIWarmingGarden"};
const Route<> kYard{"UIWarmingYard"};
const Route<> kMask{"UIWarmingMask"};

// The garden's layout below repeats the first two paths as literals, so a change here must be made
// there too.
constexpr std::string_view kSky = "res/images/city/sky.jpg";
constexpr std::string_view kTown = "res/images/city/town.png";
constexpr std::string_view kLake = "res/images/city/lake.png";

class UIWarmingHall final : public Screen<kHall> {
    void onInit() override { createNode(); }
};
const RegisterScreen<UIWarmingHall> hall;
const LeadsTo hallLeads{kHall, {&kGarden}};

/// Leads nowhere.
class UIWarmingYard final : public Screen<kYard> {
    void onInit() override { createNode(); }
};
const RegisterScreen<UIWarmingYard> yard;

/// Lies over every screen, as the tutorial's mask does, and points the way to the garden.
class UIWarmingMask final : public Screen<kMask> {
    void onInit() override { createNode(); }
};
const RegisterScreen<UIWarmingMask> mask;
const LeadsTo maskLeads{kMask, {&kGarden}};

/// Shows one picture that its layout does not name.
class UIWarmingGarden final : public Screen<kGarden> {
    void onInit() override {
        createNode();
        widget<Image>("Image_given").setPicture(kLake);
    }
};
const RegisterScreen<UIWarmingGarden> garden;
// Names the picture that `onInit` sets from code, since `Image_given` carries no path in the
// layout.
const ShowsPictures gardenPictures{kGarden, [] { return std::vector<std::string>{std::string(kLake)}; }};

/// Pictures are decoded where they are waited for, after each frame, so that nothing here races.
struct Warming : testing::Test {
    Warming() {
        for (const std::string_view name : {"UIWarmingHall", "UIWarmingYard", "UIWarmingMask"})
            FileSystem::current().write(fmt::format("res/ccs/{}.xml", name),
                                        R"(<Layout><Panel size="720 1280"/></Layout>)");
        // The pictures come by different ways: the sky through the component's `{picture}`
        // parameter, the town directly on an image, the lake only from code.
        FileSystem::current().write("res/ccs/UIWarmingGarden.xml", R"(<Layout>
            <Component name="Backdrop" picture=""><Image image="{picture}" size="fill"/></Component>
            <Panel size="720 1280">
                <Backdrop picture="res/images/city/sky.jpg"/>
                <Image image="res/images/city/town.png"/>
                <Image name="Image_given"/>
            </Panel></Layout>)");
        Textures::current().decodeInBackground(0);
    }

    /// Until the garden's pictures are warmed, or a good while has gone.
    bool standUntilWarmed() {
        Textures& textures = Textures::current();
        // The check comes before the step, so pictures finished in the 300th frame are not seen
        // and the result is false.
        for (int frame = 0; frame < 300; ++frame) {
            if (textures.isAhead(kSky) && textures.isAhead(kTown) && textures.isAhead(kLake)) return true;
            driver.step();
            textures.finishDecoding();
        }
        return false;
    }

    // Members are built before the constructor's body runs, so the driver already exists when the
    // layouts are written.
    Driver driver{{.withServer = false}};
};

TEST_F(Warming, TheScreenThatAStandingScreenLeadsToFindsItsPicturesDecodedAndDecodesNone) {
    WarmingAhead::current().setOn(true);
    Textures& textures = Textures::current();
    g_openDlgWithName(kHall);
    ASSERT_TRUE(standUntilWarmed());
    EXPECT_THAT(WarmingAhead::picturesOf("UIWarmingGarden"), testing::ElementsAre(kSky, kTown, kLake));

    // Taken after warming, so an equal count later shows that opening the garden started no decode
    // of its own.
    const size_t decoded = textures.decodesStarted();
    g_openDlgWithName(kGarden);
    driver.step();
    EXPECT_TRUE(driver.isShown("UIWarmingGarden"));  // held back by no picture
    EXPECT_EQ(textures.decodesStarted(), decoded);
    EXPECT_FALSE(textures.isAhead(kSky));  // the garden's own now, to go with it
}

// The yard leads nowhere, so of the two open screens only the mask can bring the garden's
// pictures.
TEST_F(Warming, WhatLiesOverEveryScreenAndLeadsOnIsWarmedForToo) {
    WarmingAhead::current().setOn(true);
    g_openDlgWithName(kYard, {}, Layer::_view);
    g_openDlgWithName(kMask, {}, Layer::_touchLayer);
    EXPECT_TRUE(standUntilWarmed());
}

TEST_F(Warming, TestsAndToolsWarmNothingUnlessTheyTurnItOn) {
    EXPECT_FALSE(WarmingAhead::current().isOn());
    g_openDlgWithName(kHall);
    // Uses up all 300 frames, which gives any warming the time to show itself before the cache is
    // checked.
    EXPECT_FALSE(standUntilWarmed());
    EXPECT_FALSE(Textures::current().isCached(kSky));
    EXPECT_EQ(Textures::current().aheadBytes(), 0u);
}

}  // namespace
}  // namespace tarn
