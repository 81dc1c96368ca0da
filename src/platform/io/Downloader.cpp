/*
 * Fetches an update in stages driven by the frame loop: the version file, then the archive, then
 * slices of unpacking. The HTTP callbacks and the archive's sink leave their results in Job's
 * m_percent, m_error and m_unpacking, which Job::poll() turns into work and into the owner's
 * callbacks. The archive is hashed while it is written under a temporary name and gets its final
 * name after the digest matches. A package interrupted during unpacking therefore stays on disk as
 * a checked file, which unpackLeftover() can finish without the loop.
 */
#include "platform/io/Downloader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/Files.h"
#include "platform/Md5.h"
#include "platform/Zip.h"
#include "platform/io/HttpClient.h"
#include "platform/io/IoLoop.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

bool sameDigest(std::string_view a, std::string_view b) {
    // Takes an unsigned char because std::tolower is undefined for the negative values that a
    // plain char may hold.
    const auto lowerCase = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

/// Unpacks an archive in slices and removes it at the end. The version file goes last, so that a package which fails
/// half-way does not count as applied.
class Unpacking {
public:
    enum class Status { Running, Done, Failed };

    explicit Unpacking(const fs::path& destination)
        : m_destination(destination), m_archive(destination / Downloader::kPackageFile) {}

    // Call again while it returns Running. The status starts as Failed, so an Error thrown by
    // open() or extractSlice() leaves that value to be returned. Success and failure both remove
    // the archive.
    Status step() {
        Status status = Status::Failed;
        try {
            if (!m_zip) open();
            extractSlice();
            status = m_next < m_entries.size() ? Status::Running : Status::Done;
        } catch (const Error& error) {
            logError("cannot unpack {}", error.what());
        }
        std::error_code ignored;
        if (status != Status::Running) fs::remove(m_archive, ignored);
        return status;
    }

private:
    static constexpr uint64_t kBytesPerSlice = 1 << 20;
    /// Making a file takes about as long as writing this many bytes.
    static constexpr uint64_t kCostOfAFile = 16 << 10;

    // Entries named "version" in whatever folder move to the end and the others keep their order:
    // "version", "a/x", "b/y" becomes "a/x", "b/y", "version".
    void open() {
        m_entries = m_zip.emplace(m_archive).entries();
        std::ranges::stable_partition(m_entries,
                                      [](const auto& entry) { return fs::path(entry.name).filename() != "version"; });
    }

    // The budget is checked before an entry, not within it, so a 50 MiB file is written in one
    // slice. Empty files cost 16 KiB apiece, so 64 of them fill the 1 MiB.
    void extractSlice() {
        for (uint64_t spent = 0; spent < kBytesPerSlice && m_next < m_entries.size(); ++m_next) {
            m_zip->extract(m_entries[m_next], m_destination);
            spent += m_entries[m_next].size + kCostOfAFile;
        }
    }

    fs::path m_destination;
    fs::path m_archive;
    std::optional<ZipReader> m_zip;
    std::vector<ZipReader::Entry> m_entries;
    size_t m_next = 0;
};

/// An archive on its way to the disk. It has another name than a checked one, and is removed unless it was kept.
class PartialArchive {
public:
    // Truncates what an earlier attempt left under the temporary name. A file that cannot be
    // opened raises nothing here; add() or keep() reports it.
    explicit PartialArchive(const fs::path& destination)
        : m_final(destination / Downloader::kPackageFile),
          m_path(m_final.string() + ".part"),
          m_file(m_path, std::ios::binary) {}
    // After a successful keep() nothing has the temporary name any more, and this removes nothing.
    ~PartialArchive() {
        std::error_code ignored;
        fs::remove(m_path, ignored);
    }

    bool add(std::string_view bytes) {
        m_digest.add(bytes);
        m_size += bytes.size();
        return m_file.write(bytes.data(), std::ssize(bytes)).good();
    }
    uint64_t size() const { return m_size; }

    /// Gives the archive its final name when it is whole and has the digest; else says why not.
    std::optional<DownloadError> keep(bool received, std::string_view md5) {
        // Closing flushes the buffered last bytes, so a full disk may show up as late as here.
        m_file.close();
        // Must come before the test of `received`: a failed write makes the sink return false,
        // which ends the request as failed too, and a full disk would be told as a network error.
        if (!m_file) return DownloadError::Storage;
        if (!received) return DownloadError::Network;
        if (!sameDigest(m_digest.finish(), md5)) return DownloadError::DigestMismatch;
        std::error_code error;
        fs::rename(m_path, m_final, error);
        return error ? std::optional(DownloadError::Storage) : std::nullopt;
    }

private:
    fs::path m_final;
    fs::path m_path;
    std::ofstream m_file;
    Md5 m_digest;
    uint64_t m_size = 0;
};

}  // namespace

/// The requests only note their outcomes; poll() makes the calls.
class Downloader::Job final : public IoSource {
public:
    explicit Job(Options options) : m_options(std::move(options)) {}

    bool busy() const override { return m_running; }

    void start(UpdatePackage package) {
        m_package = std::move(package);
        m_percent = m_reportedPercent = -1;
        m_request = HttpClient::current().get({.url = m_package.versionUrl, .connectTimeout = m_options.connectTimeout},
                                              [this](const HttpResponse& response) { onVersion(response); });
        m_running = true;
    }

    void poll() override {
        // Pieces that arrive within one poll give one report: from 10 to 14 percent, the callback
        // hears 14. If it destroys the downloader, stop() has cleared m_unpacking and m_error, and
        // the rest of this poll does nothing.
        if (m_running && m_percent != m_reportedPercent) {
            m_reportedPercent = m_percent;
            if (m_options.onProgress) guarded(m_options.onProgress, m_percent);
        }
        if (m_unpacking) unpackSlice();
        // Copied, because stop() clears m_error. stop() comes before the callback so that busy()
        // is already false there and start() accepts the next package.
        if (const auto error = m_error) {
            stop();
            if (m_options.onError) guarded(m_options.onError, *error);
        }
    }

    // Dropping m_archive deletes a partial file. Dropping an unfinished m_unpacking leaves the
    // checked archive in the folder for unpackLeftover().
    void stop() {
        m_running = false;
        m_request.cancel();
        m_archive.reset();
        m_unpacking.reset();
        m_error.reset();
    }

private:
    static void logFailure(std::string_view what, const HttpResponse& response) {
        logWarning("update: cannot fetch the {}: status {} {}", what, response.status, response.error);
    }

    void onVersion(const HttpResponse& response) {
        m_version = trim(response.body);
        if (!response.ok()) {
            logFailure("version file", response);
            m_error = DownloadError::Network;
        } else if (m_version.empty() || m_version == m_appliedVersion) {
            m_error = DownloadError::NoNewVersion;
        } else {
            fetchArchive();
        }
    }

    void fetchArchive() {
        m_archive.emplace(m_options.destination);
        const auto store = [this](std::string_view bytes, uint64_t total) {
            const bool stored = m_archive->add(bytes);
            // Held at 99 until the digest is checked: 505 of 1000 bytes give 50, and all 1000
            // still give 99. Without a total the percentage stays at -1, which is not reported.
            if (total > 0) m_percent = static_cast<int>(std::min<uint64_t>(m_archive->size() * 100 / total, 99));
            return stored;
        };
        // Replaces the version file's subscription from within that request's own callback. The
        // finished transfer is inactive by then, and the HTTP client's list still holds it.
        m_request = HttpClient::current().get({.url = m_package.url,
                                               .connectTimeout = m_options.connectTimeout,
                                               .maxBytes = ZipReader::kMaxTotalSize,
                                               .sink = store},
                                              [this](const HttpResponse& response) { onArchive(response); });
    }

    void onArchive(const HttpResponse& response) {
        if (!response.ok()) logFailure("package", response);
        // Called for a failed response as well, because keep() tells a storage error from a
        // network error.
        m_error = m_archive->keep(response.ok(), m_package.md5);
        // On failure, falls back to the value last reported, so that poll() announces no progress
        // just before the error: with 42 reported and 57 reached, it returns to 42.
        m_percent = m_error ? m_reportedPercent : 100;
        if (!m_error) m_unpacking.emplace(m_options.destination);
    }

    // A failure is just noted; poll() looks at m_error right after this call. On success, stop()
    // precedes the callback for the same reason as there.
    void unpackSlice() {
        const Unpacking::Status status = m_unpacking->step();
        if (status == Unpacking::Status::Failed) m_error = DownloadError::Unpack;
        if (status != Unpacking::Status::Done) return;
        m_appliedVersion = m_version;
        stop();
        if (m_options.onSuccess) guarded(m_options.onSuccess);
    }

    Options m_options;
    UpdatePackage m_package;
    std::string m_version;
    // Set after a complete unpacking and kept by stop(), so a failed package can be tried again
    // while a repeated one ends as NoNewVersion.
    std::string m_appliedVersion;
    bool m_running = false;
    int m_percent = -1;
    int m_reportedPercent = -1;
    Subscription m_request;
    std::optional<PartialArchive> m_archive;
    std::optional<Unpacking> m_unpacking;
    std::optional<DownloadError> m_error;
};

// The loop holds the job weakly, so m_job decides how long it lives between polls.
Downloader::Downloader(Options options) : m_job(std::make_shared<Job>(std::move(options))) {
    IoLoop::current().watch(m_job);
}

// Releasing the job is not enough: when a callback destroys the downloader, the loop still holds
// the job until its poll returns.
Downloader::~Downloader() {
    m_job->stop();
}

bool Downloader::start(UpdatePackage package) {
    if (busy()) return false;
    m_job->start(std::move(package));
    return true;
}

bool Downloader::busy() const {
    return m_job->busy();
}

bool Downloader::unpackLeftover(const fs::path& destination, const std::vector<std::string>& digests) {
    const auto archive = readFile(destination / kPackageFile);
    if (!archive) return false;
    const std::string digest = md5Hex(*archive);
    // The digest is checked anew, against the caller's list, since the file may date from an
    // earlier run.
    if (std::ranges::none_of(digests, [&](const std::string& listed) { return sameDigest(digest, listed); })) {
        logWarning("removing an update package that the version check does not list");
        std::error_code ignored;
        fs::remove(destination / kPackageFile, ignored);
        return false;
    }
    // Runs all slices in a row, so the caller waits for the whole package. A failed one is removed
    // by step() and not left for another attempt.
    Unpacking unpacking(destination);
    auto status = Unpacking::Status::Running;
    while (status == Unpacking::Status::Running) status = unpacking.step();
    return status == Unpacking::Status::Done;
}

}  // namespace tarn
