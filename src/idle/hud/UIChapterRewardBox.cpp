// The milestones of the main line or of the tower, claimed one by one and in order.
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/MilestoneTable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/idle.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kClearStage{336};
constexpr TextId kClearFloor{385};
constexpr TextId kClaimEarlierFirst{741};

// The tower's text takes the goal and the progress as its own arguments; the stage's text takes
// just the goal, and the count is appended here. With Param 50 and levelid 32, a stage title ends
// in "(32/50)".
std::string titleOf(const TAB_StageClear& milestone) {
    if (milestone.Type == player::PT_Tower)
        return formatText(g_getStrById(kClearFloor), milestone.Param, g_player.tower_process, milestone.Param);
    return fmt::format("{}({}/{})", formatText(g_getStrById(kClearStage), milestone.Param), g_player.levelid,
                       milestone.Param);
}

class UIChapterRewardBox final : public Screen<route::UIChapterRewardBox> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        // drawList has no other caller, so without this registration the list would stay unfilled.
        redrawOn<PlayerCache>(&UIChapterRewardBox::drawList);  // the plan's progress and claims
    }

    /// Before the server has listed the plan, nothing is reached or claimed.
    Plan plan() const {
        const Plan* held = g_player.planOf(args().Type);
        return held ? *held : Plan{.tid = args().Type};
    }
    // Claims are kept as one mark, not one flag per milestone: with rewardindex 3, milestones 1 to
    // 3 are claimed and 4 is next. That holds only while claims go in order, which claim() sees
    // to.
    bool isClaimed(const TAB_StageClear& milestone) const { return milestone.RewardIndex <= plan().rewardindex; }

    void drawList() {
        const auto milestones = LocalData::stageClearData(args().Type);
        std::vector<RowRef<TAB_StageClear>> rows(milestones.begin(), milestones.end());
        // Unclaimed milestones move to the front and both groups keep the table's order. With five
        // milestones and rewardindex 2, the rows run 3, 4, 5, 1, 2.
        std::ranges::stable_partition(rows, [this](const auto& row) { return !isClaimed(*row); });
        fillLazily(widget<ListView>("ListView_chapter_reward"),
                   {.model = widget("Panel_get_item"),
                    .count = rows.size(),
                    .fill = [this, rows](Widget& row, size_t index) { fillRow(row, *rows[index]); }});
    }

    void fillRow(Widget& row, const TAB_StageClear& milestone) {
        const bool reached = plan().val >= milestone.Param;
        // Named after the milestone rather than the position, since a claim moves the row to the
        // back of the list.
        row.setName(fmt::format("Milestone_{}", milestone.RewardIndex));
        row.get<Label>("Text_chapter").setText(titleOf(milestone));
        showItemRow(row.get("ListView_reward"), milestone.u_Reward, {.centered = false});
        row.get("Image_ready_reward").setVisible(isClaimed(milestone));
        // Exactly one of the mark, this button and the claim button shows. With rewardindex 2 and
        // val 40, milestone 2 has the mark, milestone 3 at Param 40 can be claimed, and milestone
        // 4 at Param 50 has this button, which just closes the box.
        addTouchEventListenerWithType(row.get<Widget>("Button_goto"), [this] {
            close();
        }).setVisible(!isClaimed(milestone) && !reached);
        Widget& claimButton =
            addTouchEventListenerWithType(row.get<Widget>("Button_get"), [this, &milestone] { claim(milestone); });
        claimButton.setVisible(!isClaimed(milestone) && reached);
        if (claimButton.isVisible()) addReddot(claimButton, {});
    }

    void claim(const TAB_StageClear& milestone) const {
        // With rewardindex 2, a tap on milestone 4 shows the toast and sends nothing; a tap on 3
        // goes to the server. Nothing is marked as claimed here: the rows change when the player
        // cache does.
        if (milestone.RewardIndex != plan().rewardindex + 1) return g_showTipsById(kClaimEarlierFirst);
        player::MSG_PLAYER_GETREWARD_REQ request;
        request.set_tid(milestone.Type);
        request.set_rewardindex(milestone.RewardIndex);
        NetWorkManager::sendMsg(request);
    }

    /// Other screens claim other plans' rewards with the same request; the box shows the awards of every claim of its
    /// own plan, which the player cache has taken by then.
    void onMessage(const Inbound& message) override {
        const auto* reply = message.success<player::MSG_PLAYER_GETREWARD_RESP>();
        if (!reply || std::cmp_not_equal(reply->tid(), args().Type)) return;
        showReddot();
        g_award(reply->award());
    }
};

const RegisterScreen<UIChapterRewardBox> registration;
}  // namespace
}  // namespace tarn
