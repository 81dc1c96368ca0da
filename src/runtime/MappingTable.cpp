/*
 * Builds a list of path pairs from table text or ready entries and indexes it for lookup by path.
 * The index holds positions in m_entries and not pointers, so it stays valid when the vector grows
 * or the table is copied or moved. parse and text convert the same four fields in opposite
 * directions.
 */
#include "runtime/MappingTable.h"

#include "base/Log.h"
#include "base/TableText.h"
#include "platform/Files.h"

namespace tarn {

MappingTable::MappingTable(std::vector<MappingEntry> entries) {
    for (MappingEntry& entry : entries) {
        if (!staysInsideRoot(entry.now) || !staysInsideRoot(entry.stored)) {
            logWarning("mapping table: skipped '{}' from '{}': not a path inside the bundle", entry.now, entry.stored);
            continue;
        }
        // emplace keeps the first position for a path, so a later duplicate stays in entries() but
        // is not what find returns. The position is the size before push_back, which comes last
        // because it moves the entry away.
        m_indexByPath.emplace(entry.now, m_entries.size());
        for (const std::string_view root : {"res/", "src/"}) {
            // An entry for "res/ccs/A.xml" is thereby found as "ccs/A.xml" too.
            if (entry.now.starts_with(root)) m_indexByPath.emplace(entry.now.substr(root.size()), m_entries.size());
        }
        m_entries.push_back(std::move(entry));
    }
}

MappingTable MappingTable::parse(std::string_view text) {
    std::vector<MappingEntry> entries;
    for (const TableValue& record : strToTable(text).value_or(TextTable()).list()) {
        entries.push_back({.now = record["now"].text().value_or(""),
                           .stored = record["new"].text().value_or(""),
                           .twoKey = record["twoKey"].text().value_or(""),
                           .isMapFile = record["isMapFile"].boolean().value_or(false)});
    }
    return MappingTable(std::move(entries));
}

std::string MappingTable::text() const {
    TextTable records;
    for (const MappingEntry& entry : m_entries) {
        records.append(TextTable{
            {"now", entry.now}, {"new", entry.stored}, {"twoKey", entry.twoKey}, {"isMapFile", entry.isMapFile}});
    }
    return tableToStr(records);
}

const MappingEntry* MappingTable::find(std::string_view path) const {
    const auto index = m_indexByPath.find(path);
    return index == m_indexByPath.end() ? nullptr : &m_entries[index->second];
}

}  // namespace tarn
