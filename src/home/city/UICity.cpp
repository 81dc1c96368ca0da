// The town behind the home frame: a pannable picture whose buildings lead to the features.
#include "base/Clock.h"
#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "cache/PlayerRecord.h"
#include "cache/TrialSkillChoice.h"
#include "data/Texts.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "home/city/Building.h"
#include "net/NetWorkManager.h"
#include "runtime/AudioUtils.h"
#include "runtime/GameUserDefault.h"
#include "screens/Screen.h"
#include "screens/WarmingAhead.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"
#include "widgets/Doors.h"
#include "widgets/HomeSignals.h"

namespace tarn {
namespace {
constexpr TextId kSkillChosenIn{619};
constexpr Vec2 kSideDotOffset{-15, -15};
constexpr float kMusicDelay = 0.1f;
/// Each plays in the middle of "Panel_effect_<id>".
constexpr std::array kDecorations{27, 28, 29, 30, 32, 31, 37, 33, 36, 38};

constexpr std::string_view kCollapsed = "1";
constexpr std::string_view kExpanded = "2";

// The player's id is part of the key, so players who share a device each keep their own choice.
std::string sideStateKey() {
    return fmt::format("action_ui_state_{}", g_player.id);
}

// Builds the scenery once, then redraws locks, side lists and dots whenever the companions or the
// level change. The notice runs apart from that, driven by update and the state in
// TrialSkillChoice.
class UICity final : public Screen<route::UICity> {
    void onInit() override {
        createNode();
        NetWorkManager::sendMsg(msg::MSGID_CHAT_INIT_REQ);
        // Comes before the redraws are hooked up, because updateBtns goes through the buildings
        // that this creates.
        buildScenery();

        // Anything but "2", such as no stored value at all, starts the lists collapsed.
        showSideLists(GameUserDefault::getString(sideStateKey()) == kExpanded);
        addTouchEventListenerWithType("Button_action", [this] { uiAction(); });
        // The companions' building stands only while one is owned.
        redrawOn<HeartenCache>(&UICity::updateBtns);
        keep(HomeSignals::current().levelChanged.connect([this] { updateBtns(); }));

        addTouchEventListenerWithType("Button_notice", [this] { showAdvenSelect(); });
        addTouchEventListenerWithType("Image_notice", [this] { showAdvenSelect(); });
        // A choice still pending when the city opens gets its notice started here, after the
        // skills to choose from are set.
        if (TrialSkillChoice::isSkillChoicePending()) {
            TrialSkillChoice::setTrialSkills();
            TrialSkillChoice::startSkillNotice();
        }
        setUpdateEnabled(true);
        after(kMusicDelay, [] { AudioUtils::playMusic("pick"); });
    }

    void buildScenery() {
        Widget& scenery = widget("Panel_scenery");
        for (const int effect : kDecorations) {
            GameEffect::createEffect(EffectKind::uieffect, effect, {.animation = "animation", .loop = Loop::Forever})
                .centerIn(widget(fmt::format("Panel_effect_{}", effect)));
        }

        CityPan& pan = add<CityPan>(scenery);
        // The handler keeps a reference to the pan, so the pan must live as long as the sky can be
        // touched. A cancelled touch has no glide, and the next press clears what it left in the
        // gesture.
        widget("Image_sky").setTouchHandler([&pan](TouchPhase phase, const Touch& touch) {
            if (phase == TouchPhase::Began) pan.press(touch.location.x);
            if (phase == TouchPhase::Moved) pan.bgMove(touch.location.x);
            if (phase == TouchPhase::Ended) pan.bgTouchEnd();
        });
        // Buildings are made for locked rows too; refresh brings each up to date later. Side
        // buttons differ: a locked row gets none.
        for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
            if (row.Type == ButtonPlace::Building) m_buildings.emplace_back(add<Building>(*this, row, pan));
        }
    }

    /// Brings the buildings, their locks and the side lists up to date.
    void updateBtns() {
        for (const Handle<Building>& building : m_buildings) building->refresh();
        const int sideButtons = fillSideList("ListView_side_1", ButtonPlace::FirstSideList) +
                                fillSideList("ListView_side_2", ButtonPlace::SecondSideList);
        // With both lists empty there is nothing to expand, so the toggle goes as well.
        widget("Button_action").setVisible(sideButtons > 0);
        // Comes last, once the refilled lists have added the dots of their new buttons.
        showReddot();
    }

    /// Returns how many buttons it got.
    int fillSideList(std::string_view name, ButtonPlace place) {
        ListView& list = widget<ListView>(name);
        // The list is rebuilt from nothing on each call, so repeated updates leave no duplicates
        // and a row that has become unlocked appears in table order.
        list.removeAllItems();
        int count = 0;
        for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
            if (row.Type != place || !isUnlocked(row)) continue;
            Button& button = list.addClone(widget<Button>("Button_side"));
            button.setName(fmt::format("Button_{}", row.s_UiName));
            button.setVisible(true);
            button.setPicture(fmt::format("{}.png", row.s_Icon));
            // The row is captured by reference, so the table must keep it in place for as long as
            // the button can be pressed.
            addTouchEventListenerWithType(button, [&row] { enterDoor(row); });
            if (std::optional<RedDot> dot = redDotOf(row)) {
                dot->offset = kSideDotOffset;
                addReddot(button, std::move(*dot));
            }
            ++count;
        }
        return count;
    }

    // Stores nothing, so onInit can restore the saved state through it without writing that state
    // back. Only uiAction saves.
    void showSideLists(bool expanded) {
        m_sideExpanded = expanded;
        layout().play(expanded ? "expand" : "collapse");
    }

    void uiAction() {
        showSideLists(!m_sideExpanded);
        GameUserDefault::setString(sideStateKey(), m_sideExpanded ? kExpanded : kCollapsed);
    }

    /// Counts down to the endless trial's automatic choice of a skill.
    void update(float) override {
        // With the deadline at 1000 and the clock at 990 the notice shows 10; at 1000 a skill is
        // chosen and the notice hides. Without a deadline the remaining time is 0, which hides the
        // notice but must not choose, hence the second test of the deadline.
        const std::optional<int64_t> deadline = TrialSkillChoice::trialSkill().advnoticetime;
        const int64_t remaining = deadline ? *deadline - Clock::current().nowSeconds() : 0;
        if (deadline && remaining <= 0) TrialSkillChoice::chooseSkillAtRandom();
        drawNotice(std::max<int64_t>(remaining, 0));
    }

    void drawNotice(int64_t seconds) {
        // Called on every update, but touches the widgets only when the whole second changes. As
        // m_noticeSeconds starts at 0, a first call with 0 leaves Image_notice as the layout has
        // it.
        if (std::exchange(m_noticeSeconds, seconds) == seconds) return;
        widget("Image_notice").setVisible(seconds > 0);
        widget<Label>("Text_notice").setText(formatText(g_getStrById(kSkillChosenIn), seconds));
    }

    void showAdvenSelect() {
        TrialSkillChoice::stopSkillNotice();
        // Hides the notice at once instead of waiting for the next update.
        drawNotice(0);
        g_openDlgWithName(route::UIAdventureTrialSelect,
                          {.canclose = true, .openline = TrialSkillChoice::isSkillChoicePending()});
    }

    // Filled once by buildScenery, and only refreshed after that.
    std::vector<Handle<Building>> m_buildings;
    bool m_sideExpanded = false;
    int64_t m_noticeSeconds = 0;  ///< as shown; 0 while the notice is hidden
};
const RegisterScreen<UICity> registration;
/// The home bar's city tab: its dot sums those of the buildings.
const RegisterDoor door{route::UICity, {.dot = RedDot{reddotMainCity}}};
const LeadsTo leads{
    route::UICity, [] {
        // The same three places whose doors this screen draws; a new kind of door here has to be
        // added to this list too.
        return doorScreens({ButtonPlace::Building, ButtonPlace::FirstSideList, ButtonPlace::SecondSideList});
    }};

}  // namespace
}  // namespace tarn
