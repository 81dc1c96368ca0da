// A board's milestone boxes: each milestone with the first player who reached it, and its box, to be claimed once it
// is reached. The list opens on the box that wants the player's attention.
#include "arena/boards/BoardRules.h"
#include "base/Format.h"
#include "cache/RankCache.h"
#include "data/Table.h"
#include "data/rules/Drops.h"
#include "data/tables/ArenaTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/ranking.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/boards.h"
#include "widgets/PlayerRequests.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {

// The request is sent without a callback: its reply arrives in onMessage, which uses the message
// only to learn that this board's boxes have come. The drawing reads them from RankCache, so the
// cache must have taken in the reply before onMessage runs.
class UIRankReward final : public Screen<route::UIRankReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        ranking::MSG_RANKING_BOX_REQ request;
        request.set_ranktype(args().rankType);
        NetWorkManager::sendMsg(request);
    }

    /// The boxes of other boards that come meanwhile (the daily refresh asks for several) are the cache's alone.
    void onMessage(const Inbound& message) override {
        const auto* boxes = message.success<ranking::MSG_RANKING_BOX_RESP>();
        if (!boxes || boxes->ranktype() != args().rankType) return;
        drawBoxes();
    }

    // Asked for anew at each use and not kept, since the span only views entries that the cache
    // owns.
    std::span<const ranking::BoxInfo> boxes() const { return RankCache::boxinfo(args().rankType); }

    void drawBoxes() {
        stopAllActions();
        auto& list = widget<ListView>("ListView_reward");
        const size_t count = boxes().size();
        fillLazily(list, {.model = widget("Panel_box"), .count = count, .fill = [this](Widget& cell, size_t index) {
                              fillBox(cell, index);
                          }});
        if (const std::optional<size_t> shown = boxToShow(boxes())) {
            // The list is laid out before the scroll, which needs the items in their places.
            // boxToShow counts from 1 and the list from 0, so an answer of 3 scrolls to item 2.
            list.layOut();
            list.scrollToItem(*shown - 1, ListAlign::Center);
        }
    }

    void fillBox(Widget& cell, size_t index) {
        // The count was taken when the list was set up, while the boxes are read again at each
        // filling, so the index is checked against what the cache holds now.
        if (index >= boxes().size()) return;
        const ranking::BoxInfo& box = boxes()[index];
        // Null when the table has no row for this board and box; the cell then shows an empty
        // description and no reward items.
        const TAB_RankReward* milestone = milestoneOf(args().rankType, box.boxindex());
        cell.get<Label>("Text_des").setText(milestone ? formatText(milestone->s_Des, milestone->Param) : "");

        const bool reached = !box.list().empty();
        cell.get("Text_nobody").setVisible(!reached);
        cell.get("Panel_first").setVisible(reached);
        if (reached) {
            const ranking::Record& first = box.list(0);
            auto& head = cell.get<Image>("Image_head");
            g_setPlayerIcon(head, first.head(), first.headframe(), first.lv());
            cell.get<Label>("Text_name").setText(first.name());
            addTouchEventListenerWithType(head, [id = first.id()] { g_look_other_player(id); });
            // The achievers are copied into the handler, because box refers to the cache's entry,
            // which may have changed by the time of a tap.
            const auto openAll = [achievers = std::vector(box.list().begin(), box.list().end())] {
                g_openDlgWithName(route::UIRankShow, {achievers});
            };
            addTouchEventListenerWithType(cell.get<Widget>("Text_look"), openAll);
            addTouchEventListenerWithType(cell.get<Widget>("Button_look"), openAll);
        }

        auto& slot = cell.get<Widget>("Panel_reward");
        // A cell is filled again after a claim, so the dot and the marks of its former state are
        // cleared before the new state is set.
        remReddot(slot);
        cell.get("Image_claimed").setVisible(false);
        cell.get("Image_mask").setVisible(false);
        const bool canClaim = claimable(box);
        const std::vector<ItemCount> reward =
            milestone ? g_getRewardByDropId(milestone->Dropid) : std::vector<ItemCount>{};
        // Item tips are on only while the box cannot be claimed; otherwise a tap on the slot is
        // meant to claim.
        showItemRow(slot.get("Panel_items"), reward, {.tips = !canClaim});
        if (canClaim) {
            addTouchEventListenerWithType(slot, [this, boxIndex = box.boxindex()] { claim(boxIndex); });
            addReddot(slot, RedDot{});
        } else {
            // Two cases end here. A claimed box gets the mask and the claimed mark; a box that
            // nobody has reached gets the mask alone. Removing the handler keeps a box just
            // claimed from sending a second request.
            slot.setTapHandler({});
            cell.get("Image_mask").setVisible(true);
            cell.get("Image_claimed").setVisible(box.reward() != 0);
        }
    }

    /// The cache marks the box claimed; its cell is built again, and the dots follow.
    void claim(uint32_t boxIndex) {
        ranking::MSG_RANKING_GETBOX_REQ request;
        request.set_ranktype(args().rankType);
        request.set_boxindex(boxIndex);
        // The award is shown even if the screen has closed meanwhile, since the server has granted
        // it by then; only the refresh of the list needs the screen open. A failed reply leaves
        // the cell as it was, still claimable.
        sendOnce(request, [self = whileOpen(*this)](const ranking::MSG_RANKING_GETBOX_RESP& reply) {
            if (!succeeded(reply)) return;
            g_award(reply.award());
            if (self) refreshRows(self->widget<ListView>("ListView_reward"));
        });
    }
};

const RegisterScreen<UIRankReward> registration;

}  // namespace
}  // namespace tarn
