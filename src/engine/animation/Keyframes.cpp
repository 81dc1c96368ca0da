/*
 * Turns text into a list of timed keys and reads values between them. The `of...` functions differ
 * only in how they convert a value to three floats; `parse` does the splitting, the order check
 * and the easing words. `sample` finds the two keys around a time and blends them, and the `...At`
 * functions convert its floats back.
 */
#include "engine/animation/Keyframes.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/notation/Values.h"

namespace tarn {
namespace {

// Rounds to the nearest: 127.5 gives 128. Clamping first keeps 255 at 255.5, which truncates to
// 255, and catches curves that overshoot.
uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.f, 255.f) + 0.5f);
}

}  // namespace

std::vector<std::pair<float, std::string_view>> splitTimedList(std::string_view text) {
    std::vector<std::pair<float, std::string_view>> entries;
    for (const std::string_view entry : msplit(text, ",")) {
        if (trim(entry).empty()) continue;
        const size_t colon = entry.find(':');
        // An entry without a colon gets an empty rest, so it fails just as one with nothing after
        // the colon does.
        const std::string_view rest = colon == std::string_view::npos ? "" : trim(entry.substr(colon + 1));
        if (rest.empty()) fail("'{}' is not 'seconds: value'", trim(entry));
        const float time = notation::toNumber(entry.substr(0, colon));
        if (time < 0) fail("'{}' comes before the start", trim(entry));
        entries.emplace_back(time, rest);
    }
    return entries;
}

Keyframes Keyframes::parse(std::string_view text, const std::function<Value(std::string_view)>& toValue) {
    Keyframes track;
    for (auto [time, value] : splitTimedList(text)) {
        // Equal times pass, which lets a track change its value at once. For the first key
        // `duration()` is 0.
        if (time < track.duration()) fail("the key at {} s comes after the one at {} s", time, track.duration());
        Key key{.time = time};
        // The last word is cut off only if it names a curve or is "step". "1 backOut" leaves "1",
        // while the pair "3 4" stays whole.
        if (const size_t blank = value.find_last_of(" \t\n"); blank != std::string_view::npos) {
            const std::string_view lastWord = value.substr(blank + 1);
            const std::optional<Ease> curve = easeNamed(lastWord);
            key.curve = curve.value_or(Ease::Linear);
            key.jumps = lastWord == "step";
            if (curve || key.jumps) value = trim(value.substr(0, blank));
        }
        key.value = toValue(value);
        track.m_keys.push_back(key);
    }
    return track;
}

Keyframes Keyframes::ofNumbers(std::string_view text) {
    return parse(text, [](std::string_view value) { return Value{notation::toNumber(value)}; });
}

Keyframes Keyframes::ofPairs(std::string_view text) {
    return ofPairsWith(text, notation::toPair);
}

Keyframes Keyframes::ofPairsWith(std::string_view text, const std::function<Vec2(std::string_view)>& toPair) {
    return parse(text, [&](std::string_view value) {
        const Vec2 pair = toPair(value);
        return Value{pair.x, pair.y};
    });
}

Keyframes Keyframes::ofFlags(std::string_view text) {
    Keyframes track = parse(text, [](std::string_view value) { return Value{notation::toFlag(value) ? 1.f : 0.f}; });
    // Blending from 0 to 1 would give a value other than 0 right after the earlier key, and
    // `flagAt` would turn true too soon.
    for (Key& key : track.m_keys) key.jumps = true;
    return track;
}

Keyframes Keyframes::ofColors(std::string_view text, const std::function<Color(std::string_view)>& toColor) {
    return parse(text, [&](std::string_view value) {
        const Color color = toColor(value);
        return Value{static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
    });
}

Keyframes::Value Keyframes::sample(float time) const {
    // Looks for the first key strictly later than `time`, so of several keys at one time the last
    // one counts, and the division below never has a zero divisor.
    const auto next = std::find_if(m_keys.begin(), m_keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == m_keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == m_keys.end() || next->jumps) return last.value;

    // The curve is that of the key being approached. With linear keys "0: 10, 2: 20", time 0.5
    // gives progress 0.25 and the value 12.5.
    const float progress = ease(next->curve, (time - last.time) / (next->time - last.time));
    Value value;
    for (size_t i = 0; i < value.size(); ++i) value[i] = last.value[i] + (next->value[i] - last.value[i]) * progress;
    return value;
}

Vec2 Keyframes::pairAt(float time) const {
    const Value value = sample(time);
    return {value[0], value[1]};
}

Color Keyframes::colorAt(float time) const {
    const Value value = sample(time);
    return {toByte(value[0]), toByte(value[1]), toByte(value[2])};
}

uint8_t Keyframes::opacityAt(float time) const {
    return toByte(numberAt(time));
}

}  // namespace tarn
