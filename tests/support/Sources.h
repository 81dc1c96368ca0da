// The client's sources as text, by their paths below a folder, for tests that read what the code says.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace tarn::test {

/// Each file's text by its path below the folder read.
using SourceTree = std::map<std::string, std::string>;

/// Every header and source file below the folder.
inline SourceTree readSources(const std::filesystem::path& folder) {
    SourceTree sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto suffix = entry.path().extension();
        if (suffix != ".h" && suffix != ".cpp") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        sources[entry.path().lexically_relative(folder).string()] = text.str();
    }
    return sources;
}

}  // namespace tarn::test
