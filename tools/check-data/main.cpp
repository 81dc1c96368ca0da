// Checks the data tables and the battle rigs of a bundle and prints one line for each mistake.
#include <filesystem>

#include <fmt/ranges.h>

#include "base/Log.h"
#include "battle/stage/RigCheck.h"
#include "data/AnimationConfig.h"
#include "data/Tables.h"
#include "data/check/CheckTables.h"
#include "engine/Assets.h"
#include "engine/skeleton/Skeletons.h"

namespace tarn {
namespace {

constexpr std::string_view kSkeletonFolder = "res/";

class BundleAssets final : public Assets {
public:
    explicit BundleAssets(const std::string& bundle) : m_files(TableSource::folder(bundle)) {}

    bool exists(std::string_view path) override { return read(path).has_value(); }
    std::optional<std::string> read(std::string_view path) override { return m_files.read(std::string(path)); }

private:
    TableSource m_files;
};

std::vector<std::string> mistakesIn(const std::string& bundle) {
    std::vector<std::string> lines;
    for (const DataMistake& mistake : checkBundle(bundle)) lines.push_back(mistake.text());
    // The rigs are found through the rows, so those must be sound first.
    if (!lines.empty()) return lines;
    Tables tables(TableSource::folder(bundle));
    BundleAssets assets(bundle);
    Skeletons skeletons;
    return rigFaults();
}

}  // namespace
}  // namespace tarn

int main(int argc, char** argv) {
    using namespace tarn;

    if (argc != 2) {
        fmt::print(stderr, "Usage: {} BUNDLE\n", argv[0]);
        return 2;
    }
    const std::filesystem::path bundle = argv[1];
    // Without one of these, every row that points into it would be a mistake of its own.
    std::vector<std::string_view> missing;
    for (const std::string_view part : {kTableFolder, kLocalTableFolder, kAnimationConfigFile, kSkeletonFolder}) {
        if (std::error_code unreadable; !exists(bundle / part, unreadable)) missing.push_back(part);
    }
    if (!missing.empty()) {
        fmt::print(stderr, "{} is not a whole bundle: it has no {}\n", bundle.string(), fmt::join(missing, ", no "));
        return 2;
    }

    const LogRedirect silence([](LogLevel, std::string_view) {});  // whatever is wrong is among the mistakes
    const std::vector<std::string> mistakes = mistakesIn(bundle.string());
    for (const std::string& mistake : mistakes) fmt::print("{}{}\n", (bundle / "").string(), mistake);
    if (mistakes.empty()) {
        fmt::print("No mistakes.\n");
        return 0;
    }
    fmt::print("{} mistake{}.\n", mistakes.size(), mistakes.size() == 1 ? "" : "s");
    return 1;
}
