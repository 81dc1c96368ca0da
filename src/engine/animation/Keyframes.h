// One property over time, as timelines, skeletons and particles write it: "0: 0.7, 0.25: 1 backOut".
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/Easing.h"
#include "engine/Geometry.h"

namespace tarn {

/// Before its first key a track has that key's value, and after its last key that one's. Sampling needs a key.
class Keyframes {
public:
    /// Each fails on a malformed key, and on one that is earlier than the key before it.
    static Keyframes ofNumbers(std::string_view text);
    static Keyframes ofPairs(std::string_view text);
    /// Pairs that `toPair` reads from each key's value.
    static Keyframes ofPairsWith(std::string_view text, const std::function<Vec2(std::string_view)>& toPair);
    /// Flags change at their keys, whatever the easing.
    static Keyframes ofFlags(std::string_view text);
    static Keyframes ofColors(std::string_view text, const std::function<Color(std::string_view)>& toColor);

    bool empty() const { return m_keys.empty(); }
    /// The time of the last key.
    float duration() const { return empty() ? 0 : m_keys.back().time; }

    float numberAt(float time) const { return sample(time)[0]; }
    Vec2 pairAt(float time) const;
    bool flagAt(float time) const { return numberAt(time) != 0; }
    Color colorAt(float time) const;
    uint8_t opacityAt(float time) const;

private:
    using Value = std::array<float, 3>;
    struct Key {
        float time = 0;
        Value value{};
        Ease curve = Ease::Linear;
        bool jumps = false;
    };

    static Keyframes parse(std::string_view text, const std::function<Value(std::string_view)>& toValue);
    Value sample(float time) const;

    std::vector<Key> m_keys;
};

/// The "seconds: rest" entries of a comma-separated list, in the order written. The texts point into `text`.
std::vector<std::pair<float, std::string_view>> splitTimedList(std::string_view text);

}  // namespace tarn
