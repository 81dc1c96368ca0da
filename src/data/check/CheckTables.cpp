/*
 * Runs the data check over a set of table files and returns the mistakes sorted, each once. A
 * TableChecker loads the tables through a source that notes each path asked for, collects their
 * ids as targets, then checks the references and rules of each row and last the rules that span
 * tables. A bundle with review copies of its own goes through this twice, once for each data
 * folder.
 */
#include "data/check/CheckTables.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_set>

#include "data/Tables.h"
#include "data/check/DataCheck.h"
#include "data/check/References.h"
#include "data/check/RowOrigins.h"
#include "data/loader/CellTypes.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

/// Stands in as the row type of a table that the client only carries.
struct CarriedRow {
    // The only field, because such a table serves as a target of references and needs no more than
    // its ids.
    int id;
};

// The stem includes the folder: "src/data/TAB_Item" and 2 give "src/data/TAB_Item_2.tab".
std::string fileOf(std::string_view stem, int part) {
    return fmt::format("{}_{}{}", stem, part, kTableExtension);
}

// Some editors put these three bytes before UTF-8 text. Unless they are removed, a marked first
// line would not begin with the mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// With an empty stem this is "_1.tab", the ending by which loadCarriedTables knows a first part.
std::string firstFileOf(std::string_view stem) {
    return fileOf(stem, 1);
}

// Serves a single run, since run() moves the collected mistakes out. It is the DataCheck that the
// rules report to.
class TableChecker final : public DataCheck {
public:
    explicit TableChecker(TableSource source) : m_plainSource(std::move(source)) {}

    // The order matters: the typed tables note which files they read, so that the carried ones are
    // what remains, and the ids of both must be known before a row's references are checked.
    std::vector<DataMistake> run(const std::set<std::string>& files) {
        loadTypedTables();
        loadCarriedTables(files);
        for (const TableSchema* schema : tableSchemas()) checkRows(*schema);
        for (const DataRule::Function rule : DataRule::all()) {
            try {
                rule(*this);
            } catch (const Error& error) {
                // A rule that throws, for example by using a missing row, costs one mistake. It
                // names the folder, as no row is known here, and the remaining rules still run.
                m_mistakes.push_back({.file = std::string(m_source.dataFolder()), .message = error.what()});
            }
        }
        return std::move(m_mistakes);
    }

private:
    using Ids = std::unordered_set<int64_t>;

    std::string stemOf(const TableSchema& schema) const {
        return fmt::format("{}{}", schema.local ? kLocalTableFolder : m_source.dataFolder(), schema.name);
    }

    void loadTypedTables() {
        for (const TableSchema* schema : tableSchemas()) {
            // Must come before the table's first use, because that use loads it and reports to
            // m_origins. A schema that does not mark parts passes 0, which differs from the -1 for
            // one that does but has none marked.
            m_origins.beginTable(stemOf(*schema), schema->marksOwnParts ? markedParts(*schema) : 0);
            const LoadedTable& table = m_tables.table(*schema);
            if (table.exists()) {
                noteIds(schema->name, table);
            } else {
                m_mistakes.push_back({.file = firstFileOf(stemOf(*schema)), .message = "the file is missing"});
            }
        }
    }

    /// How many files, from the first, begin with the mark of ours; -1 for none. A marked file after one that is not
    /// would be taken for a studio's, its repeated ids never reported, so it is a mistake. A missing part is one of
    /// the files that are never read, since loading stops there.
    int markedParts(const TableSchema& schema) {
        // Counts the unbroken run of marked parts from part 1. With marks on 1, 2 and 4, it stops
        // at 2; part 4 is then reported as coming after part 3, and 2 is returned.
        int marked = 0;
        for (int part = 1;; ++part) {
            const std::string file = fileOf(stemOf(schema), part);
            // Goes past readAndNote, so that m_filesRead holds only what the loader asked for.
            const std::optional<std::string> text = m_plainSource.read(file);
            if (!text) break;
            // Without a line break find gives npos, and the whole text is the first line.
            std::string_view firstLine = std::string_view(*text).substr(0, text->find('\n'));
            if (firstLine.starts_with(kByteOrderMark)) firstLine.remove_prefix(kByteOrderMark.size());
            if (!firstLine.starts_with(kOwnPartMark)) continue;
            if (marked == part - 1) {
                marked = part;
                continue;
            }
            m_mistakes.push_back({.file = file,
                                  .message = fmt::format("a part of ours after part {}, which is not ours: the parts "
                                                         "of ours come first",
                                                         marked + 1)});
        }
        return marked == 0 ? -1 : marked;
    }

    void loadCarriedTables(const std::set<std::string>& files) {
        const std::string firstSuffix = firstFileOf("");
        // The set is sorted, so "X_1.tab" comes before "X_2.tab" and "X_10.tab". Loading the first
        // part notes the later ones as read, and the loop then skips them.
        for (const std::string& file : files) {
            const std::string_view folder =
                file.starts_with(kLocalTableFolder) ? kLocalTableFolder : m_source.dataFolder();
            // Skips the files of the data folder that is not in use in this run, and those that a
            // table has already read.
            if (!file.starts_with(folder) || m_filesRead.contains(file)) continue;
            // An unread file that is not a first part lies behind a gap: with parts 1 and 3,
            // loading stops at the absent 2 and part 3 ends up here.
            if (!file.ends_with(firstSuffix)) {
                m_mistakes.push_back({.file = file, .message = "never read: files are numbered from 1 without gaps"});
                continue;
            }
            const std::string stem = file.substr(0, file.size() - firstSuffix.size());
            // The name is a view into `stem`, which must outlive the schema. "src/data/TAB_Item"
            // gives "TAB_Item".
            const TableSchema schema{.name = std::string_view(stem).substr(folder.size()),
                                     .row = cellTypeOf<CarriedRow>()};
            m_origins.beginTable(stem);
            // Loaded directly and not through m_tables, as the schema is temporary; the table is
            // dropped once its ids are noted.
            noteIds(schema.name, loadTable(schema, m_source, folder, m_origins));
        }
    }

    void noteIds(std::string_view name, const LoadedTable& table) {
        // A name that is already known keeps its first ids, so a typed table wins over a carried
        // one of the same name.
        const auto [ids, isNew] = m_targets.try_emplace(std::string(name));
        for (size_t index = 0; isNew && index < table.size(); ++index) ids->second.insert(table.id(index));
    }

    /// The ids of a table or the values of a column; null when there is no such thing.
    const Ids* valuesOf(std::string_view target) {
        // Table ids were noted during loading. The values of a column such as "TAB_Drop.DropID"
        // are collected at the first request and then found here. Pointers into the std::map
        // survive later insertions.
        if (const auto known = m_targets.find(target); known != m_targets.end()) return &known->second;
        const size_t dot = target.find('.');
        const auto schema = std::ranges::find(tableSchemas(), target.substr(0, dot), &TableSchema::name);
        // A name without a dot that was not found above is no loaded table, even if a schema has
        // it.
        if (dot == target.npos || schema == tableSchemas().end()) return nullptr;
        const std::vector<CellField>& fields = (*schema)->row->fields;
        const auto field = std::ranges::find(fields, target.substr(dot + 1), &CellField::name);
        if (field == fields.end()) return nullptr;

        Ids& values = m_targets[std::string(target)];
        const LoadedTable& table = m_tables.table(**schema);
        for (size_t index = 0; index < table.size(); ++index) {
            // A column of lists or records contributes each integer inside it.
            for (const int64_t value : integersOf(*field, table.row(index))) values.insert(value);
        }
        return &values;
    }

    void checkRows(const TableSchema& schema) {
        const LoadedTable& table = m_tables.table(schema);
        for (size_t index = 0; index < table.size(); ++index) {
            for (const auto& [column, target, id] : referredIds(schema, table.row(index))) {
                const Ids* values = valuesOf(target);
                // An unknown target gives null and counts as a miss, so a misspelt one shows up as
                // a mistake at each id that uses it.
                if (values && values->contains(id)) continue;
                mistake(schema, table.id(index), column, fmt::format("{} is not in {}", id, target));
            }
            try {
                for (const auto& rule : schema.rowChecks) rule(table.row(index), *this);
            } catch (const Error& error) {
                // The row's remaining rules are skipped after a throw, but the next row is still
                // checked.
                mistake(schema, table.id(index), "id", error.what());
            }
        }
    }

    void mistake(const TableSchema& schema, int id, std::string_view column, std::string_view message) override {
        m_mistakes.push_back(m_origins.locate(stemOf(schema), id, column, message));
    }

    void missingRow(const TableSchema& schema, int id, std::string_view neededFor) override {
        // A row that does not exist has no place of its own, so the report points to the start of
        // the table's first file.
        m_mistakes.push_back(
            {.file = firstFileOf(stemOf(schema)), .message = fmt::format("row {} is missing: {}", id, neededFor)});
    }

    std::optional<std::string> readAndNote(const std::string& path) {
        m_filesRead.insert(path);
        return m_plainSource.read(path);
    }

    std::vector<DataMistake> m_mistakes;
    std::set<std::string> m_filesRead;
    std::map<std::string, Ids, std::less<>> m_targets;
    TableSource m_plainSource;
    // The members depend on their order: this one copies from m_plainSource, and m_tables below
    // copies this one. The lambda holds `this`, so a copied or moved checker would still note its
    // files in the old object.
    TableSource m_source{[this](const std::string& path) { return readAndNote(path); }, m_plainSource.inReviewMode};
    RowOrigins m_origins{m_mistakes};
    Tables m_tables{m_source, &m_origins};
};

void sortWithoutRepeats(std::vector<DataMistake>& mistakes) {
    // std::unique drops only equal neighbours, hence the sort. It compares file, line, column and
    // message in that order.
    std::ranges::sort(mistakes);
    mistakes.erase(std::unique(mistakes.begin(), mistakes.end()), mistakes.end());
}

std::set<std::string> tableFilesOf(const fs::path& bundle) {
    std::set<std::string> files;
    for (const std::string_view folder : {kTableFolder, kReviewTableFolder, kLocalTableFolder}) {
        std::error_code absent;
        // With the error code, a folder that is absent yields an empty range instead of an
        // exception.
        for (const fs::path& file : fs::directory_iterator(bundle / folder, absent)) {
            if (file.extension() == kTableExtension) files.insert(std::string(folder) + file.filename().string());
        }
    }
    return files;
}

bool hasOwnReviewCopies(const fs::path& bundle) {
    std::error_code absent;
    // The review folder may be a link to the data folder; checking the same files again would add
    // nothing.
    return fs::is_directory(bundle / kReviewTableFolder, absent) &&
           !fs::equivalent(bundle / kReviewTableFolder, bundle / kTableFolder, absent);
}

}  // namespace

std::vector<DataMistake> checkTables(const TableSource& source, const std::set<std::string>& files) {
    std::vector<DataMistake> mistakes = TableChecker(source).run(files);
    sortWithoutRepeats(mistakes);
    return mistakes;
}

std::vector<DataMistake> checkBundle(const std::string& bundle) {
    const std::set<std::string> files = tableFilesOf(bundle);
    TableSource source = TableSource::folder(bundle);
    std::vector<DataMistake> mistakes = checkTables(source, files);
    if (hasOwnReviewCopies(bundle)) {
        // The first check is over, so this affects only the second, which reads src/datai/.
        source.inReviewMode = [] { return true; };
        std::ranges::move(checkTables(source, files), std::back_inserter(mistakes));
        // Tables in src/local/ are checked both times, so their mistakes arrive twice.
        sortWithoutRepeats(mistakes);
    }
    return mistakes;
}

}  // namespace tarn
