// The order in which a hero's comment board shows its comments: the three most voted pinned on top, then the rest from
// the newest.
#pragma once

#include <cstdint>
#include <vector>

namespace tarn {

struct CommentEntry {
    uint32_t id = 0;
    int64_t praise = 0;
    int64_t tread = 0;
    int64_t createTime = 0;

    int64_t hot() const { return praise + tread; }
};

struct CommentOrder {
    /// Marked hot; empty for a board of fewer than three.
    std::vector<uint32_t> pinned;
    /// A divider stands between the two when both have comments.
    std::vector<uint32_t> rest;
};

/// Ties keep their place: among equal heat the server's order, among equal times the order of heat.
CommentOrder orderComments(const std::vector<CommentEntry>& comments);

}  // namespace tarn
