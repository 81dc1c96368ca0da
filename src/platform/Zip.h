// Zip archives. One that comes from outside can neither write outside its destination nor fill the memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarn {

/// Every failure is an Error that names the archive.
class ZipReader {
public:
    struct Entry {
        std::string name;
        uint64_t size = 0;
        uint64_t index = 0;
    };

    static constexpr uint64_t kMaxEntrySize = uint64_t{256} << 20;
    static constexpr uint64_t kMaxTotalSize = uint64_t{8} << 30;

    /// Refuses the whole archive when it holds a link, one name leads out of the destination or the sizes pass the
    /// limits.
    explicit ZipReader(std::filesystem::path archive);
    ~ZipReader();

    /// The files, without the folders.
    const std::vector<Entry>& entries() const { return m_entries; }
    std::string read(const Entry& entry) const;
    /// Replaces the file atomically.
    void extract(const Entry& entry, const std::filesystem::path& destination) const;

private:
    struct Handle;
    std::filesystem::path m_path;
    std::unique_ptr<Handle> m_handle;
    std::vector<Entry> m_entries;
};

/// Unpacks a whole archive, such as an expansion file, over a folder. A failure is logged.
bool unCompress(const std::filesystem::path& archive, const std::filesystem::path& destination);

/// The bytes of an archive of these files (name to content); there must be at least one.
std::string makeZip(const std::map<std::string, std::string>& files);

}  // namespace tarn
