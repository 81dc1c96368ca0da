/*
 * Opens the two confirm dialogs by their routes on a client without a server, and checks what they
 * show and which of their callbacks run. Callbacks made by `note` append a word to `choices`, so
 * the list tells which choice was taken and in what order. The driver taps by widget name or by
 * position, and moves time on for the countdown.
 */
#include <gmock/gmock.h>

#include "engine/widgets/RichLabel.h"
#include "screens/Navigation.h"
#include "screens/routes/widgets.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

struct ConfirmDialogs : testing::Test {
    std::function<void()> note(std::string choice) {
        return [this, choice] { choices.push_back(choice); };
    }

    Driver driver{{.withServer = false}};
    std::vector<std::string> choices;
};

TEST_F(ConfirmDialogs, ASecondQuestionReplacesTheFirstAndItsActionMayAskAgain) {
    // Nothing of this question may survive the second: not its rich text, its callback, nor its
    // `needExit`, which would show as an exit request at the end.
    g_openDlgWithName(route::UISureAgain, {.text = "first", .rich = true, .onOk = note("first"), .needExit = true});
    const auto askAgain = [&] { g_openDlgWithName(route::UISureAgain, {.text = "third", .onCancel = note("third")}); };
    g_openDlgWithName(route::UISureAgain, {.text = "second", .onOk = askAgain});
    EXPECT_EQ(driver.text("Text_tips"), "second");
    EXPECT_FALSE(driver.isShown("Text_tips_rich"));

    // The action opens the same dialog from within its own tap, and the third question must still
    // stand once that tap is over.
    driver.tap("Button_Sure");
    EXPECT_EQ(driver.text("Text_tips"), "third");
    driver.tap("Button_Close");
    EXPECT_THAT(choices, ElementsAre("third"));
    EXPECT_FALSE(NativeShell::current().exitRequested());
}

TEST_F(ConfirmDialogs, ACountdownLocksTheConfirmButtonEvenAcrossASecondQuestion) {
    g_openDlgWithName(route::UISureAgain, {.countdown = 3});
    // This question gives no countdown, so the 3 on its button can only come from the one before.
    g_openDlgWithName(route::UISureAgain, {.onOk = note("ok")});
    EXPECT_EQ(driver.text("Text_sure"), "确定(3)");
    driver.wait(1.1);
    // Some 1.9 of the 3 seconds are left, so a tap inside the button must do nothing. The next
    // wait makes 3.1 seconds in all, just past the end.
    driver.tapAt(driver.find("Button_Sure")->toWorld({50, 30}));
    EXPECT_THAT(choices, IsEmpty());

    driver.wait(2);
    EXPECT_EQ(driver.text("Text_sure"), "确定");
    driver.tap("Button_Sure");
    EXPECT_THAT(choices, ElementsAre("ok"));
}

TEST_F(ConfirmDialogs, OnlyALongRichMessageWraps) {
    // Ten digits fit on one line and fifty take two, though the text has no space to break at.
    for (const auto& [length, lines] : {std::pair{10, 1}, {50, 2}}) {
        g_openDlgWithName(route::UISureAgain, {.text = std::string(length, '0'), .rich = true});
        EXPECT_EQ(driver.find("Text_tips_rich").as<RichLabel>()->lineCount(), lines);
    }
}

TEST_F(ConfirmDialogs, ATapBesideTheDialogCancels) {
    g_openDlgWithName(route::UISureAgainCommon, {.onOk = note("ok"), .onCancel = note("plain")});
    driver.tapAt({20, 20});
    // With `needExit`, cancelling runs `onCancel` and requests the exit as well.
    g_openDlgWithName(route::UISureAgain, {.onOk = note("ok"), .onCancel = note("general"), .needExit = true});
    driver.tapAt({20, 20});
    EXPECT_THAT(choices, ElementsAre("plain", "general"));
    EXPECT_THAT(driver.screens(), IsEmpty());
    EXPECT_TRUE(NativeShell::current().exitRequested());
}

}  // namespace
}  // namespace tarn
