// The friends screen: the friend list, the gifts received, the requests received and the blacklist, each a tab over
// the friend cache. Gifts of friendship points go and come within the day's limits; the server owns every list, and
// the tabs follow the cache whichever reply or push changed it.
#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "base/Format.h"
#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "cache/ItemCache.h"
#include "cache/Records.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "home/friends/rules/FriendRules.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "widgets/Doors.h"
#include "widgets/FriendRow.h"

namespace tarn {
namespace {
using namespace nfriend;

constexpr TextId kFriendsHeader{4208};
constexpr TextId kGiftsHeader{4209};
constexpr TextId kRequestsHeader{4210};
constexpr TextId kBlacklistHeader{4211};
// Caption of the delete button while delete mode is on; kDeleteFriends is the one while it is off.
constexpr TextId kDeleteMode{4207};
constexpr TextId kDeleteFriends{4206};
constexpr TextId kConfirmRemove{4217};
constexpr TextId kNothingToCollect{4218};
constexpr TextId kGivingDone{4221};
constexpr TextId kCollectingDone{4222};
constexpr TextId kGiftCollected{4228};
constexpr TextId kGiftGiven{4227};
constexpr TextId kGiftReachedFriend{4229};
constexpr TextId kPointsGained{4230};

// The points are held as an item, so their balance comes from ItemCache, and onInit binds setData
// to that cache as well as to the friend cache.
constexpr int kFriendshipPoints = 8027;

// Numbered from 1 in the order of kTabs: partsOf subtracts 1 to find the row, so a new tab needs
// its entry at the matching place.
enum class Tab { Friends = 1, Gifts = 2, Requests = 3, Blacklist = 4 };

struct TabParts {
    const char* button;
    const char* panel;
    const char* list;
    TextId title;
    TextId empty;
};
constexpr std::array kTabs{
    TabParts{"Button_myfriend_1", "Panel_myfriend_1", "ListView_myfriend", TextId{4231}, TextId{4212}},
    TabParts{"Button_myfriend_2", "Panel_myfriend_2", "ListView_gift", TextId{4232}, TextId{4213}},
    TabParts{"Button_myfriend_3", "Panel_myfriend_3", "ListView_apply", TextId{4233}, TextId{4214}},
    TabParts{"Button_myfriend_4", "Panel_myfriend_4", "ListView_blacklist", TextId{4234}, TextId{4215}},
};
// Tab::Gifts, with the value 2, reads kTabs[1]. A value outside the table makes at() throw instead
// of reading past the end.
const TabParts& partsOf(Tab tab) {
    return kTabs.at(static_cast<size_t>(tab) - 1);
}

// The buttons that drawRow hides on each row before it shows those of the current tab. A button
// wired there has to be listed here too, or it would keep the model's visibility on the other
// tabs.
constexpr const char* kRowButtons[] = {"Button_friendly",     "Button_private", "Button_delete",
                                       "Button_heart",        "Button_favor",   "Button_refuse_apply",
                                       "Button_accept_apply", "Button_remove"};

// An item that the table lacks shows its id in digits, so a toast still has something to name.
std::string itemName(uint32_t configId) {
    const auto row = g_tab<TAB_Item>(static_cast<int>(configId));
    return row ? std::string(row->s_Name) : std::to_string(configId);
}

// The tabs draw through setData, from the cache. The handlers send a request or change m_tab or
// m_deleting, and no row is edited to match a reply. m_listed holds the rows back until the first
// list reply.
class UIFriend final : public Screen<route::UIFriend> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        addTouchEventListenerWithType("Button_back", [this] { closeUI(); });
        for (const Tab tab : {Tab::Friends, Tab::Gifts, Tab::Requests, Tab::Blacklist}) {
            addTouchEventListenerWithType(partsOf(tab).button, [this, tab] { changeType(tab); },
                                          {.text = partsOf(tab).title});
        }
        addTouchEventListenerWithType("Button_friend_delete", [this] { toggleDelete(); });
        // Called for the button's caption; the flag is already false here.
        endDeleteMode();
        addTouchEventListenerWithType("Button_friend_add", [] { g_openDlgWithName(route::UIFriendFind); },
                                      {.text = TextId{4241}});
        addTouchEventListenerWithType("Button_giveaway", [] { giveAll(); }, {.text = TextId{4242}});
        addTouchEventListenerWithType("Button_getaway", [] { collectAll(); }, {.text = TextId{4243}});
        addReddot(widget(partsOf(Tab::Gifts).button),
                  {.predicate = FriendCache::reddotGiftNum, .offset = {-14, -12}, .pushType = PushType::Number});
        addReddot(widget(partsOf(Tab::Requests).button),
                  {.predicate = FriendCache::reddotApplyNum, .offset = {-14, -12}});
        showPanels();

        // The panels stay empty until the server has listed them afresh.
        send(msg::MSGID_NFRIEND_LIST_REQ, [self = whileOpen(*this)](const MSG_NFRIEND_LIST_RESP&) {
            if (self) self->m_listed = true;
        });
        redrawOn<FriendCache, ItemCache>(&UIFriend::setData);
    }

    // A chat screen that is already there is made visible again, otherwise one is opened; either
    // is done before this screen closes.
    void closeUI() override {
        if (const Handle<UIBase> button = findScreen(route::UIMainHomeChat)) {
            button->setVisible(true);
        } else {
            g_openDlgWithName(route::UIMainHomeChat);
        }
        close();
    }

    // ---- Tabs ----

    void changeType(Tab tab) {
        // Once the lists have arrived, a tap on the current tab does nothing; before that it
        // passes through and redraws.
        if (tab == m_tab && m_listed) return;
        m_tab = tab;
        // Delete mode does not outlast a change of tab. It has to end before setData, whose rows
        // read m_deleting.
        endDeleteMode();
        showPanels();
        setData();
    }

    void showPanels() {
        for (const Tab tab : {Tab::Friends, Tab::Gifts, Tab::Requests, Tab::Blacklist}) {
            drawTab(widget(partsOf(tab).button), tab == m_tab);
            widget(partsOf(tab).panel).setVisible(tab == m_tab);
        }
    }

    void toggleDelete() {
        m_deleting = !m_deleting;
        widget<Label>("Text_friend_delete").setText(g_getStrById(m_deleting ? kDeleteMode : kDeleteFriends));
        // The buttons are wired while a row is built, so a change of mode needs the rows built
        // again.
        setData();
    }

    // Changes the flag and the caption but no rows: a caller whose rows are already drawn has to
    // call setData afterwards.
    void endDeleteMode() {
        m_deleting = false;
        widget<Label>("Text_friend_delete").setText(g_getStrById(kDeleteFriends));
    }

    const FriendCache::Friends& entriesOf(Tab tab) const {
        switch (tab) {
            case Tab::Friends: return FriendCache::myFriendData();
            case Tab::Gifts: return FriendCache::giftFriend();
            case Tab::Requests: return FriendCache::myApplyList();
            case Tab::Blacklist: return FriendCache::myBlackList();
        }
        // Reached only by a value that is none of the four. As the switch has no default label, a
        // compiler that warns of unhandled enumerators can point here when a tab is added.
        return FriendCache::myFriendData();
    }

    void setData() {
        // All four lists are emptied, the hidden ones too, so that no rows of the tab just left
        // stay behind.
        for (const TabParts& parts : kTabs) widget<ListView>(parts.list).removeAllItems();
        drawHeaders();
        widget("Image_no_list").setVisible(false);
        // The headers already show the cached counts. The rows and the picture for an empty list
        // wait, since an empty cache does not yet mean that the server has no entries.
        if (!m_listed) return;

        const FriendCache::Friends& entries = entriesOf(m_tab);
        widget("Image_no_list").setVisible(entries.empty());
        widget<Label>("Text_no_list_des").setText(g_getStrById(partsOf(m_tab).empty));
        auto& list = widget<ListView>(partsOf(m_tab).list);
        // The pointers lead into `entries` itself, so nothing in this loop may change that list.
        for (const Friend* entry : friendsInOrder(entries)) {
            Widget& row = list.addClone(widget("Panel_friend_show"));
            row.setVisible(true);
            row.setName(fmt::format("Panel_friend_{}", entry->id()));
            drawRow(row, *entry);
        }
        showReddot(0);
    }

    void drawHeaders() {
        // With a limit, 12 entries of 50 read as the title and "12/50"; without one, as the title
        // and "12".
        const auto counted = [](TextId title, size_t count, std::optional<Tunable> limit) {
            return limit ? fmt::format("{}{}/{}", g_getStrById(title), count, tunable(*limit))
                         : fmt::format("{}{}", g_getStrById(title), count);
        };
        const std::string points = std::to_string(ItemCache::getItemCount(kFriendshipPoints));
        widget<Label>("Text_friend_num")
            .setText(counted(kFriendsHeader, FriendCache::myFriendData().size(), Tunable::FriendCapacity));
        widget<Label>("Text_cost_coin").setText(points);
        widget<Label>("Text_gift_num").setText(counted(kGiftsHeader, FriendCache::giftFriend().size(), std::nullopt));
        widget<Label>("Text_friendly_coin").setText(points);
        widget<Label>("Text_apply_num")
            .setText(counted(kRequestsHeader, FriendCache::myApplyList().size(), Tunable::FriendApplications));
        widget<Label>("Text_blacklist_num")
            .setText(counted(kBlacklistHeader, FriendCache::myBlackList().size(), Tunable::BlacklistCapacity));
    }

    // Draws what the tabs share, hides the action buttons, then wires those of the current tab.
    // The handlers keep the id and not the entry, since the cache may change between the drawing
    // and the tap.
    void drawRow(Widget& row, const Friend& entry) {
        drawFriendRow(*this, row, entry);
        for (const char* name : kRowButtons) row.get(name).setVisible(false);
        const uint32_t id = entry.id();
        // A friend given a gift today greys the buttons that would give another; a gift that is taken dims its own.
        const Friend* asFriend = findRecord(FriendCache::myFriendData(), &Friend::id, id);
        // In the friend list a present() of 1 means that this friend has had today's gift. Someone
        // who is no longer a friend is not found, and his buttons stay ungreyed.
        const bool given = asFriend && asFriend->present() == 1;
        // Shows a button, sets its caption and passes the button to the action, so that give and
        // collectOne can grey the very one tapped. Capturing by reference is enough, as this is
        // called only within drawRow; the listener it leaves behind owns its copies.
        const auto wire = [&](const char* name, TextId caption, std::function<void(Widget&)> action) {
            Widget& button = row.get<Widget>(name);
            button.setVisible(true);
            addTouchEventListenerWithType(
                button, [handle = Handle<Widget>(button), action = std::move(action)] { action(*handle); },
                {.text = caption});
            // A lambda's deduced return type drops references, so std::ref is what hands back the
            // button itself.
            return std::ref(button);
        };
        const auto greyIfGiven = [given](Widget& button) {
            if (given) g_gray(button);
        };
        switch (m_tab) {
            case Tab::Friends:
                // In delete mode a row offers deletion alone; the early break leaves the gift and
                // chat buttons hidden.
                if (m_deleting) {
                    wire("Button_delete", TextId{4240}, [id](Widget&) { confirmRemove(id); });
                    break;
                }
                greyIfGiven(wire("Button_friendly", TextId{4235}, [id](Widget& button) { give(button, id); }));
                wire("Button_private", TextId{4205}, [this, id](Widget&) { privateChat(id); });
                break;
            // The braces are needed: without them the later cases would jump over the
            // initialisation of `collect`, which C++ forbids.
            case Tab::Gifts: {
                Widget& collect = wire("Button_heart", TextId{4236}, [id](Widget& button) { collectOne(button, id); });
                // Here present() is that of the gift entry, where 1 means taken, while `given`
                // comes from the friend list. The two are independent, so a row can show either
                // state, both or neither.
                if (entry.present() == 1) collect.setBright(false);
                greyIfGiven(wire("Button_favor", TextId{4237}, [id](Widget& button) { give(button, id); }));
                break;
            }
            case Tab::Requests:
                wire("Button_refuse_apply", TextId{4239}, [id](Widget&) { answer(id, false); });
                wire("Button_accept_apply", TextId{4238}, [id](Widget&) { answer(id, true); });
                break;
            // Leaving the blacklist asks for no confirmation, unlike the removal of a friend.
            case Tab::Blacklist: wire("Button_remove", TextId{4240}, [id](Widget&) { remove(id, ft_black); }); break;
        }
    }

    // ---- Gifts ----

    static void give(Widget& button, uint32_t id) {
        if (FriendCache::presentnum() >= FriendCache::kDailyGifts) return g_showTipsById(kGivingDone);
        // The button is greyed and the gift noted in the cache before the request goes, without
        // waiting for the reply.
        g_gray(button);
        FriendCache::noteGiftGiven(id);
        MSG_NFRIEND_PRESENT_REQ request;
        request.add_friendid(id);
        NetWorkManager::sendMsg(request);
    }

    /// Sent even when every friend has had his gift: the server then says so.
    static void giveAll() {
        if (FriendCache::presentnum() >= FriendCache::kDailyGifts) return g_showTipsById(kGivingDone);
        MSG_NFRIEND_PRESENT_REQ request;
        // Only what is left of the day is filled: were the limit 20 and 18 gifts given, at most
        // two ids would go.
        for (const uint32_t id :
             friendsToGive(FriendCache::myFriendData(), FriendCache::presentnum(), FriendCache::kDailyGifts))
            request.add_friendid(id);
        NetWorkManager::sendMsg(request);
    }

    static void collectOne(Widget& button, uint32_t id) {
        // The gifts taken have a count of their own, apart from the gifts given that give()
        // checks, though both are held to the same limit.
        if (FriendCache::getpresentnum() >= FriendCache::kDailyGifts) return g_showTipsById(kCollectingDone);
        g_gray(button);
        MSG_NFRIEND_GETPRESENT_REQ request;
        request.add_friendid(id);
        NetWorkManager::sendMsg(request);
    }

    /// The request goes whenever a gift waits, at the day's limit already too, naming the first; the server judges.
    static void collectAll() {
        if (FriendCache::giftFriend().empty()) return g_showTipsById(kNothingToCollect);
        const GiftCollection collection = FriendCache::giftsToCollect();
        if (collection.atLimit) g_showTipsById(kCollectingDone);
        MSG_NFRIEND_GETPRESENT_REQ request;
        for (const uint32_t id : collection.ids) request.add_friendid(id);
        NetWorkManager::sendMsg(request);
    }

    // ---- The lists ----

    static void confirmRemove(uint32_t id) {
        g_openDlgWithName(
            route::UISureAgain,
            {.text = std::string(g_getStrById(kConfirmRemove)), .rich = true, .onOk = [id] { remove(id, ft_friend); }});
    }

    // `kind` names the list to remove from, ft_friend or ft_black. The row goes when the cache
    // changes, not here.
    static void remove(uint32_t id, FriendType kind) {
        MSG_NFRIEND_REMOVE_REQ request;
        request.set_playerid(id);
        request.set_ftype(kind);
        NetWorkManager::sendMsg(request);
    }

    static void answer(uint32_t id, bool agree) {
        MSG_NFRIEND_DO_APPLY_REQ request;
        request.set_playerid(id);
        request.set_agree(agree ? 1 : 0);
        NetWorkManager::sendMsg(request);
    }

    void privateChat(uint32_t id) {
        // Looked up again by id, because the friend may have left the list since the row was
        // drawn; the tap then does nothing. The screen closes only if the chat could be started.
        const Friend* entry = findRecord(FriendCache::myFriendData(), &Friend::id, id);
        if (!entry) return;
        if (g_startPrivateChat({.id = entry->id(),
                                .name = entry->name(),
                                .lv = entry->lv(),
                                .headid = entry->configid(),
                                .headframe = entry->headframe()}))
            close();
    }

    // What the gift replies brought shows here, whoever sent them.
    void onMessage(const Inbound& message) override {
        if (const auto* given = message.success<MSG_NFRIEND_PRESENT_RESP>()) {
            std::vector<std::string> names;
            // Ids that are not in the friend list are left out of the names. With "A" and "B"
            // found, the toast of each award names "A、B".
            for (const uint32_t id : given->friendid()) {
                if (const Friend* entry = findRecord(FriendCache::myFriendData(), &Friend::id, id))
                    names.push_back(entry->name());
            }
            for (const item::Award& award : given->award()) {
                g_showTipsById(kGiftReachedFriend,
                               {fmt::format("{}", fmt::join(names, "、")), itemName(award.configid()), award.count()});
            }
            g_showTipsById(kGiftGiven);
        } else if (const auto* collected = message.success<MSG_NFRIEND_GETPRESENT_RESP>()) {
            g_showTipsById(kGiftCollected);
            // award(0) needs at least one award; a reply without any shows the first toast only.
            if (!collected->award().empty()) {
                const item::Award& first = collected->award(0);
                g_showTipsById(kPointsGained, {itemName(first.configid()), first.count()});
            }
        } else if (message.success<MSG_NFRIEND_DELETE_RESP>() && FriendCache::myFriendData().empty()) {
            // endDeleteMode leaves the rows alone, hence the setData after it. Ending the mode
            // with the last friend keeps the next one added from appearing with a delete button.
            endDeleteMode();
            setData();
        }
    }

    Tab m_tab = Tab::Friends;
    // Set by the first list reply and not cleared again, so later changes of tab draw at once.
    bool m_listed = false;
    bool m_deleting = false;
};

const RegisterScreen<UIFriend> registration;
const RegisterDoor door{route::UIFriend,
                        {.dot = RedDot{.predicate = FriendCache::reddotFriendMain, .pushType = PushType::Number}}};
}  // namespace
}  // namespace tarn
