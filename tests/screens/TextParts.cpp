/*
 * Reads the numbered text tables into parts, each with its folders and ids, then scans the sources
 * for `TextId` literals and reports an id that belongs to another folder's part. The order of the
 * parts carries meaning: the check takes the first element as the shared one, so a caller must
 * pass the list in the order read.
 */
#include "tests/screens/TextParts.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/loader/TableSchema.h"

namespace tarn::test {
namespace {

// The name before the brace is optional, so both `TextId kClaim{126}` and a bare `TextId{40}`
// match.
const std::regex kTextLiteral{R"re(\bTextId\s*\w*\s*\{\s*(\d+)\s*\})re"};
const std::regex kRowId{R"re(^TAB_Describe\[(\d+)\])re"};
const std::regex kComment{R"re(//[^\n]*)re"};

std::string folderOf(const std::string& file) {
    return file.substr(0, file.rfind('/') + 1);
}

}  // namespace

std::vector<TextPart> readTextParts(const std::filesystem::path& dataFolder) {
    std::vector<TextPart> parts;
    // The first number whose file is missing, empty or without the mark ends the reading, so a gap
    // at 4 hides 5 and later.
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("TAB_Describe_{}.tab", number);
        std::ifstream file(dataFolder / name);
        std::string line;
        if (!std::getline(file, line) || !line.starts_with(kOwnPartMark)) break;
        TextPart& part = parts.emplace_back(TextPart{.file = name});
        std::istringstream words(line.substr(kOwnPartMark.size()));
        for (std::string word; words >> word;) {
            // The closing slash keeps "home/" from matching "homestead/" in the prefix test of
            // `misplacedTexts`.
            if (word.ends_with('/')) part.folders.push_back(word);
        }
        for (std::smatch row; std::getline(file, line);) {
            if (std::regex_search(line, row, kRowId)) part.ids.insert(std::stoi(row[1].str()));
        }
    }
    return parts;
}

std::vector<std::string> misplacedTexts(const SourceTree& sources, const std::vector<TextPart>& parts) {
    std::vector<std::string> mistakes;
    for (const auto& [file, original] : sources) {
        // Emptied comments keep their line breaks, so the lines counted below match the original
        // file.
        const std::string text = std::regex_replace(original, kComment, "//");
        const std::string folder = folderOf(file);
        for (auto literal = std::sregex_iterator(text.begin(), text.end(), kTextLiteral);
             literal != std::sregex_iterator(); ++literal) {
            const int id = std::stoi((*literal)[1].str());
            const auto holder =
                std::ranges::find_if(parts, [id](const TextPart& part) { return part.ids.contains(id); });
            // `find_if` gives the first holder, so an id in both the shared part and a later one
            // passes.
            if (holder == parts.end() || holder == parts.begin()) continue;
            if (std::ranges::any_of(holder->folders, [&](const std::string& own) { return folder.starts_with(own); }))
                continue;
            const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + literal->position(), '\n'));
            mistakes.push_back(fmt::format("{}:{}: text {} is in {} ({}), which is not the shared part or one of {}",
                                           file, line, id, holder->file, fmt::join(holder->folders, " "), folder));
        }
    }
    return mistakes;
}

}  // namespace tarn::test
