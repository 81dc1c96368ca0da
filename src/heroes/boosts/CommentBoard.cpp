/*
 * Sorts by heat to choose the pinned comments, then sorts what is left by time.
 */
#include "heroes/boosts/CommentBoard.h"

#include <algorithm>

namespace tarn {
namespace {
constexpr size_t kPinned = 3;
}

CommentOrder orderComments(const std::vector<CommentEntry>& comments) {
    CommentOrder order;
    // With 2 comments none is pinned and both keep the given order; with exactly 3 all are pinned
    // and the rest is empty.
    if (comments.size() < kPinned) {
        for (const CommentEntry& entry : comments) order.rest.push_back(entry.id);
        return order;
    }
    std::vector<CommentEntry> byHeat = comments;
    // Stable, so equal heat keeps the given order.
    std::ranges::stable_sort(byHeat, std::greater{}, &CommentEntry::hot);
    for (size_t i = 0; i < kPinned; ++i) order.pinned.push_back(byHeat[i].id);
    std::vector<CommentEntry> rest(byHeat.begin() + kPinned, byHeat.end());
    std::ranges::stable_sort(rest, std::greater{}, &CommentEntry::createTime);
    for (const CommentEntry& entry : rest) order.rest.push_back(entry.id);
    return order;
}

}  // namespace tarn
