// The service behind g_tab: it loads each table on its first use and keeps it.
#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"
#include "data/TableSource.h"

namespace tarn {

class LoadedTable;
struct TableSchema;

class Tables : public Service<Tables> {
public:
    explicit Tables(TableSource source);
    ~Tables();

    const LoadedTable& table(const TableSchema& schema);

private:
    TableSource m_source;
    std::vector<std::unique_ptr<LoadedTable>> m_tables;  ///< by TableSchema::slot
};

}  // namespace tarn
