// Which enciphered file of a packed bundle holds which resource.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"

namespace tarn {

/// The name of the enciphered table under "src/".
inline constexpr std::string_view YINGSHENAME = "YIJNGTAB";

struct MappingEntry {
    std::string now;     ///< the resource's path from the root, as in "res/ccs/UIUpdate.xml"
    std::string stored;  ///< the path of the enciphered file; "new" in the table's text
    std::string twoKey;  ///< the file's own second key
    bool isMapFile = false;
};

class MappingTable {
public:
    /// Skips, and logs, the entries with a path that leads out of its root.
    explicit MappingTable(std::vector<MappingEntry> entries = {});

    /// A text that does not parse is an empty table.
    static MappingTable parse(std::string_view text);
    std::string text() const;

    const std::vector<MappingEntry>& entries() const { return m_entries; }
    /// The first entry whose `now` is the path, with or without its leading "res/" or "src/"; null when there is none.
    const MappingEntry* find(std::string_view path) const;

private:
    std::vector<MappingEntry> m_entries;
    StringMap<size_t> m_indexByPath;
};

}  // namespace tarn
