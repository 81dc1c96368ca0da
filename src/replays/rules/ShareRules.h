// Whether a chat channel takes another share yet: each channel waits its own time after the last share sent to it on
// this device.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "proto/chat.pb.h"

namespace tarn {

struct ShareChannel {
    chat::CHANNEL channel;
    /// Seconds between two shares.
    int64_t cooldown;
    /// Where the device keeps the time of the last share.
    std::string_view key;
};

/// World, cross-server and guild, in the picker's order.
inline constexpr ShareChannel kShareChannels[] = {
    {chat::CHANNEL_WORLD, 10, "worldSahre"},
    {chat::CHANNEL_SERVER, 15, "serviceSahre"},
    {chat::CHANNEL_FACTION, 5, "guildSahre"},
};

/// The time stored for a channel, as its key holds it: nothing for "" or a text that is no number.
std::optional<int64_t> storedShareTime(std::string_view stored);

/// Still cooling down: the last share was sent under `cooldown` seconds before `now`.
bool shareCoolingDown(std::optional<int64_t> last, int64_t now, int64_t cooldown);

}  // namespace tarn
