// The floating button that opens the chat. It stays wherever the player drags it, but for a drop on a name plate of
// the city, which it leaves for the nearest clear place above or below.
#include <algorithm>
#include <cmath>

#include "cache/ChatCahe.h"
#include "cache/PlayerRecord.h"
#include "engine/widgets/Button.h"
#include "home/city/Building.h"
#include "home/frame/ChatButtonPlace.h"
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
/// At the right edge just over the home bar: clear of the battle's figures and buttons and of the result dialogs.
constexpr Vec2 kDefaultPlace{690, 166};
constexpr float kTapSlack = 5;
constexpr int kAboveOtherWindows = 99999;
/// How often the button looks whether a screen in front has put a button of its own under it.
constexpr float kLookSeconds = 0.2f;
/// The frame of a dialog, in the shared dialog component of the layouts.
constexpr std::string_view kDialogFrame = "Panel_frame";

std::string placeKey(char axis) {
    return fmt::format("{}_chat_{}", g_player.id, axis);
}

Vec2 storedPlace() {
    const Vec2 place{static_cast<float>(GameUserDefault::getInteger(placeKey('x'))),
                     static_cast<float>(GameUserDefault::getInteger(placeKey('y')))};
    return place == Vec2{} ? kDefaultPlace : place;
}

void storePlace(Vec2 place) {
    GameUserDefault::setInteger(placeKey('x'), std::lround(place.x));
    GameUserDefault::setInteger(placeKey('y'), std::lround(place.y));
}

void openChat() {
    closeGroup(route::kMakeWayForChat);
    if (isMarkedScreenOpen(route::kHoldsTheChat) || Tutorial::current().g_is_guide_task) return;
    g_openDlgWithName(route::UIChat, {}, {Layer::_window, kAboveOtherWindows});
}

/// The city's name plates on screen, while the city is shown.
std::vector<Rect> cityPlates() {
    std::vector<Rect> plates;
    const Handle<UIBase> city = findScreen(route::UICity);
    if (!city || !city->isShown()) return plates;
    const auto walk = [&](const auto& self, const Node& node) -> void {
        if (const auto* building = dynamic_cast<const Building*>(&node)) {
            if (const auto plate = building->plateBounds()) plates.push_back(*plate);
        }
        for (const Node* child : node.children()) self(self, *child);
    };
    walk(walk, *city);
    return plates;
}

/// What the button's look fills again every few frames, kept so that a look allocates nothing once one has seen as
/// many screens and buttons.
struct Look {
    std::vector<UIBase*> screens;
    std::vector<std::string_view> under;
    std::vector<Rect> buttons;
    std::vector<Rect> local;
};

/// The buttons and the dialogs' frames shown on other screens than those that it may stand over, in world space, into
/// `look.buttons`: the chat button keeps off them as it keeps off the city's plates.
void buttonsOfOtherScreens(const UIBase& chat, Look& look) {
    look.under.clear();
    for (const MarkBearer& bearer : route::kUnderTheChat.members()) look.under.push_back(bearer.route->className());
    look.buttons.clear();
    const auto walk = [&](const auto& self, const Node& node) -> void {
        if (!node.isVisible()) return;
        if (const auto* button = dynamic_cast<const Button*>(&node); button && button->isTouchEnabled()) {
            look.buttons.push_back(button->worldBounds());
        }
        // A dialog's frame, whose corner it would stand on; what the frame holds lies inside it.
        if (node.name() == kDialogFrame) return look.buttons.push_back(node.worldBounds());
        for (const Node* child : node.children()) self(self, *child);
    };
    g_manager().screens(look.screens);
    for (const UIBase* screen : look.screens) {
        if (screen != &chat && screen->isShown() &&
            std::ranges::find(look.under, screen->className()) == look.under.end()) {
            walk(walk, *screen);
        }
    }
}

class UIMainHomeChat final : public Screen<route::UIMainHomeChat> {
    void onInit() override {
        createNode();
        addReddot(button(), {ChatCahe::reddotUnreadAllNum, {-10, -6}, PushType::Number});
        showReddot();
        m_place = storedPlace();
        moveTo(m_place);
        button().setTouchHandler([this](TouchPhase phase, const Touch& touch) { onTouch(phase, touch); });
        // A screen that opens with a button where this one rests gets it back once it closes.
        root().every(kLookSeconds, [this] { makeWay(); });
        keep(HomeSignals::current().levelUpShown.connect(applyChatGate));
    }

    Widget& button() const { return widget("Button_chat"); }

    void moveTo(Vec2 place) {
        const Vec2 half = button().size().center();
        button().setPosition({std::clamp(place.x, half.x, root().width() - half.x),
                              std::clamp(place.y, half.y, root().height() - half.y)});
    }

    void onTouch(TouchPhase phase, const Touch& touch) {
        switch (phase) {
            case TouchPhase::Began:
                m_touched = true;
                AudioUtils::playButtonEffect();
                m_dragged = false;
                m_pressedAt = button().position();
                break;
            case TouchPhase::Moved: follow(touch.location - touch.start); break;
            case TouchPhase::Ended:
                m_touched = false;
                m_dragged ? settle() : openChat();
                break;
            case TouchPhase::Cancelled: m_touched = false; break;
        }
    }

    /// Off any plate of the city, in the button's own coordinates, and remembered there.
    void settle() {
        moveTo(restOff(button().position(), cityPlates()));
        m_place = button().position();
        storePlace(m_place);
    }

    /// Where the button, put at `place`, covers none of `obstacles` (in world space).
    Vec2 restOff(Vec2 place, std::span<const Rect> obstacles) {
        const Node& holder = *button().parent();
        m_look.local.clear();
        for (const Rect& obstacle : obstacles) {
            const Vec2 low = holder.toLocal(obstacle.origin());
            m_look.local.push_back(Rect::between(low, holder.toLocal({obstacle.right(), obstacle.top()})));
        }
        return chatButtonRest(place, button().size(), m_look.local, {0, 0, root().width(), root().height()});
    }

    /// Its remembered place, or the nearest one above or below that leaves the other screens' buttons free.
    void makeWay() {
        if (m_touched) return;
        buttonsOfOtherScreens(*this, m_look);
        moveTo(restOff(m_place, m_look.buttons));
    }

    void follow(Vec2 travel) {
        if (std::abs(travel.x) < kTapSlack && std::abs(travel.y) < kTapSlack) return;
        m_dragged = true;
        moveTo(m_pressedAt + travel);
    }

    Vec2 m_pressedAt;
    /// Where the player left it.
    Vec2 m_place;
    bool m_dragged = false;
    bool m_touched = false;
    Look m_look;
};
const RegisterScreen<UIMainHomeChat> registration;
const StaysOnEveryTab staying{route::UIMainHomeChat};

}  // namespace
}  // namespace tarn
