// Whole-file reading and atomic writing by real path, and the folders that the system gives the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

/// The bytes of a regular file; nothing when there is none or it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

struct WriteOptions {
    /// Wait for the disk, so that the file also survives a power cut. Bulk writers of replaceable files turn it off.
    bool flush = true;
    /// Only the user may read the file.
    bool secret = false;
};

/// Writes a file and its missing folders so that a reader, or the next start after a kill, finds either the old bytes
/// or the new ones. A failure is logged and leaves the old file.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes, WriteOptions options = {});

/// Whether a path that came from outside stays below the folder it is joined to: not empty, not absolute, no "..".
bool staysInsideRoot(std::string_view relative);

/// The folder of the running executable.
std::filesystem::path programDirectory();
/// Where the client keeps its files for this user. It may not exist yet.
std::filesystem::path userDataDirectory();

}  // namespace tarn
