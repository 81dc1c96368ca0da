/*
 * Opens sample layouts from the checkout in a real engine, checks how they behave there and leaves
 * pictures of them beside the test program. `open` copies a sample into the in-memory assets,
 * where the loader finds it like any other file. `wait` then lets its animations run before a test
 * measures or shoots it.
 */
#include <fstream>

#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/render/Textures.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/Checkout.h"

namespace tarn {
namespace {

class CommonLookTest : public test::EngineFixture {
protected:
    // Every sample takes the same asset name, and Layouts keeps a parsed file by name, so a test
    // opens only one.
    Layout& open(const std::string& sample) {
        std::ifstream file(test::checkout() / "art/samples" / (sample + ".xml"));
        std::getline(file, assets.files["Sample.xml"], '\0');
        Layout& layout = Layouts::current().load("Sample.xml");
        scene().addChild(layout);
        return layout;
    }

    /// Leaves the picture beside the test program, for people to look at.
    void shoot(const std::string& name) {
        render().savePng(std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
    }
};

TEST_F(CommonLookTest, TheDialogOpensAndSaysSoOnce) {
    Layout& layout = open("Dialog");
    std::vector<std::string> events;
    layout.setFrameEventHandler([&](std::string_view name) { events.emplace_back(name); });
    ASSERT_TRUE(layout.play("windows_action"));
    wait(1);
    EXPECT_THAT(events, testing::ElementsAre("action_over"));
    shoot("sample-dialog.png");
}

TEST_F(CommonLookTest, ThePageFindsItsStylesAndPicturesAndLeavesRoomForTheHomeFrame) {
    Layout& page = open("Page");
    wait(0.3f);
    shoot("sample-page.png");

    // The frame's bars lie over every full page; what a player touches must stand between them.
    Textures::current().loadSheet("res/plist/UIMainHome.sheet");
    const Rect title = Layouts::current().load("res/ccs/UIMainHomeTitle.xml").get<Node>("Panel_title").worldBounds();
    const Rect bar = Layouts::current().load("res/ccs/UIMainHome.xml").get<Node>("Panel_bar").worldBounds();
    int controls = 0;
    // The lambda is handed itself because it has no name of its own to recurse by.
    const auto check = [&](const auto& self, const Node& node) -> void {
        const Rect box = node.worldBounds();
        // Nodes as tall as the scene are left out: they are meant to lie under the bars.
        if (node.isTouchEnabled() && box.height < scene().size().height) {
            ++controls;
            EXPECT_LE(box.top(), title.y) << node.path() << " reaches under the title bar";
            EXPECT_GE(box.y, bar.top()) << node.path() << " reaches under the home bar";
        }
        for (const Node* child : node.children()) self(self, *child);
    };
    check(check, page);
    // Without this, a page where no control was found would pass.
    EXPECT_GT(controls, 5);
}

}  // namespace
}  // namespace tarn
