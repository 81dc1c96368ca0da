// One finding of the data check.
#pragma once

#include <string>

#include <fmt/core.h>

namespace tarn {

struct DataMistake {
    std::string file;
    int line = 1;
    int column = 1;
    std::string message;

    /// In the form that editors jump to.
    std::string text() const { return fmt::format("{}:{}:{}: {}", file, line, column, message); }

    friend auto operator<=>(const DataMistake&, const DataMistake&) = default;
};

}  // namespace tarn
