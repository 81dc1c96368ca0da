// The toast of a completed mission: it names the mission, leads to the missions screen on a tap, and leaves by itself.
#include "cache/MissionCache.h"
#include "data/Texts.h"
#include "data/tables/MissionTables.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "home/missions/rules/AchievementStep.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"

namespace tarn {
namespace {
constexpr TextId kGo{150};
constexpr float kShownSeconds = 1;

struct KindLook {
    TextId title;
    std::string_view icon;
};

KindLook lookOf(MissionKind kind) {
    switch (kind) {
        case MissionKind::Daily: return {TextId{4150}, "res/icon/UIOpenSystem/open_system_icon_7.png"};
        case MissionKind::Achievement: return {TextId{4151}, "res/icon/UIOpenSystem/open_system_icon_8.png"};
        case MissionKind::Advanced: return {TextId{4152}, "res/icon/UIOpenSystem/open_system_icon_9.png"};
        default: fail("no toast for missions of kind {}", static_cast<int>(kind));
    }
}

std::string_view nameOf(const route::DailyCompleteArgs& mission) {
    switch (MissionKind{static_cast<uint32_t>(mission.datatype)}) {
        case MissionKind::Daily: return g_tab<TAB_DailyMission>(mission.configid)->s_Name;
        case MissionKind::Achievement:
            return g_tab<TAB_Achievement>(shownAchievementStep(mission.configid, mission.progress))->s_Name;
        case MissionKind::Advanced: return g_tab<TAB_AdvAchievement>(mission.configid)->s_Name;
        default: fail("no toast for missions of kind {}", mission.datatype);
    }
}

class UIDailyComplete final : public Screen<route::UIDailyComplete> {
    void onInit() override {
        createNode();
        const KindLook look = lookOf(MissionKind{static_cast<uint32_t>(args().datatype)});
        widget<Label>("Text_complete").setText(g_getStrById(look.title));
        widget<Image>("Image_28").setPicture(look.icon);
        widget<Label>("Text_mission").setText(nameOf(args()));
        addTouchEventListenerWithType("Button_go", [this] { goToMissions(); }, {.text = kGo});
        addTouchEventListenerWithType("Panel_chick", [this] { goToMissions(); });
        after(kShownSeconds, [this] { layout().play("close"); });
    }

    /// The toast still leaves by its own timeline.
    void goToMissions() {
        m_tapped = true;
        g_openDlgWithName(route::UIDaily, {.selectPage = args().datatype}, Layer::_border);
    }

    void actionsCallBackEventBase(std::string_view event) override {
        UIBase::actionsCallBackEventBase(event);
        if (event != "close") return;
        close();
        // Left alone, the toast takes the rest of its burst with it; after a tap they wait for the next update.
        if (!m_tapped) MissionCache::dropQueuedToasts();
    }

    bool m_tapped = false;
};

const RegisterScreen<UIDailyComplete> registration;
}  // namespace
}  // namespace tarn
