// The service behind g_tab: it loads each table on its first use and keeps it.
#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"
#include "data/TableSource.h"

namespace tarn {

class LoadedTable;
class LoadObserver;
struct TableSchema;

class Tables : public Service<Tables> {
public:
    /// Without an observer, mistakes in the files go to the log.
    explicit Tables(TableSource source = TableSource::resources(), LoadObserver* observer = nullptr);
    ~Tables();

    const LoadedTable& table(const TableSchema& schema);
    /// After an update: each table is read again at its next use. Rows that were handed out stay valid.
    void reload();

private:
    TableSource m_source;
    LoadObserver* m_observer;
    std::vector<std::unique_ptr<LoadedTable>> m_tables;  ///< by TableSchema::slot
    std::vector<std::unique_ptr<LoadedTable>> m_replaced;
};

}  // namespace tarn
