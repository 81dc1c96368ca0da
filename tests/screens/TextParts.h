// Finds the texts that the code of one feature uses and that another feature's part of the text table holds, so
// that each part stays the texts of its own folders and a feature that is taken out takes all of its texts along.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/screens/WidgetNames.h"

namespace tarn::test {

/// One of our parts of the text table: the folders that its first line names and the ids of its rows. The first part
/// names none and holds what several features share.
struct TextPart {
    std::string file;
    std::vector<std::string> folders;  ///< "home/chat/"
    std::set<int> ids;
};

/// Our parts, in their order: those from the first that begin with the mark of ours.
std::vector<TextPart> readTextParts(const std::filesystem::path& dataFolder);

/// One line for each text id that a file of src/ names as a literal (`constexpr TextId kClaim{126}`) and that a part
/// holds which is neither the first nor one of a folder that holds the file: "home/mail/UIMail.cpp:21: text 126 is in
/// TAB_Describe_4.tab (idle/), which is not the shared part or one of home/mail/". A text that no part holds is
/// left to the other checks.
std::vector<std::string> misplacedTexts(const SourceTree& sources, const std::vector<TextPart>& parts);

}  // namespace tarn::test
