// The chat's tabs, and what a message must pass on the player's side before it is sent.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/TextId.h"
#include "data/Tunables.h"
#include "proto/chat.pb.h"
#include "screens/routes/home.h"

namespace tarn {

struct ChatTabInfo {
    route::ChatTab tab;
    const char* button;
    TextId label;
    /// What the tab shows and what its messages go out on.
    chat::CHANNEL channel;
    /// Whose unread messages its number counts.
    std::span<const chat::CHANNEL> counted;
    /// Seconds between two messages; none where the tab takes no messages.
    std::optional<Tunable> cooldown;
};

/// In the order of the tab bar.
std::span<const ChatTabInfo> chatTabs();
/// Fails for a tab outside the bar.
const ChatTabInfo& chatTab(route::ChatTab tab);

/// The level that opens a tab; a tab without its row never opens.
int64_t chatTabLevel(route::ChatTab tab);

/// What the player asks to send, and what the refusals depend on.
struct SendAttempt {
    chat::CHANNEL channel = chat::CHANNEL_WORLD;
    std::string_view text;
    /// Of the tab's cooldown: seconds it lasts, and those since the tab's last message, none before the first.
    int cooldownSeconds = 0;
    std::optional<int64_t> secondsSinceLast;
    /// The selected private partner, 0 for none; whether he is on the blacklist.
    int64_t partner = 0;
    bool partnerBlocked = false;
    int64_t self = 0;
};

/// The tip that refuses the message, in the order the checks run; nothing when it may go.
std::optional<TextId> sendRefusal(const SendAttempt& attempt);

/// Of a guild's call for members: the guild, and the player's own place.
struct JoinAttempt {
    uint32_t guild = 0;
    uint32_t ownGuild = 0;
    int64_t now = 0;
    /// When the player last left a guild, and how long he must wait after it.
    int64_t leftAt = 0;
    int64_t rejoinWait = 0;
};

/// Why the player may not apply, or nothing; a call without a guild asks nothing at all (`std::nullopt` and false).
struct JoinAnswer {
    bool send = false;
    std::optional<TextId> refusal;
};
JoinAnswer joinAnswer(const JoinAttempt& attempt);

/// Whole seconds left of a cooldown, 0 once it has run out or before any message.
int64_t cooldownLeft(std::optional<int64_t> secondsSinceLast, int cooldownSeconds);

}  // namespace tarn
