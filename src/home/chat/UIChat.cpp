// The chat window: a tab for each channel, the private conversations, and the input with its cooldowns. The messages
// live in the chat cache; a tab fills from it when first shown and then takes the messages that arrive.
#include <map>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/KeptText.h"
#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "home/chat/ChatList.h"
#include "home/chat/ChatPicker.h"
#include "home/chat/PrivatePanel.h"
#include "home/chat/rules/ChatRules.h"
#include "proto/faction.pb.h"
#include "runtime/Resources.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/items.h"
#include "screens/text/BlockedWords.h"
#include "screens/text/ChatFormat.h"
#include "widgets/FeatureGates.h"
#include "widgets/PlayerRequests.h"

namespace tarn {
namespace {
using route::ChatTab;

constexpr TextId kEmpty{4006};
constexpr TextId kSend{4007};
constexpr TextId kPlaceholder{4008};
constexpr TextId kNoGuild{4009};
constexpr TextId kCannotSpeak{4011};
constexpr TextId kNotInReview{4012};
constexpr TextId kOpensAt{4015};
constexpr TextId kSpeaksAt{4016};
constexpr int kAdventureInvitations = 33;
// Seconds between opening the guild list from a row and closing the chat behind it.
constexpr float kCloseDelay = 0.02f;

// Names the list widget of a tab. Private has none of its own, and the loop in `onInit` skips it
// before asking.
const char* listOf(ChatTab tab) {
    switch (tab) {
        case ChatTab::CrossServer: return "ListView_crossing";
        case ChatTab::World: return "ListView_world";
        case ChatTab::Guild: return "ListView_sociaty";
        case ChatTab::System: return "ListView_system";
        case ChatTab::Province: return "ListView_province";
        case ChatTab::Private: break;
    }
    return "";
}

/// The tab whose list a message of the channel joins; none for private ones.
std::optional<ChatTab> tabOf(chat::CHANNEL channel) {
    // Enlistment calls share the World list, which matches the two channels the World tab counts
    // as unread. Private messages fall to the default and reach the screen through `PrivatePanel`
    // instead.
    switch (channel) {
        case chat::CHANNEL_WORLD:
        case chat::CHANNEL_ENLIST: return ChatTab::World;
        case chat::CHANNEL_SERVER: return ChatTab::CrossServer;
        case chat::CHANNEL_FACTION: return ChatTab::Guild;
        case chat::CHANNEL_SYSTEM: return ChatTab::System;
        case chat::CHANNEL_PROVINCE: return ChatTab::Province;
        default: return std::nullopt;
    }
}

// The device clock, good enough for a cooldown that is shown and checked here. The wait to rejoin
// a guild uses `g_server_time()` instead.
int64_t nowSeconds() {
    return Clock::current().nowSeconds();
}

// `onInit` builds a list for each tab but the private one, then `changeType` picks the first tab.
// From there a tab changes along `changeType`, `showTab` and either `fill` or `showPrivate`. New
// messages come in through `onMessage`, typed ones go out through `sendChatMsg`, and `update` runs
// the cooldown on the send button. `m_selected` ties these together, and most of them read it.
class UIChat final : public Screen<route::UIChat> {
    void onInit() override {
        createNode();
        // Each message of a burst sets it, and a search would walk every row.
        m_noList = widget("Image_no_list");
        addTouchEventListenerWithType("Button_back", [this] { closeUI(); });
        addTouchEventListenerWithType("Panel_touth", [this] { closeUI(); });
        const RowActions actions{[this](const ChatRow& row) { openShare(row); },
                                 [](const ChatRow& row) { g_look_other_player(row.playerid, row.serverinstance); },
                                 [this](const ChatRow& row) { apply(row); }};
        for (const ChatTabInfo& tab : chatTabs()) {
            Widget& button = addTouchEventListenerWithType(tab.button, [this, tab = tab.tab] { changeType(tab); },
                                                           {.text = tab.label});
            // `counted` is a span over a constant array in ChatRules.cpp, so the copy in the
            // predicate stays valid after this loop.
            addReddot(button, {.predicate = [counted = tab.counted] { return ChatCahe::reddotUnreadChalNum(counted); },
                               .offset = {-10, -6},
                               .pushType = PushType::Number});
            // The private tab gets its button and red dot above but no entry in `m_lists`, so
            // `m_lists.at(ChatTab::Private)` would throw.
            if (tab.tab == ChatTab::Private) continue;
            // A map keeps its elements in place, so this reference survives the lists that later
            // rounds add.
            ChatList& list =
                m_lists.emplace(tab.tab, ChatList(widget<ListView>(listOf(tab.tab)), widget("Panel_model"), actions))
                    .first->second;
            // A message that makes no row leaves the list as it was.
            list.laidOut = [this, tab = tab.tab] {
                // Lists in the background take messages too, so the notice follows a list only
                // while its tab is the one on show.
                if (tab == m_selected) m_noList->setVisible(m_lists.at(tab).empty());
            };
        }
        // The panel and the picker must exist before `changeType` below: `showTab` hides the
        // picker on every change, and the private tab draws through the panel.
        m_private.emplace(*this, actions);
        m_picker.emplace(*this, [this](std::string code) { widget<EditBox>("TextField_chat").setText(code); });
        addTouchEventListenerWithType("Button_look", [this] { m_picker->open(); });
        addTouchEventListenerWithType("Button_send", [this] { sendChatMsg(); });
        g_replaceInputFiled(widget<EditBox>("TextField_chat"),
                            {.fontColor = kFieldInk, .initText = std::string(g_getStrById(kPlaceholder))});
        // Greying the button is only the look of it. The refusal itself is in `changeType`.
        if (g_is_ios_check()) {
            widget("Button_look").setVisible(false);
            widget(chatTab(ChatTab::CrossServer).button).setGrey(true);
        }

        // Comes after the lists, the panel and the picker, all of which it may use.
        changeType(args().index);
        // Changes in these caches redraw the private tab alone. The other tabs grow message by
        // message in `onMessage`.
        redrawOn<ChatCahe, FriendCache>(&UIChat::drawPrivate);
        // Hidden while the chat is up, and shown again by `closeUI`.
        if (const Handle<UIBase> button = findScreen(route::UIMainHomeChat)) button->setVisible(false);
        setUpdateEnabled(true);
    }

    void closeUI() override {
        if (const Handle<UIBase> button = findScreen(route::UIMainHomeChat)) button->setVisible(true);
        close();
    }

    // ---- Tabs ----

    void changeType(ChatTab tab) {
        // `m_selected` is empty at first, so the opening tab gets past this test whichever it is.
        if (m_selected == tab) return;
        // Returns before `m_selected` is written, so the tab on show stays as it was.
        if (tab == ChatTab::CrossServer && g_is_ios_check()) return g_showTipsById(kNotInReview);
        // Restores the ordinary texts first, because `showTab` and `showPrivate` overwrite both
        // with the required level on some locked tabs. Without this the level would linger on the
        // next tab.
        widget<Label>("Text_no_list_des").setText(g_getStrById(kEmpty));
        widget<Label>("Text_can_say").setText(g_getStrById(kCannotSpeak));
        if (tab == ChatTab::Guild && !GuildCache::joined()) {
            g_showTipsById(kNoGuild);
            // A player without a guild stays on the current tab. When the window opens straight on
            // the guild tab there is no current one, so World takes its place.
            if (m_selected) return;
            tab = ChatTab::World;
        }
        // Set before the calls below, since `clearUnread` dereferences it and the lists compare
        // against it.
        m_selected = tab;
        showTab(tab);
        clearUnread();
        for (const ChatTabInfo& each : chatTabs()) drawTab(widget(each.button), each.tab == tab);
    }

    void clearUnread() {
        // Goes through every counted channel. For World that means both the world and the
        // enlistment messages.
        for (const chat::CHANNEL channel : chatTab(*m_selected).counted) ChatCahe::clearUnread(channel);
        showReddot(0.1f);
    }

    void showTab(ChatTab tab) {
        const ChatTabInfo& info = chatTab(tab);
        // With the private tab selected no key matches, so this hides every list.
        for (auto& [each, list] : m_lists) list.view().setVisible(each == tab);
        widget("Panel_private").setVisible(tab == ChatTab::Private);
        m_picker->hide();
        const int64_t level = chatTabLevel(tab);
        // A tab without a row in the table has the largest possible level and so counts as locked.
        const bool open = g_player.lv >= level;
        // Must leave before the lookup below, which has no list for the private tab.
        if (tab == ChatTab::Private) return showPrivate(open, level);
        ChatList& list = m_lists.at(tab);
        if (!open) {
            showOverlay(true);
            // A locked province tab tells the level it needs, in both texts, and shows no rows.
            // The other locked tabs keep the ordinary texts set in `changeType`.
            if (tab == ChatTab::Province) {
                widget<Label>("Text_no_list_des").setText(formatText(g_getStrById(kOpensAt), level));
                widget<Label>("Text_can_say").setText(formatText(g_getStrById(kSpeaksAt), level));
                list.replace({});
                // Marks the emptied list as not filled, so that `onMessage` adds nothing to it and
                // the first showing after the level is reached builds it from the cache.
                list.filled = false;
            }
            m_noList->setVisible(list.empty());
            return;
        }
        // The system tab can be read but not written to, so it keeps the overlay in place of the
        // input even when open.
        showOverlay(tab == ChatTab::System);
        // Builds the list once. Afterwards `onMessage` appends to it, which it does only for lists
        // that are already filled.
        if (!list.filled) fill(tab, list);
        m_noList->setVisible(list.empty());
        if (tab != ChatTab::Guild) ChatCahe::setChatInfoRead(info.channel);
    }

    // The overlay and the input share one switch here, so exactly one of them is visible.
    // `drawPrivateChrome` is the place that can hide both.
    void showOverlay(bool shown) {
        widget("Image_can_not_say").setVisible(shown);
        widget("Panel_input").setVisible(!shown);
    }

    void fill(ChatTab tab, ChatList& list) {
        // Sorts a copy, which leaves the order in the cache untouched. The sort is stable, so
        // messages of the same second keep their cache order.
        std::vector<ChatMessage> messages(ChatCahe::chatAllInfo().begin(), ChatCahe::chatAllInfo().end());
        std::ranges::stable_sort(messages, {}, [](const ChatMessage& m) { return m.info.create_time(); });
        std::vector<std::pair<int64_t, ChatRow>> rows;
        for (const ChatMessage& message : messages) {
            const chat::ChatInfo& info = message.info;
            if (tabOf(info.channel()) != tab) continue;
            // The cache may hold messages of other provinces, and the tab shows those of the
            // player's own.
            if (tab == ChatTab::Province && static_cast<int64_t>(info.province()) != g_player.province) continue;
            // Some messages yield no row and are left out.
            if (auto row = rowOfMessage(message, g_is_ios_check()))
                rows.emplace_back(info.create_time(), std::move(*row));
        }
        // Red envelopes come from the guild cache, not from the messages, so they are added at the
        // end and the whole is sorted again. Messages at 10 and 20 with an envelope at 15 become
        // 10, 15, 20. At equal times the message stays ahead of the envelope.
        if (tab == ChatTab::Guild) {
            for (const GuildRedPack& envelope : GuildCache::redPackData())
                rows.emplace_back(envelope.envelope.create_time(), rowOfEnvelope(envelope));
            std::ranges::stable_sort(rows, {}, &std::pair<int64_t, ChatRow>::first);
        }
        std::vector<ChatRow> shown;
        // The times were needed for the sorting alone and are dropped here.
        for (auto& [time, row] : rows) shown.push_back(std::move(row));
        list.replace(std::move(shown));
        // Set even when no row came out, so an empty tab is not rebuilt at each visit and still
        // takes arrivals.
        list.filled = true;
    }

    // ---- The private tab ----

    void showPrivate(bool open, int64_t level) {
        // Kept for `drawPrivate`, which is called without the level. A level gained while the tab
        // is on show takes effect at the next showing.
        m_privateOpen = open;
        if (!open) {
            m_private->showLocked();
            showOverlay(true);
            widget<Label>("Text_no_list_des").setText(formatText(g_getStrById(kOpensAt), level));
            widget<Label>("Text_can_say").setText(formatText(g_getStrById(kSpeaksAt), level));
            // A locked tab has an empty conversation, so the notice with the level is shown
            // without asking the panel.
            m_noList->setVisible(true);
            return;
        }
        // Passes the partner of the window's arguments at every showing of the tab, not just the
        // first.
        m_private->show(args().partner);
        drawPrivateChrome();
    }

    void drawPrivate() {
        // Under another tab a change needs no drawing, because `showPrivate` draws afresh on
        // return.
        if (m_selected != ChatTab::Private) return;
        m_private->draw();
        // While the tab is locked this is skipped, since it would take away the overlay that names
        // the level.
        if (m_privateOpen) drawPrivateChrome();
    }

    void drawPrivateChrome() {
        // A selected partner counts even when the list of partners is empty, so that a first
        // message can be written to someone. With neither, the overlay and the input are both
        // hidden.
        const bool partners = m_private->hasPartners() || m_private->partner() != 0;
        widget("Image_can_not_say").setVisible(false);
        widget("Panel_input").setVisible(partners);
        m_noList->setVisible(m_private->conversationEmpty());
    }

    // ---- Sending ----

    chat::CHANNEL channel() const { return chatTab(*m_selected).channel; }

    // Checks the attempt, starts the cooldown, sends, and clears the field. It adds no row itself:
    // rows come from `onMessage` or from the private panel's redraw.
    void sendChatMsg() {
        m_picker->hide();
        const ChatTab tab = *m_selected;
        const ChatTabInfo& info = chatTab(tab);
        auto& field = widget<EditBox>("TextField_chat");
        // Reading a tab that has sent nothing creates its entry with 0, which stands for no
        // message yet and becomes `std::nullopt` below.
        const int64_t sentAt = m_sentAt[tab];
        const uint32_t partner = m_private->partner();
        const SendAttempt attempt{.channel = info.channel,
                                  .text = field.text(),
                                  .cooldownSeconds = info.cooldown ? tunable(*info.cooldown) : 0,
                                  .secondsSinceLast = sentAt ? std::optional(nowSeconds() - sentAt) : std::nullopt,
                                  .partner = partner,
                                  .partnerBlocked = FriendCache::isInBlackList(partner),
                                  .self = g_player.id};
        // A refusal leaves before the time is noted, so it starts no cooldown and the typed text
        // stays in the field.
        if (const auto refusal = sendRefusal(attempt)) return g_showTipsById(*refusal);
        // Noted per tab. The guild and private tabs have the same cooldown length, yet a message
        // on one does not hold up the other.
        m_sentAt[tab] = nowSeconds();
        chat::MSG_CHAT_CHANNEL_REQ request;
        request.set_channel(info.channel);
        if (partner != 0) request.set_playerid(partner);
        // The checks above saw the text as typed. Masking happens on the way out, and the prefix
        // is added after it, so the mask cannot touch the prefix.
        request.set_context(std::string(kTypedPrefix) + maskBlockedWords(field.text()));
        NetWorkManager::sendMsg(request);
        m_noList->setVisible(false);
        field.setText("");
    }

    void update(float dt) override {
        UIBase::update(dt);
        // Nothing is selected if the opening tab was refused in `changeType`.
        if (!m_selected) return;
        const ChatTabInfo& info = chatTab(*m_selected);
        // Without a cooldown the button is left alone. That is the system tab, where the overlay
        // hides the input anyway.
        if (!info.cooldown) return;
        // A reference into the map, so that the reset at the end is kept.
        int64_t& sentAt = m_sentAt[*m_selected];
        // With a cooldown of 10 seconds and a message sent 4 seconds ago, 6 are left: the button
        // is disabled and its caption reads "6s".
        const int64_t left =
            cooldownLeft(sentAt ? std::optional(nowSeconds() - sentAt) : std::nullopt, tunable(*info.cooldown));
        Widget& button = widget("Button_send");
        setBtnBright(button, left == 0);
        button.setEnabled(left == 0);
        auto& caption = widget<Label>("Text_send_chat");
        if (left > 0) {
            caption.setText(m_cooldown.format("%ds", left));
        } else {
            caption.setText(g_getStrById(kSend));
        }
        // Forgets a message whose cooldown has run out. If the device clock is set back later, the
        // old time cannot start the wait again.
        if (left == 0) sentAt = 0;
    }

    // ---- What arrives ----

    void onMessage(const Inbound& message) override {
        // Null for any other message and for a failed reply, both of which are ignored.
        const auto* push = message.success<chat::MSG_CHAT_CHANNEL_RESP>();
        if (!push || !m_selected) return;
        const ChatMessage arrived{push->chat(), false, push->name()};
        // A message from a blacklisted player ends here, before it can add a row.
        if (FriendCache::isInBlackList(arrived.info.playerid())) return;
        const chat::CHANNEL channel = arrived.info.channel();
        if (const auto tab = tabOf(channel)) {
            ChatList& list = m_lists.at(*tab);
            // A list not yet filled is skipped, because `fill` will read the whole cache at its
            // first showing.
            if (list.filled) {
                list.append(arrived, g_is_ios_check());
                if (tab == m_selected) m_noList->setVisible(list.empty());
            }
        }
        if (channel != chat::CHANNEL_PRIVATE && m_selected != ChatTab::Private)
            ChatCahe::setChatInfoRead(this->channel());
        // Clears the counters of the tab on show, not of the message's own. A guild message that
        // arrives while World is shown keeps its number on the guild button.
        clearUnread();
    }

    // ---- Taps on rows ----

    void openShare(const ChatRow& row) {
        // The branch is chosen at compile time for each kind of tap. A kind without a branch here
        // does nothing when touched.
        std::visit(
            [this](const auto& tap) {
                using Tap = std::decay_t<decltype(tap)>;
                if constexpr (std::is_same_v<Tap, OpenAchievement>) {
                    g_openDlgWithName(route::UITipsDaily, {tap.data, tap.configid}, Layer::_tips);
                } else if constexpr (std::is_same_v<Tap, OpenHero>) {
                    // The dialog gets its own copy of the hero, so it does not depend on the row
                    // staying in the list.
                    g_openDlgWithName(route::UISpaceHeroMessage,
                                      {.heroData = std::make_shared<const hero::Hero>(tap.hero)}, Layer::_tips);
                } else if constexpr (std::is_same_v<Tap, OpenItem>) {
                    const bool equipment = g_tab<TAB_Item>(tap.itemId)->ButtonType == ItemTab::Equipment;
                    g_openDlgWithName(equipment ? route::UITipsEquip : route::UITipsItem,
                                      {.configid = static_cast<int>(tap.itemId)}, Layer::_tips);
                } else if constexpr (std::is_same_v<Tap, Replay>) {
                    g_fightVideo(tap.battleId);
                } else if constexpr (std::is_same_v<Tap, OpenGuildBoss>) {
                    g_openDlgWithName(route::UIGuildCopies, {}, Layer::_view);
                    close();
                } else if constexpr (std::is_same_v<Tap, OpenGuildList>) {
                    g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
                    // The guild list is opened first and the chat closes a moment later, unlike
                    // the envelope below, which closes the chat before opening its window.
                    delayFunc([this] { close(); }, kCloseDelay);
                } else if constexpr (std::is_same_v<Tap, GrabEnvelope>) {
                    close();
                    g_openDlgWithName(route::UIGuildRed, {.grab = true}, Layer::_border);
                }
            },
            row.tap);
    }

    void apply(const ChatRow& row) {
        if (!row.apply) return;
        if (row.apply->kind == ApplyTo::Kind::Adventure) {
            // Opening the adventure is all there is: no request asks for another player's adventure.
            g_checkFuncOpen(kAdventureInvitations);
            return;
        }
        const auto guild = static_cast<uint32_t>(row.apply->id);
        // Without a guild, `ownGuild` is passed as 0 and `myGuild()` is not touched. `joinAnswer`
        // reads 0 as belonging to none.
        const JoinAnswer answer = joinAnswer({.guild = guild,
                                              .ownGuild = GuildCache::joined() ? GuildCache::myGuild()->base.id() : 0u,
                                              .now = g_server_time(),
                                              .leftAt = g_player.exit_faction_time,
                                              .rejoinWait = tunable(Tunable::GuildRejoinSeconds)});
        if (answer.refusal) return g_showTipsById(*answer.refusal);
        // Neither a refusal nor leave to send means the call named no guild, and the tap passes
        // without a tip.
        if (!answer.send) return;
        faction::MSG_FACTION_REQUEST_REQ request;
        request.set_factionid(guild);
        NetWorkManager::sendMsg(request);
        // The request goes out again on a second tap, but the guild is noted just once.
        if (std::ranges::find(GuildCache::myRequestId(), guild) == GuildCache::myRequestId().end())
            GuildCache::noteJoinRequest(guild);
    }

    // Empty until `changeType` accepts a first tab.
    std::optional<ChatTab> m_selected;
    Handle<Widget> m_noList;
    // Holds every tab except the private one, and its keys do not change after `onInit`.
    std::map<ChatTab, ChatList> m_lists;
    // Optional, like the picker, because it can be built only in `onInit`, once the layout is
    // there.
    std::optional<PrivatePanel> m_private;
    std::optional<ChatPicker> m_picker;
    /// The device clock at each tab's last message, 0 before it.
    std::map<ChatTab, int64_t> m_sentAt;
    KeptText m_cooldown;
    bool m_privateOpen = false;
};

// Constructed at program start, which registers the screen. The class itself is not visible
// outside this file.
const RegisterScreen<UIChat> registration;
}  // namespace
}  // namespace tarn
