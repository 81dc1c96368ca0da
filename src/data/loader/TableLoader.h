// Turns the numbered files of a table into typed rows. The files are data: nothing in them is ever run.
#pragma once

#include <span>
#include <string_view>

#include "data/TableSource.h"
#include "data/loader/LoadedTable.h"

namespace tarn {

/// Lines and columns count from 1.
struct TablePlace {
    std::string_view file;
    int line = 0;
    int column = 0;
};

/// Hears of what the loader meets. What it is handed lasts only for the call.
class LoadObserver {
public:
    struct RowLine {
        int id;
        TablePlace place;
        /// Which of the table's numbered files holds it, from 1.
        int part;
        std::string_view text;
        /// The column of the line at which each cell begins.
        std::span<const int> cellColumns;
    };

    virtual ~LoadObserver() = default;

    /// A line that was skipped, or a column that the row type needs and the file lacks.
    virtual void mistake(const TablePlace& place, std::string_view message) = 0;
    virtual void columns(std::span<const std::string_view> /*names*/) {}
    virtual void row(const RowLine& /*line*/) {}
};

/// Reads `folder` + name + "_1.tab", "_2.tab" and so on, up to the first that is missing. Columns are bound by name;
/// one that the row type lacks is only held to the type that its prefix announces.
LoadedTable loadTable(const TableSchema& schema, const TableSource& source, std::string_view folder,
                      LoadObserver& observer);

}  // namespace tarn
