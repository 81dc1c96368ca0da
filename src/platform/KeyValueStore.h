// Small values that outlive the process, in one SQLite file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Strings.h"

namespace tarn {

/// Reads come from memory; each write is stored before it returns. A damaged file starts again empty, and where no
/// file can be kept the values last for this run. Both are logged.
class KeyValueStore final : public Service<KeyValueStore> {
public:
    explicit KeyValueStore(const std::filesystem::path& file);
    ~KeyValueStore();

    std::optional<std::string> get(std::string_view key) const;
    void set(std::string_view key, std::string_view value);

    /// For a process about to copy itself (`fork`): lets go of the file, keeping the values. A database connection
    /// must not be carried into a copy, which would write through it into files that this process holds, and end it
    /// there for both. A value set before `reopen` lasts for this run only.
    void close();
    /// Opens the file as it stands now and reads it: in the copy, and in this process once the copy is done with it.
    void reopen();

private:
    class Database;
    void open();

    std::filesystem::path m_file;
    std::unique_ptr<Database> m_database;
    StringMap<std::string> m_values;
};

}  // namespace tarn
