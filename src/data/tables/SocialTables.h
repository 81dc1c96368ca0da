// Chat gates, blocked words, the parts of random names, provinces and cities, and praise for battle reports.
#pragma once

#include "data/Table.h"

namespace tarn {

/// Keyed by the chat screen's tab.
struct TAB_Chat {
    int id;
    int Level;  ///< the player level that opens the tab
};

struct TAB_ScreenWord {
    int id;
    std::string_view s_ScreenWord;
};

struct TAB_RandomName {
    int id;
    std::string_view s_FirstName;
    std::string_view s_LastName;
    std::string_view s_GirlLastName;
};

/// A city. The ids are administrative division codes; 0 stands for "not set".
struct TAB_Area {
    int id;
    int ProvinceId;
    std::string_view s_ProvinceName;
    int CityId;
    std::string_view s_CityName;
};

/// Has a single row.
struct TAB_Video {
    static constexpr int kRow = 1;

    int id;
    int time;  ///< the battle reports that a player may praise in a day
};

}  // namespace tarn
