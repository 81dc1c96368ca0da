#include "home/friends/rules/FriendRules.h"

#include <algorithm>

namespace tarn {

std::vector<const nfriend::Friend*> friendsInOrder(const std::vector<nfriend::Friend>& entries) {
    std::vector<const nfriend::Friend*> ordered;
    for (const nfriend::Friend& entry : entries) ordered.push_back(&entry);
    std::ranges::stable_sort(ordered, [](const nfriend::Friend* a, const nfriend::Friend* b) {
        const bool aOnline = a->offtime() == 0;
        const bool bOnline = b->offtime() == 0;
        if (aOnline != bOnline) return aOnline;
        return !aOnline && a->offtime() > b->offtime();
    });
    return ordered;
}

LastSeen lastSeen(int64_t offtime, int64_t now) {
    using Shown = LastSeen::Shown;
    constexpr int64_t kMinute = 60;
    constexpr int64_t kHour = 3600;
    constexpr int64_t kDay = 86400;
    if (offtime == 0) return {Shown::Online};
    const int64_t away = now - offtime;
    if (away < 5 * kMinute) return {Shown::JustNow};
    if (away < kHour) return {Shown::Minutes, away / kMinute};
    if (away < kDay) return {Shown::Hours, away / kHour};
    if (away < 3 * kDay) return {Shown::Days, away / kDay};
    return {Shown::Date};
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
