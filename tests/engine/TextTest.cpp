#include "base/Utf8.h"
#include "engine/render/Textures.h"
#include "engine/text/LineBreaks.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichLabel.h"
#include "tests/engine/EngineFixture.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kBlue = Color::rgb(0x0000ff);

/// The lines of a text of size 20, joined by "|".
std::string linesOf(std::string_view text, float width) {
    // The text must not be empty, since the first item's baseline is read below. A width of 0
    // means no wrapping.
    TextLayout layout;
    layout.addText(text, {.size = 20});
    layout.arrange({.wrapWidth = width});
    std::string lines;
    float baseline = layout.items().front().baseline;
    for (const TextLayout::Item& item : layout.items()) {
        // The exchange stores this item's baseline and hands back the one before, so a bar is
        // added just where the baseline changes.
        if (std::exchange(baseline, item.baseline) != item.baseline) lines += '|';
        // A line end is an item without a font: it adds no character, but its baseline makes a
        // blank line count, as in "一||二".
        if (item.font) appendUtf8(lines, item.character);
    }
    return lines;
}

struct Text : test::EngineFixture {
    /// The box round all pixels of exactly that colour, in world space.
    Rect inkOf(Color color) {
        // Samples one point per unit in the lower left 400 by 300, so a test must place its text
        // there. Blended edge pixels differ from the colour and are left out. Without a match the
        // result is an empty Rect.
        const Bitmap frame = render();
        std::optional<Rect> ink;
        for (float y = 0; y < 300; ++y) {
            for (float x = 0; x < 400; ++x) {
                if (colorAt(frame, {x, y}) == color) ink = ink.value_or(Rect{x, y, 1, 1}).united({x, y, 1, 1});
            }
        }
        return ink.value_or(Rect());
    }
};

// Sixty units hold three characters. A comma may not begin a line, so "三" goes down with it; an
// opening bracket may not end one. A signed amount with its percent sign stays whole. The space at
// a break stays on the upper line, and a hyphen allows a break after it. A word wider than the
// line is split where it must be, and a line too narrow for one character still takes one.
TEST_F(Text, LinesBreakWhereAReaderExpects) {
    const struct {
        std::string_view text;
        float width;
        std::string_view lines;
    } cases[] = {
        {"一二三四五六七", 60, "一二三|四五六|七"},
        {"一二三，四五", 60, "一二|三，四|五"},
        {"一二（三）四", 60, "一二|（三）|四"},
        {"攻击+120%提升", 90, "攻击|+120%提|升"},
        {"one two three", 80, "one two |three"},
        {"well-known", 70, "well-|known"},
        {"0000000", 50, "0000|000"},
        {"一二", 5, "一|二"},
        {"一\r\n\n二", 0, "一||二"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(linesOf(text, width), lines) << text;
}

// The rule looks at what stands before the picture: a digit or a letter holds on to it, a Chinese
// character or a space does not. After a picture a break is allowed, even before a digit.
TEST_F(Text, APictureStaysWithTheAmountBeforeIt) {
    const struct {
        char32_t before, after;
        bool breaks;
    } cases[] = {
        {U'0', kInlineBox, false}, {U'x', kInlineBox, false}, {U'得', kInlineBox, true},
        {kInlineBox, U'0', true},  {kInlineBox, U'得', true}, {U' ', kInlineBox, true},
    };
    for (const auto& [before, after, breaks] : cases)
        EXPECT_EQ(canBreakBetween(before, after), breaks)
            << static_cast<uint32_t>(before) << " " << static_cast<uint32_t>(after);
}

TEST_F(Text, ALabelHasItsTextsSizeUntilItIsGivenAnArea) {
    auto& label = create<Label>("一二三四五", TextStyle{.size = 20});
    EXPECT_EQ(label.size(), (Size{100, 24}));
    // A height of 0 leaves the height to the text: three and two characters make two lines, 2 * 24
    // + 6 = 54.
    label.setTextArea({60, 0});
    label.setLineSpacing(6);
    EXPECT_EQ(label.size(), (Size{60, 54}));
    label.setSize({80, 30});
    // Once sized, the label keeps its size whatever the text. Six characters need two lines in a
    // width of 80, and those are higher than 30.
    label.setText("一二三四五六");
    EXPECT_EQ(label.size(), (Size{80, 30}));
    EXPECT_TRUE(label.overflows());

    label.setShrinkToFit(true);
    EXPECT_FALSE(label.overflows());
    // Shrinking must stop as soon as the text fits, so it still uses most of the 80.
    EXPECT_GT(label.textSize().width, 70);
    label.setTextArea({});
    // An empty area gives the size back to the text, at its full 20 for each of six characters.
    EXPECT_EQ(label.size(), (Size{120, 24}));
    label.setText("");
    // Without text the label keeps the height of one line, so a layout does not jump when the text
    // comes.
    EXPECT_EQ(label.size(), (Size{0, 24}));
}

TEST_F(Text, NumbersShowAsWritten) {
    auto& label = create<Label>();
    // The generic parameter lets each number reach setText with its own type, so integers, floats
    // and doubles each go through their own conversion.
    const auto shown = [&](auto number) { return label.setText(number), label.text(); };
    EXPECT_EQ(shown(INT64_MIN), "-9223372036854775808");
    // Large values show no exponent, rounding errors such as that of 0.1 + 0.2 stay hidden, and
    // zero loses its minus sign.
    EXPECT_EQ(shown(1e15), "1000000000000000");
    EXPECT_EQ(shown(0.1 + 0.2), "0.3");
    EXPECT_EQ(shown(2.7f), "2.7");
    EXPECT_EQ(shown(-0.0), "0");
}

TEST_F(Text, MissingGlyphsAndFontsFallBack) {
    const Font& display = engine.fonts.get(kDisplayFont);
    const Font& body = engine.fonts.get("");
    EXPECT_EQ(&engine.fonts.withGlyph(display, U'胜'), &display);
    // The display font lacks this character, so the body font, which the empty name yields, steps
    // in.
    EXPECT_EQ(&engine.fonts.withGlyph(display, U'龘'), &body);

    test::ExpectedErrors errors;
    assets.files["res/font/torn.ttf"] = "not a font";
    auto& label = scene().add<Label>("一", TextStyle{.font = "res/font/torn.ttf"});
    label.setPosition({100, 100});
    // The last byte is not valid UTF-8. It still takes one glyph, hence three quads.
    label.setText("一二\xff");
    step();
    EXPECT_EQ(drawList.quads().size(), 3);
    // The broken font is reported once, although the text was set twice, and the label is drawn
    // all the same.
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("res/font/torn.ttf")));
}

// Joiners, marks of direction, variation selectors and tags take no room and draw nothing, whatever the font has.
TEST_F(Text, CharactersOfNoWidthDrawNothing) {
    auto& label = scene().add<Label>("ab", TextStyle{});
    label.setPosition({100, 100});
    step();
    const size_t quads = drawList.quads().size();
    const Size plain = label.size();
    // An escape with a capital U takes eight digits, so the last b is a letter. It and the a are
    // all that may be seen.
    label.setText("a\u200d\u2060\u00ad\u202e\ufe0f\U000e0041\U000e0100b");
    step();
    EXPECT_EQ(drawList.quads().size(), quads);
    EXPECT_EQ(label.size(), plain);
}

// A character that no font has draws the picture that stands for it, where one does, sized and placed as a glyph,
// in its own colours whatever the text's colour and outline; one with neither keeps the font's box.
TEST_F(Text, ACharacterNoFontHasDrawsItsPictureOrElseItsBox) {
    addPicture("res/face.png", 96, 96, kBlue);
    engine.fonts.setPicture(U'\U0001F600', "res/face.png");
    auto& label = scene().add<Label>("国\U0001F47D国", TextStyle{.size = 40, .color = kRed, .outline = {kWhite, 2}});
    label.setAnchor({0, 0});
    label.setPosition({20, 20});
    step();
    // Each of the three characters has a quad for its outline and one for its fill, the box
    // included. The picture needs one quad instead of two, and the skin tone after it none.
    const size_t boxed = drawList.quads().size();
    EXPECT_EQ(inkOf(kBlue), Rect());
    const Rect glyphs = inkOf(kRed);

    label.setText("国\U0001F600\U0001F3FD国");
    step();
    EXPECT_EQ(drawList.quads().size(), boxed - 1);  // neither an outline nor a tone of its own
    const Rect face = inkOf(kBlue);
    // The picture's 96 pixels are scaled to the text's size of 40.
    EXPECT_EQ(face.size(), (Size{40, 40}));
    EXPECT_NEAR(face.center().y, glyphs.center().y, 3);
    const Rect around = inkOf(kRed);
    // The picture lies between the two red characters, well inside the outer edges of both.
    EXPECT_GT(face.x, around.x + 30);
    EXPECT_LT(face.right(), around.right() - 30);
    EXPECT_EQ(label.size().width, 2 * measureText("国", {.size = 40}).width + 44);
}

TEST_F(Text, IsDrawnAlignedInItsAreaWithItsOutlineRoundIt) {
    auto& label = scene().add<Label>("国", TextStyle{.size = 60, .color = kRed, .outline = {kBlue, 3}});
    label.setAnchor({0, 0});
    label.setSize({400, 300});
    label.setAlign(HAlign::Center);
    label.setVerticalAlign(VAlign::Center);
    const Rect glyph = inkOf(kRed);
    EXPECT_LT((glyph.center() - Vec2{200, 150}).length(), 3);
    // The outline adds 3 on either side.
    EXPECT_NEAR(inkOf(kBlue).width, glyph.width + 6, 1.5);

    label.setAlign(HAlign::Right);
    label.setVerticalAlign(VAlign::Bottom);
    label.setTextColor(kWhite);
    // From the middle at (200, 150), the glyph's centre moves to 400 - 60 / 2 = 370 across. Its
    // line is 72 high, so the centre comes down to 36.
    EXPECT_EQ(inkOf(kWhite).center(), glyph.center() + (Vec2{170, -114}));
}

TEST_F(Text, GlyphsFollowThePixelScaleAndSizesDoNot) {
    auto& label = scene().add<Label>("国");
    label.setPosition({100, 100});
    const auto texelsAcross = [&] {
        step();
        // The texture coordinates run from 0 to 1 over a page, so the page's side turns their
        // difference into texels.
        return (drawList.quads()[0][1].uv.x - drawList.quads()[0][0].uv.x) * GlyphAtlas::kPageSide;
    };
    const float plain = texelsAcross();
    engine.director.viewport().resize({2160, 3840});
    // The new viewport has three times the pixels per unit, and so does the glyph, give or take
    // its border. The label's own size is in units and stays.
    EXPECT_NEAR(texelsAcross(), 3 * plain, 8);
    EXPECT_EQ(label.width(), 24);
}

TEST_F(Text, AFullAtlasMakesRoomOnItsLeastUsedPageAndShownTextSurvives) {
    scene().add<Label>("国", TextStyle{.size = 60, .color = kRed}).setPosition({100, 100});
    const Rect before = inkOf(kRed);
    const Font& font = engine.fonts.get("");
    GlyphAtlas& atlas = engine.fonts.atlas();
    const GlyphShape inUse{font.glyph(U'国').index, 200, 4};
    // A copy, as the place it was first drawn at is compared with later answers.
    const GlyphAtlas::Glyph kept = atlas.glyph(font, inUse);
    for (char32_t character = U'一'; character < U'一' + 60; ++character) {
        // Glyphs this large fill the pages quickly, so the sixty ask for far more room than the
        // atlas may have.
        ASSERT_TRUE(atlas.glyph(font, {font.glyph(character).index, 500}).picture);
        ASSERT_LE(atlas.pageCount(), GlyphAtlas::kMaxPages);
        // A glyph that texts keep asking for stays where it was drawn, however often the atlas fills.
        const GlyphAtlas::Glyph& again = atlas.glyph(font, inUse);
        ASSERT_EQ(again.picture.texture, kept.picture.texture);
        ASSERT_EQ(again.picture.uv.left, kept.picture.uv.left);
        ASSERT_EQ(again.picture.uv.top, kept.picture.uv.top);
    }
    EXPECT_EQ(atlas.pageCount(), GlyphAtlas::kMaxPages);
    // The first of the large glyphs can be had again, whether or not it had to make room.
    EXPECT_TRUE(atlas.glyph(font, {font.glyph(U'一').index, 500}).picture);
    // Without this, two empty boxes would pass as text that survived.
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(inkOf(kRed), before);
}

TEST_F(Text, AWarmedTextDrawsNoGlyphWhenItFirstShows) {
    engine.director.viewport().resize({1080, 1920});
    const TextStyle style{.size = 32, .outline = {kBlue, 4}, .shadow = {kBlack, {0, -2}}};
    const size_t before = engine.fonts.atlas().drawnCount();
    // Warming draws for the present scale, so the viewport is resized before it.
    TextMesh::warm("暴击", style);
    const size_t drawn = engine.fonts.atlas().drawnCount();
    EXPECT_GE(drawn - before, 4);  // each glyph plain and outlined

    scene().add<Label>("暴击", style).setPosition({200, 200});
    step();
    EXPECT_EQ(engine.fonts.atlas().drawnCount(), drawn);
    // A text that was not warmed does raise the count, which shows that the count above could have
    // told a miss.
    scene().add<Label>("闪避", style).setPosition({200, 400});
    step();
    EXPECT_GT(engine.fonts.atlas().drawnCount(), drawn);
}

// A frame whose picture nobody takes makes no quads, yet puts the glyphs of the texts that it would show into the
// atlas then, as a frame drawn does: where each glyph sits, and so what the frames drawn later show, does not depend
// on which frames were drawn.
TEST_F(Text, AFrameDrawnUnseenDrawsTheGlyphsOfItsTextsAsADrawnOneDoes) {
    const TextStyle style{.size = 30};
    auto& label = scene().add<Label>("", style);
    label.setPosition({100, 100});
    step();
    // Each text brings characters that the earlier ones did not have.
    for (const char* text : {"湖", "畔旅", "人"}) {
        label.setText(text);
        engine.director.tick(kFrame);
        engine.director.drawUnseen();
        const size_t drawn = engine.fonts.atlas().drawnCount();
        // Warming serves as a probe: it would raise the count if the unseen frame had left a glyph
        // out.
        TextMesh::warm(text, style);
        EXPECT_EQ(engine.fonts.atlas().drawnCount(), drawn) << text;
    }
}

TEST_F(Text, ACountdownAllocatesNothing) {
    // The first text holds all ten digits, so their outlined glyphs are in the atlas before the
    // counting starts.
    auto& label = scene().add<Label>("0123456789", TextStyle{.outline = {kBlack, 2}});
    label.setPosition({200, 200});
    wait(0.1f);
    const test::AllocationCounter allocations;
    for (int left = 1000; left > 900; --left) {
        label.setText(left);
        step();
    }
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(Text, RichRunsAndPicturesShareLines) {
    addPicture("res/face.png", 40, 40, kBlue);
    auto& label = scene().add<RichLabel>();
    label.setAnchor({0, 0});
    label.addText("一二", {.size = 20});
    label.addPicture("res/face.png");
    label.addText("国国", {.size = 20, .color = kRed, .bold = true});
    // The text adds 40, the picture 40 and the bold text 40, for bold characters are no wider. The
    // picture sets the line's height.
    EXPECT_EQ(label.size(), (Size{120, 40}));

    label.setTextArea({90, 0});
    RichLabel& twin = clone(label);
    // The copy has runs of its own, so clearing the label takes nothing from it.
    label.clear();
    scene().addChild(twin);
    // The first line is full at 80, as one more character would need 100. The second adds 24 to
    // the picture's 40.
    EXPECT_EQ(twin.size(), (Size{90, 64}));
    EXPECT_EQ(twin.plainText(), "一二国国");
    // The picture stands on the first line, above the 24 of the second, and the red characters
    // begin the second at the left.
    EXPECT_EQ(inkOf(kBlue), (Rect{40, 24, 40, 40}));
    EXPECT_TRUE((Rect{0, 0, 40, 24}).contains(inkOf(kRed).center()));
}

TEST_F(Text, ALabelThatIsOnlyMeasuredSizesItsPicturesWithoutDecodingThem) {
    addPicture("res/face.png", 40, 40, kBlue);
    addPicture("res/tall.png", 10, 90, kBlue);
    const auto fill = [](RichLabel& label) {
        label.setTextArea({90, 0});
        label.addText("一二", {.size = 20});
        label.addPicture("res/face.png");
        label.addPicture("res/tall.png", {}, 30);
        label.addText("国国", {.size = 20});
    };
    auto& measured = scene().add<RichLabel>();
    // This has to be set before the pictures are added, or adding them would decode them.
    measured.setMeasuredOnly(true);
    fill(measured);
    EXPECT_FALSE(Textures::current().isCached("res/face.png"));
    EXPECT_FALSE(Textures::current().isCached("res/tall.png"));

    auto& drawn = scene().add<RichLabel>();
    fill(drawn);
    EXPECT_TRUE(Textures::current().isCached("res/face.png"));
    // Equal sizes mean that the lines broke alike, so a measured label can stand in for a drawn
    // one in a layout.
    EXPECT_EQ(measured.size(), drawn.size());
    // Once the pixels are in, the measure is the loaded picture's.
    auto& again = scene().add<RichLabel>();
    again.setMeasuredOnly(true);
    fill(again);
    EXPECT_EQ(again.size(), drawn.size());
}

TEST_F(Text, DigitsComeFromTheirCells) {
    // 150 pixels make 15 cells of 10 by 16, so the label's width of 20 is two cells; the remaining
    // characters take no room.
    addPicture("res/digits.png", 150, 16, kRed);
    auto& label = scene().add<DigitLabel>("res/digits.png", "+9 万");
    label.setPosition({100, 100});
    step();
    EXPECT_EQ(label.size(), (Size{20, 16}));
    ASSERT_EQ(drawList.quads().size(), 2);
    // The picture's cells, wherever it lies on a shared page.
    const Texture::Home* home = Textures::current().picture("res/digits.png").texture->home();
    // A picture on a shared page has its coordinates mapped to its place there, while one with a
    // texture of its own uses them as they are.
    const auto u = [&](float x) { return home ? home->map(Vec2{x, 0}).x : x; };
    EXPECT_FLOAT_EQ(drawList.quads()[0][0].uv.x, u(0));
    // The second quad begins at the last of the 15 cells, counted from 0.
    EXPECT_FLOAT_EQ(drawList.quads()[1][0].uv.x, u(14.f / 15));
}

}  // namespace
}  // namespace tarn
