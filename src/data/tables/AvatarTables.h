// A player's head picture and the frame around it, the figure and the title.
#pragma once

#include "data/Pairs.h"
#include "data/Table.h"

namespace tarn {

inline constexpr int kDefaultHead = 134051;
inline constexpr int kDefaultFrame = 1;

struct TAB_RoleHead {
    int id;
    int HeadIcon;
    int Quality;
    int Sort;
    std::string_view s_Describe;  ///< how it is gained
};

struct FrameUnlock {
    enum class Kind { VipLevel = 2, Item = 3 };

    Kind kind;
    int value;
};

struct TAB_RoleHeadFrame {
    int id;
    int HeadFrameIcon;
    std::string_view s_Name;
    std::string_view s_Describe;
    std::optional<FrameUnlock> u_Rule;
    int Effective;  ///< days that it lasts; 0 for ever
    int Sort;
    std::string_view s_Activate;  ///< the toast when it cannot be unlocked
};

/// A figure. Its id is what the player record's `modelid` holds, and equals its `Modelid`.
struct TAB_RoleModel {
    int id;
    int Modelid;  ///< the skeleton of units in screens
    int Sort;
    int HeadIcon;
    int Quality;
    List<AttributeValue> u_AddAttribute;
    std::string_view s_Describe;  ///< how it is gained
};

struct TAB_RoleTitle {
    int id;
    std::string_view s_Name;
    int TitlesIcon;  ///< 0 for none
    List<AttributeValue> u_AddAttribute;
    std::string_view s_Describe;  ///< how it is gained
    int Sourse;                   ///< where it is earned, in TAB_Source
};

/// The row of an id, or the default one when it has none.
const TAB_RoleHead& headOrDefault(int64_t headId);
const TAB_RoleHeadFrame& frameOrDefault(int64_t frameId);

}  // namespace tarn
