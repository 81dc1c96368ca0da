/*
 * Loads the numbered files of one table into a single LoadedTable. loadTable() gathers the texts,
 * and TableLoader goes through them line by line, telling table, column and row lines apart and
 * letting CellReader fill each row in place. The column line binds names to offsets in the row
 * type, and the rows after it, in later files too, use that binding. A refused line is reported to
 * the observer and reading goes on, so one pass shows the mistakes of many lines.
 */
#include "data/loader/TableLoader.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "data/loader/CellReader.h"
#include "data/loader/CellTypes.h"

namespace tarn {
namespace {

constexpr int kColumnLineId = -1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct TableFile {
    std::string path;
    std::string text;
};

// Types a column that the row type lacks. Its cells still have to be parsed, to find where they
// end and to report their mistakes.
const CellType* typeByPrefix(std::string_view column) {
    if (column.starts_with("s_")) return cellTypeOf<std::string_view>();
    if (column.starts_with("u_")) return cellTypeOf<List<AnyCell>>();
    if (column.starts_with("f_")) return cellTypeOf<double>();
    return cellTypeOf<int64_t>();
}

// Every row takes a line of its own, so this is an upper bound on the rows of a file.
size_t countLines(std::string_view text) {
    size_t count = 1;
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) ++count;
    return count;
}

class TableLoader {
public:
    TableLoader(const TableSchema& schema, LoadObserver& observer) : m_schema(schema), m_observer(observer) {}

    LoadedTable load(std::span<const TableFile> files) {
        size_t lines = 0;
        for (const TableFile& file : files) lines += countLines(file.text);
        m_rows.reserve(lines * m_schema.row->size);
        m_ids.reserve(lines);
        for (const TableFile& file : files) {
            ++m_part;
            readFile(file);
        }
        // Drops the slot that a refused last row may have left behind the accepted ones.
        m_rows.resize(m_ids.size() * m_schema.row->size);
        // Moves the buffers out, so a loader serves for one load. The arena's blocks keep their
        // addresses, and the pointers in the rows stay valid.
        return {m_schema.row->size, std::move(m_rows), std::move(m_ids), std::move(m_arena)};
    }

private:
    struct Column {
        std::string_view name;
        const CellType* type;
        /// Nothing for a column that the row type does not have.
        std::optional<size_t> offset;
    };

    void readFile(const TableFile& file) {
        std::string_view rest = file.text;
        if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
        m_tableLine = TableLine::Awaited;
        for (m_place = {file.path, 1, 1}; !rest.empty(); ++m_place.line) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            // The last line may lack a newline, and stepping past one there would overrun the
            // text.
            rest.remove_prefix(std::min(line.size() + 1, rest.size()));
            m_reader.startLine(line);
            // A line refused inside a cell leaves its column name behind, which must not show up
            // in the next report.
            m_openColumn = {};
            if (!m_reader.atEnd() && !readLine(line)) reportLine();
        }
        // Reached by files that are empty or hold only comments, where no row or column line has
        // raised the matter.
        if (m_tableLine == TableLine::Awaited) missingTableLine({file.path, 1, 1});
    }

    /// Every file opens with the table line, after any comments: a loader that runs each file as it stands would
    /// otherwise add its rows to no table. The rows are read all the same, so that the file's other mistakes show.
    void missingTableLine(const TablePlace& place) {
        m_tableLine = TableLine::Missing;
        m_observer.mistake(place, fmt::format("the file does not begin with {0} = {0} or {{}}", m_schema.name));
    }

    void reportLine() {
        m_observer.mistake({m_place.file, m_place.line, m_reader.column()},
                           fmt::format("{}{}{}", m_openColumn, m_openColumn.empty() ? "" : ": ", m_reader.error()));
    }

    bool readLine(std::string_view line) {
        if (m_reader.accept("--")) return true;  // a comment
        if (!m_reader.accept(m_schema.name)) return m_reader.refuse("the line does not begin with the table's name");
        if (m_reader.accept('=')) return readTableLine();
        if (m_tableLine == TableLine::Awaited) missingTableLine(m_place);

        int64_t id = 0;
        if (!m_reader.accept('[')) return m_reader.refuse("expected [ or =");
        if (!m_reader.readInteger(id)) return false;
        // The check is made on 64 bits, before the id is narrowed to int. It leaves -1 for the
        // column line and 0 and above for rows.
        if (id < kColumnLineId || id > std::numeric_limits<int>::max()) return m_reader.refuse("not a row id");
        if (!m_reader.accept(']') || !m_reader.accept('=') || !m_reader.accept('{')) {
            return m_reader.refuse("expected ] = {");
        }
        return id == kColumnLineId ? readColumnLine() : readRowLine(static_cast<int>(id), line);
    }

    bool readTableLine() {
        if (m_reader.accept(m_schema.name) && m_reader.accept("or") && m_reader.accept('{') && m_reader.accept('}')) {
            // After a row has already come too early the state stays Missing; a late table line is
            // read but does not undo the report.
            if (m_tableLine == TableLine::Awaited) m_tableLine = TableLine::Read;
            return finishLine();
        }
        m_tableLine = TableLine::Missing;  // told here, once
        return m_reader.refuse("expected the table's name and or {}");
    }

    bool finishLine() { return m_reader.atEnd() || m_reader.refuse("expected the end of the line"); }

    bool readColumnLine() {
        // m_columns lasts from file to file, so a table has one column line for all its files, and
        // a second is refused even if it is the same.
        if (!m_columns.empty()) return m_reader.refuse("the columns were named before");
        std::vector<std::string_view> names;
        while (!m_reader.accept('}')) {
            if (!m_reader.readText(names.emplace_back()) || !m_reader.finishCell()) return false;
            if (std::ranges::count(names, names.back()) > 1) return m_reader.refuse("two columns have this name");
        }
        // Columns are bound only once the whole line has been accepted. After a refused one
        // m_columns stays empty, and rows are refused until a good column line comes.
        if (!finishLine()) return false;
        bindColumns(names);
        m_observer.columns(names);
        return true;
    }

    void bindColumns(std::span<const std::string_view> names) {
        // The row type's first field has to be its int id: readRowLine() writes it to the start of
        // the row, from the brackets of the line.
        const auto fields = std::span(m_schema.row->fields).subspan(1);  // the id is no cell
        for (const std::string_view name : names) {
            const auto field = std::ranges::find(fields, name, &CellField::name);
            m_columns.push_back(field == fields.end() ? Column{name, typeByPrefix(name), std::nullopt}
                                                      : Column{name, field->type, field->offset});
        }
        for (const CellField& field : fields) {
            // A missing column is reported, but the rows still load and keep the field's default.
            // Optional fields may be missing without a report.
            if (field.type->kind == CellType::Kind::Optional || std::ranges::count(names, field.name)) continue;
            m_observer.mistake(m_place, fmt::format("配置表问题,table={},ID=({}),没有字段名{},请检测配置表",
                                                    m_schema.name, kColumnLineId, field.name));
        }
    }

    bool readRowLine(int id, std::string_view line) {
        if (m_columns.empty()) return m_reader.refuse("a row comes before the column line");
        // The slot follows the accepted rows. A refused row adds no id, so the next one reuses its
        // slot: with 5 ids the row is built at index 5 until it succeeds.
        m_rows.resize((m_ids.size() + 1) * m_schema.row->size);
        std::byte* row = m_rows.data() + m_ids.size() * m_schema.row->size;
        // Defaults come first: cells may be left off the end of a row, and read() expects a
        // default in its place. It also clears what a refused row left here.
        m_schema.row->construct(row);
        *reinterpret_cast<int*>(row) = id;

        m_cellColumns.clear();
        while (!m_reader.accept('}')) {
            // Has to come before the lookup below, which would run past m_columns. Fewer cells
            // than columns are accepted.
            if (m_cellColumns.size() == m_columns.size()) return m_reader.refuse("more cells than columns");
            const Column& column = m_columns[m_cellColumns.size()];
            // Looking for the closing brace has skipped the blanks, so this is the cell's first
            // character.
            m_cellColumns.push_back(m_reader.column());
            m_openColumn = column.name;
            if (!readCell(column, row) || !m_reader.finishCell()) return false;
            m_openColumn = {};
        }
        if (!finishLine()) return false;
        // The row counts only from here, after its whole line has been accepted.
        m_ids.push_back(id);
        m_observer.row({id, m_place, m_part, line, m_cellColumns});
        return true;
    }

    bool readCell(const Column& column, std::byte* row) {
        if (column.offset) return m_reader.read(*column.type, row + *column.offset);
        // Scratch space for a value that is thrown away. It has to be large enough for each type
        // that typeByPrefix() can return.
        alignas(AnyCell) std::byte unused[sizeof(AnyCell)];
        column.type->construct(unused);
        return m_reader.read(*column.type, unused);
    }

    const TableSchema& m_schema;
    LoadObserver& m_observer;
    Arena m_arena;
    CellReader m_reader{m_arena};
    std::vector<Column> m_columns;
    std::vector<std::byte> m_rows;
    std::vector<int> m_ids;

    TablePlace m_place;
    /// Of the file being read; a missing one is reported once.
    enum class TableLine { Awaited, Read, Missing } m_tableLine = TableLine::Awaited;
    // Counts from 1, like the numbers in the file names; 0 means that no file has been started.
    int m_part = 0;
    std::string_view m_openColumn;
    std::vector<int> m_cellColumns;
};

}  // namespace

// `folder` is put straight before the name, so it has to end with its separator.
LoadedTable loadTable(const TableSchema& schema, const TableSource& source, std::string_view folder,
                      LoadObserver& observer) {
    std::vector<TableFile> files;
    while (true) {
        std::string path = fmt::format("{}{}_{}{}", folder, schema.name, files.size() + 1, kTableExtension);
        std::optional<std::string> text = source.read(path);
        // The first file that cannot be read ends the table: with files 1, 2 and 4, only 1 and 2
        // are loaded.
        if (!text) break;
        files.push_back({std::move(path), std::move(*text)});
    }
    // Without any file the result is a table whose exists() is false, and the observer hears
    // nothing.
    return files.empty() ? LoadedTable() : TableLoader(schema, observer).load(files);
}

}  // namespace tarn
