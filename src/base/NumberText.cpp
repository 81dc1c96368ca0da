/*
 * Both functions prepare the text and leave the strict parsing to `parseReal` and `parseInteger`.
 */
#include "base/NumberText.h"

#include "base/Strings.h"

namespace tarn {

std::optional<double> tonumberEx(std::string_view text) {
    // Blanks alone are not the empty text: they trim to nothing, which fails to parse.
    return text.empty() ? 0 : parseReal(trim(text));
}

int64_t g_getNumberFromString(std::string_view text) {
    std::string digits(msplit(text, ".").back());
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return parseInteger(digits).value_or(0);
}

}  // namespace tarn
