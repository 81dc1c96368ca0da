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
    EXPECT_EQ(report.frames(), 3u);
    EXPECT_EQ(report.overBudget(), 1u);
    EXPECT_EQ(report.slowest().front().cpuMs, 25);
    const std::string text = report.describe();
    EXPECT_THAT(text, HasSubstr("3 frames, 1 over 18.2 ms of CPU"));
    EXPECT_THAT(text, HasSubstr("the game does on its workers, 34 ms in all, 30.0 ms in the frame that decoded most"));
    EXPECT_THAT(text, HasSubstr("UIHook                         25.0 ms   then 12.0"));
}

}  // namespace
}  // namespace tarn::test
