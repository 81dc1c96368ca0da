/*
 * Reads a stored share time strictly and measures the wait from it; without a readable time there
 * is no wait.
 */
#include "replays/rules/ShareRules.h"

#include <charconv>

namespace tarn {

std::optional<int64_t> storedShareTime(std::string_view stored) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    // "12x" yields 12 but stops early, so it gives nothing.
    if (stored.empty() || error != std::errc{} || end != stored.data() + stored.size()) return std::nullopt;
    return value;
}

bool shareCoolingDown(std::optional<int64_t> last, int64_t now, int64_t cooldown) {
    if (!last) return false;
    return now - *last < cooldown;
}

}  // namespace tarn
