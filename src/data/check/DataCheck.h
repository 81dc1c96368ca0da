// What a rule of the data check reports its findings to.
#pragma once

#include <string_view>
#include <vector>

#include "data/Table.h"

namespace tarn {

/// While a rule runs, g_tab reads the tables that are being checked.
class DataCheck {
public:
    virtual ~DataCheck() = default;

    /// Reports the cell `column` of `row` as a mistake unless `holds`.
    template <class Row>
    void require(bool holds, const Row& row, std::string_view column, std::string_view message) {
        if (!holds) mistake(schemaOf<Row>(), row.id, column, message);
    }
    /// For a row that code names.
    template <class Row>
    void requireRow(int id, std::string_view neededFor) {
        if (!g_tab<Row>(id)) missingRow(schemaOf<Row>(), id, neededFor);
    }

private:
    virtual void mistake(const TableSchema& schema, int id, std::string_view column, std::string_view message) = 0;
    virtual void missingRow(const TableSchema& schema, int id, std::string_view neededFor) = 0;
};

/// A rule that spans rows or tables. One at namespace scope, in any folder, joins the data check.
struct DataRule {
    using Function = void (*)(DataCheck& check);

    explicit DataRule(Function rule);
    static const std::vector<Function>& all();
};

}  // namespace tarn
