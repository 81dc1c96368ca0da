// The players asking to join the guild, for an officer to accept or refuse one by one or all that are listed. The
// list is the guild cache's; a handled request leaves it when the server says it is gone.
#include "cache/GuildCache.h"
#include "data/TextId.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/text/PlayerText.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
// Copies the cached join requests into the screen, draws a row for each, and turns a tap on an
// answer button into one message that carries the answer and the request ids. drawListView
// rebuilds the copied rows and the list of ids together, so the two batch buttons answer what was
// last drawn. Sending changes nothing here. The list is read anew from the cache only when one of
// the two server messages in onMessage arrives.
enum Answer : uint32_t { kRefuse = 0, kAgree = 1 };
constexpr TextId kRefuseAll{4879};
constexpr TextId kAgreeAll{4880};
constexpr TextId kRefuseOne{4881};
constexpr TextId kAgreeOne{4882};

class UIGuildApplyList final : public Screen<route::UIGuildApplyList> {
    void onInit() override {
        createNode();
        // This panel is the model that drawListView makes the rows from, so it is not shown as a
        // row itself.
        widget("Panel_hero_item").setVisible(false);
        widget("Image_no_list").setVisible(false);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_all_agree", [this] { answer(kAgree, m_listed); }, {.text = kAgreeAll});
        addTouchEventListenerWithType("Button_all_refuse", [this] { answer(kRefuse, m_listed); }, {.text = kRefuseAll});
        drawListView();
    }

    void drawListView() {
        const MyGuild* guild = GuildCache::myGuild();
        // No guild and an unset request list both end as an empty list, which shows the "no list"
        // image. The requests are copied, so the fill callback reads m_rows and does not depend on
        // the cache's list staying as it was.
        m_rows = guild && guild->request ? *guild->request : std::vector<faction::Request>{};
        widget("Image_no_list").setVisible(m_rows.empty());
        // The method runs again after server messages. Without the clearing, ids from the previous
        // drawing would go out again with the next batch answer.
        m_listed.clear();
        for (const faction::Request& request : m_rows) m_listed.push_back(request.id());
        widget<ListView>("ListView_all_hero").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_all_hero"),
                             {.model = widget("Panel_hero_item"),
                              .count = m_rows.size(),
                              .fill = [this](Widget& row, size_t index) { drawRow(row, m_rows.at(index)); }});
    }

    void drawRow(Widget& row, const faction::Request& request) {
        auto& head = row.get<Image>("Image_icon");
        g_setPlayerIcon(head, request.configid(), request.headframe());
        // Two ids are in play: the applicant's player id opens the player's details, while the
        // request's own id goes into an answer. The handlers capture them by value, because a
        // redraw replaces m_rows.
        addTouchEventListenerWithType(head, [id = request.applyerid()] { g_look_other_player(id); });
        setNameText(row.get<Label>("Text_name"), request.name());
        row.get<Label>("Text_lev").setText(request.lv());
        row.get<Label>("Text_act_num").setText(request.power());
        addTouchEventListenerWithType(row.get<Widget>("Button_agree"),
                                      [this, id = request.id()] { answer(kAgree, {id}); }, {.text = kAgreeOne});
        addTouchEventListenerWithType(row.get<Widget>("Button_refuse"),
                                      [this, id = request.id()] { answer(kRefuse, {id}); }, {.text = kRefuseOne});
    }

    /// Only the rows on screen are answered; nothing is sent for an empty list.
    void answer(Answer agree, const std::vector<uint64_t>& ids) {
        if (ids.empty()) return;
        faction::MSG_FACTION_DONE_REQ request;
        request.set_agree(agree);
        // One message covers the whole batch: three listed requests give three requestid entries
        // under a single agree value.
        for (const uint64_t id : ids) request.add_requestid(id);
        NetWorkManager::sendMsg(request);
    }

    void onMessage(const Inbound& message) override {
        if (message.success<faction::MSG_FACTION_DONE_RESP>()) {
            drawListView();
        } else if (message.as<faction::MSG_FACTION_DELETE_REQUEST_RESP>()) {
            drawListView();
        }
    }

    std::vector<faction::Request> m_rows;
    std::vector<uint64_t> m_listed;
};

const RegisterScreen<UIGuildApplyList> registration;
}  // namespace
}  // namespace tarn
