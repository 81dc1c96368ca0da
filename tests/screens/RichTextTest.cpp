/*
 * Checks markup from parsing to pixels: how text splits into coloured runs and pictures, that text
 * passed through literalText stays text, and that changing a RichText in place gives the same
 * elements, sizes, lines and pixels as building it anew. runsOf flattens the parsed runs into one
 * string to compare, and drawn renders one text by itself on the shared scene.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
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
    // An unknown mark takes the words after it along, up to the next mark ("kept#x dropped" leaves
    // "kept"), but with no mark after it, it stays as text, as in "(of #4)". A short colour fills
    // only the last digits: 12 gives ffff12. A mark that is never closed is kept as written, and a
    // colour with no text after it still makes a run.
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
    // The literal part ends in "#" and the markup after it begins with "C(#FF0000)": the two must
    // not join into a colour mark.
    EXPECT_EQ(create<RichText>(colorMarker(kBlack) + literalText(words + "#") + "C(#FF0000)").elements().size(), 1);

    EXPECT_EQ(create<RichText>("#I(T0 U1)res/icon/UIMain/loading.png").elements().size(), 1);
    // A path outside res, one that climbs with "..", a file that is no picture and a file that is
    // absent each yield no element.
    for (const char* path :
         {"/etc/logo.png", "res/../res/icon/UIMain/loading.png", "res/font/kuhei.ttf", "res/absent.png"}) {
        EXPECT_THAT(create<RichText>(std::string("#I(T0 U1)") + path).elements(), testing::IsEmpty()) << path;
    }
}

/// The pixels of a rich text alone on the scene; it stays there, hidden.
Bitmap drawn(Driver& driver, RichText& text) {
    text.setPosition({360, 640});
    text.setVisible(true);
    driver.step();
    Bitmap picture = driver.renderFrame();
    // Hidden again so that the next text is drawn alone at the same spot, which is what lets whole
    // frames be compared.
    text.setVisible(false);
    return picture;
}

// A text changed in place must draw as one made afresh with its new markup, whatever it changed to.
TEST(RichText, ChangedTextDrawsAsAFreshOne) {
    Driver driver({.withServer = false});
    const TextStyle style{.size = 28, .outline = {kBlack, 1}};
    const std::string_view start =
        "Reset in #C(#FFCC00)01:00:00#C(#FF0000) #I(T0)res/icon/UIMain/loading.png#C(#FFFFFF) left";
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"new digits", "Reset in #C(#FFCC00)00:59:59#C(#FF0000) #I(T0)res/icon/UIMain/loading.png#C(#FFFFFF) left"},
        {"grows",
         "Reset in #C(#FFCC00)123:59:59 and a good while#C(#FF0000) #I(T0)res/icon/UIMain/loading.png#C(#FFFFFF) left"},
        {"shrinks", "#C(#FFFFFF)#C(#FFCC00)1#C(#FF0000)#I(T0)res/icon/UIMain/loading.png#C(#FFFFFF)"},
        {"new shape", "#C(#FFCC00)1#C(#FF0000)#I(T0)res/icon/UIMain/loading.png"},
        {"new colour", "Reset in #C(#00FF00)00:59:59#C(#FF0000) #I(T0)res/icon/UIMain/loading.png#C(#FFFFFF) left"},
        {"fewer runs", "Reset in #C(#FFCC00)00:59:59"},
        {"new picture", "Reset in #C(#FFCC00)01:00:00#C(#FF0000) #I(T0)res/icon/UIBulletin/bell.png#C(#FFFFFF) left"},
        {"plain", "Reset in 00:59:59"},
    };
    for (const auto& [change, markup] : changes) {
        auto& changed = Director::current().scene().add<RichText>(start, style);
        changed.setTextArea({200, 0});
        // Drawn once with the old markup, so that the change meets a text that has already been
        // rendered.
        drawn(driver, changed);
        changed.setString(markup);
        auto& fresh = Director::current().scene().add<RichText>(markup, style);
        fresh.setTextArea({200, 0});
        fresh.setVisible(false);
        EXPECT_EQ(changed.plainText(), fresh.plainText()) << change;
        // The loop below indexes both lists, so a difference in their lengths has to end the test
        // here.
        ASSERT_EQ(changed.elements().size(), fresh.elements().size()) << change;
        for (size_t i = 0; i < fresh.elements().size(); ++i) {
            EXPECT_EQ(changed.styleOf(i), fresh.styleOf(i)) << change << " " << i;
            EXPECT_EQ(changed.elements()[i].size, fresh.elements()[i].size) << change << " " << i;
        }
        EXPECT_EQ(changed.size(), fresh.size()) << change;
        EXPECT_EQ(changed.lineCount(), fresh.lineCount()) << change;
        EXPECT_EQ(drawn(driver, changed).pixels, drawn(driver, fresh).pixels) << change;
    }
}

}  // namespace
}  // namespace tarn
