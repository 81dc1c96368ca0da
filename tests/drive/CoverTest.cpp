/*
 * Checks that findCoveredControls names a control lying under another screen's part and that a tap
 * on it fails for the same reason, until a dialog takes the touches.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "screens/Navigation.h"
#include "screens/routes/widgets.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Inspection.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Cover, AControlUnderAnotherScreensPartIsFoundUntilADialogTakesEveryTouch) {
    Driver driver({.profile = "veteran"});
    driver.login();
    driver.wait(1, 0.1);
    EXPECT_THAT(findCoveredControls(), IsEmpty());

    // The city's toggle, moved down to where the home bar lies.
    const Handle<Node> toggle = driver.find("UICity/Button_action");
    // setPosition works in the parent's space, so the point on the screen is converted first.
    toggle->setPosition(toggle->parent()->toLocal({360, 60}));
    driver.step();
    EXPECT_THAT(findCoveredControls(), ElementsAre(HasSubstr("UICity/Button_action: covered by UIMainHome/")));
    EXPECT_THAT(test::failureOf([&] { driver.tap("UICity/Button_action"); }), HasSubstr("covered by UIMainHome/"));

    g_openDlgWithName(route::UIRule, {.rule = RuleId{11}});
    driver.wait(1, 0.1);
    // The toggle still lies under the home bar, but the dialog now takes its touches, so it is no
    // longer reported.
    EXPECT_THAT(findCoveredControls(), IsEmpty());
}

}  // namespace
}  // namespace tarn
