/*
 * Orders a guild's members for its lists and derives from ranks and absence times what each row
 * and officer tool offers. Lists are built as pointers into the caller's span, so the members must
 * outlive them. Sorting is stable, which keeps members that compare equal in the order they were
 * given. Ranks are compared as numbers, a higher one standing above a lower, and times are in
 * seconds.
 */
#include "guild/rules/Members.h"

#include <algorithm>

namespace tarn {
namespace {
constexpr uint32_t kMember = 1;
constexpr uint32_t kViceChairman = 2;
constexpr uint32_t kChairman = 3;

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kImpeachableAfter = 3 * kDay;
constexpr int64_t kImpeachmentLasts = kDay;

void byRank(std::vector<const faction::Member*>& members) {
    std::ranges::stable_sort(members, std::greater(), &faction::Member::authority);
}

/// Hours while at least one whole hour is left, otherwise the minutes of the last one.
MemberStatus countdown(int64_t left, MemberStatus::Shown hours, MemberStatus::Shown minutes) {
    // 7200 seconds give 2 hours and 3599 give 59 minutes; under a minute the count is 0.
    if (left >= kHour) return {hours, left / kHour};
    return {minutes, left / kMinute};
}
}  // namespace

MemberOrder memberOrder(std::span<const faction::Member> members, uint32_t viewerId, bool impeachmentRuns) {
    MemberOrder order;
    const faction::Member* own = nullptr;
    const faction::Member* accused = nullptr;
    std::vector<const faction::Member*> online;
    std::vector<const faction::Member*> away;
    for (const faction::Member& member : members) {
        // Counted before the member is placed, so a viewer who is vice-chairman is included.
        if (member.authority() == kViceChairman) ++order.viceChairmen;
        // The viewer is tested first: an accused chairman looking at the list gets his own row,
        // not the accused one. Each member lands in exactly one place, so nobody is listed twice.
        if (!own && member.playerid() == viewerId) {
            own = &member;
        } else if (!accused && member.authority() == kChairman && member.off_time() != 0 && impeachmentRuns) {
            accused = &member;
        } else {
            (member.off_time() == 0 ? online : away).push_back(&member);
        }
    }
    byRank(online);
    byRank(away);
    // Either pointer may be null, when the viewer isn't among the members or no absent chairman is
    // being impeached; that row is then left out.
    if (own) order.rows.push_back(own);
    if (accused) order.rows.push_back(accused);
    order.rows.insert(order.rows.end(), online.begin(), online.end());
    order.rows.insert(order.rows.end(), away.begin(), away.end());
    return order;
}

// Goes through the absence from shortest to longest, each test relying on the earlier ones having
// failed. Up to three days a chairman differs from others only in the countdown that replaces the
// days; after that his row turns to the impeachment.
MemberStatus memberStatus(const faction::Member& member, const RowContext& context) {
    using Shown = MemberStatus::Shown;
    // The comparison is strict, so equals get no operations on each other, nor does a viewer on
    // his own row.
    const bool outranked = context.viewerAuthority != kMember && member.authority() < context.viewerAuthority;
    const MemberStatus::Action operate = outranked ? MemberStatus::Action::Operate : MemberStatus::Action::None;
    const auto with = [operate](MemberStatus status) {
        status.action = operate;
        return status;
    };
    // An `off_time` of 0 marks a member who is online, so it must be handled before it is
    // subtracted from the clock.
    if (member.off_time() == 0) return with({Shown::Online});
    const int64_t away = context.now - member.off_time();
    const bool chairman = member.authority() == kChairman;
    if (away < 5 * kMinute) return with({Shown::JustNow});
    if (away < kHour) return with({Shown::Minutes, away / kMinute});
    if (away < kDay) return with({Shown::Hours, away / kHour});
    if (away < kImpeachableAfter) {
        if (!chairman) return with({Shown::Days, away / kDay});
        // A chairman away for two and a half days has 43200 seconds left, shown as 12 hours.
        const int64_t left = member.off_time() + kImpeachableAfter - context.now;
        return with(countdown(left, Shown::HoursToImpeachable, Shown::MinutesToImpeachable));
    }
    if (!chairman) return with({Shown::Date});
    if (context.impeachTime > 0) {
        // An impeachment lasts a day from `impeachTime`; once that has passed, the time left is
        // held at 0 and the row shows 0 minutes.
        const int64_t left = std::max<int64_t>(0, context.impeachTime + kImpeachmentLasts - context.now);
        MemberStatus status = countdown(left, Shown::HoursToImpeached, Shown::MinutesToImpeached);
        // Set directly instead of through `with`, because the viewer's rank doesn't matter here.
        status.action = MemberStatus::Action::Operate;
        return status;
    }
    return {Shown::Nothing, 0, MemberStatus::Action::Impeach};
}

OfficerControls officerControls(uint32_t viewerAuthority) {
    // `dissolve` stays unset for a plain member, which is different from setting it to false.
    if (viewerAuthority == kMember) return {.panel = false, .quit = true};
    if (viewerAuthority == kViceChairman) return {.panel = true, .quit = true, .dissolve = false};
    return {.panel = true, .quit = false, .dissolve = true};
}

std::vector<const faction::Member*> successorOrder(std::span<const faction::Member> members, uint32_t viewerId) {
    std::vector<const faction::Member*> order;
    for (const faction::Member& member : members) {
        if (member.playerid() != viewerId) order.push_back(&member);
    }
    std::ranges::stable_sort(order, std::greater(), &faction::Member::enliven);
    return order;
}

std::vector<const faction::Member*> heirRanking(std::span<const faction::Member> members, uint32_t chairmanId,
                                                int64_t levelWeight) {
    std::vector<const faction::Member*> order;
    for (const faction::Member& member : members) {
        if (member.playerid() != chairmanId) order.push_back(&member);
    }
    const auto score = [levelWeight](const faction::Member* member) {
        // Widened before multiplying to avoid 32-bit overflow. With a weight of 10, activity 200
        // at level 30 scores 500 and beats activity 450 at level 4, which scores 490.
        return int64_t{member->enliven()} + int64_t{member->lv()} * levelWeight;
    };
    std::ranges::stable_sort(order, std::greater(), score);
    // Cut only after sorting; with fewer than two candidates the list is simply shorter.
    if (order.size() > 2) order.resize(2);
    return order;
}

std::vector<uint32_t> grantableRanks(std::span<const uint32_t> ranks, uint32_t viewerAuthority) {
    std::vector<uint32_t> grantable;
    for (const uint32_t rank : ranks) {
        // A viewer of rank 3 offered 3, 1 and 2 gets 1 and 2; a viewer of rank 1 gets an empty
        // list.
        if (rank < viewerAuthority) grantable.push_back(rank);
    }
    std::ranges::sort(grantable);
    return grantable;
}

uint32_t appointedRank(uint32_t current) {
    if (current == kViceChairman) return kMember;
    if (current == kMember) return kViceChairman;
    // Any other rank, the chairman's included, comes back unchanged.
    return current;
}

}  // namespace tarn
