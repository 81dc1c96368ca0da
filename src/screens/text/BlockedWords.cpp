/*
 * Checks text against the words of TAB_ScreenWord, or masks them, with one shared match test.
 */
#include "screens/text/BlockedWords.h"

#include "base/Strings.h"
#include "base/Utf8.h"
#include "data/tables/SocialTables.h"

namespace tarn {
namespace {

// An empty word would be found in every text, so such rows never match.
bool holds(std::string_view text, const TAB_ScreenWord& row) {
    return !row.s_ScreenWord.empty() && text.find(row.s_ScreenWord) != std::string_view::npos;
}
}  // namespace

bool g_checkDesIsOk(std::string_view text) {
    return std::ranges::none_of(g_tabSrc<TAB_ScreenWord>(),
                                [&](const TAB_ScreenWord& row) { return holds(text, row); });
}

std::string maskBlockedWords(std::string text) {
    // Each row searches the text as earlier rows left it, so table order decides between
    // overlapping words.
    for (const TAB_ScreenWord& row : g_tabSrc<TAB_ScreenWord>()) {
        if (!holds(text, row)) continue;
        text = replaceAll(text, row.s_ScreenWord, std::string(g_stringToTable(row.s_ScreenWord).size(), '*'));
    }
    return text;
}

}  // namespace tarn
