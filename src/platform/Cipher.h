// The cipher of stored names, stored files and the version check. It is AES-SIV: the same input always gives the same
// output, and a wrong key or a changed byte is noticed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

/// The result holds only letters, digits, "-" and "_", so it serves as a file name and as a query value.
std::string EncryptStr(std::string_view text, std::string_view key);
/// Nothing for a text that EncryptStr did not make with this key. Blanks around it are ignored.
std::optional<std::string> DecryptStr(std::string_view text, std::string_view key);

struct FileKeys {
    std::string_view fileKey;    ///< of the whole build
    std::string_view secondKey;  ///< of this one file; may be empty
};

std::string encryptFileBytes(std::string_view bytes, FileKeys keys);
std::optional<std::string> decryptFileBytes(std::string_view bytes, FileKeys keys);

/// A failure is logged and leaves the destination as it was.
bool EncryptStrFile(const std::filesystem::path& source, const std::filesystem::path& destination, FileKeys keys);
/// The same for a stored file, which is found along the search paths.
bool DecryptStrFile(std::string_view storedPath, const std::filesystem::path& destination, FileKeys keys);

/// Characters drawn evenly from an alphabet by the system's secure generator.
std::string randomKey(size_t length, std::string_view alphabet);

}  // namespace tarn
