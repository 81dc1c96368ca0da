// Announces a new level, with its rewards and the next two things that levels will unlock.
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/PlayerTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "idle/LevelGates.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Sdk.h"
#include "screens/Tutorial.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/idle.h"
#include "widgets/HomeSignals.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr int kLevelUpEffect = 9;
constexpr size_t kFunctionsShown = 2;

/// The nearest first.
std::vector<const TAB_Source*> comingFunctions() {
    std::vector<const TAB_Source*> coming;
    for (const TAB_Source& source : g_tabSrc<TAB_Source>()) {
        if (source.LevelShow && source.NeedPlayerLv > g_player.lv) coming.push_back(&source);
    }
    std::ranges::stable_sort(coming, {}, &TAB_Source::NeedPlayerLv);
    return coming;
}

void drawFunction(Node& panel, const TAB_Source& function) {
    panel.get<Label>("Text_fun_name").setText(function.s_Name);
    panel.get<Label>("Text_fun_des").setText(function.s_Describe);
    panel.get<Label>("Text_fun_open_lv").setText(formatText(g_getStrById(kOpensAtLevel), function.NeedPlayerLv));
    panel.get<Image>("Image_fun_icon")
        .setPicture(fmt::format("res/icon/UIOpenSystem/open_system_icon_{}.png", function.Icon));
}

class UILevelUp final : public Screen<route::UILevelUp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        Sdk::current().sdk_updateUserInfo(RoleEvent::LevelUp);
    }

    void startUp() override {
        Widget& anchor = widget("Panel_lvup_effect");
        // Clears an effect left from an earlier run, since the one played below is not removed
        // when it ends.
        anchor.removeAllChildren();
        g_playUIeffect(kLevelUpEffect, {.animation = "animation_1", .loop = Loop::Once, .isRemove = false})
            .centerIn(anchor);
        widget<Label>("Text_lvup_now").setText(g_player.last_lv);
        widget<Label>("Text_lvup_next").setText(g_player.lv);

        const auto coming = comingFunctions();
        widget("Panel_newfun_stay").setVisible(coming.empty());
        for (size_t i = 0; i < kFunctionsShown; ++i) {
            Widget& panel = widget(fmt::format("Panel_newfun_name_{}", i + 1));
            // The same test hides a spare panel and guards the index: with one function coming,
            // the first panel is drawn, the second is hidden and coming[1] is never read.
            panel.setVisible(i < coming.size());
            if (panel.isVisible()) drawFunction(panel, *coming[i]);
        }
        // Only the row of the level reached is read, so a rise of several levels at once shows the
        // rewards of the last. Without a row the drop id falls back to 0.
        const auto level = g_tab<TAB_RoleExp>(g_player.lv);
        showItemRow(widget("ListView_att"), g_getRewardByDropId(level ? level->HeroLvDrop : 0, DropAmount::Least),
                    {.gap = 20});
        AudioUtils::playEffect("characterlvup");
    }

    // The signal goes out last, after the dialog has been closed, its effect released and the
    // tutorial asked for a lesson. The idle home listens for it to check its level gates again, so
    // a way of closing that went round this method would leave those buttons as they were.
    void closeUI() override {
        close();
        g_realease_heroup_uieffect();
        Tutorial::current().g_checkHaveLevelLearn();
        HomeSignals::current().levelUpClosed.emit();
    }
};

const RegisterScreen<UILevelUp> registration;
}  // namespace
}  // namespace tarn
