#include <CLI/CLI.hpp>

#include "runtime/Runtime.h"
#include "tools/pack/BundlePacker.h"

int main(int argc, char** argv) try {
    std::filesystem::path output;
    std::filesystem::path settings;
    std::vector<std::filesystem::path> roots = tarn::FileSystem::defaultShippedRoots();

    CLI::App app("Makes an enciphered bundle, to be shipped as the folder 'bundle' beside the client.", "./dev pack");
    app.add_option("output", output, "A new or empty folder")->required();
    app.add_option("--settings", settings, "The settings file with the keys (default: that of this user's client)");
    app.add_option("--root", roots, "A folder with src/ and res/ to pack (default: the bundle and the baked art)")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    if (settings.empty()) {
        settings = tarn::userDataDirectory() / tarn::Runtime::kSettingsFile;
        tarn::ensureSettingsFile(settings);
    }
    const size_t count = tarn::packBundle(roots, output, tarn::Keys::load(settings));
    fmt::print("Packed {} files into {} with the keys of {}\n", count, output.string(), settings.string());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
