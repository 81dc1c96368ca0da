// Fetches an update package, checks it and unpacks it over a folder, a little at each poll of the IoLoop.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

struct UpdatePackage {
    std::string url;
    /// A text file with the version that the package produces.
    std::string versionUrl;
    /// Of the archive, in either case.
    std::string md5;
};

enum class DownloadError {
    Network,         ///< worth another try
    NoNewVersion,    ///< the version file is empty, or names the version that this downloader has just applied
    DigestMismatch,  ///< nothing was unpacked
    Storage,         ///< the archive could not be written
    Unpack,
};

/// A callback may start the next package or destroy the downloader. Destroying it abandons the download.
class Downloader {
public:
    struct Options {
        std::filesystem::path destination;
        double connectTimeout = 3;
        /// Each new whole percentage of the archive.
        std::function<void(int percent)> onProgress;
        std::function<void()> onSuccess;
        std::function<void(DownloadError)> onError;
    };

    /// The checked archive, in the destination, while it is being unpacked.
    static constexpr std::string_view kPackageFile = "update-package.zip";

    explicit Downloader(Options options);
    ~Downloader();

    /// False, and nothing starts, while another package is being fetched or unpacked.
    bool start(UpdatePackage package);
    bool busy() const;

    /// Finishes, and then removes, the package that an interrupted update left in a folder. True when there was one
    /// and it is now applied; a failure is logged. One whose MD5 is not among `digests` is only removed.
    static bool unpackLeftover(const std::filesystem::path& destination, const std::vector<std::string>& digests);

private:
    class Job;
    std::shared_ptr<Job> m_job;
};

}  // namespace tarn
