// The private tab of the chat: the partners, the selected partner's conversation, and deleting one. It draws from the
// chat cache, so a conversation that a reply drops leaves the list at once.
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "home/chat/ChatList.h"

namespace tarn {

class UIBase;

class PrivatePanel {
public:
    PrivatePanel(UIBase& host, RowActions actions);

    /// Selects `wanted`, or else the partner of the latest message, and draws.
    void show(std::optional<uint32_t> wanted);
    /// Below the level of the private chat: the partners, and an empty conversation until one of them is touched.
    void showLocked();
    /// Draws the partners and, when it has changed, the conversation.
    void draw();
    /// 0 while none is selected.
    uint32_t partner() const { return m_partner; }
    bool hasPartners() const;
    bool conversationEmpty() const { return m_conversation.empty(); }

private:
    void select(uint32_t partner);
    void drawPartners();
    void drawConversation();
    void fillPartner(Widget& row, size_t index);
    void touchPartner(Widget& row, uint32_t partner, TouchPhase phase);
    void confirmDelete(uint32_t partner);

    UIBase& m_host;
    ChatList m_conversation;
    uint32_t m_partner = 0;
    /// The conversation as it was drawn: partner, messages, newest.
    std::tuple<uint32_t, size_t, int64_t> m_drawn{};
    bool m_longPressed = false;
    /// The conversation stays empty, whoever is selected, until a partner is touched.
    bool m_emptied = false;
};

}  // namespace tarn
