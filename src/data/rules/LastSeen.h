// How long ago a player was last seen, as the friends' lists and the guild's members tell it.
#pragma once

#include <cstdint>

namespace tarn {

struct LastSeen {
    enum class Shown { Online, JustNow, Minutes, Hours, Days, Date };
    Shown shown = Shown::Online;
    /// Minutes, hours or days for those kinds.
    int64_t count = 0;
};

/// `offtime` 0 is online; otherwise the seconds between it and `now` decide. A time ahead of `now` is "just now".
LastSeen lastSeen(int64_t offtime, int64_t now);

}  // namespace tarn
