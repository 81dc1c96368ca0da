// The sheets of frame animations that are not named after their animation.
#pragma once

#include "data/Table.h"

namespace tarn {

struct TAB_RoleCsbPath {
    int id;
    std::string_view s_csb;  ///< the animation
    std::string_view s_png;
    std::string_view s_plist;  ///< the sheet's frame list
    std::string_view s_pvr;    ///< the sheet as a compressed texture
};

}  // namespace tarn
