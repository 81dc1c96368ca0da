// A fresh folder that is removed, with all in it, when its owner ends: for tests and tools.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "base/Error.h"

namespace tarn {

class TempDirectory {
public:
    TempDirectory() {
        std::string name = (std::filesystem::temp_directory_path() / "tarnvale-XXXXXX").string();
        if (!::mkdtemp(name.data())) fail("cannot create {}", name);
        m_path = name;
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view relative) const { return m_path / relative; }

    /// Writes a file and its folders; returns its real path.
    std::filesystem::path write(std::string_view relative, std::string_view bytes) const {
        const std::filesystem::path file = m_path / relative;
        std::filesystem::create_directories(file.parent_path());
        if (!(std::ofstream(file, std::ios::binary) << bytes)) fail("cannot write {}", file.string());
        return file;
    }

private:
    std::filesystem::path m_path;
};

}  // namespace tarn
