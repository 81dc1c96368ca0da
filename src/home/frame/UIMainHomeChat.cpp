// The floating button that opens the chat. It stands on its own layer over the pages and dialogs, and stays wherever
// the player drags it.
#include <algorithm>
#include <cmath>

#include "cache/ChatCahe.h"
#include "cache/PlayerRecord.h"
#include "home/frame/TabSwitch.h"
#include "runtime/AudioUtils.h"
#include "runtime/GameUserDefault.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "widgets/Doors.h"
#include "widgets/HomeSignals.h"

namespace tarn {
namespace {
constexpr float kTapSlack = 5;
constexpr int kAboveOtherWindows = 99999;

// One key for each player and axis, such as "7_chat_x" for player 7.
std::string placeKey(char axis) {
    return fmt::format("{}_chat_{}", g_player.id, axis);
}

Vec2 storedPlace() {
    const Vec2 place{static_cast<float>(GameUserDefault::getInteger(placeKey('x'))),
                     static_cast<float>(GameUserDefault::getInteger(placeKey('y')))};
    // A stored place of exactly (0, 0) counts as none, so the button goes to its starting place.
    return place == Vec2{} ? route::kChatButtonStart : place;
}

void storePlace(Vec2 place) {
    GameUserDefault::setInteger(placeKey('x'), std::lround(place.x));
    // Settings hold whole numbers here, so 12.6 is kept as 13.
    GameUserDefault::setInteger(placeKey('y'), std::lround(place.y));
}

void openChat() {
    // This group is closed even if the check below then keeps the chat from opening.
    closeGroup(route::kMakeWayForChat);
    if (isMarkedScreenOpen(route::kHoldsTheChat) || Tutorial::current().g_is_guide_task) return;
    g_openDlgWithName(route::UIChat, {}, {Layer::_window, kAboveOtherWindows});
}

// Tells a tap from a drag by m_dragged, which is cleared on press and set by follow. A tap opens
// the chat; a drag moves the button and stores its place on release.
class UIMainHomeChat final : public Screen<route::UIMainHomeChat> {
    void onInit() override {
        createNode();
        addReddot(button(), {ChatCahe::reddotUnreadAllNum, {-10, -6}, PushType::Number});
        showReddot();
        // Goes through the clamp, so a place stored on a larger window still ends up on this one.
        moveTo(storedPlace());
        button().setTouchHandler([this](TouchPhase phase, const Touch& touch) { onTouch(phase, touch); });
        // Reaching the chat's level makes the button appear without a change of tab.
        keep(HomeSignals::current().levelUpShown.connect(applyChatGate));
    }

    Widget& button() const { return widget("Button_chat"); }

    /// Wholly on the visible screen.
    void moveTo(Vec2 place) {
        // A button 80 wide on a root 640 wide keeps its centre between 40 and 600. The button must
        // not be larger than the root, or the clamp's limits would cross.
        const Vec2 half = button().size().center();
        button().setPosition({std::clamp(place.x, half.x, root().width() - half.x),
                              std::clamp(place.y, half.y, root().height() - half.y)});
    }

    void onTouch(TouchPhase phase, const Touch& touch) {
        switch (phase) {
            case TouchPhase::Began:
                AudioUtils::playButtonEffect();
                m_dragged = false;
                // The button's own position, not the finger's, so it does not jump to centre
                // itself under the finger.
                m_pressedAt = button().position();
                break;
            case TouchPhase::Moved: follow(touch.location - touch.start); break;
            case TouchPhase::Ended:
                if (m_dragged) {
                    storePlace(button().position());
                } else {
                    openChat();
                }
                break;
            // A cancelled drag leaves the button where it is but stores nothing.
            case TouchPhase::Cancelled: break;
        }
    }

    /// A finger that has strayed 5 points on either axis drags, for the rest of the touch, even if it comes back.
    void follow(Vec2 travel) {
        // Travel of (4, 4) is still a tap, while (5, 0) is a drag.
        if (std::abs(travel.x) < kTapSlack && std::abs(travel.y) < kTapSlack) return;
        m_dragged = true;
        // Adds the whole travel to the place at the press, so a finger that overshoots an edge and
        // returns meets the button at the same spot again.
        moveTo(m_pressedAt + travel);
    }

    Vec2 m_pressedAt;
    bool m_dragged = false;
};
const RegisterScreen<UIMainHomeChat> registration;
const StaysOnEveryTab staying{route::UIMainHomeChat};

}  // namespace
}  // namespace tarn
