#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Error.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    ~Descriptor() {
        if (m_number >= 0) ::close(m_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_number; }

private:
    int m_number;
};

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

constexpr std::string_view kWritingPrefix = ".writing-";

fs::path writingFileOf(const fs::path& folder) {
    return folder / fmt::format("{}{}-{}", kWritingPrefix, ::getpid(), ::gettid());
}

/// The process that a ".writing-PID-TID" file names; nothing for another name.
std::optional<pid_t> writerOf(std::string_view name) {
    if (!name.starts_with(kWritingPrefix)) return std::nullopt;
    name.remove_prefix(kWritingPrefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end == name.data() || pid <= 0 || *end != '-') return std::nullopt;
    return pid;
}

/// A process killed between writing its copy and renaming it leaves the copy, as large as the file it wrote. The
/// first write of this process into a folder removes those of processes that have ended; a copy of one that lives
/// may be its write in progress.
void sweepLeftCopies(const fs::path& folder) {
    static std::mutex guard;
    static std::set<fs::path> swept;
    {
        const std::scoped_lock lock(guard);
        if (!swept.insert(folder).second) return;
    }
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        const std::optional<pid_t> writer = writerOf(entry.path().filename().native());
        if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH) ::unlink(entry.path().c_str());
    }
}

/// So that a power cut after the rename keeps the new name as well as the new bytes.
void syncFolder(const fs::path& folder) {
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    // Without O_NONBLOCK, opening a named pipe would wait for its writer.
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(in.get(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) filled += static_cast<size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

bool replaceFile(const fs::path& file, std::string_view bytes, WriteOptions options) {
    std::error_code ignored;  // a folder that could not be made shows when the file is opened
    fs::create_directories(file.parent_path(), ignored);

    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    sweepLeftCopies(folder);
    const fs::path temporary = writingFileOf(folder);
    const mode_t mode = options.secret ? 0600 : 0644;
    ::unlink(temporary.c_str());
    const Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (out.get() >= 0 && writeAll(out.get(), bytes) && (!options.flush || ::fdatasync(out.get()) == 0) &&
        ::rename(temporary.c_str(), file.c_str()) == 0) {
        if (options.flush) syncFolder(folder);
        return true;
    }
    const std::string reason = std::generic_category().message(errno);
    ::unlink(temporary.c_str());
    logError("cannot write {}: {}", file.string(), reason);
    return false;
}

bool staysInsideRoot(std::string_view relative) {
    constexpr std::string_view kForbidden("\\\0", 2);
    if (relative.empty() || relative.front() == '/' || relative.find_first_of(kForbidden) != relative.npos)
        return false;
    if (relative.find("..") == relative.npos) return true;
    return std::ranges::count(msplit(relative, "/"), "..") == 0;
}

fs::path programDirectory() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) fail("cannot find the program's own folder: {}", error.message());
    return program.parent_path();
}

fs::path userDataDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "tarnvale";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tarnvale";
    fail("cannot find the user's data directory: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace tarn
