// The data check: cell types, duplicate ids, references between tables, and the rules that tables and features add.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/TableSource.h"
#include "data/check/DataMistake.h"

namespace tarn {

/// Checks the tables that `source` gives. `files` are the paths of all its table files, which is how the tables
/// without a row type are found. The mistakes come ordered by file and line.
std::vector<DataMistake> checkTables(const TableSource& source, const std::set<std::string>& files);

/// Checks the plain table files of a bundle's folder, and its review copies if it has any of its own.
std::vector<DataMistake> checkBundle(const std::string& bundle);

}  // namespace tarn
