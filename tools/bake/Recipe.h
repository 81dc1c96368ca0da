// What one picture, sound or copied file is made of, with every template and parameter resolved.
#pragma once

#include <vector>

#include "tools/bake/Template.h"

namespace tarn::bake {

struct Size {
    int width = 0, height = 0;
};

struct Layer {
    std::string kind;     ///< "svg", "group", "emoji", "text", "digits", "copy", or an instrument or sound effect.
    std::string content;  ///< The SVG, the characters, the path or the notes.
    Size box;
    Variables options;
    std::vector<Layer> children;

    bool has(std::string_view option) const { return options.contains(option); }
    std::string text(std::string_view option, std::string_view fallback) const {
        return has(option) ? options.find(option)->second : std::string(fallback);
    }
    double number(std::string_view option, double fallback) const {
        return has(option) ? toNumber(text(option, "")) : fallback;
    }
    Rgba color(std::string_view option, std::string_view fallback) const { return toColor(text(option, fallback)); }
};

struct Recipe {
    std::string origin;  ///< File and line.
    std::string name;    ///< The path of the file, or the name of the frame.
    std::string sheet;   ///< For a frame, the path of its sheet without an extension.
    Layer root;

    bool isPicture() const { return root.box.width > 0; }
    std::string fullName() const { return sheet.empty() ? name : sheet + "/" + name; }
};

}  // namespace tarn::bake
