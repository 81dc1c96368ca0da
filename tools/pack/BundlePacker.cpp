#include "tools/pack/BundlePacker.h"

#include <map>

#include "platform/Cipher.h"
#include "platform/Files.h"
#include "platform/Md5.h"
#include "runtime/Resources.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

/// Real paths by their path from the root.
std::map<std::string, fs::path> shippedFiles(const std::vector<fs::path>& roots) {
    std::map<std::string, fs::path> files;
    for (const fs::path& root : roots) {
        for (const char* folder : {"src", "res"}) {
            if (!fs::is_directory(root / folder)) continue;
            for (const auto& entry :
                 fs::recursive_directory_iterator(root / folder, fs::directory_options::follow_directory_symlink)) {
                if (entry.is_regular_file()) files.emplace(entry.path().lexically_relative(root), entry.path());
            }
        }
    }
    return files;
}

MappingEntry entryFor(const std::string& path, const Keys& keys) {
    const auto derived = [&](std::string_view purpose) {
        return md5Hex(encryptFileBytes(path, {keys.AllKEY, purpose}));
    };
    const std::string name = derived("name");
    return {.now = path,
            .stored = fmt::format("res/{}/{}", name.substr(0, 2), name.substr(2)),
            .twoKey = derived("second key"),
            .isMapFile = path.find("maps/") != path.npos};
}

void write(const fs::path& file, const std::optional<std::string>& bytes) {
    if (!bytes || !replaceFile(file, *bytes, {.flush = false})) fail("cannot make {}", file.string());
}

}  // namespace

size_t packBundle(const std::vector<fs::path>& roots, const fs::path& output, const Keys& keys) {
    if (fs::exists(output) && !fs::is_empty(output)) fail("{} is not empty", output.string());
    const auto files = shippedFiles(roots);
    if (files.empty()) fail("there is nothing to pack");

    std::vector<MappingEntry> entries;
    for (const auto& [path, source] : files) {
        if (path == "src/config.json") {
            write(output / path, readFile(source));  // read before there is a mapping table
        } else if (path == "src/version_big") {
            write(output / storedName(path, keys.AESKEY),
                  readFile(source));  // a restored copy would hide the next bundle's
        } else {
            const MappingEntry& entry = entries.emplace_back(entryFor(path, keys));
            if (!EncryptStrFile(source, output / entry.stored, {keys.AllKEY, entry.twoKey}))
                fail("cannot pack {}", path);
        }
    }
    write(output / "src" / YINGSHENAME, encryptFileBytes(MappingTable(std::move(entries)).text(), {keys.AllKEY}));
    return files.size();
}

}  // namespace tarn
