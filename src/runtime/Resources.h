// How a resource is found. It ships as a plain file, under its stored name, or enciphered and listed in the mapping
// table, from which it is restored into the writable directory when it is first needed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "runtime/MappingTable.h"

namespace tarn {

/// The state behind the functions below. Needs the FileSystem and the Config.
class Resources final : public Service<Resources> {
public:
    Resources() { loadMappingTable(); }

    /// Reads the table's writable copy, deciphering it from the bundle when it is missing or unusable.
    void loadMappingTable();
    const MappingTable& g_duizhaobiao() const { return m_mappingTable; }

    bool reviewMode() const { return m_reviewMode; }
    void setReviewMode(bool on) { m_reviewMode = on; }

private:
    MappingTable m_mappingTable;
    bool m_reviewMode = false;
};

/// Whether the version check put the client into a store's review mode.
bool g_is_ios_check();

/// The bytes of the file that g_getdecode names; nothing when there is none.
std::optional<std::string> readResource(std::string_view path);

/// The path by which the FileSystem finds a resource. In review mode, a variant in the review folders ("ccsi/", ...)
/// comes first.
std::string g_getdecode(std::string_view path);
/// Restores the file when it is missing; then the path itself when it exists, else its stored name.
std::string g_decodePathByAes(std::string_view path);
/// Whether the resource exists in any of its forms. Like g_decodePathByAes, it ignores review mode.
bool g_isFileExist(std::string_view path);

/// Restores a missing file; for a map, all maps.
void g_checkResNeedReplay(std::string_view path);
void g_loadAllMap();
/// Writes an entry's file, present or not. Does nothing when its stored file is missing.
void restoreEntry(const MappingEntry& entry);

/// The path with its folders and its name enciphered, but for "src", "res" and parts without a lower-case letter. Only
/// the first extension is kept.
std::string storedName(std::string_view path, std::string_view key);

}  // namespace tarn
