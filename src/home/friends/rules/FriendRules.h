// The rules of the friends' lists: their order and whom a gift to all reaches (how long ago a player was seen is
// data/rules/LastSeen.h, which the guild's members share).
#pragma once

#include <cstdint>
#include <vector>

#include "proto/nfriend.pb.h"

namespace tarn {

/// Those online first, as the list has them, then the others from the one seen last.
std::vector<const nfriend::Friend*> friendsInOrder(const std::vector<nfriend::Friend>& entries);

/// In list order, the friends not given a gift today, while the gifts given and those taken stay below `limit`.
std::vector<uint32_t> friendsToGive(const std::vector<nfriend::Friend>& friends, int64_t given, int64_t limit);

}  // namespace tarn
