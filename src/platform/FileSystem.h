// The client's files by relative path: the writable directory in front of the shipped folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "platform/Files.h"

namespace tarn {

/// A path is searched in the writable directory and then in each shipped root; in each of them under "src/", under
/// "res/" and at the top. So "ccs/A.xml" and "res/ccs/A.xml" are one file, and an update wins over what shipped.
/// Paths are case-sensitive. One that is absolute or holds ".." is never found and never written.
class FileSystem final : public Service<FileSystem> {
public:
    /// "bundle" and "baked" beside the program.
    static std::vector<std::filesystem::path> defaultShippedRoots();

    /// Creates the writable directory, and fails when it cannot.
    explicit FileSystem(const std::filesystem::path& writable,
                        const std::vector<std::filesystem::path>& shippedRoots = defaultShippedRoots());

    const std::filesystem::path& writableDirectory() const { return m_writable; }
    const std::vector<std::filesystem::path>& shippedRoots() const { return m_shippedRoots; }

    /// The real path of the first regular file along the search paths.
    std::optional<std::filesystem::path> find(std::string_view path) const;
    bool exists(std::string_view path) const { return find(path).has_value(); }
    std::optional<std::string> read(std::string_view path) const;
    /// The files below a folder in every search path, as "folder/...", sorted and without repeats.
    std::vector<std::string> list(std::string_view folder) const;

    /// Reads from the writable directory alone.
    std::optional<std::string> readWritable(std::string_view path) const;
    /// Replaces a file of the writable directory atomically, making its folders. A failure is logged.
    bool write(std::string_view path, std::string_view bytes, WriteOptions options = {});
    /// Removes a file, or a folder with all in it, from the writable directory. True when it is gone or never was.
    bool remove(std::string_view path);

private:
    std::filesystem::path m_writable;
    std::vector<std::filesystem::path> m_shippedRoots;
    std::vector<std::string> m_searchPaths;  ///< each ends in "/"
};

}  // namespace tarn
