// What a player without a guild is told before asking: whether a guild's name may be taken, which guilds the list and
// the search show, and how a guild's row offers itself to the player.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/TextId.h"
#include "proto/faction.pb.h"

namespace tarn {

/// A character of three bytes counts 1, any other a half, the halves rounded up.
int guildNameMeasure(std::string_view name);

enum class GuildNameFault { None, Empty, TooShort, TooLong };
GuildNameFault checkGuildName(std::string_view name, int shortest, int longest);

/// In list order; with `notFullOnly`, only those with a free seat.
std::vector<const faction::Faction*> shownGuilds(std::span<const faction::Faction> guilds, bool notFullOnly);
/// Those whose name holds the typed bytes as they stand, in list order.
std::vector<const faction::Faction*> foundGuilds(std::span<const faction::Faction> guilds, std::string_view typed);

struct Applicant {
    int64_t level = 0;
    int64_t power = 0;
};

struct JoinOffer {
    bool pending = false;  ///< the player has asked and waits
    TextId label{};        ///< of the apply button
    bool full = false;
    bool showLevel = false;  ///< the guild asks for a level
    bool levelMet = false;
    bool showPower = false;  ///< the guild asks for power
    bool powerMet = false;
    bool canApply = false;  ///< the apply button takes touches
};
JoinOffer joinOffer(const faction::Faction& guild, const Applicant& player, bool pending);

/// The founding form's steppers: the level condition from 1 to 50, the power condition in thousands from 0.
uint32_t stepLevelCondition(uint32_t level, int direction);
int64_t stepPowerCondition(int64_t power, int direction);

}  // namespace tarn
