/*
 * Turns amounts, durations and ratios into what labels and bars show. The short form tries its
 * ranges from small to large, so each check relies on the earlier ones having returned. Negative
 * amounts fall into the first range and are written in full.
 */
#include "screens/text/Amounts.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "runtime/Config.h"

namespace tarn {
namespace {

constexpr TextId kTenThousandText{1577};
constexpr TextId kHundredMillionText{1578};
constexpr int64_t kTenThousand = 10'000;
constexpr int64_t kHundredMillion = 100'000'000;

/// In units, with the first decimal (cut, not rounded) unless it is 0.
std::string inUnits(int64_t number, int64_t unit, std::string_view word) {
    // Counts tenths in integers: 12345 with unit 10000 gives 12, so "1.2" and the word.
    const int64_t tenths = number / (unit / 10);
    return tenths % 10 == 0 ? fmt::format("{}{}", tenths / 10, word)
                            : fmt::format("{}.{}{}", tenths / 10, tenths % 10, word);
}

// Stays in full up to 99999, and drops the decimal from a million: 123456 gives 12.3, 1234567
// gives 123.
std::string koreanForm(int64_t number) {
    constexpr std::string_view kWord = "만";
    if (number < 10 * kTenThousand) return std::to_string(number);
    if (number < 100 * kTenThousand) return inUnits(number, kTenThousand, kWord);
    return fmt::format("{}{}", number / kTenThousand, kWord);
}

}  // namespace

std::string g_getBigNumString(int64_t number) {
    if (number < kTenThousand) return std::to_string(number);
    if (Config::current().FAXINGNAME == "quopal") return koreanForm(number);
    if (number < kHundredMillion) return inUnits(number, kTenThousand, g_getStrById(kTenThousandText));
    const std::string_view word = g_getStrById(kHundredMillionText);
    if (number < 10 * kHundredMillion) return inUnits(number, kHundredMillion, word);
    // Unlike inUnits, this rounds and keeps a zero decimal: 1000000000 gives "10.0".
    return fmt::format("{:.1f}{}", static_cast<double>(number) / kHundredMillion, word);
}

void g_setString(Label& label, int64_t number) {
    label.setText(g_getBigNumString(number));
}

std::string g_getLeaveTimeH(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// A negative whole also gives 0, and the division is never reached.
float percentOf(int64_t part, int64_t whole) {
    return whole > 0 ? std::clamp(100 * static_cast<float>(part) / static_cast<float>(whole), 0.0f, 100.0f) : 0;
}

}  // namespace tarn
