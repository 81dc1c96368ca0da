// Checks the data tables of a bundle and prints one line for each mistake.
#include <filesystem>

#include <fmt/core.h>

#include "base/Log.h"
#include "data/check/CheckTables.h"

int main(int argc, char** argv) {
    using namespace tarn;

    if (argc != 2) {
        fmt::print(stderr, "Usage: {} BUNDLE\n", argv[0]);
        return 2;
    }
    const std::filesystem::path bundle = argv[1];
    if (std::error_code unreadable; !is_directory(bundle / kTableFolder, unreadable)) {
        fmt::print(stderr, "{} is not a bundle: it has no folder {}\n", bundle.string(), kTableFolder);
        return 2;
    }

    const LogRedirect silence([](LogLevel, std::string_view) {});  // whatever is wrong is among the mistakes
    const std::vector<DataMistake> mistakes = checkBundle(bundle.string());
    for (const DataMistake& mistake : mistakes) fmt::print("{}{}\n", (bundle / "").string(), mistake.text());
    if (mistakes.empty()) {
        fmt::print("No mistakes.\n");
        return 0;
    }
    fmt::print("{} mistake{}.\n", mistakes.size(), mistakes.size() == 1 ? "" : "s");
    return 1;
}
