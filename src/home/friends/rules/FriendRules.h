// The rules of the friends' lists: their order, how long ago a player was seen, and whom a gift to all reaches.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/nfriend.pb.h"

namespace tarn {

/// Those online first, as the list has them, then the others from the one seen last.
std::vector<const nfriend::Friend*> friendsInOrder(const std::vector<nfriend::Friend>& entries);

struct LastSeen {
    enum class Shown { Online, JustNow, Minutes, Hours, Days, Date };
    Shown shown = Shown::Online;
    /// Minutes, hours or days for those kinds.
    int64_t count = 0;
};

/// `offtime` 0 is online; otherwise the seconds between it and `now` decide. A time ahead of `now` is "just now".
LastSeen lastSeen(int64_t offtime, int64_t now);

/// In list order, the friends not given a gift today, while the gifts given and those taken stay below `limit`.
std::vector<uint32_t> friendsToGive(const std::vector<nfriend::Friend>& friends, int64_t given, int64_t limit);

}  // namespace tarn
