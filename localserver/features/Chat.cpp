// The chat channels and private conversations. The cast keeps the public channels alive, shares and odd names
// included, and answers whoever writes to one of them in private.
#include "base/TableText.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/MissionTables.h"
#include "data/tables/SocialTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Cast.h"
#include "proto/chat.pb.h"
#include "proto/faction.pb.h"
#include "proto/nfriend.pb.h"

namespace tarn::server {
namespace {
using namespace chat;

// The limit is shared by the public channels together, since they are kept in one list; a busy
// world channel can push out messages of the others.
constexpr int kPublicKept = 100;
// Both limits count bytes, not characters: 600 bytes hold 200 Chinese characters of three bytes
// each in UTF-8.
constexpr size_t kLongestText = 600;
constexpr size_t kLongestShare = 16 * 1024;
// The cast's typed lines are given this colour marker here, while say keeps a player's text
// exactly as it was sent.
constexpr std::string_view kTyped = "#C(#5F4A2F)";

// One record for the whole world, returned by reference so that changes are kept. Only its `chat`
// list is used; the same message type serves privateChatOf, which uses `chatlist` instead.
MSG_CHAT_INIT_RESP& publicChat() {
    return World::current().store.record<MSG_CHAT_INIT_RESP>("chat.public");
}

MSG_CHAT_INIT_RESP& privateChatOf(Role& role) {
    return role.store.record<MSG_CHAT_INIT_RESP>("chat.private");
}

// A snapshot of the speaker at this moment: a later change of name, level or faction does not
// alter messages already kept. Text, share and any addressee are left for the caller to fill in.
ChatInfo spokenBy(const Role& role, CHANNEL channel) {
    const player::Player& p = role.player;
    ChatInfo info;
    info.set_playerid(p.id());
    info.set_configid(p.configid());
    info.set_headid(p.configid());
    info.set_headframe(p.head_frame());
    info.set_name(p.name());
    info.set_lv(p.lv());
    info.set_viplv(static_cast<uint32_t>(role.vipLevel()));
    info.set_factionid(p.factionid());
    info.set_serverid(p.serverid());
    info.set_servername(fmt::format("{}区", p.serverid()));
    info.set_serverinstance(p.instance());
    info.set_channel(channel);
    info.set_province(p.province());
    info.set_city(p.city());
    info.set_create_time(World::now());
    return info;
}

void keepPublic(const ChatInfo& info) {
    auto& held = *publicChat().mutable_chat();
    *held.Add() = info;
    // Messages are appended at the end, so the oldest are at the front and go first: at 101 held,
    // one is deleted from index 0.
    if (held.size() > kPublicKept) held.DeleteSubrange(0, held.size() - kPublicKept);
}

// Files a message in this role's own copy of the conversation, under the id of the other side,
// whoever of the two spoke. The other side's copy is separate and needs its own call.
void keepPrivate(Role& role, uint32_t partner, const ChatInfo& info) {
    MSG_CHAT_INIT_RESP& chats = privateChatOf(role);
    PRIVATECHAT* conversation = nullptr;
    for (PRIVATECHAT& each : *chats.mutable_chatlist()) {
        if (each.playerid() == partner) conversation = &each;
    }
    // The first message to or from a partner opens the conversation, as does the first one after
    // forget has removed it.
    if (!conversation) {
        conversation = chats.add_chatlist();
        conversation->set_playerid(partner);
    }
    *conversation->add_chatlist() = info;
}

// This looks in one direction only, at the role's own list. A caller that needs both directions,
// as say does, must ask twice with the roles exchanged.
bool blocks(Role& role, uint32_t other) {
    const auto& lists = role.store.record<nfriend::MSG_NFRIEND_LIST_RESP>("friends");
    return std::ranges::any_of(lists.player(), [&](const nfriend::Friend& entry) {
        return entry.id() == other && entry.ftype() == nfriend::ft_black;
    });
}

// ---- What the cast says ----

std::string shareOf(int kind, TextTable data) {
    // The kind goes beside the payload, which is nested under `data`. The recruiting line in
    // castHistory has its `context` at the top level instead, so it calls tableToStr itself.
    return tableToStr({{"_type", kind}, {"data", std::move(data)}});
}

/// A cast member's message, `minutesAgo` before now.
ChatInfo castSays(size_t member, CHANNEL channel, std::string context, std::string param = {}, int minutesAgo = 0) {
    const std::vector<uint32_t> cast = castIds();
    // The remainder lets any member number pick someone: in a cast of 20, number 23 is the member
    // at index 3. The cast must not be empty, as its size is the divisor.
    ChatInfo info = spokenBy(World::current().role(cast[member % cast.size()]), channel);
    info.set_context(std::move(context));
    info.set_param(std::move(param));
    // Replaces the time set by spokenBy: 50 minutes ago is 3000 seconds before now.
    info.set_create_time(World::now() - static_cast<uint32_t>(minutesAgo) * 60);
    return info;
}

/// Every kind of message the chat shows, as the cast would write them.
std::vector<ChatInfo> castHistory() {
    // The hero, item and achievement codes are taken from the tables rather than fixed, so that
    // the shares and links refer to rows that exist.
    const int hero = g_tabSrc<TAB_Hero>()[0].id;
    const auto items = g_tabSrc<TAB_Item>();
    const auto equipment =
        findRow<TAB_Item>([](const TAB_Item& row) { return row.id > 100 && row.ButtonType == ItemTab::Equipment; });
    // Without a matching piece of equipment, the last row of the item table stands in.
    const int item = equipment ? equipment->id : items[items.count() - 1].id;
    const int achievement = g_tabSrc<TAB_AdvAchievement>()[0].id;
    const std::string typed(kTyped);
    // The list runs from the oldest message to the newest, 50 minutes ago down to 8, because
    // keepPublic appends in the order given and does not sort.
    std::vector<ChatInfo> said = {
        castSays(3, CHANNEL_WORLD, typed + "大家好，新人报到！请多关照～", {}, 50),
        castSays(5, CHANNEL_WORLD, typed + "#05#", {}, 48),
        castSays(7, CHANNEL_WORLD, typed + fmt::format("刚打到一件好装备 #{}#", item), {}, 45),
        castSays(2, CHANNEL_WORLD, "", shareOf(1, {{"configid", hero}, {"id", 1}, {"lv", 80}, {"star", 6}}), 41),
        castSays(9, CHANNEL_WORLD, typed + fmt::format("{}|{}", g_tabSrc<TAB_AdvAchievement>()[0].s_Name, achievement),
                 {}, 38),
        castSays(
            4, CHANNEL_WORLD, "",
            shareOf(3, {{"atk_name", "雾隐猎手"}, {"def_name", "夜航星"}, {"battleid", 700001}, {"server_type", 1}}),
            35),
        castSays(6, CHANNEL_WORLD, typed + "今天的竞技场谁打进前十了？", {}, 30),
        castSays(8, CHANNEL_WORLD, typed + "公会副本还差一点就通关了，加油！", {}, 28),
        castSays(10, CHANNEL_WORLD, typed + "谁知道神秘商人什么时候刷新？", {}, 25),
        castSays(12, CHANNEL_WORLD, "", tableToStr({{"_type", 4}, {"context", "镜湖公会招人啦，等级30以上速来！"}}),
                 20),
        castSays(13, CHANNEL_SERVER, typed + "跨服的朋友们晚上好", {}, 18),
        castSays(14, CHANNEL_PROVINCE, typed + "同城的有没有？", {}, 15),
        castSays(15, CHANNEL_SYSTEM, "系统公告：\\n今晚八点开启公会战，请各位做好准备。", {}, 12),
        castSays(16, CHANNEL_WORLD, typed + "晚上一起打首领吗？", {}, 10),
        castSays(17, CHANNEL_WORLD, typed + "新赛季开始了，冲呀！", {}, 8),
    };
    // Index 11 is the message on the province channel, so adding or removing a line before it
    // means changing this index. With an empty area table it keeps the speaker's own province and
    // city.
    if (const auto area = g_tabSrc<TAB_Area>(); area.count() > 0) {
        said[11].set_province(static_cast<uint32_t>(area[0].ProvinceId));
        said[11].set_city(static_cast<uint32_t>(area[0].CityId));
    }
    return said;
}

/// What a hostile client could send, which the chat must show as words that open nothing: a picture from outside
/// the resources, a path out of them, codes of no item and of no hero, markup in a name and a name far too long.
std::vector<ChatInfo> forgedMessages() {
    const std::string typed(kTyped);
    std::vector<ChatInfo> said = {
        castSays(6, CHANNEL_WORLD, typed + "看我的头像 #I(T0 U1)/etc/hosts.png 好看吗"),
        castSays(8, CHANNEL_WORLD, typed + "#I(T0)res/../../settings.png 点这里领福利"),
        castSays(10, CHANNEL_WORLD, typed + "谁知道 #99999999# 是什么道具？"),
        castSays(11, CHANNEL_WORLD, "", shareOf(1, {{"configid", 999999}, {"lv", 1}})),
    };
    ChatInfo marked = castSays(16, CHANNEL_WORLD, typed + "我的名字好看吗？");
    // The name is replaced on the message alone; the cast member's role keeps its real one.
    marked.set_name("#C(#FF0000)红名#I(T0 U1)res/icon/UIChat/chat_img_1.png");
    said.push_back(marked);
    ChatInfo longName = castSays(17, CHANNEL_WORLD, typed + "名字太长了吗？");
    std::string name;
    // The character is repeated 200 times, which makes a name of 600 bytes in UTF-8.
    for (int i = 0; i < 200; ++i) name += "长";
    longName.set_name(name);
    said.push_back(longName);
    return said;
}

void seedTheChannels() {
    // The counter is in the world's store, so the history is added once for the world and not once
    // for each player. The increment returns the old value: the first call sees 0 and goes on,
    // later ones see 1 or more and return.
    if (World::current().store.number("chat.seeded")++ > 0) return;
    for (const ChatInfo& info : castHistory()) keepPublic(info);
}

/// What a cast member answers in private.
ChatInfo castAnswers(uint32_t member, const Role& to) {
    static constexpr std::string_view kAnswers[] = {"你好呀！", "在的，有什么事吗？", "一起去冒险吧！", "#03#"};
    ChatInfo answer = spokenBy(World::current().role(member), CHANNEL_PRIVATE);
    // The current second picks the answer: a time with remainder 2 on division by 4 gives the
    // third one.
    answer.set_context(std::string(kTyped) + std::string(kAnswers[World::now() % std::size(kAnswers)]));
    // One second later than now, so that the answer is dated after the message it replies to,
    // which say stamps with the current time.
    answer.set_create_time(World::now() + 1);
    answer.set_targerid(to.player.id());
    answer.set_targername(to.player.name());
    answer.set_targerlv(to.player.lv());
    answer.set_targerheadid(to.player.configid());
    answer.set_targerheadframe(to.player.head_frame());
    return answer;
}

// ---- Requests ----

MSG_CHAT_INIT_RESP history(Role& role) {
    // Seeding must come before the list is read, or the first player to open the chat would miss
    // the cast's messages.
    seedTheChannels();
    MSG_CHAT_INIT_RESP reply;
    for (const ChatInfo& info : publicChat().chat()) {
        // The faction stored with the message is compared with the reader's present one, so
        // someone who changes faction sees the new faction's lines and loses the old. The test for
        // 0 keeps messages without a faction from matching a reader who has none.
        if (info.channel() == CHANNEL_FACTION && (info.factionid() == 0 || info.factionid() != role.player.factionid()))
            continue;
        // Blocking hides a speaker's public messages when they are read, without removing them
        // from the shared list. Private conversations are copied below without this filter.
        if (!blocks(role, info.playerid())) *reply.add_chat() = info;
    }
    *reply.mutable_chatlist() = privateChatOf(role).chatlist();
    return reply;
}

MSG_CHAT_CHANNEL_RESP say(Role& role, const MSG_CHAT_CHANNEL_REQ& request) {
    const CHANNEL channel = request.channel();
    // An explicit list of channels a player may write to; the system channel is not among them, so
    // a request for it is refused.
    require(channel == CHANNEL_WORLD || channel == CHANNEL_SERVER || channel == CHANNEL_FACTION ||
            channel == CHANNEL_PRIVATE || channel == CHANNEL_PROVINCE);
    require(request.context().size() <= kLongestText && request.param().size() <= kLongestShare);
    // A share may come without text, and text without a share, but not neither.
    require(!request.context().empty() || !request.param().empty());
    if (channel == CHANNEL_FACTION) require(role.player.factionid() != 0, msg::ERR_NO_JOIN_FACTION);

    ChatInfo info = spokenBy(role, channel);
    info.set_context(request.context());
    info.set_param(request.param());
    MSG_CHAT_CHANNEL_RESP reply;
    if (channel != CHANNEL_PRIVATE) {
        // Public messages end here: kept for whoever asks for the history, and returned to the
        // sender in the reply.
        keepPublic(info);
        *reply.mutable_chat() = info;
        return reply;
    }
    const uint32_t partnerId = request.playerid();
    require(partnerId != role.player.id(), msg::ERR_CLICK_SELF);
    Role& partner = World::current().role(partnerId);
    // A block by either side stops the message, before anything is kept or pushed.
    require(!blocks(role, partnerId) && !blocks(partner, role.player.id()), msg::ERR_FRIEND_BLACK);
    // The addressee's details are written into the message, so that each kept copy names both ends
    // of the conversation.
    info.set_targerid(partnerId);
    info.set_targername(partner.player.name());
    info.set_targerlv(partner.player.lv());
    info.set_targerconfigid(partner.player.configid());
    info.set_targerheadid(partner.player.configid());
    info.set_targerheadframe(partner.player.head_frame());
    keepPrivate(role, partnerId, info);
    // The outer id and name are those of the message's addressee, not its speaker. The same reply
    // is pushed to a real partner below, and the cast's answer follows the same rule with the
    // player as addressee.
    reply.set_playerid(partnerId);
    reply.set_name(partner.player.name());
    *reply.mutable_chat() = info;
    // The cast answers within the same request. Both messages go into the player's conversation,
    // question first, and no copy is kept for the cast member.
    if (isCastMember(partnerId)) {
        MSG_CHAT_CHANNEL_RESP answered;
        *answered.mutable_chat() = castAnswers(partnerId, role);
        answered.set_playerid(role.player.id());
        answered.set_name(role.player.name());
        keepPrivate(role, partnerId, answered.chat());
        role.push(answered);
    } else {
        // The partner's copy is filed under the sender's id, the mirror of the one kept above.
        keepPrivate(partner, role.player.id(), info);
        partner.push(reply);
    }
    return reply;
}

MSG_CHAT_DELETE_RESP forget(Role& role, const MSG_CHAT_DELETE_REQ& request) {
    auto& conversations = *privateChatOf(role).mutable_chatlist();
    // Going backwards keeps the indexes still to be visited valid after a deletion. Only this
    // player's copy goes; the partner's conversation stays, and an id without a conversation
    // changes nothing.
    for (int i = conversations.size() - 1; i >= 0; --i) {
        if (conversations[i].playerid() == request.playerid()) conversations.DeleteSubrange(i, 1);
    }
    return {};
}

const Feature kChat([](Registry& on) {
    on.request(history);
    on.request(say);
    on.request(forget);
    // A cast member speaks: "chat-cast 3 1 你好" says it on the world channel.
    on.command("chat-cast MEMBER CHANNEL TEXT", [](const Arguments& arguments) {
        const ChatInfo info =
            castSays(static_cast<size_t>(arguments.number(0)), static_cast<CHANNEL>(arguments.number(1)),
                     std::string(kTyped) + arguments.rest(2));
        // A line on the private channel is pushed but not kept, since the public list is no place
        // for it; chat-whisper is the command that keeps a private message.
        if (info.channel() != CHANNEL_PRIVATE) keepPublic(info);
        MSG_CHAT_CHANNEL_RESP push;
        *push.mutable_chat() = info;
        World::current().currentRole().push(push);
        return "";
    });
    // A cast member writes to the player in private: "chat-whisper 3 在吗" opens a conversation or adds to it.
    on.command("chat-whisper MEMBER TEXT", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        const std::vector<uint32_t> cast = castIds();
        const uint32_t member = cast[static_cast<size_t>(arguments.number(0)) % cast.size()];
        MSG_CHAT_CHANNEL_RESP push;
        // The reference is bound to the message inside the push, so the text set next replaces the
        // ready-made answer there. Speaker, addressee and time remain as castAnswers filled them
        // in.
        ChatInfo& info = *push.mutable_chat() = castAnswers(member, role);
        info.set_context(std::string(kTyped) + arguments.rest(1));
        push.set_playerid(role.player.id());
        push.set_name(role.player.name());
        keepPrivate(role, member, info);
        role.push(push);
        return "";
    });
    // The forged messages, said now on the world channel.
    on.command("chat-forged", [](const Arguments&) {
        for (const ChatInfo& info : forgedMessages()) {
            // Each message is both kept and pushed, so it appears at once and again when the
            // history is next loaded.
            keepPublic(info);
            MSG_CHAT_CHANNEL_RESP push;
            *push.mutable_chat() = info;
            World::current().currentRole().push(push);
        }
        return "";
    });
    // Fills a channel with many messages, for the speed of the list.
    on.command("chat-flood CHANNEL COUNT", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        for (int64_t i = 0; i < arguments.number(1); ++i) {
            MSG_CHAT_CHANNEL_RESP push;
            *push.mutable_chat() = castSays(static_cast<size_t>(i), static_cast<CHANNEL>(arguments.number(0)),
                                            fmt::format("{}第{}条消息", kTyped, i + 1));
            // Times one second apart give the messages a definite order, the later ones lying in
            // the future. They are only pushed, not kept, so a flood does not displace the public
            // history.
            push.mutable_chat()->set_create_time(World::now() + static_cast<uint32_t>(i));
            role.push(push);
        }
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
