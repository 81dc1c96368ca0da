/*
 * Reads and builds zip archives with libzip. ZipReader checks the names, kinds and declared sizes
 * of all entries while it is constructed, so unCompress writes nothing before the whole list has
 * passed. Content is checked later, entry by entry, so damage found midway leaves the files
 * already extracted in place. makeZip works in memory and depends on libzip's rules of ownership.
 */
#include "platform/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include "base/Error.h"
#include "base/Log.h"
#include "platform/Files.h"

namespace tarn {
namespace {

bool isLink(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
    // On Unix the upper 16 bits hold the file mode: 0xA1FF0000 gives 0xA1FF, octal 120777, a link.
    // Other systems use these bits differently.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}
}  // namespace
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

std::string describe(int errorCode) {
    zip_error_t error;
    zip_error_init_with_code(&error, errorCode);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

void addFile(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The final 0 leaves the bytes with the caller. libzip reads them in zip_close, so they must
    // live until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (source && zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0) return;
    // A successful zip_file_add takes the source over; after a failure it is still ours to free.
    zip_source_free(source);
    fail("cannot add {} to an archive: {}", name, zip_strerror(archive));
}

std::string bytesOf(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) fail("cannot read back an archive");
    std::string bytes(status.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (count != std::ssize(bytes)) fail("cannot read back an archive");
    return bytes;
}

}  // namespace

struct ZipReader::Handle {
    Archive archive{nullptr, zip_discard};
};

ZipReader::ZipReader(std::filesystem::path archive) : m_path(std::move(archive)), m_handle(std::make_unique<Handle>()) {
    int error = 0;
    zip_t* zip = zip_open(m_path.c_str(), ZIP_RDONLY, &error);
    if (!zip) fail("{}: {}", m_path.string(), describe(error));
    // Owned before the checks, so that a failure among the entries also closes the archive.
    m_handle->archive.reset(zip);

    uint64_t total = 0;
    for (uint64_t index = 0, count = zip_get_num_entries(zip, 0); index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(zip, index, 0, &status) != 0) fail("{}: {}", m_path.string(), zip_strerror(zip));
        const std::string name = status.name;
        if (!staysInsideRoot(name)) fail("{}: the entry '{}' leads out of the destination", m_path.string(), name);
        if (isLink(zip, index)) fail("{}: the entry '{}' is a link", m_path.string(), name);
        total += status.size;
        // Thirty-two entries of 256 MiB make exactly 8 GiB and pass; one more byte is refused. A
        // size big enough to wrap the sum already breaks the entry limit.
        if (status.size > kMaxEntrySize || total > kMaxTotalSize) fail("{}: too large at '{}'", m_path.string(), name);
        // Folders are checked but not kept, as extract makes those a file needs. The stored index
        // is the place in the archive, which differs from the place in this list once a folder is
        // skipped.
        if (!name.ends_with('/')) m_entries.push_back({name, status.size, index});
    }
}

ZipReader::~ZipReader() = default;

std::string ZipReader::read(const Entry& entry) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(m_handle->archive.get(), entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    char surplus = 0;
    // The checksum is compared only by the read that meets the end.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &surplus, 1) != 0) {
        fail("{}: the entry '{}' is damaged", m_path.string(), entry.name);
    }
    return bytes;
}

void ZipReader::extract(const Entry& entry, const std::filesystem::path& destination) const {
    // No flush for each file, which would make unpacking many files slow.
    if (!replaceFile(destination / entry.name, read(entry), {.flush = false})) {
        fail("{}: cannot write the entry '{}'", m_path.string(), entry.name);
    }
}

bool unCompress(const std::filesystem::path& archive, const std::filesystem::path& destination) {
    try {
        const ZipReader zip(archive);
        for (const ZipReader::Entry& entry : zip.entries()) zip.extract(entry, destination);
        return true;
    } catch (const Error& error) {
        logError("cannot unpack {}", error.what());
        return false;
    }
}

std::string makeZip(const std::map<std::string, std::string>& files) {
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Declared after the buffer and so destroyed before it when an error unwinds.
    Archive archive(buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr) : nullptr, zip_discard);
    if (!archive) fail("cannot start an archive");
    zip_source_keep(buffer.get());  // the archive took over our reference

    for (const auto& [name, bytes] : files) addFile(archive.get(), name, bytes);
    if (zip_close(archive.get()) != 0) fail("cannot write an archive: {}", zip_strerror(archive.get()));
    // A successful zip_close has freed the archive, so discarding it as well would free it twice.
    // After a failed close it is still ours, and zip_discard runs.
    std::ignore = archive.release();
    return bytesOf(buffer.get());
}

}  // namespace tarn
