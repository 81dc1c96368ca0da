/*
 * Compares the version of the installed bundle with that of the files in use, and clears the
 * writable "res" and "src" when the bundle is ahead. After such a wipe g_versonByRemove answers
 * for the version file, so g_getVersionId returns the bundle's version without reading anything.
 */
#include "runtime/Versions.h"

#include <array>

#include "base/Log.h"
#include "platform/FileSystem.h"
#include "runtime/Resources.h"

namespace tarn {
namespace {

// Parts are compared as numbers, so "1.10.0" ranks above "1.9.0". Parts after the third are
// ignored, while "1.2" and "1.x.0" give nothing.
std::optional<std::array<int64_t, 3>> parseVersion(std::string_view text) {
    const std::vector<std::string_view> parts = msplit(text, ".");
    std::array<int64_t, 3> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto number = i < parts.size() ? parseInteger(parts[i]) : std::nullopt;
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

std::string readVersion(std::string_view file) {
    return std::string(trim(readResource(file).value_or("")));
}

}  // namespace

void Versions::removeOutdatedUpdates() {
    const std::string current = readVersion("version");
    const std::string bundle = g_getBigVersionId();
    const bool outdated = isBigVersion(bundle, current);
    logInfo("version {}, bundle {}, bundle is newer: {}", current, bundle, outdated);
    // A missing or malformed version on either side also ends here, with nothing removed.
    if (!outdated) return;

    // The version file goes last, so that a wipe which is interrupted is taken up again at the next start.
    FileSystem& files = FileSystem::current();
    files.remove("res");
    for (const std::string& path : files.list("src")) {
        if (path != "src/version") files.remove(path);
    }
    files.remove("src");
    logInfo("removed the updates of version {}", current);
    g_versonByRemove = bundle;
    // The table in memory came from the old bundle's copy.
    Resources::current().loadMappingTable();
}

std::string g_getVersionId() {
    const auto& afterWipe = Versions::current().g_versonByRemove;
    return afterWipe ? *afterWipe : readVersion("version");
}

std::string g_getBigVersionId() {
    return readVersion("version_big");
}

bool isBigVersion(std::string_view bigVersion, std::string_view curVersion) {
    const auto big = parseVersion(bigVersion);
    const auto current = parseVersion(curVersion);
    // Arrays compare from the first number on, so 2.0.0 is newer than 1.9.9; equal versions are
    // not newer.
    return big && current && *big > *current;
}

}  // namespace tarn
