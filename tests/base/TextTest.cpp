/*
 * Pins the exact results of the UTF-8 helpers and the marker fillers, mostly on mixed ASCII and
 * Chinese text. formatText returns a new string, appendFormattedText adds to the caller's, and
 * fillMarkers sets values between pieces of text. Bad bytes, ranges and arguments must still give
 * a defined result.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Utf8.h"
#include "tests/support/AllocationCounter.h"

namespace tarn {
namespace {

TEST(Utf8, DecodesWhatItEncodesAndReplacesMalformedBytes) {
    const std::string text = "aé英😀";
    EXPECT_TRUE(decodeUtf8(text) == U"aé英😀");
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // A stray byte, a cut sequence, an overlong form, a surrogate, a value past U+10FFFF and a
    // byte that UTF-8 never uses. Each bad byte becomes one replacement character, so the cut
    // sequence gives two and the "z" after it survives.
    for (const std::string bad : {"\x80", "\xe8\x8b", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_TRUE(decodeUtf8(bad + "z") == std::u32string(bad.size(), kReplacementCharacter) + U"z");
        EXPECT_EQ(SubStringGetTotalIndex(bad), std::ssize(bad));
        EXPECT_THAT(g_stringToTable("英" + bad).size(), 1);
    }
}

TEST(Utf8, CutsByCharacterFromEitherEnd) {
    const std::string_view text = "ab英雄c";
    EXPECT_EQ(SubStringUTF8(text, 3, 4), "英雄");
    EXPECT_EQ(SubStringUTF8(text, -2), "雄c");
    // Positions count from 1 and include both ends; -2 is the fourth of five characters, so this
    // takes characters 2 to 4.
    EXPECT_EQ(SubStringUTF8(text, 2, -2), "b英雄");
    EXPECT_EQ(SubStringUTF8(text, -9, 10), text);
    EXPECT_EQ(SubStringUTF8(text, 4, 2), "");
}

TEST(Utf8, MeasuresAndShortensNames) {
    EXPECT_EQ(g_getUTFLen("ab英雄"), 6);
    EXPECT_EQ(g_strRellen("abé英雄"), (CharacterCounts{5, 2, 3}));
    EXPECT_EQ(g_stringSplitName("英雄，无敌", 10), "英雄，无敌");
    EXPECT_EQ(g_stringSplitName("英雄，无敌", 8), "英雄，...");
    EXPECT_FALSE(g_isHaveSpecialCharacters("Az09英雄"));
    for (const char* text : {"a b", "a_b", "@", "{", "\n"}) EXPECT_TRUE(g_isHaveSpecialCharacters(text)) << text;
}

TEST(Format, FillsMarkersOfEveryKind) {
    EXPECT_EQ(formatText("%s级 %s %s", 30.0, 0.1 + 0.2, int64_t{123456789012345678}), "30级 0.3 123456789012345678");
    EXPECT_EQ(formatText("%02d:%02d %+d %04d", 5, 7.9, 3, -3), "05:07 +3 -003");
    EXPECT_EQ(formatText("%.1f%% [%3s|%-3s]", 12.34, "a", std::string("b")), "12.3% [  a|b  ]");
}

TEST(Format, SurvivesWrongCountsTypesAndMarkers) {
    EXPECT_EQ(formatText("a%sb%dc", 1), "a1bc");
    EXPECT_EQ(formatText("a%s", 1, 2), "a1");
    // A value that %d cannot print as an integer keeps its own text instead of being cut or
    // dropped.
    EXPECT_EQ(formatText("%d %d %d", "many", "12", 1e300), "many 12 1e+300");
    EXPECT_EQ(formatText("10% damage %n %999999s %s%", "%s"), "10% damage %n %999999s %s%");
}

// A countdown written again each second into the text it keeps.
TEST(Format, AppendsToAKeptTextWithoutAllocatingOnceItIsLongEnough) {
    std::string text = "#C(#5A3A1C)";
    appendFormattedText(text, "重置时间：%s，还有%d次 %.1f%%", "23:59:59", 12, 99.5);
    EXPECT_EQ(text, "#C(#5A3A1C)重置时间：23:59:59，还有12次 99.5%");
    const test::AllocationCounter allocations;
    // Each second here has two digits, so the capacity left by the first append is enough for
    // every pass.
    for (int second = 59; second > 49; --second) {
        text.assign("#C(#5A3A1C)");
        appendFormattedText(text, "重置时间：%s，还有%d次 %.1f%%", fmt::format("23:59:{}", second), 12, 99.5);
    }
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(text, "#C(#5A3A1C)重置时间：23:59:50，还有12次 99.5%");
}

TEST(Format, ToastValuesFollowThePiecesOfTheText) {
    EXPECT_EQ(fillMarkers("a%sb%sc", {1}), "a1bc");
    // Values go after pieces, not into markers: "a" 1, "b" 2.5, "c" "x"; the 4 has no piece left
    // and is dropped.
    EXPECT_EQ(fillMarkers("a%sb%sc", {1, 2.5, "x", 4}), "a1b2.5cx");
    EXPECT_EQ(fillMarkers("a%s%d%%", {}), "a%s%d%%");
}

}  // namespace
}  // namespace tarn
