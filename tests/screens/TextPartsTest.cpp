/*
 * Runs the check twice: on the checkout's real tables and sources, where no text may be misplaced,
 * and on small made-up ones that pin the exact messages.
 */
#include <gmock/gmock.h>

#include "tests/screens/TextParts.h"
#include "tests/support/Checkout.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TextParts, EveryTextThatAFeatureNamesIsInItsOwnPartOrTheSharedOne) {
    const std::vector<TextPart> parts = readTextParts(checkout() / "bundle/src/data");
    // Stops the test on a short list: `front()` needs an element, and with no parts the last check
    // would pass whatever the sources name.
    ASSERT_GT(parts.size(), 2u) << "no parts of ours";
    EXPECT_THAT(parts.front().folders, IsEmpty()) << "the shared part names no folder";
    EXPECT_THAT(misplacedTexts(readSources(checkout() / "src"), parts), IsEmpty());
}

TEST(TextParts, ATextKeptInAnotherFeaturesPartFailsWithItsFileAndLine) {
    const std::vector<TextPart> parts{{.file = "TAB_Describe_1.tab", .ids = {1}},
                                      {.file = "TAB_Describe_2.tab", .folders = {"home/"}, .ids = {20}},
                                      {.file = "TAB_Describe_3.tab", .folders = {"home/chat/"}, .ids = {30}},
                                      {.file = "TAB_Describe_4.tab", .folders = {"idle/"}, .ids = {40}}};
    const SourceTree sources{
        {"home/chat/UIChat.cpp",
         "constexpr TextId kShared{1};\nconstexpr TextId kHome{20};\nconstexpr TextId kOwn{30};\n"
         "// TextId{40} in a comment\nconstexpr TextId kIdle{ 40 };\nTextId{99};"},
        {"home/city/UICity.cpp", "constexpr TextId kHome{20};\n\nconstexpr TextId kChat{30};"},
        {"idle/UIHook.cpp", "setText(g_getStrById(TextId{40}));"},
    };
    EXPECT_THAT(misplacedTexts(sources, parts),
                ElementsAre("home/chat/UIChat.cpp:5: text 40 is in TAB_Describe_4.tab (idle/), which is not the "
                            "shared part or one of home/chat/",
                            "home/city/UICity.cpp:3: text 30 is in TAB_Describe_3.tab (home/chat/), which is not the "
                            "shared part or one of home/city/"));
}

}  // namespace
}  // namespace tarn::test
