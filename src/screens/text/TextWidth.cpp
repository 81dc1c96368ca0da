/*
 * Sums a rough width character by character, telling wide characters by their UTF-8 byte count.
 */
#include "screens/text/TextWidth.h"

#include "base/Utf8.h"

namespace tarn {

float g_getWigthForFont(std::string_view text, float fontSize) {
    float width = 0;
    for (const std::string_view character : g_stringToTable(text)) width += character.size() > 1 ? fontSize : 1;
    return width;
}

}  // namespace tarn
