/*
 * Shows the private conversations: a strip of partners and, below the same host, the messages of
 * the selected one. show and select set m_partner and mark it read, then draw settles whether that
 * conversation still exists before it redraws both parts. m_emptied is the state set by
 * showLocked, in which partners are listed but no conversation is shown; show and select end it.
 * The data stays in ChatCahe, and the panel keeps only the selection and a key of what it drew
 * last, to spare the message list needless rebuilds.
 */
#include "home/chat/PrivatePanel.h"

#include "base/Format.h"
#include "cache/ChatCahe.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "runtime/AudioUtils.h"
#include "screens/Navigation.h"
#include "screens/UIBase.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kConfirmDelete{4017};
constexpr TextId kLevel{4030};
constexpr float kLongPressSeconds = 0.4f;
constexpr int kLongPressTag = 7302;

/// The partner as the conversation's last message names him: its addressee when the player sent it.
struct PartnerLook {
    std::string name;
    uint32_t lv = 0;
    uint32_t headid = 0;
    uint32_t headframe = 0;
};

PartnerLook lookOf(const Conversation& conversation) {
    // The conversation must hold at least one message, since the last one is read unchecked.
    const chat::ChatInfo& last = conversation.info.back().info;
    // Any message not sent by the player names the partner as its sender. A message from the
    // player to himself also counts as such, which gives the same person either way.
    const bool mine = static_cast<int64_t>(last.playerid()) == g_player.id && last.targerid() != last.playerid();
    PartnerLook look =
        mine ? PartnerLook{last.targername(), last.targerlv(), last.targerheadid(), last.targerheadframe()}
             : PartnerLook{last.name(), last.lv(), last.headid(), last.headframe()};
    // Head 0 means the message names none; head 1 stands in for it.
    if (look.headid == 0) look.headid = 1;
    return look;
}
}  // namespace

PrivatePanel::PrivatePanel(UIBase& host, RowActions actions)
    : m_host(host),
      m_conversation(host.widget<ListView>("ListView_private_info"), host.widget("Panel_model"), std::move(actions)) {}

bool PrivatePanel::hasPartners() const {
    return !ChatCahe::chatPrivateSortInfo().empty();
}

void PrivatePanel::show(std::optional<uint32_t> wanted) {
    m_emptied = false;
    // A wanted partner wins, then the one selected earlier; only without either is the first of
    // the sorted conversations taken.
    if (wanted) {
        m_partner = *wanted;
    } else if (m_partner == 0 && hasPartners()) {
        m_partner = ChatCahe::chatPrivateSortInfo().front().chatPlayerId;
    }
    if (m_partner != 0) ChatCahe::setInfoRead(m_partner);
    draw();
}

void PrivatePanel::showLocked() {
    // m_partner is kept, so a later show without a wanted partner comes back to the same
    // conversation.
    m_emptied = true;
    drawPartners();
    drawConversation();
}

void PrivatePanel::select(uint32_t partner) {
    m_emptied = false;
    m_partner = partner;
    ChatCahe::setInfoRead(partner);
    draw();
}

void PrivatePanel::draw() {
    // A conversation that has gone (deleted) gives way to the latest one left, and the first to come is selected.
    if (!m_emptied && (m_partner == 0 || !ChatCahe::getPrivateInfo(m_partner))) {
        // 0 stands for no partner, and drawConversation then hides the message list.
        m_partner = hasPartners() ? ChatCahe::chatPrivateSortInfo().front().chatPlayerId : 0;
    }
    drawPartners();
    drawConversation();
}

void PrivatePanel::drawPartners() {
    auto& list = m_host.widget<ListView>("ListView_private_player");
    // The strip is rebuilt from nothing, so its scroll offset is saved first and set again at the
    // end; otherwise a tap on a far partner would lose the place.
    const float offset = list.offset().x;
    list.removeAllItems();
    // With no conversations one row is still made, which fillPartner turns into the button that
    // leads to the friends.
    const size_t count = std::max<size_t>(ChatCahe::chatPrivateSortInfo().size(), 1);
    for (size_t i = 0; i < count; ++i) fillPartner(list.addClone(m_host.widget("Panel_chat_private_item")), i);
    list.scrollToOffset({offset, 0});
}

void PrivatePanel::fillPartner(Widget& row, size_t index) {
    const auto& conversations = ChatCahe::chatPrivateSortInfo();
    const bool adding = conversations.empty();
    for (const char* part : {"Image_head", "Text_chat_form", "Text_friend_lv", "Image_mask", "Button_del"})
        row.get(part).setVisible(!adding);
    Widget& add = row.get<Widget>("Button_add_chat");
    add.setVisible(adding);
    if (adding) {
        m_host.addTouchEventListenerWithType(add, [&host = m_host] {
            g_openDlgWithName(route::UIFriend);
            host.close();
        });
        // The list of conversations is empty here, so the indexing below must not be reached.
        return;
    }
    const Conversation& conversation = conversations[index];
    const uint32_t partner = conversation.chatPlayerId;
    const PartnerLook look = lookOf(conversation);
    // The partner's id makes the name unique in the strip: partner 42 gives "Panel_partner_42".
    row.setName(fmt::format("Panel_partner_{}", partner));
    g_setPlayerIcon(row.get<Image>("Image_head"), look.headid, look.headframe);
    row.get<Label>("Text_chat_form").setText(look.name);
    row.get<Label>("Text_friend_lv").setText(formatText(g_getStrById(kLevel), look.lv));
    // The mask covers the partners that are not selected.
    row.get<Widget>("Image_mask").setVisible(partner != m_partner);
    row.get<Widget>("Button_del").setVisible(false);
    m_host.addTouchEventListenerWithType(row.get<Widget>("Button_del"), [this, partner] { confirmDelete(partner); });
    row.setTouchEnabled(true);
    row.setTouchHandler([this, &row, partner](TouchPhase phase, const Touch&) { touchPartner(row, partner, phase); });
}

void PrivatePanel::touchPartner(Widget& row, uint32_t partner, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        AudioUtils::playButtonEffect();
        m_longPressed = false;
        row.after(
            kLongPressSeconds,
            [this, &row] {
                m_longPressed = true;
                row.get<Widget>("Button_del").setVisible(true);
            },
            kLongPressTag);
    } else if (phase == TouchPhase::Ended && !m_longPressed) {
        // The timer is stopped before select, because select redraws the strip and removes this
        // very row.
        row.stopAction(kLongPressTag);
        select(partner);
    }
}

void PrivatePanel::confirmDelete(uint32_t partner) {
    g_openDlgWithName(route::UISureAgain,
                      {.text = std::string(g_getStrById(kConfirmDelete)),
                       .rich = true,
                       // The chat may have closed behind the dialog; the deletion goes all the same.
                       .onOk =
                           [self = whileOpen(m_host), this, partner] {
                               // The selection moves to the partner being deleted, so once that
                               // conversation is gone the next draw falls to the first one left.
                               // It is set only while the host is open, as this panel may not
                               // exist otherwise.
                               if (self) m_partner = partner;
                               ChatCahe::requestDelete(partner);
                           }},
                      Layer::_tips);
}

void PrivatePanel::drawConversation() {
    const Conversation* conversation = m_partner && !m_emptied ? ChatCahe::getPrivateInfo(m_partner) : nullptr;
    const uint32_t shown = m_emptied ? 0 : m_partner;
    // Partner, message count and newest time identify what is on screen. A fourth message to
    // partner 7 turns {7, 3, t} into {7, 4, t2} and forces a rebuild; the same key again returns
    // early and leaves the list as it is.
    const std::tuple drawn{shown, conversation ? conversation->info.size() : 0,
                           conversation ? conversation->newTime() : 0};
    // The filled check lets the first draw through even if the key equals m_drawn's initial value.
    if (drawn == m_drawn && m_conversation.filled) return;
    m_drawn = drawn;
    m_conversation.filled = true;
    std::vector<ChatRow> rows;
    if (conversation) {
        for (const ChatMessage& message : conversation->info) {
            // Messages that give no row, such as the placeholder of a new conversation, are
            // skipped, so the list may be empty while the partner is selected.
            if (auto row = rowOfMessage(message)) rows.push_back(std::move(*row));
        }
    }
    m_conversation.replace(std::move(rows));
    m_conversation.view().setVisible(shown != 0);
}

}  // namespace tarn
