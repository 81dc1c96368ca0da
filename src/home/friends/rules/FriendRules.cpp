/*
 * Orders the friend lists and picks who receives a gift to all, working only on the lists passed
 * in. The ordered pointers lead into the caller's vector and are good only while it stays
 * unchanged.
 */
#include "home/friends/rules/FriendRules.h"

#include <algorithm>

namespace tarn {

std::vector<const nfriend::Friend*> friendsInOrder(const std::vector<nfriend::Friend>& entries) {
    std::vector<const nfriend::Friend*> ordered;
    for (const nfriend::Friend& entry : entries) ordered.push_back(&entry);
    // An offtime of 0 means online. Offtimes 0, 100, 0, 300 come out as both zeros in list order,
    // then 300, then 100.
    std::ranges::stable_sort(ordered, [](const nfriend::Friend* a, const nfriend::Friend* b) {
        const bool aOnline = a->offtime() == 0;
        const bool bOnline = b->offtime() == 0;
        if (aOnline != bOnline) return aOnline;
        return !aOnline && a->offtime() > b->offtime();
    });
    return ordered;
}

std::vector<uint32_t> friendsToGive(const std::vector<nfriend::Friend>& friends, int64_t given, int64_t limit) {
    std::vector<uint32_t> ids;
    for (const nfriend::Friend& each : friends) {
        if (given + std::ssize(ids) >= limit) break;
        if (each.present() != 1) ids.push_back(each.id());
    }
    return ids;
}

}  // namespace tarn
