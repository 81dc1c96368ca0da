/*
 * Holds the arithmetic behind count dialogs: how many fit, stepping by one, which button greys,
 * and reading typed text. The steps return a new choice and leave the old one unchanged.
 */
#include "items/rules/Counts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tarn {

int64_t timesAffordable(int64_t owned, int64_t needed) {
    return needed > 0 && owned > 0 ? owned / needed : 0;
}

CountChoice CountChoice::added() const {
    return {std::min(value + 1, largest), largest};
}

CountChoice CountChoice::reduced() const {
    // The floor is 1, or 0 when largest is 0, so an empty dialog does not step up to 1.
    return {std::max<int64_t>(value - 1, std::min<int64_t>(1, largest)), largest};
}

CountButtons countButtons(const CountChoice& choice, GreyFirst order) {
    const bool atTop = choice.value >= choice.largest;
    const bool atBottom = choice.value <= 1;
    // At 1 of 1 both ends hold, and the order decides which end is tested first; the other button
    // then stays live.
    if (order == GreyFirst::Add) return atTop ? CountButtons{false, true} : CountButtons{true, !atBottom};
    return atBottom ? CountButtons{true, false} : CountButtons{!atTop, true};
}

TypedCount typedCount(std::string_view text, int64_t largest) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    const std::string_view trimmed = first == std::string_view::npos ? "" : text.substr(first, last - first + 1);
    double number = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    // The whole trimmed text must parse, so "12a" fails, as does "inf". "1e3" passes as 1000.
    const bool valid =
        !trimmed.empty() && error == std::errc() && end == trimmed.data() + trimmed.size() && std::isfinite(number);
    const int64_t top = std::max<int64_t>(largest, 0);
    if (!valid) return {{std::min<int64_t>(1, top), top}, true};
    const double whole = std::trunc(number);
    const int64_t value = whole < 1 ? 1 : whole > static_cast<double>(top) ? top : static_cast<int64_t>(whole);
    // With largest 0, a typed 0 is first raised to 1 and then brought back to 0 here. With largest
    // 50, "2.9" gives 2 and "70" gives 50.
    return {{std::min(value, top), top}, false};
}

}  // namespace tarn
