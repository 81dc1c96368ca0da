/*
 * Checks the text form of tables in both directions: the exact bytes written, the looser spellings
 * accepted when reading, and the input refused. A refused text gives an empty optional.
 */
#include <gtest/gtest.h>

#include "base/TableText.h"

namespace tarn {
namespace {

using namespace std::string_literals;

TEST(TableText, WritesTheFormThatOtherClientsRead) {
    const TextTable shared{{"on", true}};
    const TextTable table{{1, 20000.0},         {2, shared}, {3, shared}, {"1", 0.5}, {"id", 1234567890123456789},
                          {"s", "\"\\\n\r\0x"s}};
    const std::string text =
        "{[1]=20000,[2]={[\"on\"]=true},[3]={[\"on\"]=true},[\"1\"]=0.5,[\"id\"]=1234567890123456789,"
        "[\"s\"]=\"\\\"\\\\\\\n\\r\\000x\"}";
    EXPECT_EQ(tableToStr(table), text);
    EXPECT_EQ(strToTable(text), table);
    // The keys 1 to 3 form the list; the text key "1" is a separate entry.
    EXPECT_EQ(table.list().size(), 3u);
    for (size_t length = 0; length < text.size(); ++length) EXPECT_FALSE(strToTable(text.substr(0, length))) << length;
}

TEST(TableText, EveryByteSurvives) {
    // The digits after the zero byte would be read as part of its escape if that were written with
    // fewer than three digits.
    std::string bytes = "\0"s + "12";
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    TextTable table{{bytes, -1e-9}, {0.5, TextTable()}};
    table.append(bytes);
    EXPECT_EQ(table[1].text(), bytes);
    EXPECT_EQ(strToTable(tableToStr(table)), table);
}

TEST(TableText, ReadsBlanksExponentsAndDecimalEscapes) {
    // An escape takes at most three digits, so \0662 is the character 66, "B", followed by a plain
    // "2".
    const TextTable table = strToTable(R"( { [ 1e0 ] = 1.5e+15 , ["a"] = { [1] = "\65\0662\0x" } } )").value();
    EXPECT_EQ(table[1].integer(), 1'500'000'000'000'000);
    EXPECT_EQ(table["a"][1].text(), "AB2\0x"s);
    EXPECT_FALSE(table[1]["no"]["such"].present());
}

TEST(TableText, RefusesAllElse) {
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "{[1]=";
    // The braces balance, so the depth alone is the reason for refusal.
    EXPECT_FALSE(strToTable(deep + "1" + std::string(100'000, '}')));
    for (const char* text : {"{}x", "{1}", "{a=1}", "{[1]=f()}", "{[1]=1+1}", "{[1]=1,}", "{[true]=1}", "{[1]=1e999}",
                             R"({[1]="\256"})", R"({[1]="\q"})", "{[1]=nil}"}) {
        EXPECT_FALSE(strToTable(text)) << text;
    }
}

}  // namespace
}  // namespace tarn
