// What a chat message says. Its text and its share record come from another player, so both are read as data: a
// share that names no hero, item or achievement of ours gives nothing to open, and a picture the game does not ship
// shows as the words that were written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/TableText.h"
#include "proto/chat.pb.h"
#include "proto/hero.pb.h"

namespace tarn {

class Fonts;

/// The colours of typed words, and of the server's and the rows' own texts.
inline constexpr std::string_view kTypedPrefix = "#C(#5F4A2F)";
inline constexpr std::string_view kNoticePrefix = "#C(#335778)";

// ---- The share record of `param` ----

/// Kind 1 with a hero record: its `configid` names a hero and an item of ours.
struct HeroShare {
    hero::Hero hero;
};
/// Kind 1 with a text: the guild boss gather call.
struct GatherCall {
    std::string context;
};
/// Kind 2.
struct AdventureInvite {
    std::string context;
    int64_t adventureId = 0;
};
/// Kind 3. The senders put the attacking side's name in `defName`.
struct BattleShare {
    std::string atkName;
    std::string defName;
    uint64_t battleId = 0;
    int64_t serverType = 1;
};
/// Kind 4, with its text at the top level.
struct GuildRecruit {
    std::string context;
};

using ShareBody = std::variant<HeroShare, GatherCall, AdventureInvite, BattleShare, GuildRecruit>;

struct ChatShare {
    ShareBody body;
    /// As it travelled, so that it can be passed on unchanged.
    std::string wire;
};

/// Longest share text read, and deepest nesting.
inline constexpr size_t kMaxShareText = 16 * 1024;
inline constexpr int kMaxShareDepth = 8;

/// Nothing for a text that is not a record, a kind outside the five, or an entry missing or of the wrong shape.
std::optional<ChatShare> readShare(std::string_view param);
/// The text that readShare reads back as `body`.
std::string writeShare(const ShareBody& body);

/// A hero record as a share carries it, and back: fields by name, lists from 1. Reading takes only fields of the
/// right kind and range, and nothing when one is not.
TextTable heroToTable(const hero::Hero& hero);
std::optional<hero::Hero> heroFromTable(const TextTable& table);

// ---- The text of `context` ----

/// Words, in markup made safe (PlayerText.h).
struct ChatWords {
    std::string markup;
};
/// A sticker code whose picture ships: the message shows that picture alone.
struct ChatSticker {
    int code = 0;
    std::string picture;
};
/// An item code of an item of ours: a share of that item.
struct ChatItem {
    int64_t itemId = 0;
};
/// Text, "|" and an advanced achievement of ours: the text shows, and a tap opens the achievement.
struct ChatAchievement {
    std::string markup;
    int64_t achievementId = 0;
    /// What follows the "|", as the achievement tip takes it.
    std::string configid;
};

using ChatContent = std::variant<ChatWords, ChatSticker, ChatItem, ChatAchievement>;

/// The sticker picture of a code.
std::string stickerPicture(int code);

/// The faces that the stickers show, by code from 1 as the tokens of TAB_ChatFace name them ("[思考]" first);
/// art/chat.recipes draws each from its character.
inline constexpr std::u32string_view kStickerFaces =
    U"🤔🙂😄😊😲😢😭😡😏❓😓😪❤👍💪👏👋😵🥺🎉🌙";
/// Every text, a player's name as much as a chat line, draws a sticker's picture where its character is written and
/// no font has it.
void drawStickerFacesInText(Fonts& fonts);

/// How a message's text shows. `codes` is false in review mode, where sticker and item codes stay text.
ChatContent readContent(std::string_view context, chat::CHANNEL channel, bool codes = true);

}  // namespace tarn
