/*
 * Turns a member's rank and presence into the words and colour a row shows. rankTitle() looks the
 * title up in a table, while statusText() follows the state already chosen in MemberStatus.
 * Countdowns are worded here, and how long ago a member was seen comes from the shared
 * lastSeenText().
 */
#include "guild/members/MemberRow.h"

#include "data/Texts.h"
#include "data/tables/GuildTables.h"
#include "widgets/FriendRow.h"

namespace tarn {
namespace {
constexpr TextId kHoursToImpeachable{1799};
constexpr TextId kMinutesToImpeachable{1800};
constexpr TextId kHoursToImpeached{1801};
constexpr TextId kMinutesToImpeached{1802};

constexpr Color kOnlineColor = Color::rgb(0x14cb5d);
constexpr Color kAwayColor = Color::rgb(0xbfbfbf);
}  // namespace

std::string rankTitle(uint32_t authority) {
    // An authority without a row in the table gives an empty title.
    const auto row = g_tab<TAB_GuildAuthority>(authority);
    return row ? std::string(row->s_AuthName) : std::string();
}

StatusText statusText(const MemberStatus& status, int64_t offTime, int64_t now) {
    using Shown = MemberStatus::Shown;
    // A count of 5 becomes 5 followed by the unit's text, in grey.
    const auto counted = [&](TextId unit) {
        return StatusText{fmt::format("{}{}", status.count, g_getStrById(unit)), kAwayColor};
    };
    switch (status.shown) {
        case Shown::HoursToImpeachable: return counted(kHoursToImpeachable);
        case Shown::MinutesToImpeachable: return counted(kMinutesToImpeachable);
        case Shown::HoursToImpeached: return counted(kHoursToImpeached);
        case Shown::MinutesToImpeached: return counted(kMinutesToImpeached);
        case Shown::Nothing: return {"", kAwayColor};
        // The others are how long ago, as the friends' lists tell it.
        case Shown::Online:
        case Shown::JustNow:
        case Shown::Minutes:
        case Shown::Hours:
        case Shown::Days:
        case Shown::Date: break;
    }
    LastSeenText seen = lastSeenText(offTime, now);
    // Green is for Online alone; even JustNow is grey.
    return {std::move(seen.text), status.shown == Shown::Online ? kOnlineColor : kAwayColor};
}

}  // namespace tarn
