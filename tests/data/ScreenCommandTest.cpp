/*
 * Checks how the text of a screen command becomes an action, a screen, a layer, arguments and an
 * optional operation called on the opened dialog. parseScreenCommand reads a complete command,
 * while parseGuideStatement takes a pattern with %s in the screen's place and the argument that
 * fills it. A text outside this small grammar gives no value and is named in the log, which
 * CapturedLog collects for the checks.
 */
#include <gmock/gmock.h>

#include "data/rules/ScreenCommand.h"
#include "tests/support/Errors.h"

namespace tarn {
namespace {

TEST(ScreenCommand, OpensWithOrWithoutArguments) {
    const ScreenCommand plain = parseScreenCommand(R"(g_openDlgWithName("UIHook",DlgManager._view))").value();
    EXPECT_EQ(plain.action, ScreenCommand::Action::Open);
    EXPECT_EQ(plain.screen, "UIHook");
    EXPECT_EQ(plain.layer, Layer::_view);
    EXPECT_FALSE(plain.operation || plain.arguments.positional(1));

    const ScreenCommand spaced =
        parseScreenCommand(R"( g_openDlgWithName ( "UIBag" , DlgManager._tips , {selectPage = 5, 7, -2} ) )").value();
    EXPECT_EQ(spaced.layer, Layer::_tips);
    EXPECT_EQ(spaced.arguments.named("selectPage"), 5);
    // Positions start at 1 and skip named values: in {selectPage = 5, 7, -2} the 7 is first and -2
    // second.
    EXPECT_EQ(spaced.arguments.positional(2), -2);
    EXPECT_FALSE(spaced.arguments.named("page"));
}

TEST(ScreenCommand, TutorialCellsCallOperationsAndClose) {
    const ScreenCommand call =
        parseGuideStatement("g_openDlgWithName(%s,DlgManager._ui):changeCall({index = 1})", "UICall").value();
    EXPECT_EQ(call.screen, "UICall");
    EXPECT_EQ(call.operation->name, "changeCall");
    EXPECT_EQ(call.operation->arguments.named("index"), 1);

    const ScreenCommand close = parseGuideStatement("g_closeDlgWithName(%s)", "UIGuide").value();
    EXPECT_EQ(close.action, ScreenCommand::Action::Close);
    EXPECT_EQ(close.screen, "UIGuide");
}

TEST(ScreenCommand, AnythingElseIsLoggedAndSkipped) {
    for (const std::string_view text : {
             R"(os.exit())",
             R"(g_openDlgWithName("UIHook"))",
             R"(g_openDlgWithName("UIHook",DlgManager._nowhere))",
             R"(g_openDlgWithName("../UIHook",DlgManager._view))",
             R"(g_openDlgWithName("UIHook",DlgManager._view,{run()}))",
             R"(g_openDlgWithName("UIHook",DlgManager._view,{1 2}))",
             R"(g_openDlgWithName("UIHook",DlgManager._view,{99999999999}))",
             R"(g_openDlgWithName("UIHook",DlgManager._view,{1)",
             R"(g_closeDlgWithName("UIHook") os.exit())",
             R"(g_closeDlgWithName("UIHook"):show({}))",
         }) {
        // A fresh log per text, so that an earlier text's message cannot satisfy the check.
        test::CapturedLog log;
        EXPECT_FALSE(parseScreenCommand(text)) << text;
        EXPECT_THAT(log.text, testing::HasSubstr(std::string(text)));
    }
}

TEST(ScreenCommand, ATutorialArgumentCannotAddToItsPattern) {
    test::CapturedLog log;
    // Pasted in as it stands, the argument would close the quote, add a buy call and comment out
    // the rest of the pattern. It has to be judged as a screen's name, and no screen has that
    // name.
    EXPECT_FALSE(parseGuideStatement("g_openDlgWithName(%s,DlgManager._ui)", R"(UIA",DlgManager._ui):buy({1})--)"));
    EXPECT_THAT(log.text, testing::HasSubstr("no screen class"));
}

}  // namespace
}  // namespace tarn
