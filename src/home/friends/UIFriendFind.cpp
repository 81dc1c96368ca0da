// Finding friends: the players whom the server recommends, or those whose names hold what the player typed, each
// with a button that asks him to be a friend. The rows are those of the last reply; the screen keeps no list.
#include "base/Format.h"
#include "cache/FriendCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/home.h"
#include "widgets/FriendRow.h"

namespace tarn {
namespace {
using namespace nfriend;

constexpr TextId kFriendsHeader{4208};
// Serves twice: as the field's initial text and as the toast when a search is tapped with no name.
constexpr TextId kTypeAName{4216};
constexpr TextId kRequestSent{4219};
constexpr TextId kAddFriend{4248};

// Both list requests are sent without a handler of their own. Their replies arrive in onMessage
// and end in drawList, so whichever comes last decides the rows.
class UIFriendFind final : public Screen<route::UIFriendFind> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_find", [] { find(); }, {.text = TextId{4249}});
        addTouchEventListenerWithType("Button_refresh", [] { recommend(); }, {.text = TextId{4250}});
        g_replaceInputFiled(widget<EditBox>("TextField_find"),
                            {.fontColor = kFieldInk, .initText = std::string(g_getStrById(kTypeAName))});
        // The count of the moment the screen opened.
        widget<Label>("Text_friend_num")
            .setText(fmt::format("{}{}/{}", g_getStrById(kFriendsHeader), FriendCache::myFriendData().size(),
                                 tunable(Tunable::FriendCapacity)));
        // Empties the list and shows the picture for an empty one until the recommendations come.
        drawList({});
        recommend();
    }

    static void recommend() { NetWorkManager::sendMsg(msg::MSGID_NFRIEND_RECOMMEND_REQ); }

    // Being static, it reaches the field through findScreen; its one caller is this screen's own
    // button, so the screen is open by then.
    static void find() {
        const std::string& name = findScreen<UIFriendFind>()->widget<EditBox>("TextField_find").text();
        if (name.empty()) return g_showTipsById(kTypeAName);
        MSG_NFRIEND_FIND_PLAYER_REQ request;
        request.set_playername(name);
        NetWorkManager::sendMsg(request);
    }

    /// A refusal draws the empty list.
    void onMessage(const Inbound& message) override {
        if (const auto* found = message.as<MSG_NFRIEND_RECOMMEND_RESP>()) {
            drawList(message.succeeded() ? found->player() : Players{});
        } else if (const auto* named = message.as<MSG_NFRIEND_FIND_PLAYER_RESP>()) {
            drawList(message.succeeded() ? named->player() : Players{});
        }
    }

    using Players = google::protobuf::RepeatedPtrField<Friend>;

    void drawList(const Players& players) {
        auto& list = widget<ListView>("ListView_friend");
        list.removeAllItems();
        widget("Image_no_list").setVisible(players.empty());
        for (const Friend& entry : players) {
            Widget& row = list.addClone(widget("Panel_friend_show"));
            row.setVisible(true);
            row.setName(fmt::format("Panel_friend_{}", entry.id()));
            drawFriendRow(*this, row, entry, entry.instance());
            auto& add = row.get<Widget>("Button_add_friend");
            // The entry is copied into the listener, since `players` belongs to the reply and may
            // be gone by the time of the tap.
            addTouchEventListenerWithType(add, [handle = Handle<Widget>(add), entry] { addFriend(*handle, entry); });
            add.get<Label>("Text_add_friend").setText(g_getStrById(kAddFriend));
        }
    }

    /// The button keeps its look when a limit refuses the request, since then none was sent.
    static void addFriend(Widget& button, const Friend& entry) {
        // Rows are drawn without checking whether the player was asked before, so the check comes
        // at the tap: the button then turns to its asked look and nothing is sent.
        if (FriendCache::isInAppList(entry.id())) return markAsked(button);
        if (const auto refusal = FriendCache::friendRequestRefusal()) return g_showTipsById(*refusal);
        // Marked before the request goes, so that a second tap on this row sends no second one
        // while the reply is awaited.
        markAsked(button);
        MSG_NFRIEND_APPLY_REQ request;
        request.set_playerid(entry.id());
        request.set_instance(entry.instance());
        // Holds the id alone, neither the button nor the screen, so it does not depend on the row
        // still being there. Only a successful reply is noted in the cache.
        send(request, [id = entry.id()](const MSG_NFRIEND_APPLY_RESP& reply) {
            if (succeeded(reply)) FriendCache::noteRequestSent(id);
        });
    }

    // Takes the touch away as well as the look, and the caption then says that the request was
    // sent.
    static void markAsked(Widget& button) {
        button.setEnabled(false);
        button.setTouchEnabled(false);
        button.setBright(false);
        button.get<Label>("Text_add_friend").setText(g_getStrById(kRequestSent));
    }
};

const RegisterScreen<UIFriendFind> registration;
}  // namespace
}  // namespace tarn
