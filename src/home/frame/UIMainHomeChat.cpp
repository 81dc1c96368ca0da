// The floating button that opens the chat. It stays wherever the player drags it, but for a drop on a name plate of
// the city, which it leaves for the nearest clear place above or below.
#include <algorithm>
#include <cmath>

#include "cache/ChatCahe.h"
#include "cache/PlayerRecord.h"
#include "home/city/Building.h"
#include "home/frame/ChatButtonPlace.h"
#include "home/frame/TabSwitch.h"
#include "runtime/AudioUtils.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "screens/routes/replays.h"
#include "widgets/Doors.h"
#include "widgets/HomeSignals.h"

namespace tarn {
namespace {
/// At the right edge just over the home bar: clear of the battle's figures and buttons and of the result dialogs.
constexpr Vec2 kDefaultPlace{690, 166};
constexpr float kTapSlack = 5;
constexpr int kAboveOtherWindows = 99999;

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
    if (isScreenOpen(route::UIVideoShareTips)) g_closeDlgWithName(route::UIVideoShareTips);
    if (isScreenOpen(route::UIGuildTask) || Tutorial::current().g_is_guide_task) return;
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

class UIMainHomeChat final : public Screen<route::UIMainHomeChat> {
    void onInit() override {
        createNode();
        addReddot(button(), {ChatCahe::reddotUnreadAllNum, {-10, -6}, PushType::Number});
        showReddot();
        moveTo(storedPlace());
        button().setTouchHandler([this](TouchPhase phase, const Touch& touch) { onTouch(phase, touch); });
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
                AudioUtils::playButtonEffect();
                m_dragged = false;
                m_pressedAt = button().position();
                break;
            case TouchPhase::Moved: follow(touch.location - touch.start); break;
            case TouchPhase::Ended: m_dragged ? settle() : openChat(); break;
            case TouchPhase::Cancelled: break;
        }
    }

    /// Off any plate of the city, in the button's own coordinates, and remembered there.
    void settle() {
        const Node& holder = *button().parent();
        std::vector<Rect> plates;
        for (const Rect& plate : cityPlates()) {
            const Vec2 low = holder.toLocal(plate.origin());
            plates.push_back(Rect::between(low, holder.toLocal({plate.right(), plate.top()})));
        }
        moveTo(chatButtonRest(button().position(), button().size(), plates, {0, 0, root().width(), root().height()}));
        storePlace(button().position());
    }

    void follow(Vec2 travel) {
        if (std::abs(travel.x) < kTapSlack && std::abs(travel.y) < kTapSlack) return;
        m_dragged = true;
        moveTo(m_pressedAt + travel);
    }

    Vec2 m_pressedAt;
    bool m_dragged = false;
};
const RegisterScreen<UIMainHomeChat> registration;
const StaysOnEveryTab staying{route::UIMainHomeChat};

}  // namespace
}  // namespace tarn
