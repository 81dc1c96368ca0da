// The bar of tabs along the foot of the screen. Other code presses one through `HomeSignals::tabWanted`.
#include <fmt/ranges.h>

#include "cache/PlayerCache.h"
#include "engine/widgets/Label.h"
#include "home/frame/TabSwitch.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/WarmingAhead.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/home.h"
#include "widgets/Doors.h"
#include "widgets/HomeSignals.h"

namespace tarn {
namespace {
constexpr int kSortieEffect = 95;
constexpr Vec2 kTabDotOffset{-20, -23};
constexpr Vec2 kSortieDotOffset{-15, -18};
/// The round button in the middle of the bar, which the layout draws itself; the other tabs stand on either side.
constexpr std::string_view kSortieButton = "Button_btn_func9";

/// The ids of the bar's tabs before the sortie button and after it, for the layout to lay out.
Layouts::Values tabsAround() {
    std::vector<int> ids;
    int sortie = 0;
    for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
        if (row.Type != ButtonPlace::HomeBar) continue;
        if (row.s_BtnName == kSortieButton)
            sortie = row.id;
        else
            ids.push_back(row.id);
    }
    std::ranges::sort(ids);
    const auto middle = std::ranges::lower_bound(ids, sortie);
    return {{"before", fmt::format("{}", fmt::join(ids.begin(), middle, ", "))},
            {"after", fmt::format("{}", fmt::join(middle, ids.end(), ", "))}};
}

class UIMainHome final : public Screen<route::UIMainHome> {
    void onInit() override {
        createNode(tabsAround());
        for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
            if (row.Type == ButtonPlace::HomeBar) addTab(row);
        }
        if (!btnFuncs.empty()) select(*btnFuncs.front());
        redrawOn<PlayerCache>(&UIMainHome::updateMainHomeShowOpenLv);  // the tabs that the level opens
        playSortieEffect();
        addRedDots();

        keep(HomeSignals::current().tabWanted.connect([this](std::string_view buttonName) {
            const auto tab = std::ranges::find(btnFuncs, buttonName, &TAB_OpenShow::s_BtnName);
            if (tab != btnFuncs.end()) touchBtnFunc(**tab);
        }));
    }

    void onEnter() override { NetWorkManager::sendMsg(msg::MSGID_PLAYER_GETGUIDE_REQ); }

    void addTab(const TAB_OpenShow& tab) {
        Widget& button = addTouchEventListenerWithType(tab.s_BtnName, [this, &tab] { touchBtnFunc(tab); });
        Label& lock = button.get<Label>("Text_openlv");
        lock.setVisible(false);
        lock.setText(unlockText(tab));
        if (const auto caption = button.find<Label>("Text_func_name")) caption->setText(tab.s_Name);
        btnFuncs.push_back(&tab);
    }

    void updateMainHomeShowOpenLv() {
        for (const TAB_OpenShow* tab : btnFuncs) {
            if (tab->OpenType != ButtonUnlock::PlayerLevel) continue;
            const bool locked = !isUnlocked(*tab);
            Widget& button = widget(tab->s_BtnName);
            button.get("Text_openlv").setVisible(locked);
            // The lock note stands in the name's place, under the icon.
            if (const auto caption = button.find<Label>("Text_func_name")) caption->setVisible(!locked);
            button.setTouchEnabled(!locked);
            if (const auto icon = button.find<Widget>("Image_icon")) icon->setGrey(locked);
            setRedDotOff(button, locked);
        }
    }

    void playSortieEffect() {
        Widget& panel = widget("Panel_fight_effect");
        panel.removeAllChildren();
        GameEffect::createEffect(EffectKind::uieffect, kSortieEffect, {.animation = "chuji", .loop = Loop::Forever})
            .addTo(panel, {panel.width() / 2, 0});
    }

    /// Each tab's dot is its door's. The round sortie button carries it on its ring.
    void addRedDots() {
        for (const TAB_OpenShow* tab : btnFuncs) {
            std::optional<RedDot> dot = redDotOf(*tab);
            if (!dot) continue;
            Widget& button = widget(tab->s_BtnName);
            const auto ring = button.find<Widget>("Image_1");
            dot->offset = ring ? kSortieDotOffset : kTabDotOffset;
            addReddot(ring ? *ring : button, std::move(*dot));
        }
        showReddot();
    }

    void select(const TAB_OpenShow& selected) {
        for (const TAB_OpenShow* tab : btnFuncs) widget(tab->s_BtnName).setBright(tab != &selected);
    }

    void touchBtnFunc(const TAB_OpenShow& tab) {
        select(tab);
        if (checkUnlocked(tab)) switchToTab(tab);
    }

    std::vector<const TAB_OpenShow*> btnFuncs;
};
const RegisterScreen<UIMainHome> registration;
const StaysOnEveryTab staying{route::UIMainHome};
/// Its tabs, which stand over every screen of the home.
const LeadsTo leads{route::UIMainHome, [] { return doorScreens({ButtonPlace::HomeBar}); }};

}  // namespace
}  // namespace tarn
