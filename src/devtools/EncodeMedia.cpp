/*
 * Walks the folder tree for media files, then enciphers them one by one.
 */
#include "devtools/EncodeMedia.h"

#include <vector>

#include "platform/Cipher.h"

namespace tarn {
namespace fs = std::filesystem;

void encodeMp3(const fs::path& folder, std::string_view fileKey) {
    if (!fs::is_directory(folder)) return;
    // Gathered before anything is written or removed, since changing a directory during its
    // iteration leaves open what the iterator will still see.
    std::vector<fs::path> plainFiles;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".mp3" || extension == ".mp4")) plainFiles.push_back(entry.path());
    }
    for (const fs::path& plain : plainFiles) {
        if (EncryptStrFile(plain, fs::path(plain).replace_extension(), {.fileKey = fileKey})) fs::remove(plain);
    }
}

}  // namespace tarn
