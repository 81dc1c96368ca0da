/*
 * Keeps all entries in a map that is filled from SQLite on opening and answers every get. A set
 * changes the map first and then the table. When the database is null, after close or a failed
 * open, the map works on alone.
 */
#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include "base/Log.h"

namespace tarn {

namespace fs = std::filesystem;

class KeyValueStore::Database {
public:
    /// Opens the file and reads all of it; false when either fails.
    bool load(const fs::path& file, StringMap<std::string>& values) {
        values.clear();
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open(file.c_str(), &connection);
        // SQLite usually hands out a connection even when opening fails, and it must be closed
        // too, so it is owned before the result is checked.
        m_connection.reset(connection);
        if (!succeeded(opened)) return false;
        std::error_code ignored;
        // Done before the set-up switches to the write-ahead log, as SQLite gives the files beside
        // the database the same rights.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
        sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
        if (!succeeded(sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr))) return false;

        const Statement select = prepare("SELECT key, value FROM entries");
        if (!select) return false;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(select.get())) == SQLITE_ROW) values[column(select, 0)] = column(select, 1);
        // The loop also ends on an error, so only SQLITE_DONE tells that the whole table was read.
        return succeeded(result);
    }

    bool store(const std::string& key, const std::string& value) {
        const Statement insert = prepare("INSERT OR REPLACE INTO entries VALUES (?, ?)");
        // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so key and value must
        // outlive the statement; set passes the strings held in the map. An empty string binds as
        // an empty blob, not as NULL, and so satisfies NOT NULL.
        return insert && succeeded(sqlite3_bind_blob64(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC)) &&
               succeeded(sqlite3_bind_blob64(insert.get(), 2, value.data(), value.size(), SQLITE_STATIC)) &&
               succeeded(sqlite3_step(insert.get()));
    }

    /// Whether the last failure lay in the file's content, and not in a lock, a right or the disk.
    bool damaged() const { return m_result == SQLITE_CORRUPT || m_result == SQLITE_NOTADB || m_result == SQLITE_ERROR; }
    const char* failure() const { return sqlite3_errstr(m_result); }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static constexpr int kLockWaitMilliseconds = 200;
    /// With a write-ahead log a commit survives a kill without making the frame wait for the disk.
    static constexpr const char* kSetUp =
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID";

    // Keeps each result for damaged and failure, which therefore speak of the latest step that was
    // checked.
    bool succeeded(int result) {
        m_result = result;
        return result == SQLITE_OK || result == SQLITE_DONE;
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        m_result = sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    static std::string column(const Statement& row, int index) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
        // SQLite returns a null pointer for an empty blob, so null here means an empty value.
        return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), index)) : std::string();
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_connection{nullptr, sqlite3_close};
    int m_result = SQLITE_OK;
};

KeyValueStore::KeyValueStore(const fs::path& file) : m_file(file) {
    open();
}

void KeyValueStore::open() {
    m_database = std::make_unique<Database>();
    if (m_database->load(m_file, m_values)) return;
    if (m_database->damaged()) {
        logError("{} is damaged and starts again empty: {}", m_file.string(), m_database->failure());
        // The assignment closes the old connection before the files beneath it are removed. The
        // "-wal" file has to go with the main one, since it holds pages of the old database.
        m_database = std::make_unique<Database>();
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(m_file.string() + suffix, ignored);
        if (m_database->load(m_file, m_values)) return;
    }
    logError("cannot open {}, so settings will not be kept: {}", m_file.string(), m_database->failure());
    // A null database is the mark by which set knows to keep values in memory alone.
    m_database.reset();
}

void KeyValueStore::close() {
    m_database.reset();
}

void KeyValueStore::reopen() {
    close();
    open();
}

// Defined here because destroying the unique_ptr needs the complete Database type.
KeyValueStore::~KeyValueStore() = default;

std::optional<std::string> KeyValueStore::get(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? std::nullopt : std::optional(entry->second);
}

void KeyValueStore::set(std::string_view key, std::string_view value) {
    // The entry stays in the map even when storing fails, so get returns the new value for the
    // rest of this run.
    const auto entry = m_values.insert_or_assign(std::string(key), std::string(value)).first;
    if (m_database && !m_database->store(entry->first, entry->second)) {
        logError("cannot store the setting {}: {}", key, m_database->failure());
    }
}

}  // namespace tarn
