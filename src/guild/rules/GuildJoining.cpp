/*
 * Measures names, filters guild lists and works out a row's apply button from the arguments alone,
 * without state of its own. The two list filters return pointers into the caller's span, so the
 * guilds must outlive the result and must not move meanwhile. The steppers return a new value and
 * leave storing it to the caller.
 */
#include "guild/rules/GuildJoining.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Utf8.h"

namespace tarn {
namespace {
constexpr TextId kPendingMark{74};
constexpr TextId kAsk{420};
constexpr TextId kJoinAtOnce{906};
constexpr TextId kFull{1115};
constexpr uint32_t kLowestLevelCondition = 1;
constexpr uint32_t kHighestLevelCondition = 50;
constexpr int64_t kPowerStep = 1000;
}  // namespace

int guildNameMeasure(std::string_view name) {
    const CharacterCounts counts = g_strRellen(name);
    // Adding 1 before halving rounds up: 3 three-byte characters and 3 others measure 3 + (3 + 1)
    // / 2 = 5.
    return counts.threeByte + (counts.other + 1) / 2;
}

GuildNameFault checkGuildName(std::string_view name, int shortest, int longest) {
    // Tested before the measure, or an empty name would be reported as too short. Both limits are
    // themselves allowed lengths.
    if (name.empty()) return GuildNameFault::Empty;
    const int measure = guildNameMeasure(name);
    if (measure < shortest) return GuildNameFault::TooShort;
    if (measure > longest) return GuildNameFault::TooLong;
    return GuildNameFault::None;
}

std::vector<const faction::Faction*> shownGuilds(std::span<const faction::Faction> guilds, bool notFullOnly) {
    std::vector<const faction::Faction*> shown;
    for (const faction::Faction& guild : guilds) {
        if (!notFullOnly || guild.curr_member() < guild.max_member()) shown.push_back(&guild);
    }
    return shown;
}

std::vector<const faction::Faction*> foundGuilds(std::span<const faction::Faction> guilds, std::string_view typed) {
    std::vector<const faction::Faction*> found;
    for (const faction::Faction& guild : guilds) {
        // An empty search text is found at position 0 of any name, so it lists every guild.
        if (guild.name().find(typed) != std::string::npos) found.push_back(&guild);
    }
    return found;
}

JoinOffer joinOffer(const faction::Faction& guild, const Applicant& player, bool pending) {
    JoinOffer offer;
    offer.pending = pending;
    offer.full = guild.curr_member() >= guild.max_member();
    offer.showLevel = guild.needlv() > 1;
    offer.levelMet = player.level >= guild.needlv();
    offer.showPower = guild.needpower() > 0;
    offer.powerMet = player.power >= guild.needpower();
    // The first match wins: a player who has already asked sees the pending mark even when the
    // guild has filled up since.
    offer.label = pending                                     ? kPendingMark
                  : guild.curr_member() == guild.max_member() ? kFull
                  : guild.verify() == 1                       ? kAsk
                                                              : kJoinAtOnce;
    offer.canApply = offer.levelMet && offer.powerMet && !offer.full;
    return offer;
}

uint32_t stepLevelCondition(uint32_t level, int direction) {
    // Widened to signed 64 bits first: level 0 with direction -1 becomes -1 and is clamped to 1,
    // where unsigned arithmetic would wrap round and be clamped to 50.
    const int64_t stepped = int64_t{level} + direction;
    return static_cast<uint32_t>(std::clamp<int64_t>(stepped, kLowestLevelCondition, kHighestLevelCondition));
}

int64_t stepPowerCondition(int64_t power, int direction) {
    // 500 with direction -1 gives -500 and is raised to 0; no upper limit is set here.
    return std::max<int64_t>(power + direction * kPowerStep, 0);
}

}  // namespace tarn
