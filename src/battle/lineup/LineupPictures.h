// The names of the pictures that the tables give by number.
#pragma once

#include <string>

#include <fmt/format.h>

namespace tarn {

inline std::string formationFrame(int number) {
    return fmt::format("ui_linearray_{}.png", number);
}

inline std::string auraEmblemPath(int number) {
    return fmt::format("res/icon/Race/race_{}.png", number);
}

/// The mark on the ground under a unit of this quality; 0 for an empty slot.
inline std::string slotMarkerPath(int quality) {
    return fmt::format("res/Icon/UILine/ui_line_{}.png", quality);
}

}  // namespace tarn
