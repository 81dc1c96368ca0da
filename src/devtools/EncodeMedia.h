// Enciphers a developer's sounds and videos for shipping.
#pragma once

#include <filesystem>
#include <string_view>

namespace tarn {

/// Each ".mp3" and ".mp4" below the folder gives way to an enciphered copy without the extension. A file whose copy
/// could not be written stays.
void encodeMp3(const std::filesystem::path& folder, std::string_view fileKey);

}  // namespace tarn
