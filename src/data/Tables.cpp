/*
 * Loads a table into the slot of its schema on first use and keeps it there. A reload sets the old
 * tables aside instead of destroying them, because rows are handed out as pointers into them.
 */
#include "data/Tables.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "data/loader/TableLoader.h"

namespace tarn {
namespace {

class LoggedMistakes final : public LoadObserver {
    void mistake(const TablePlace& place, std::string_view message) override {
        logWarning("{}:{}:{}: {}", place.file, place.line, place.column, message);
    }
};

}  // namespace

Tables::Tables(TableSource source, LoadObserver* observer) : m_source(std::move(source)), m_observer(observer) {}

// Defined here because LoadedTable is incomplete in the header.
Tables::~Tables() = default;

void Tables::reload() {
    for (std::unique_ptr<LoadedTable>& table : m_tables) {
        // The move leaves the slot null, which makes table() load again.
        if (table) m_replaced.push_back(std::move(table));
    }
    // Indexes hold rows of the old tables, so they are dropped from the map and rebuilt at their
    // next use.
    for (auto& [key, derived] : std::exchange(m_derived, {})) m_replaced.push_back(std::move(derived));
}

const LoadedTable& Tables::table(const TableSchema& schema) {
    if (schema.slot >= m_tables.size()) m_tables.resize(schema.slot + 1);
    std::unique_ptr<LoadedTable>& table = m_tables[schema.slot];
    if (!table) {
        const std::string_view folder = schema.local ? kLocalTableFolder : m_source.dataFolder();
        logInfo("load ...{}{}", replaceAll(folder, "/", "."), schema.name);
        LoggedMistakes logged;
        table = std::make_unique<LoadedTable>(loadTable(schema, m_source, folder, m_observer ? *m_observer : logged));
    }
    return *table;
}

}  // namespace tarn
