/*
 * Keeps the player's public messages and private conversations, and stores both on the device.
 * Messages from the server, from the local files and from `openConversation` all pass through
 * `addPublic` or `addPrivate`, which drop blocked and repeated ones and trim the lists.
 * `reloadLocalChatInfo` has to come before `saveLocalChatInfo`, because it sets the file prefix
 * without which nothing is saved. Unread counts are kept by channel, apart from the `isnew` mark
 * of each message.
 */
#include "cache/ChatCahe.h"

#include <utility>

#include "base/Clock.h"
#include "cache/FriendCache.h"
#include "cache/PlayerRecord.h"
#include "cache/Records.h"
#include "data/Tunables.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_CHAT_CHANNEL_RESP,
    msg::MSGID_CHAT_INIT_RESP,
    msg::MSGID_CHAT_DELETE_RESP,
};
const RegisterCache<ChatCahe> registration{ReceiverRank::ChatCahe, kReads};

constexpr size_t kPublicMessagesKept = 30;
constexpr const char* kPublicFile = "chat_all";
constexpr const char* kPrivateFile = "chat_private_all";

/// Leaves out the messages of blocked senders and those that are held already.
template <class Messages>
void append(Messages& messages, ChatMessage message) {
    // Sender, time, channel and text together stand for an id. The same text sent twice by one
    // player in one channel with the same time therefore counts as one message.
    const auto identity = [](const chat::ChatInfo& m) {
        return std::tuple(m.playerid(), m.create_time(), m.channel(), std::string_view(m.context()));
    };
    const auto isSame = [&](const ChatMessage& held) { return identity(held.info) == identity(message.info); };
    // Local files and the server's history can hold the same message; the copy held first stays,
    // with its `isnew` mark.
    if (!FriendCache::isInBlackList(message.info.playerid()) && std::ranges::none_of(messages, isSame)) {
        messages.push_back(std::move(message));
    }
}

template <class Messages>
void keepLast(Messages& messages, size_t count) {
    // Erases from the front, where the oldest are: of 32 messages with a count of 30, the first 2
    // go.
    if (messages.size() > count) messages.erase(messages.begin(), messages.end() - static_cast<ptrdiff_t>(count));
}

ChatMessage justArrived(const chat::MSG_CHAT_CHANNEL_RESP& push) {
    // The player's own messages come back as pushes too, and are not marked new.
    return {push.chat(), push.chat().playerid() != g_player.id, push.name()};
}

template <class Messages>
TextTable store(const Messages& messages) {
    TextTable table;
    for (const ChatMessage& message : messages) {
        table.append(TextTable{{"chat", message.info.SerializePartialAsString()},
                               {"isnew", message.isnew},
                               {"otherPlayName", message.otherPlayName}});
    }
    return table;
}

std::vector<ChatMessage> restore(const TextTable& table) {
    std::vector<ChatMessage> messages;
    for (const TableValue& stored : table.list()) {
        // A missing mark reads as already read, a missing name as empty.
        ChatMessage message{{}, stored["isnew"].boolean().value_or(false), stored["otherPlayName"].text().value_or("")};
        const auto bytes = stored["chat"].text();
        // An entry whose bytes are missing or do not parse is left out, and the rest still load.
        if (bytes && message.info.ParsePartialFromString(*bytes)) messages.push_back(std::move(message));
    }
    return messages;
}
}  // namespace

const Conversation* ChatCahe::getPrivateInfo(int64_t playerId) {
    return findRecord(chatPrivateSortInfo(), &Conversation::chatPlayerId, playerId);
}

void ChatCahe::addPublic(ChatMessage message) {
    append(m_public, std::move(message));
    keepLast(m_public, kPublicMessagesKept);
}

void ChatCahe::addPrivate(uint32_t otherPlayer, ChatMessage message) {
    Conversation* conversation = findRecord(m_conversations, &Conversation::chatPlayerId, otherPlayer);
    if (!conversation) conversation = &m_conversations.emplace_back(Conversation{otherPlayer});
    append(conversation->info, std::move(message));
    // Sorted before trimming, so that the oldest are dropped even when messages arrive out of
    // order, as when server history follows the local files. Messages of equal time keep their
    // order.
    std::ranges::stable_sort(conversation->info, {}, [](const ChatMessage& m) { return m.info.create_time(); });
    // At least one is kept: a setting of -1 becomes 1, where the bare cast would turn it into a
    // huge size and trim nothing.
    keepLast(conversation->info, static_cast<size_t>(std::max(tunable(Tunable::PrivateMessagesKept), 1)));
    // A conversation made above is still empty if `append` dropped its first message, as it does
    // for a blocked sender. This erase and the sort below move elements, so `conversation` must
    // not be used from here on.
    std::erase_if(m_conversations, [](const Conversation& each) { return each.info.empty(); });
    std::ranges::stable_sort(m_conversations, std::greater(), &Conversation::newTime);
}

// Files the message under the other player, whichever side sent it. For player 7, a push with
// `playerid` 7 from sender 9 goes under 9, and one with `playerid` 9, sent by 7 to 9, goes under
// its target, 9 again.
void ChatCahe::addPrivateChatInfo(const chat::MSG_CHAT_CHANNEL_RESP& message) {
    const bool toMe = message.playerid() == g_player.id;
    const int64_t otherPlayer = toMe ? message.chat().playerid() : message.chat().targerid();
    modify([&](ChatCahe& self) { self.addPrivate(otherPlayer, justArrived(message)); });
}

// `addPrivate` erases conversations without messages, so a message without text, dated now and not
// marked new, holds this one open. The partner counts as its sender, so a blocked partner gets no
// new conversation.
void ChatCahe::openConversation(const ChatPartner& partner) {
    chat::MSG_CHAT_CHANNEL_RESP placeholder;
    placeholder.set_playerid(partner.id);
    placeholder.set_name(partner.name);
    chat::ChatInfo& info = *placeholder.mutable_chat();
    info.set_playerid(partner.id);
    info.set_name(partner.name);
    info.set_lv(partner.lv);
    info.set_headid(partner.headid);
    info.set_headframe(partner.headframe);
    info.set_channel(chat::CHANNEL_PRIVATE);
    info.set_create_time(static_cast<uint32_t>(Clock::current().nowSeconds()));
    info.set_targerid(partner.id);
    info.set_targername(partner.name);
    info.set_targerlv(partner.lv);
    info.set_targerheadid(partner.headid);
    info.set_targerheadframe(partner.headframe);
    modify([&](ChatCahe& self) { self.addPrivate(partner.id, {info, false, partner.name}); });
}

void ChatCahe::requestDelete(uint32_t partner) {
    chat::MSG_CHAT_DELETE_REQ request;
    request.set_playerid(partner);
    // The partner is filed with the request, and `onMessage` gets it back when the reply comes;
    // the conversation stays until then.
    current().m_deletions.send(request, partner);
}

void ChatCahe::removePrivatePlayerInfo(int64_t playerId) {
    modify([playerId](ChatCahe& self) { removeRecords(self.m_conversations, &Conversation::chatPlayerId, playerId); });
}

void ChatCahe::setInfoRead(int64_t playerId) {
    // Returns a bool, so `modify` emits `changed` only if a mark was cleared, and reading a
    // conversation again redraws nothing.
    modify([playerId](ChatCahe& self) {
        bool changed = false;
        if (Conversation* conversation = findRecord(self.m_conversations, &Conversation::chatPlayerId, playerId)) {
            // `|=` evaluates its right side each time, so the loop goes on clearing marks after
            // the first change.
            for (ChatMessage& message : conversation->info) changed |= std::exchange(message.isnew, false);
        }
        return changed;
    });
}

void ChatCahe::setChatInfoRead(chat::CHANNEL channel) {
    bool changed = false;
    const auto markRead = [channel, &changed](auto& messages) {
        for (ChatMessage& message : messages) {
            if (message.info.channel() == channel) changed |= std::exchange(message.isnew, false);
        }
    };
    modify([&](ChatCahe& self) {
        markRead(self.m_public);
        for (Conversation& conversation : self.m_conversations) markRead(conversation.info);
        return changed;
    });
}

void ChatCahe::reloadLocalChatInfo() {
    // A prefix that is set means the files were read already, so later calls do nothing.
    if (!current().m_filePrefix.empty()) return;
    modify([](ChatCahe& self) {
        // Server 3 and player 1005 give "3_1005_", and so the file "3_1005_chat_all"; players who
        // share a device keep separate files.
        self.m_filePrefix = fmt::format("{}_{}_", g_player.serverid, g_player.id);
        // Goes through the usual path, so messages of senders blocked since the last save are
        // dropped here.
        for (ChatMessage& message : restore(GameUserDefault::getLocalData(self.m_filePrefix + kPublicFile)))
            self.addPublic(std::move(message));
        for (const TableValue& stored : GameUserDefault::getLocalData(self.m_filePrefix + kPrivateFile).list()) {
            const auto otherPlayer = static_cast<uint32_t>(stored["chatPlayerId"].integer().value_or(0));
            for (ChatMessage& message : restore(stored["info"].table()))
                self.addPrivate(otherPlayer, std::move(message));
        }
    });
}

void ChatCahe::saveLocalChatInfo() {
    const ChatCahe& self = current();
    // Before the reload the cache does not hold what the files do, and saving would overwrite
    // them.
    if (self.m_filePrefix.empty()) return;
    TextTable conversations;
    for (const Conversation& each : self.m_conversations)
        conversations.append(TextTable{{"chatPlayerId", each.chatPlayerId}, {"info", store(each.info)}});
    GameUserDefault::saveLocalData(self.m_filePrefix + kPrivateFile, conversations);
    GameUserDefault::saveLocalData(self.m_filePrefix + kPublicFile, store(self.m_public));
}

RedDotState ChatCahe::reddotUnreadAllNum() {
    int count = 0;
    for (const auto& [channel, unread] : current().m_unread) count += unread;
    return RedDotState::counting(count);
}

RedDotState ChatCahe::reddotUnreadChalNum(std::span<const chat::CHANNEL> channels) {
    int count = 0;
    for (const chat::CHANNEL channel : channels) {
        // A channel without an entry adds nothing: asked for one channel with 2 unread and one not
        // in the map, the result is 2. `find` is needed because `current()` is const, and `[]`
        // would insert.
        if (const auto unread = current().m_unread.find(channel); unread != current().m_unread.end())
            count += unread->second;
    }
    return RedDotState::counting(count);
}

bool ChatCahe::onMessage(const Inbound& message) {
    if (const auto* history = message.success<chat::MSG_CHAT_INIT_RESP>()) {
        for (const chat::ChatInfo& info : history->chat()) addPublic({info});
        for (const auto& conversation : history->chatlist()) {
            for (const chat::ChatInfo& info : conversation.chatlist()) addPrivate(conversation.playerid(), {info});
        }
    } else if (message.as<chat::MSG_CHAT_DELETE_RESP>()) {
        // Taken before success is checked, because a refusal uses up its request as well. Left
        // waiting, that request would be matched to the next reply, and the wrong conversation
        // would be removed.
        const auto partner = m_deletions.answered();
        if (!partner || !message.succeeded()) return false;
        removePrivatePlayerInfo(*partner);
    } else if (const auto* push = message.success<chat::MSG_CHAT_CHANNEL_RESP>()) {
        const chat::CHANNEL channel = push->chat().channel();
        // Leaves before the count, so a message of unknown channel is neither counted nor kept.
        if (channel == chat::CHANNEL_UNKNOWN) return false;
        ++m_unread[channel];
        channel == chat::CHANNEL_PRIVATE ? addPrivateChatInfo(*push) : addPublic(justArrived(*push));
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
