// Where table files come from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

inline constexpr std::string_view kTableFolder = "src/data/";
inline constexpr std::string_view kReviewTableFolder = "src/datai/";
inline constexpr std::string_view kLocalTableFolder = "src/local/";
inline constexpr std::string_view kTableExtension = ".tab";

struct TableSource {
    /// The plain text of a file such as "src/data/TAB_Item_1.tab"; nothing when there is none.
    std::function<std::optional<std::string>(const std::string& path)> read;
    /// Asked when a table is first used. Unset means never.
    std::function<bool()> inReviewMode;

    /// What the client uses: the search paths, stored names and review mode of runtime/Resources.h.
    static TableSource resources();
    /// The plain files below a bundle's folder, for the local server, the tools and the tests.
    static TableSource folder(std::string bundle);

    std::string_view dataFolder() const { return inReviewMode && inReviewMode() ? kReviewTableFolder : kTableFolder; }
};

}  // namespace tarn
