// The rules of the profile screens: the home region and its lists, the tests of a new name, and the feedback report as
// it travels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

struct TAB_Area;

// ---- Region ----

struct Region {
    int province = 0;
    int city = 0;

    friend bool operator==(const Region&, const Region&) = default;
};

/// The first city of the first province, which a player who has stored none is shown as choosing.
inline constexpr Region kDefaultRegion{110000, 110101};

/// The stored region, or the default for one that is absent or that the area table does not know.
Region shownRegion(std::optional<int64_t> province, std::optional<int64_t> city);
/// One row for each province, in ascending order of province, the "not set" one included.
std::vector<const TAB_Area*> provinceRows();
/// What the two lists offer: the provinces, and the cities of one in ascending order; never the "not set" entry.
std::vector<const TAB_Area*> provinceChoices();
std::vector<const TAB_Area*> cityChoices(int province);
/// The region that a tap on a list entry chooses, or nothing when it is the one chosen already.
std::optional<Region> choiceOfProvince(Region current, int province);
std::optional<Region> choiceOfCity(Region current, int city);

// ---- Rename ----

enum class NameRefusal { Empty, BlockedWord, TooWide, TooNarrow };
struct NameWidths {
    int least = 0;
    int most = 0;
};
/// In the order the player is told: an empty text, a blocked word, then the display width. Blanks count as text.
std::optional<NameRefusal> nameRefusal(std::string_view name, bool passesWordFilter, NameWidths widths);

// ---- Feedback ----

struct FeedbackReport {
    std::string name;
    int64_t playerId = 0;
    int64_t serverId = 0;
    int type = 1;  ///< 1 a problem, 2 a suggestion, 3 anything else
    std::string context;
    std::string phoneId;
    std::string phoneType;
};

/// Reports of fewer bytes are refused before sending.
inline constexpr size_t kShortestReport = 10;

/// Compact JSON: no blank between its parts, and the texts with every blank and sign the player typed.
std::string feedbackJson(const FeedbackReport& report);
/// The service's address with the report as its one query value, percent-encoded.
std::string feedbackAddress(std::string base, const FeedbackReport& report);

}  // namespace tarn
