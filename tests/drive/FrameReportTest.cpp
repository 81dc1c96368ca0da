/*
 * Checks the figures a FrameReport keeps and parts of the text that describe() builds from them.
 * The tests feed a report by hand: add() opens a frame with its CPU time, addWait() then charges a
 * wait to the frame added last, and addStart() counts decoding outside the frames. The order of
 * calls therefore decides which frame a wait belongs to.
 */
#include <gmock/gmock.h>

#include "tools/drive/FrameReport.h"

namespace tarn::test {
namespace {

using testing::HasSubstr;

TEST(FrameReport, DecodingIsLeftOutOfAFramesTimeAndToldApart) {
    FrameReport report;
    report.add("UIHook", 12, 30);
    report.add("UIHook", 25);
    report.add("UIMap", 1, 4);
    // Only the 25 ms frame passes 16.7; were the 30 ms of decoding added to the first frame's 12,
    // two would be over.
    EXPECT_EQ(report.frames(), 3u);
    EXPECT_EQ(report.overBudget(), 1u);
    EXPECT_EQ(report.slowest().front().cpuMs, 25);
    const std::string text = report.describe();
    EXPECT_THAT(text, HasSubstr("3 frames, 1 over 16.7 ms of CPU"));
    EXPECT_THAT(text, HasSubstr("the game does on its workers, 34 ms in all, 30.0 ms in the frame that decoded most"));
    EXPECT_THAT(text, HasSubstr("UIHook                         25.0 ms   then 12.0"));
}

TEST(FrameReport, FramesThatWaitForLatePicturesAreListedLongestFirst) {
    FrameReport report;
    report.add("UIHook", 2);
    EXPECT_THAT(report.describe(), testing::Not(HasSubstr("wait by the wall clock")));
    report.addWait(3, 1, {"res/fx/a.png"});
    report.add("UIBag", 10);
    // The count is 5 though four names are given: three are printed, so 5 - 3 = 2 more. With its
    // frame's 10 ms of CPU this wait makes 22 ms, over 16.7, while 3 + 2 stays under.
    report.addWait(12, 5, {"res/icon/1.png", "res/icon/2.png", "res/icon/3.png", "res/icon/4.png"});
    report.add("UIBag", 1);
    EXPECT_EQ(report.waits(), 2u);
    ASSERT_EQ(report.longestWaits().size(), 2u);
    EXPECT_EQ(report.longestWaits()[0].number, 2u);
    const std::string text = report.describe();
    EXPECT_THAT(text, HasSubstr("2 frames wait by the wall clock for pictures asked for after their screen opened, "
                                "15 ms in all, 1 of them over 16.7 ms with their CPU time"));
    EXPECT_THAT(text, HasSubstr("UIBag                          12.0 ms   frame 2 (10.0 ms of CPU): res/icon/1.png "
                                "res/icon/2.png res/icon/3.png and 2 more"));
    EXPECT_THAT(text, HasSubstr("UIHook                          3.0 ms   frame 1 (2.0 ms of CPU): res/fx/a.png\n"));

    // What a client decodes as it is made holds up no frame.
    report.addStart(40, 3);
    report.addStart(30, 3);
    EXPECT_EQ(report.waits(), 2u);
    EXPECT_THAT(report.describe(),
                HasSubstr("(before any frame: 6 pictures decoded as the client was made, 70 ms by the wall clock over "
                          "2 starts)"));
}

}  // namespace
}  // namespace tarn::test
