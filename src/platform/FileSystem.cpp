/*
 * Turns a relative path into a real one through an ordered list of folders built once in the
 * constructor. Reading and listing walk that list, so the first match wins; writing, removing and
 * readWritable join the path to the writable directory directly. Every path from a caller passes
 * staysInsideRoot before it touches the disk.
 */
#include "platform/FileSystem.h"

#include <set>

#include <sys/stat.h>

#include "base/Log.h"

namespace tarn {

namespace fs = std::filesystem;

std::vector<fs::path> FileSystem::defaultShippedRoots() {
    const fs::path program = programDirectory();
    return {program / "bundle", program / "baked"};
}

FileSystem::FileSystem(const fs::path& writable, const std::vector<fs::path>& shippedRoots)
    : m_writable(fs::absolute(writable)) {
    std::error_code error;
    fs::create_directories(m_writable, error);
    if (error) fail("cannot create the writable directory {}: {}", m_writable.string(), error.message());

    const auto search = [this](const fs::path& root) {
        // Joining "" still adds the closing slash ("/w" gives "/w/"), which find needs to append a
        // path and list needs to cut the root off.
        for (const char* folder : {"src/", "res/", ""}) m_searchPaths.push_back((root / folder).string());
    };
    search(m_writable);
    for (const fs::path& root : shippedRoots) search(m_shippedRoots.emplace_back(fs::absolute(root)));
}

std::optional<fs::path> FileSystem::find(std::string_view path) const {
    if (!staysInsideRoot(path)) return std::nullopt;
    std::string candidate;
    for (const std::string& folder : m_searchPaths) {
        candidate.assign(folder).append(path);
        // A folder or pipe of that name does not end the search; a link to a regular file counts
        // as one.
        struct stat status {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return candidate;
    }
    return std::nullopt;
}

// If the first match cannot be read, the result is nothing, even when a later folder holds a copy.
std::optional<std::string> FileSystem::read(std::string_view path) const {
    const auto file = find(path);
    return file ? readFile(*file) : std::nullopt;
}

std::vector<std::string> FileSystem::list(std::string_view folder) const {
    if (!staysInsideRoot(folder)) return {};
    std::set<std::string> paths;
    for (const std::string& root : m_searchPaths) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(fs::path(root) / folder, error), end; !error && entry != end;
             entry.increment(error)) {
            std::error_code ignored;
            // With root "/w/res/" (7 characters), "/w/res/ccs/A.xml" becomes "ccs/A.xml", a name
            // that find accepts and that merges with the same name from other roots.
            if (entry->is_regular_file(ignored)) paths.insert(entry->path().string().substr(root.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> FileSystem::readWritable(std::string_view path) const {
    return staysInsideRoot(path) ? readFile(m_writable / path) : std::nullopt;
}

bool FileSystem::write(std::string_view path, std::string_view bytes, WriteOptions options) {
    if (staysInsideRoot(path)) return replaceFile(m_writable / path, bytes, options);
    logError("cannot write {}: it is outside the writable directory", path);
    return false;
}

bool FileSystem::remove(std::string_view path) {
    // Starts as a refusal, so a path outside the root is logged and gives false; remove_all
    // overwrites it with its own outcome.
    std::error_code error = std::make_error_code(std::errc::permission_denied);
    if (staysInsideRoot(path)) fs::remove_all(m_writable / path, error);
    if (error) logError("cannot remove {}: {}", path, error.message());
    return !error;
}

}  // namespace tarn
