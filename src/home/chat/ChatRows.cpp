/*
 * Maps a chat message to a row that holds all its view needs, without touching a widget.
 * rowOfMessage first branches on the channel, then on the context: an empty one means the message
 * may carry a share in its param, which ShareRow turns into a row, and any other goes to textRow.
 * All these paths start from baseRow, which fills in the sender and the time, and then set
 * content, tap and buttons. Row content is markup, so names and other plain words pass through
 * literalText before they are joined to it.
 */
#include "home/chat/ChatRows.h"

#include "base/Calendar.h"
#include "base/ColorText.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "cache/PlayerRecord.h"
#include "cache/RechargeCache.h"
#include "data/Texts.h"
#include "data/tables/GuildTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SocialTables.h"
#include "screens/text/ChatFormat.h"
#include "screens/text/Markup.h"
#include "screens/text/PlayerText.h"

namespace tarn {
namespace {
constexpr TextId kShared{4018};
constexpr TextId kBattle{4019};
constexpr TextId kEnvelope{4020};
const Color kNoticeColor = g_convertColor("335778");

std::string notice(std::string_view words) {
    return std::string(kNoticePrefix) + literalText(words);
}

/// The colour of an item's name, by its quality.
std::optional<int> qualityColor(int64_t itemId) {
    const auto item = g_tab<TAB_Item>(itemId);
    if (!item) return std::nullopt;
    return itemColorId(item->Quality);
}

/// "Someone shared this", with the thing's name in its quality's colour.
std::string sharedLine(std::string_view sender, std::string_view thing, std::optional<int> color) {
    // Without a known quality the thing's name takes the notice colour and so looks like the rest
    // of the line.
    const std::string named = colorMarker(color ? g_getColor(*color) : kNoticeColor) + literalText(thing);
    return formatText(g_getStrById(kShared), notice(sender), named);
}

// A city is found only by its province and city ids together. No match gives an empty string,
// which callers take as a reason to leave the city out.
std::string cityOf(const chat::ChatInfo& info) {
    const auto area = findRow<TAB_Area>([&](const TAB_Area& row) {
        return row.ProvinceId == static_cast<int64_t>(info.province()) &&
               row.CityId == static_cast<int64_t>(info.city());
    });
    return area ? std::string(area->s_CityName) : std::string();
}

constexpr size_t kNameShown = 12;

/// A name as a label shows it: at most a dozen characters, and with a full-width hash, so that no reader takes a
/// name for markup.
std::string shownName(std::string_view name) {
    // Cut by characters, not bytes, so a multi-byte character is never split. A name of 13
    // characters shows its first 12 and an ellipsis; one of exactly 12 stays whole.
    const auto characters = g_stringToTable(name);
    std::string shown;
    for (size_t i = 0; i < std::min(characters.size(), kNameShown); ++i) shown += characters[i];
    if (characters.size() > kNameShown) shown += "…";
    return replaceAll(shown, "#", "＃");
}

ChatRow baseRow(const chat::ChatInfo& info, RowKind kind) {
    ChatRow row;
    row.kind = kind;
    // Sender id 0 means no player, so such a message is not own even if the player's own id is 0
    // as well.
    row.own = info.playerid() != 0 && static_cast<int64_t>(info.playerid()) == g_player.id;
    row.name = shownName(info.name());
    row.time = chatTime(info.create_time());
    row.viplv = info.viplv();
    row.headframe = info.headframe();
    row.playerid = info.playerid();
    if (info.has_serverinstance()) row.serverinstance = info.serverinstance();
    return row;
}

/// The name label of a text row: the server after it across servers, the city beside it in the province.
void nameOnChannel(ChatRow& row, const chat::ChatInfo& info) {
    if (info.channel() == chat::CHANNEL_SERVER)
        row.name = fmt::format("{}({})", shownName(info.name()), shownName(info.servername()));
    if (info.channel() == chat::CHANNEL_PROVINCE) {
        const std::string city = cityOf(info);
        // The city goes on the outer side of the name: "Ann   Tarn" in another's row, "Tarn   Ann"
        // in an own one.
        if (!city.empty()) row.name = row.own ? city + "   " + row.name : row.name + "   " + city;
    }
}

// The visitor for a share's body, with one call operator for each kind of share. It only refers to
// the message, so it must not outlive the call that makes it.
struct ShareRow {
    const chat::ChatInfo& info;

    // Shares take the head from the message's configid, where text rows take it from headid. The
    // city is added here in brackets, as nameOnChannel runs for text rows only.
    ChatRow share(std::string content, RowTap tap) const {
        ChatRow row = baseRow(info, RowKind::Share);
        row.headid = info.configid();
        if (info.channel() == chat::CHANNEL_PROVINCE) {
            if (const std::string city = cityOf(info); !city.empty()) row.name += "(" + city + ")";
        }
        row.content = std::move(content);
        row.tap = std::move(tap);
        return row;
    }
    ChatRow headed(RowKind kind, std::string content) const {
        ChatRow row = baseRow(info, kind);
        row.headid = info.configid();
        row.content = std::move(content);
        return row;
    }

    std::optional<ChatRow> operator()(const HeroShare& shared) const {
        const int64_t configid = shared.hero.configid();
        // The hero's colour is looked up in the item table under the hero's config id; without a
        // row there, the look label keeps its template's colour.
        ChatRow row = share(sharedLine(info.name(), g_tab<TAB_Hero>(configid)->s_Name, qualityColor(configid)),
                            OpenHero{shared.hero});
        row.lookColor = qualityColor(configid);
        return row;
    }
    std::optional<ChatRow> operator()(const GatherCall& call) const {
        return share(playerMarkup(call.context, kNoticeColor), OpenGuildBoss{});
    }
    std::optional<ChatRow> operator()(const AdventureInvite& invite) const {
        ChatRow row = headed(RowKind::Invite, playerMarkup(invite.context, kNoticeColor));
        // The id travels in the row, so the button's handler can act without the message.
        row.apply = ApplyTo{ApplyTo::Kind::Adventure, invite.adventureId};
        return row;
    }
    std::optional<ChatRow> operator()(const BattleShare& battle) const {
        // The senders put the attacker's name in `defName`.
        return share(std::string(kNoticePrefix) +
                         formatText(g_getStrById(kBattle), literalText(battle.defName), literalText(battle.atkName)),
                     Replay{battle.battleId});
    }
    std::optional<ChatRow> operator()(const GuildRecruit& recruit) const {
        ChatRow row = headed(RowKind::Recruit, playerMarkup(recruit.context, kNoticeColor));
        // The list hides the VIP badge at level 0, so a recruiting notice shows none whatever the
        // sender's level.
        row.viplv = 0;
        row.tap = OpenGuildList{};
        return row;
    }
};

std::optional<ChatRow> textRow(const ChatMessage& message, bool review) {
    const chat::ChatInfo& info = message.info;
    // In review the last argument is false, which keeps sticker and item codes as text.
    const ChatContent content = readContent(info.context(), info.channel(), !review);
    // An item's code arrives as ordinary words but becomes a share row, with the look label and a
    // tap that opens the item.
    if (const auto* item = std::get_if<ChatItem>(&content)) {
        ChatRow row = ShareRow{info}.share(
            sharedLine(info.name(), g_tab<TAB_Item>(item->itemId)->s_Name, qualityColor(item->itemId)),
            OpenItem{item->itemId});
        row.lookColor = qualityColor(item->itemId);
        return row;
    }
    ChatRow row = baseRow(info, RowKind::Text);
    // Head id 0 leaves headid unset, and the list then hides the head.
    if (info.headid() != 0) row.headid = info.headid();
    nameOnChannel(row, info);
    if (const auto* sticker = std::get_if<ChatSticker>(&content)) {
        row.content = "#I(T0)" + sticker->picture;
        row.bubble = false;
    } else if (const auto* achievement = std::get_if<ChatAchievement>(&content)) {
        row.content = achievement->markup;
        // The tap owns a copy of the message, so it still works when the cache has let the message
        // go; copies of the row share that one copy.
        row.tap = OpenAchievement{achievement->configid, std::make_shared<const chat::ChatInfo>(info)};
    } else {
        // Words are the one alternative left; std::get would throw if the variant gained another
        // kind that is not handled above.
        row.content = std::get<ChatWords>(content).markup;
    }
    return row;
}
}  // namespace

std::string chatTime(int64_t seconds) {
    return formatTime(dateform::kChat, seconds);
}

std::optional<ChatRow> rowOfMessage(const ChatMessage& message, bool review) {
    const chat::ChatInfo& info = message.info;
    if (info.channel() == chat::CHANNEL_SYSTEM) {
        if (info.context().empty()) return std::nullopt;
        ChatRow row = baseRow(info, RowKind::System);
        // The text carries line breaks as a backslash and an n; they become real ones before the
        // markup is made.
        row.content = playerMarkup(replaceAll(info.context(), "\\n", "\n"), kNoticeColor);
        return row;
    }
    if (info.channel() == chat::CHANNEL_ENLIST) {
        if (info.context().empty()) return std::nullopt;
        ChatRow row = ShareRow{info}.headed(RowKind::Enlist, playerMarkup(info.context(), kNoticeColor));
        // A message without a guild id still gives a row, but one without an apply button.
        if (info.factionid() != 0) row.apply = ApplyTo{ApplyTo::Kind::Guild, info.factionid()};
        return row;
    }
    if (info.context().empty()) {
        if (info.param().empty()) return std::nullopt;
        // A param that cannot be read as a share gives no row, so the message is left out of the
        // list.
        const auto share = readShare(info.param());
        if (!share) return std::nullopt;
        return std::visit(ShareRow{info}, share->body);
    }
    return textRow(message, review);
}

ChatRow rowOfEnvelope(const GuildRedPack& envelope) {
    const faction::RedEnvelope& record = envelope.envelope;
    std::string name;
    if (const auto row = g_tab<TAB_GuildRedEnvelope>(record.configid())) {
        name = row->s_Name;
        // A gift package of the same type overrides the table's name; if several match, the last
        // one wins. Without a table row the name stays empty and the notice is still made.
        for (const recharge::GiftPackageData& gift : RechargeCache::getGuildRedPack()) {
            if (static_cast<int>(gift.rechargetype()) == row->TypeId) name = gift.title();
        }
    }
    ChatRow row;
    row.kind = RowKind::RedPacket;
    row.time = chatTime(record.create_time());
    row.content = std::string(kNoticePrefix) +
                  formatText(g_getStrById(kEnvelope), literalText(record.playername()), literalText(name));
    row.tap = GrabEnvelope{};
    return row;
}

}  // namespace tarn
