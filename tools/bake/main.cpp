// Bakes the stand-in pictures and sounds. The build runs it; people use ./dev bake.
#include <glib.h>

#include "tools/bake/Allowances.h"
#include "tools/bake/Cookbook.h"
#include "tools/bake/Mistake.h"
#include "tools/bake/Oven.h"

int main(int argc, char** argv) try {
    using namespace tarn::bake;
    // The pattern and the contact sheet come together or not at all.
    if (argc != 3 && argc != 5) throw Mistake("Usage: tarnvale-bake ART_FOLDER OUTPUT_FOLDER [PATTERN CONTACT_SHEET]");
    const std::vector<Recipe> recipes = readCookbook(argv[1]);
    // Runs before the oven is used, so an exception here means that nothing is baked.
    refuseColourEmoji(recipes, readAllowances(std::filesystem::path(argv[1]) / "emoji.allowed"));
    const Oven oven(std::filesystem::path(g_get_user_cache_dir()) / "tarnvale/bake");
    // A run that changes nothing prints nothing here.
    if (const auto [written, removed] = oven.bake(recipes, argv[2]); written + removed > 0) {
        fmt::print("Art: {} written, {} removed\n", written, removed);
    }
    if (argc == 5) {
        oven.drawContactSheet(recipes, argv[3], argv[4]);
        fmt::print("{}\n", argv[4]);
    }
} catch (const std::exception& error) {
    // Exceptions from the whole body of main end up here, and the non-zero status tells the build
    // that baking failed.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
