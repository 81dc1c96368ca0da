// Remembers where each row and cell of the loaded tables is written, and notes the mistakes of single lines.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/check/DataMistake.h"
#include "data/loader/TableLoader.h"

namespace tarn {

/// A table is known here by its stem: its folder and name, as in "src/data/TAB_Item".
class RowOrigins final : public LoadObserver {
public:
    explicit RowOrigins(std::vector<DataMistake>& mistakes) : m_mistakes(mistakes) {}

    /// What the loader reports from now on belongs to this table. Rows that files past `ownParts` repeat are not
    /// mistakes (see TableSchema::marksOwnParts); with 0, all of them are ours, and with -1 none.
    void beginTable(const std::string& stem, int ownParts = 0) {
        m_open = &m_tables[stem];
        m_open->ownParts = ownParts;
    }
    /// A mistake placed at a cell; at the start of its line when the row has no such cell.
    DataMistake locate(const std::string& stem, int id, std::string_view column, std::string_view message) const;

private:
    struct Origin {
        std::string file;
        int part;
        int line;
        std::string text;
        std::vector<int> cellColumns;
    };
    struct Table {
        std::vector<std::string> columns;
        std::map<int, Origin> rows;
        const Origin* lastRow = nullptr;
        int ownParts = 0;

        bool isOwn(int part) const { return ownParts == 0 || part <= ownParts; }
    };

    void mistake(const TablePlace& place, std::string_view message) override;
    void columns(std::span<const std::string_view> names) override;
    void row(const RowLine& line) override;

    std::vector<DataMistake>& m_mistakes;
    std::map<std::string, Table> m_tables;
    Table* m_open = nullptr;
};

}  // namespace tarn
