// The features in the order they unlock, each with a one-time reward and a way to go there.
#include "base/Format.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/rules/Unlocks.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/widgets.h"
#include "widgets/ItemTips.h"
#include "widgets/Jumps.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kOpensAtLevel{1083};
constexpr TextId kOpened{1273};
constexpr int kClaimableEffect = 1098;
constexpr size_t kColumns = 3;
constexpr Color kClaimedColor{221, 221, 221};
constexpr Color kClaimableColor{26, 241, 167};

// The level alone decides this, whether or not the reward was claimed: a feature with GradeNum 20
// is closed at level 19 and open from level 20 on.
bool isOpen(const TAB_OpenSystem& feature) {
    return feature.GradeNum <= g_player.lv;
}

// Worked out from g_player at each call and stored nowhere, so a redraw picks up a new level or a
// claim without any state to bring up to date.
UnlockReward stateOf(const TAB_OpenSystem& feature) {
    return unlockRewardOf(feature, g_player.lv, g_player.funid);
}

std::string opensAtText(const TAB_OpenSystem& feature) {
    return formatText(g_getStrById(kOpensAtLevel), feature.GradeNum);
}

// Sends the request and changes nothing on the client. The cell takes its new look only when
// PlayerCache reports a change and onInit's redraw runs drawState again. A reward already claimed
// sends nothing.
void claim(const TAB_OpenSystem& feature) {
    if (stateOf(feature) == UnlockReward::Claimed) return;
    player::MSG_PLAYER_OPEN_FUN_REQ request;
    request.set_configid(feature.id);
    NetWorkManager::sendMsg(request);
}

// Shows the first item of the feature's drop only, so a drop with more items would still appear as
// one icon with one count.
void drawReward(Widget& cell, const TAB_OpenSystem& feature) {
    const std::vector<ItemCount> rewards = g_getRewardByDropId(feature.OpenReward);
    // This has to come before the calls of front(), which has no defined result on an empty
    // vector.
    if (rewards.empty()) fail("feature {} has no unlock reward", feature.id);
    Widget& slot = cell.get<Widget>("Panel_item");
    showIcon(slot, {.configid = rewards.front().id});
    // The callback keeps a reference to the feature, which is the row that m_features points to
    // and not a local of this function, so it outlasts the call.
    g_setTipsFunc(slot, rewards.front().id, {.endFunc = [&feature] { claim(feature); }});
    cell.get<Label>("Text_num").setText(rewards.front().count);
}

// Open and claimed are drawn apart: the background follows the level, the mask follows the reward.
// A claimed feature thus has the open background with the mask shown, and a claimable one the open
// background with the glow.
void drawState(Widget& cell, const TAB_OpenSystem& feature) {
    const UnlockReward state = stateOf(feature);
    cell.get("Image_mask").setVisible(state == UnlockReward::Claimed);
    cell.get("Image_bg_get").setVisible(isOpen(feature));
    cell.get("Image_bg_over").setVisible(!isOpen(feature));

    Node& glowHolder = cell.get("Panel_effect_get");
    // The same cell is drawn again after a change of the player's data. Without this, each redraw
    // would add another glow, and the glow would stay on after the claim.
    glowHolder.removeAllChildren();
    if (state == UnlockReward::Claimable) {
        g_playUIeffect(kClaimableEffect).addTo(glowHolder, glowHolder.size().at(kAnchorCenter) - Vec2{1, 0});
    }

    Label& status = cell.get<Label>("Text_open_des");
    // A locked feature leaves here with the text colour of the layout, because the two status
    // colours are set only further down.
    if (state == UnlockReward::Locked) return status.setText(opensAtText(feature));
    status.setText(g_getStrById(kOpened));
    status.setTextColor(state == UnlockReward::Claimed ? kClaimedColor : kClaimableColor);
}

class UIOpenSystem final : public Screen<route::UIOpenSystem> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { goBack(); });
        addTouchEventListenerWithType("Panel_tips", [this] { goBack(); });
        // Filled before the list is made, because the list takes its count from here and its cells
        // read their feature by index. It must not shrink or change its order while the cells can
        // still be refreshed.
        m_features = featuresByUnlockReward(g_player.lv, g_player.funid);
        widget<ListView>("ListView_sys").removeAllItems();
        m_cells =
            g_createListViewItem(widget<ListView>("ListView_sys"),
                                 {.model = widget("Panel_info"),
                                  .count = m_features.size(),
                                  .fill = [this](Widget& cell, size_t index) { fillCell(cell, *m_features[index]); },
                                  .columns = kColumns,
                                  .cellsPerFrame = kColumns,
                                  .entrance = CellEntrance::None});
        // In the order of opening: a claim changes a row's state, not its place.
        redrawOn<PlayerCache>([this] { m_cells->refresh(); });
    }

    void fillCell(Widget& cell, const TAB_OpenSystem& feature) {
        auto& icon = cell.get<Image>("Image_func_icon");
        icon.setPicture(featureIconPath(feature.Icon));
        addTouchEventListenerWithType(icon, [this, &feature] { showDetail(feature); });
        cell.get<Label>("Text_name").setText(feature.s_Name);
        drawReward(cell, feature);
        drawState(cell, feature);
    }

    // One panel serves all features, so each call has to set everything that differs between them:
    // texts, picture, the choice between the two buttons, and the button's handler.
    void showDetail(const TAB_OpenSystem& feature) {
        widget<Label>("Text_sys_name").setText(feature.s_Name);
        widget<Label>("Text_function_des").setText(feature.s_Describe);
        widget<Image>("Image_func_icon_tip").setPicture(featureIconPath(feature.Icon));
        widget<Label>("Text_noopen").setText(opensAtText(feature));
        widget("Button_noopen").setVisible(!isOpen(feature));
        widget("Button_get").setVisible(isOpen(feature));
        // Wired at each showing, since the target depends on the feature whose icon was tapped
        // last.
        addTouchEventListenerWithType("Button_get", [this, &feature] {
            close();
            g_openUIBySouceType(feature.SoureId);
        });
        widget("Panel_tips").setVisible(true);
    }

    // Goes back one step at a time: with the detail panel open a tap only hides it, and the next
    // tap closes the screen.
    void goBack() {
        Widget& detail = widget("Panel_tips");
        if (!detail.isVisible()) return close();
        detail.setVisible(false);
    }

    /// In the order they had on opening.
    std::vector<const TAB_OpenSystem*> m_features;
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UIOpenSystem> registration;
}  // namespace
}  // namespace tarn
