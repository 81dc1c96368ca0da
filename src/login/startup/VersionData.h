// The reply of the version check service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Downloader.h"

namespace tarn {

struct VersionData {
    struct Package {
        UpdatePackage download;
        std::string ion_s;  ///< the version that it applies to
        uint64_t size = 0;
    };

    /// Nothing unless the text is a JSON record that names a game server.
    static std::optional<VersionData> parse(std::string text);

    uint64_t totalSize() const;
    /// Null when none applies.
    const Package* packageFrom(std::string_view version) const;

    bool accepted = false;    ///< `res` is 0
    bool up_program = false;  ///< a new build must be installed, from `url_program`
    std::string url_program;
    bool up_gn = false;  ///< `up_packages` are to be applied
    std::vector<Package> up_packages;
    std::string way;     ///< the game server, "host:port"
    bool clear = false;  ///< review mode
    std::optional<uint32_t> proCode;
    std::optional<uint32_t> cityCode;
};

/// "1.50 KB", "2.00 MB".
std::string getFilleSize(double bytes);

}  // namespace tarn
