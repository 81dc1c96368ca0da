#include <fstream>

#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/Checkout.h"

namespace tarn {
namespace {

class CommonLookTest : public test::EngineFixture {
protected:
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

TEST_F(CommonLookTest, ThePageFindsItsStylesAndPictures) {
    EXPECT_NO_THROW(open("Page"));
    wait(0.3f);
    shoot("sample-page.png");
}

}  // namespace
}  // namespace tarn
