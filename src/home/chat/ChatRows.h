// What one chat message shows as a row of the chat window, and what a tap on it does. Everything another player
// wrote is data: names are literal, words are made safe, and a share that names nothing of ours gives no row.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "cache/ChatCahe.h"
#include "cache/GuildCache.h"
#include "proto/hero.pb.h"

namespace tarn {

enum class RowKind {
    Text,       ///< words, a sticker, an achievement
    Share,      ///< a hero, an item, a battle, the guild boss's call
    Invite,     ///< an adventure invitation, with its apply button
    Enlist,     ///< a guild looking for members, with its apply button
    Recruit,    ///< a guild's recruiting notice
    System,     ///< the server's notices
    RedPacket,  ///< a red envelope of the guild
};

/// What a tap on the row's bubble does.
struct NoTap {};
struct OpenAchievement {
    std::string configid;
    /// The message that shared it.
    std::shared_ptr<const chat::ChatInfo> data;
};
struct OpenHero {
    hero::Hero hero;
};
struct OpenItem {
    int64_t itemId = 0;
};
struct Replay {
    uint64_t battleId = 0;
};
struct OpenGuildBoss {};
struct OpenGuildList {};
struct GrabEnvelope {};
using RowTap =
    std::variant<NoTap, OpenAchievement, OpenHero, OpenItem, Replay, OpenGuildBoss, OpenGuildList, GrabEnvelope>;

/// What the apply button of an invitation or an enlist row carries.
struct ApplyTo {
    enum class Kind { Adventure, Guild } kind;
    int64_t id = 0;
};

struct ChatRow {
    RowKind kind = RowKind::Text;
    /// The player's own message, drawn on the right.
    bool own = false;
    /// Markup, safe to draw.
    std::string content;
    /// A sticker shows alone, without a bubble.
    bool bubble = true;
    /// Plain text, for a label.
    std::string name;
    std::string time;
    uint32_t viplv = 0;
    /// The sender's head; none for rows without one.
    std::optional<uint32_t> headid;
    uint32_t headframe = 0;
    /// Whom a tap on the head looks up.
    uint32_t playerid = 0;
    std::optional<uint32_t> serverinstance;
    RowTap tap;
    /// The colour of the "look" label of a hero or item share.
    std::optional<int> lookColor;
    std::optional<ApplyTo> apply;
};

/// The row of a message, or none: a share that reads as nothing, a message without words (a conversation's
/// placeholder). `review` keeps sticker and item codes as text.
std::optional<ChatRow> rowOfMessage(const ChatMessage& message, bool review = false);
/// The notice of a red envelope on the guild tab.
ChatRow rowOfEnvelope(const GuildRedPack& envelope);

/// "[MM-DD hh:mm]" in the device's time.
std::string chatTime(int64_t seconds);

}  // namespace tarn
