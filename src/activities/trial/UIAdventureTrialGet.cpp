// Claims the next milestone of one of the player's plans: its rewards, the progress it needs, and a confirm button. The
// server decides whether the progress is there.
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/MilestoneTable.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kNeeds{3944};
constexpr TextId kClaim{3946};

/// The list holds the plans in the order of their type.
const Plan* planOf(int type) {
    const auto& plans = g_player.planlist;
    // Types count from 1, so type 3 reads element 2. The lower bound is tested before the cast, as
    // a negative type would turn into a huge size; 0 and types past the list give null.
    return type >= 1 && static_cast<size_t>(type) <= plans.size() ? &plans[static_cast<size_t>(type) - 1] : nullptr;
}

// Draws the next milestone once in onInit and claims it on confirm, going by the player's plan
// both times.
class UIAdventureTrialGet final : public Screen<route::UIAdventureTrialGet> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_confirm", [this] { claim(); }, {.text = kClaim});
        const Plan* plan = planOf(args().tid);
        const auto step =
            plan ? LocalData::getStageClearData(plan->tid, plan->rewardindex + 1) : RowRef<TAB_StageClear>();
        // The row must lie past the last claimed index. With 4 claimed, a row of index 5 is shown,
        // while one of index 4 hides the text and leaves the rewards undrawn.
        const bool shown = step && step->RewardIndex > plan->rewardindex;
        Label& level = widget<Label>("Text_level");
        level.setVisible(shown);
        if (!shown) return;
        showItemRow(widget("Panel_rewards"), step->u_Reward);
        level.setText(formatText(g_getStrById(kNeeds), step->Param));
    }

    void claim() {
        // The plan is looked up again at the tap rather than kept from onInit, so the request goes
        // by the plan list as it is now.
        const Plan* plan = planOf(args().tid);
        if (!plan) return;
        player::MSG_PLAYER_GETREWARD_REQ request;
        request.set_tid(static_cast<uint32_t>(plan->tid));
        // Names the milestone after the last one claimed, the same index that onInit asked the
        // table for.
        request.set_rewardindex(static_cast<uint32_t>(plan->rewardindex + 1));
        sendOnce(request, [self = whileOpen(*this)](const player::MSG_PLAYER_GETREWARD_RESP& reply) {
            // A failed claim leaves the screen open.
            if (!succeeded(reply)) return;
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
            // The reply may arrive after the player has closed the screen. The rewards are shown
            // all the same, and self is tested before it is used.
            if (self) self->close();
        });
    }
};

const RegisterScreen<UIAdventureTrialGet> registration;
}  // namespace
}  // namespace tarn
