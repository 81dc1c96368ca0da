// The shipped tables for a test, with any of them replaced by a few rows of its own.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/Strings.h"
#include "data/Tables.h"
#include "tests/support/Checkout.h"

namespace tarn::test {

/// The text of a table file. `columns` is "Level, s_Name"; each row is its id, a colon and its cells: "7: 1, 'a'".
template <class Rows = std::initializer_list<std::string_view>>
std::string tableText(std::string_view name, std::string_view columns, const Rows& rows) {
    std::string text = fmt::format("{0} = {0} or {{}}\n", name);
    if (!columns.empty()) text += fmt::format("{}[-1] = {{'{}'}}\n", name, replaceAll(columns, ", ", "', '"));
    for (const std::string_view row : rows) {
        const size_t colon = row.find(':');
        text += fmt::format("{}[{}] = {{{}}}\n", name, row.substr(0, colon), trim(row.substr(colon + 1)));
    }
    return text;
}

class TestTables {
public:
    /// Call before the table's first use. Columns that are left out read as 0 or empty.
    template <class Rows = std::initializer_list<std::string_view>>
    void replace(std::string_view name, std::string_view columns, const Rows& rows) {
        files[fmt::format("{}{}_1{}", kTableFolder, name, kTableExtension)] = tableText(name, columns, rows);
        files[fmt::format("{}{}_2{}", kTableFolder, name, kTableExtension)] = std::nullopt;
    }

    /// A tutorial of steps 1001, 1002, … in a chain, each at stage 1 waiting for a tap on one of `screen`'s widgets.
    void replaceGuideWithTaps(std::string_view screen, std::initializer_list<std::string_view> widgets) {
        std::vector<std::string> rows;
        for (const std::string_view widget : widgets) {
            const size_t step = 1001 + rows.size();
            rows.push_back(fmt::format("{}: {}, 1, {{1}}, 1, 1, {{'{}','{}'}}, 9", step, step + 1, screen, widget));
        }
        replace("TAB_Guide", "JumpId, FactorLv, u_Factor, Stage, Operate, u_ExecuteScript, Type", rows);
    }

    /// A studio's part of the text table, after all the shipped parts: its rows ("887: '…'") replace ours with their
    /// ids, so a test tells which id a screen reads where two ids are worded alike.
    template <class Rows = std::initializer_list<std::string_view>>
    void addStudioTexts(const Rows& rows) {
        const auto part = [](int number) {
            return fmt::format("{}TAB_Describe_{}{}", kTableFolder, number, kTableExtension);
        };
        int number = 1;
        while (read(part(number))) ++number;
        files[part(number)] = tableText("TAB_Describe", "", rows);
    }

    /// By path; they hide the shipped files.
    std::map<std::string, std::optional<std::string>> files;
    bool reviewMode = false;

private:
    std::optional<std::string> read(const std::string& path) const {
        const auto file = files.find(path);
        return file != files.end() ? file->second : TableSource::folder((checkout() / "bundle").string()).read(path);
    }

    Tables m_tables{{[this](const std::string& path) { return read(path); }, [this] { return reviewMode; }}};
};

}  // namespace tarn::test
