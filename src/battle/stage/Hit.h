// One blow of a series, its share of an amount, and the animation events that announce it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tarn {

/// Hit `number` of `count`, from 1.
struct Hit {
    int number = 1;
    int count = 1;

    bool isLast() const { return number == count; }
    /// The shares of a whole series add up to exactly `amount`.
    int64_t shareOf(int64_t amount) const;

    friend bool operator==(Hit, Hit) = default;
};

/// A hit effect may split its hit further.
struct Blow {
    Hit hit;
    Hit part;

    int64_t shareOf(int64_t amount) const { return part.shareOf(hit.shareOf(amount)); }
    /// The number that every blow of the series shows: an equal share, rounded down.
    int64_t shownOf(int64_t amount) const;
};

/// The name of an animation event: a keyword and numbers, joined by "_".
class AnimationEvent {
public:
    static constexpr std::string_view kBack = "back";
    static constexpr std::string_view kLaunch = "faqi";      ///< groups…
    static constexpr std::string_view kSeries = "chufa";     ///< group, count, remaining
    static constexpr std::string_view kTransform = "rbody";  ///< group
    static constexpr std::string_view kRelease = "qishou";   ///< group, count, remaining
    static constexpr std::string_view kHit = "hit";          ///< group, count, remaining

    /// It points into `name`.
    explicit AnimationEvent(std::string_view name);

    bool is(std::string_view name) const { return m_name == name; }
    bool contains(std::string_view keyword) const { return m_name.find(keyword) != std::string_view::npos; }

    /// The numbers after the keyword, up to the first part that is none.
    std::vector<int> groups() const;
    /// 0 when it names none.
    int group() const { return numberAt(1).value_or(0); }
    /// A whole hit when the numbers are missing or make no sense.
    Hit hit() const;
    /// The TAB_ShakeScreen id after each "shakestart".
    std::vector<int> shakes() const;

private:
    std::optional<int> numberAt(size_t index) const;

    std::string_view m_name;
    std::vector<std::string_view> m_parts;
};

}  // namespace tarn
