/*
 * Finds a resource under its plain path or, failing that, under an enciphered name, after trying
 * to restore a missing file through the mapping table. readResource asks g_getdecode, which tries
 * the review folders first in review mode and otherwise relies on g_decodePathByAes. The mapping
 * table is itself restored by restoreEntry, so the FileSystem and the Config have to exist before
 * Resources is constructed.
 */
#include "runtime/Resources.h"

#include <algorithm>

#include "platform/Cipher.h"
#include "platform/FileSystem.h"
#include "runtime/Config.h"

namespace tarn {
namespace {

constexpr std::string_view kMappingCopy = "src/duizhaobiao";

// For example, "res/ccs/A.xml" becomes "res/ccsi/A.xml". The match is on text, so a folder whose
// name merely ends in one of these is renamed as well.
std::string inReviewFolders(std::string path) {
    for (const std::string folder : {"ccs", "common_bg", "plist", "images", "icon"}) {
        path = replaceAll(path, folder + "/", folder + "i/");
    }
    return path;
}

std::string g_decodeByAes(std::string_view part, std::string_view key) {
    const bool hasLowerCase = std::ranges::any_of(part, [](char c) { return c >= 'a' && c <= 'z'; });
    return hasLowerCase && part != "src" && part != "res" ? EncryptStr(part, key) : std::string(part);
}

}  // namespace

void Resources::loadMappingTable() {
    const FileSystem& files = FileSystem::current();
    const auto readCopy = [&] { return MappingTable::parse(files.read(kMappingCopy).value_or("")); };
    m_mappingTable = readCopy();
    if (!m_mappingTable.entries().empty()) return;
    // This entry is built by hand, since no table is loaded yet that could list it. It has no
    // second key, and when the stored file is missing the table stays empty.
    restoreEntry({.now = std::string(kMappingCopy), .stored = std::string("src/").append(YINGSHENAME)});
    m_mappingTable = readCopy();
}

bool g_is_ios_check() {
    return Resources::current().reviewMode();
}

std::optional<std::string> readResource(std::string_view path) {
    return FileSystem::current().read(g_getdecode(path));
}

std::string g_getdecode(std::string_view path) {
    if (g_is_ios_check()) {
        std::string variant = g_decodePathByAes(inReviewFolders(std::string(path)));
        // A variant that does not exist is no failure: the plain path is tried next.
        if (FileSystem::current().exists(variant)) return variant;
    }
    return g_decodePathByAes(path);
}

std::string g_decodePathByAes(std::string_view path) {
    // Has to come before the check below, which then finds a file that was restored here.
    g_checkResNeedReplay(path);
    return FileSystem::current().exists(path) ? std::string(path) : storedName(path, Config::current().AESKEY);
}

bool g_isFileExist(std::string_view path) {
    return FileSystem::current().exists(g_decodePathByAes(path));
}

void g_checkResNeedReplay(std::string_view path) {
    const MappingTable& table = Resources::current().g_duizhaobiao();
    if (table.entries().empty() || FileSystem::current().exists(path)) return;
    // A path with "maps/" in it is not looked up: every map entry is written, including those
    // already on disk.
    if (path.find("maps/") != path.npos) {
        g_loadAllMap();
    } else if (const MappingEntry* entry = table.find(path)) {
        restoreEntry(*entry);
    }
}

void g_loadAllMap() {
    for (const MappingEntry& entry : Resources::current().g_duizhaobiao().entries()) {
        if (entry.isMapFile) restoreEntry(entry);
    }
}

void restoreEntry(const MappingEntry& entry) {
    const FileSystem& files = FileSystem::current();
    // Entries can be built without passing through the MappingTable constructor, so the target
    // path is checked here again.
    if (!staysInsideRoot(entry.now) || !files.exists(entry.stored)) return;
    DecryptStrFile(entry.stored, files.writableDirectory() / entry.now, {Config::current().AllKEY, entry.twoKey});
}

// With "res/ccs/Main.png", "res" stays, "ccs" and "Main" are enciphered one by one, and ".png" is
// put back unchanged.
std::string storedName(std::string_view path, std::string_view key) {
    const std::vector<std::string_view> stemAndExtensions = msplit(path, ".");
    std::string name;
    for (const std::string_view part : msplit(stemAndExtensions[0], "/")) name += g_decodeByAes(part, key) + "/";
    // Each part brought a slash with it; the last one has to go before the extension follows.
    name.pop_back();
    if (stemAndExtensions.size() > 1) name.append(".").append(stemAndExtensions[1]);
    return name;
}

}  // namespace tarn
