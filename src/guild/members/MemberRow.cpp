#include "guild/members/MemberRow.h"

#include "base/Calendar.h"
#include "data/Texts.h"
#include "data/tables/GuildTables.h"

namespace tarn {
namespace {
constexpr TextId kOnline{278};
constexpr TextId kJustNow{319};
constexpr TextId kMinutesAgo{320};
constexpr TextId kHoursAgo{279};
constexpr TextId kDaysAgo{280};
constexpr TextId kHoursToImpeachable{1799};
constexpr TextId kMinutesToImpeachable{1800};
constexpr TextId kHoursToImpeached{1801};
constexpr TextId kMinutesToImpeached{1802};

// Those of the friends' lists: the brighter shades would not read on the light rows.
constexpr Color kOnlineColor = Color::rgb(0x3f9a2a);
constexpr Color kAwayColor = Color::rgb(0x8a7b68);
}  // namespace

std::string rankTitle(uint32_t authority) {
    const auto row = g_tab<TAB_GuildAuthority>(authority);
    return row ? std::string(row->s_AuthName) : std::string();
}

StatusText statusText(const MemberStatus& status, int64_t offTime) {
    using Shown = MemberStatus::Shown;
    const auto counted = [&](TextId unit) {
        return StatusText{fmt::format("{}{}", status.count, g_getStrById(unit)), kAwayColor};
    };
    switch (status.shown) {
        case Shown::Online: return {std::string(g_getStrById(kOnline)), kOnlineColor};
        case Shown::JustNow: return {std::string(g_getStrById(kJustNow)), kAwayColor};
        case Shown::Minutes: return counted(kMinutesAgo);
        case Shown::Hours: return counted(kHoursAgo);
        case Shown::Days: return counted(kDaysAgo);
        case Shown::HoursToImpeachable: return counted(kHoursToImpeachable);
        case Shown::MinutesToImpeachable: return counted(kMinutesToImpeachable);
        case Shown::HoursToImpeached: return counted(kHoursToImpeached);
        case Shown::MinutesToImpeached: return counted(kMinutesToImpeached);
        case Shown::Nothing: return {"", kAwayColor};
        case Shown::Date: {
            const LocalTime day = localTime(offTime);
            return {fmt::format("{}-{}-{}", day.year, day.month, day.day), kAwayColor};
        }
    }
    return {};
}

}  // namespace tarn
