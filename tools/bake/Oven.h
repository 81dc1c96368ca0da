// Turns recipes into files. Whatever it makes is kept in a cache under a digest of what it was made of.
#pragma once

#include <filesystem>
#include <functional>

#include "tools/bake/Recipe.h"

namespace tarn::bake {

class Oven {
public:
    struct Tally {
        int written = 0, removed = 0;
    };

    /// Any number of processes may share the cache.
    explicit Oven(std::filesystem::path cache);

    /// Makes the folder hold exactly what the recipes describe, touching only what differs.
    Tally bake(const std::vector<Recipe>& recipes, const std::filesystem::path& folder) const;

    /// Draws the pictures whose names match the shell pattern side by side.
    void drawContactSheet(const std::vector<Recipe>& recipes, const std::string& pattern,
                          const std::filesystem::path& file) const;

private:
    using Frames = std::vector<const Recipe*>;

    void makeOnce(const std::string& entry, const std::function<void(const std::filesystem::path&)>& make) const;
    std::filesystem::path makeFile(const Recipe& recipe, const std::string& extension) const;
    void makeSheet(const Frames& frames, const std::string& key) const;

    std::filesystem::path m_cache;
};

}  // namespace tarn::bake
