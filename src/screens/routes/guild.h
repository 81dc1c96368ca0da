// The guild's screens that earlier code opens or closes.
#pragma once

#include "screens/Route.h"

namespace tarn::route {

inline const Route<> UIGuildHome{"UIGuildHome"};
inline const Route<> UIGuildCreate{"UIGuildCreate"};
inline const Route<> UIGuildHall{"UIGuildHall"};
inline const Route<> UIGuildMain{"UIGuildMain"};
inline const Route<> UIGuildApplyList{"UIGuildApplyList"};
inline const Route<> UIGuildNotice{"UIGuildNotice"};
inline const Route<> UIGuildRename{"UIGuildRename"};
inline const Route<> UIGuildSetJoinNeed{"UIGuildSetJoinNeed"};
inline const Route<> UIGuildBuild{"UIGuildBuild"};
inline const Route<> UIGuildRed{"UIGuildRed"};
/// The guild boss, which a gather call in chat leads to.
inline const Route<> UIGuildCopies{"UIGuildCopies"};

}  // namespace tarn::route
