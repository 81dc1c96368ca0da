// The {{ }} language of recipes and SVG templates; docs/art.md describes it.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tarn::bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Channels from 0 to 1.
struct Rgba {
    double r, g, b, a;
};

/// Reads "#rrggbb" or "#rrggbbaa".
Rgba toColor(std::string_view text);
double toNumber(std::string_view text);

/// Replaces every {{ }} of the text. Names are looked up in `variables`, then in `palette`; the variable "seed"
/// starts the random numbers.
std::string expand(std::string_view text, Variables variables, const Variables& palette);

}  // namespace tarn::bake
