// The recent public messages, the private conversations and the unread counts. The history is kept on the device.
#pragma once

#include <deque>
#include <map>
#include <span>
#include <vector>

#include "cache/Asked.h"
#include "cache/Cache.h"
#include "proto/chat.pb.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

struct ChatMessage {
    chat::ChatInfo info;
    /// Another player has sent it during this login, and it has not been shown yet.
    bool isnew = false;
    /// Of a private message: the addressee's name.
    std::string otherPlayName;
};

struct Conversation {
    uint32_t chatPlayerId = 0;
    std::vector<ChatMessage> info;  ///< oldest first

    int64_t newTime() const { return info.empty() ? 0 : info.back().info.create_time(); }
};

/// Whom a private chat is started with, as a card, a friend entry or a profile shows him.
struct ChatPartner {
    uint32_t id = 0;
    std::string name;
    uint32_t lv = 0;
    uint32_t headid = 0;
    uint32_t headframe = 0;
};

class ChatCahe final : public Cache<ChatCahe> {
public:
    /// Of all public channels together, in the order they came. A deque, since each new message past the last thirty
    /// drops the oldest.
    static const std::deque<ChatMessage>& chatAllInfo() { return current().m_public; }
    /// The newest first.
    static const std::vector<Conversation>& chatPrivateSortInfo() { return current().m_conversations; }
    /// Null when there is none.
    static const Conversation* getPrivateInfo(int64_t playerId);

    /// Files a private message. One without a text opens a conversation.
    static void addPrivateChatInfo(const chat::MSG_CHAT_CHANNEL_RESP& message);
    /// Files the partner in the private list, so that the chat window can select him before any message has passed.
    static void openConversation(const ChatPartner& partner);
    /// Its reply drops that partner's conversation, whichever is selected by then.
    static void requestDelete(uint32_t partner);
    static void removePrivatePlayerInfo(int64_t playerId);
    /// These three mark read, and say so on `changed` only where something was unread.
    static void setInfoRead(int64_t playerId);
    static void setChatInfoRead(chat::CHANNEL channel);
    static void clearUnread(chat::CHANNEL channel) {
        modify([channel](ChatCahe& self) { return self.m_unread.erase(channel) > 0; });
    }

    /// Once a login; entering the scene again keeps what is in memory.
    static void reloadLocalChatInfo();
    static void saveLocalChatInfo();

    static RedDotState reddotUnreadAllNum();
    static RedDotState reddotUnreadChalNum(std::span<const chat::CHANNEL> channels);

    bool onMessage(const Inbound& message) override;

private:
    void addPublic(ChatMessage message);
    void addPrivate(uint32_t otherPlayer, ChatMessage message);

    std::deque<ChatMessage> m_public;
    std::vector<Conversation> m_conversations;
    std::map<chat::CHANNEL, int> m_unread;
    mutable Asked<uint32_t> m_deletions;  // what the deletions in flight were about
    /// What the history's files begin with; empty until they have been read.
    std::string m_filePrefix;
};

}  // namespace tarn
