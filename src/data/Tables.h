// The service behind g_tab: it loads each table on its first use and keeps it.
#pragma once

#include <memory>
#include <unordered_map>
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
    const TableSource& source() const { return m_source; }

    /// Something worked out from the tables, such as an index. It is made on its first use and lasts as they do.
    template <class T>
    const T& derived() {
        static constexpr char kKey = 0;
        std::shared_ptr<const void>& value = m_derived[&kKey];
        if (!value) value = std::make_shared<const T>();
        return *static_cast<const T*>(value.get());
    }

private:
    TableSource m_source;
    LoadObserver* m_observer;
    std::vector<std::unique_ptr<LoadedTable>> m_tables;  ///< by TableSchema::slot
    std::vector<std::shared_ptr<const void>> m_replaced;
    std::unordered_map<const void*, std::shared_ptr<const void>> m_derived;
};

}  // namespace tarn
