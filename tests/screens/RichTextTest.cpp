#include <gmock/gmock.h>

#include "screens/text/RichText.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

/// "rrggbb:content" a run; "image:path" for a picture.
std::string runsOf(std::string_view markup) {
    std::vector<std::string> runs;
    for (const MarkupRun& run : parseMarkup(markup)) {
        runs.push_back(run.isImage
                           ? "image:" + run.content
                           : fmt::format("{:02x}{:02x}{:02x}:{}", run.color.r, run.color.g, run.color.b, run.content));
    }
    return fmt::format("{}", fmt::join(runs, "|"));
}

TEST(Markup, ReadsRunsAndSurvivesWhatIsMalformed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "ffffff:"},
        {"have #C(#FF0000)3 (of #4)", "ffffff:have |ff0000:3 (of #4)"},
        {"#C(L  #12)a#c(#FF0000)b", "ffff12:a|ffffff:b"},
        {"#I(T0 U1)res/a.png#C(#335778)", "image:res/a.png|335778:"},
        {"#C(#000000)kept#x dropped#C(#0000FF)on", "000000:kept|0000ff:on"},
        {"#1 lost#C(#000000)a", "000000:a"},
        {"#C(#FF0000 never closed", "ffffff:#C(#FF0000 never closed"},
    };
    for (const auto& [markup, runs] : cases) EXPECT_EQ(runsOf(markup), runs) << markup;
}

TEST(RichText, AnotherPlayersWordsShowAsWrittenAndLoadNoFile) {
    Driver driver({.withServer = false});
    const std::string words = "#I(T0)res/ui/star.png #C(#FF0000)#x";
    EXPECT_EQ(create<RichText>(literalText(words)).plainText(), words);
    EXPECT_EQ(create<RichText>(colorMarker(kBlack) + literalText(words + "#") + "C(#FF0000)").elements().size(), 1);

    EXPECT_EQ(create<RichText>("#I(T0 U1)res/icon/UIMain/loading.png").elements().size(), 1);
    for (const char* path :
         {"/etc/logo.png", "res/../res/icon/UIMain/loading.png", "res/font/kuhei.ttf", "res/absent.png"}) {
        EXPECT_THAT(create<RichText>(std::string("#I(T0 U1)") + path).elements(), testing::IsEmpty()) << path;
    }
}

}  // namespace
}  // namespace tarn
