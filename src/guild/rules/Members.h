// Who is listed where among a guild's members, what a row says of a member's absence, and which tools a rank has.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "proto/faction.pb.h"

namespace tarn {

/// The viewer's own row first; then an absent chairman while he is being impeached; then those online and those
/// away, each by rank, highest first.
struct MemberOrder {
    std::vector<const faction::Member*> rows;
    int viceChairmen = 0;
};
MemberOrder memberOrder(std::span<const faction::Member> members, uint32_t viewerId, bool impeachmentRuns);

/// What the status label of a row says, and what the row's button does.
struct MemberStatus {
    enum class Shown {
        Online,
        JustNow,
        Minutes,
        Hours,
        Days,
        Date,
        HoursToImpeachable,    ///< an absent chairman, before three days away
        MinutesToImpeachable,  ///< the same in its last hour
        HoursToImpeached,      ///< a running impeachment, until it takes effect
        MinutesToImpeached,
        Nothing,  ///< a chairman who can be impeached now
    };
    enum class Action { None, Operate, Impeach };

    Shown shown = Shown::Online;
    int64_t count = 0;  ///< minutes, hours or days for those kinds
    Action action = Action::None;
};

struct RowContext {
    uint32_t viewerAuthority = 0;
    int64_t now = 0;
    int64_t impeachTime = 0;  ///< 0 while no impeachment runs
};

/// A viewer sees the operations on members of a lower rank only. On an absent chairman, who outranks every viewer,
/// the row offers every viewer the impeachment once he has been away three days, and during an impeachment its
/// countdown with the operations.
MemberStatus memberStatus(const faction::Member& member, const RowContext& context);

/// The officer tools by the viewer's rank.
struct OfficerControls {
    bool panel = false;
    bool quit = false;
    std::optional<bool> dissolve;  ///< absent: the button keeps what it showed
};
OfficerControls officerControls(uint32_t viewerAuthority);

/// Every member but the viewer, the most active first.
std::vector<const faction::Member*> successorOrder(std::span<const faction::Member> members, uint32_t viewerId);

/// The two members with the best claim to the chair: activity plus `levelWeight` a level, the chairman left out.
std::vector<const faction::Member*> heirRanking(std::span<const faction::Member> members, uint32_t chairmanId,
                                                int64_t levelWeight);

/// The ranks that a viewer may give, those below the viewer's own, lowest first.
std::vector<uint32_t> grantableRanks(std::span<const uint32_t> ranks, uint32_t viewerAuthority);

/// The rank that the appoint button gives: a member becomes vice-chairman and a vice-chairman member again.
uint32_t appointedRank(uint32_t current);

}  // namespace tarn
