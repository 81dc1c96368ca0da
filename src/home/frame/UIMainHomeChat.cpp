// The floating button that opens the chat. It stays wherever the player drags it, but for a drop on a name plate of
// the city, which it leaves for the nearest clear place above or below, and it stands below the veil of any dialog
// that is shown.
#include <algorithm>
#include <cmath>

#include "cache/ChatCahe.h"
#include "cache/PlayerRecord.h"
#include "home/frame/ChatButtonPlace.h"
#include "home/frame/FrameVeils.h"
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
/// The timer that puts it in its place again once a screen has closed.
constexpr int kRestackTag = 4101;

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

class UIMainHomeChat final : public Screen<route::UIMainHomeChat> {
    void onInit() override {
        createNode();
        addReddot(button(), {ChatCahe::reddotUnreadAllNum, {-10, -6}, PushType::Number});
        showReddot();
        m_place = storedPlace();
        moveTo(m_place);
        button().setTouchHandler([this](TouchPhase phase, const Touch& touch) { onTouch(phase, touch); });
        keep(HomeSignals::current().levelUpShown.connect(applyChatGate));
        // Its place follows the stack of screens: decided as a screen opens, before any tap can reach it, and on the
        // frame after one closes, once the closing has settled.
        keep(g_manager().screenOpened.connect([this](UIBase& screen) {
            if (&screen != this) restack();
        }));
        keep(g_manager().screenShownAgain.connect([this](UIBase&) { restack(); }));
        keep(g_manager().screenClosed.connect([this] {
            after(
                0, [this] { restack(); }, kRestackTag);
        }));
        // Under a dialog whose layer is emptied, it goes back to its own first, unless that is emptied before it.
        keep(g_manager().layerClearing.connect([this](Node& layer, size_t index) {
            if (m_home && parent().is(layer) && !m_home.is(layer) && g_manager().layerIndex(*m_home) > index) {
                m_home->addChild(*this, m_homeZ);
            }
        }));
    }

    void onEnter() override {
        if (!m_home) restack();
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

    /// Off any plate that a shown screen declares (the city's), in the button's own coordinates, and remembered there.
    void settle() {
        std::vector<Rect> plates;
        HomeSignals::current().chatButtonDropped.emit(plates);
        moveTo(restOff(button().position(), plates));
        m_place = button().position();
        storePlace(m_place);
        restack();
    }

    /// Where the button, put at `place`, covers none of `obstacles` (in world space).
    Vec2 restOff(Vec2 place, std::span<const Rect> obstacles) const {
        const Node& holder = *button().parent();
        std::vector<Rect> local;
        for (const Rect& obstacle : obstacles) {
            const Vec2 low = holder.toLocal(obstacle.origin());
            local.push_back(Rect::between(low, holder.toLocal({obstacle.right(), obstacle.top()})));
        }
        return chatButtonRest(place, button().size(), local, {0, 0, root().width(), root().height()});
    }

    /// While a dialog is shown, the button stands just under it, below its veil, which dims it and takes the taps
    /// meant for it; otherwise on the layer that it was opened on.
    void restack() {
        if (isClosed() || !hasParent()) return;
        if (!m_home) {
            m_home = parent();
            m_homeZ = localZ();
        }
        const UIBase* dialog = veiledByDialog(*this, m_screens);
        if (dialog) {
            const Handle<Node> layer = dialog->parent();
            if (!parent().is(*layer) || localZ() != dialog->localZ() - 1 || !isBelow(*dialog)) {
                layer->addChild(*this, dialog->localZ() - 1);
            }
        } else if (m_home && (!parent().is(*m_home) || localZ() != m_homeZ)) {
            m_home->addChild(*this, m_homeZ);
        }
        // Over the pages, it stands aside, above or below, from the buttons that their layouts hold.
        std::vector<Rect> buttons;
        if (!dialog) {
            for (const UIBase* screen : m_screens) {
                if (screen != this && screen->isShown() && !bearsMark(*screen, route::kUnderTheChat))
                    screen->shownButtons(buttons);
            }
        }
        if (!m_touched) moveTo(restOff(m_place, buttons));
    }

    static bool bearsMark(const UIBase& screen, const ScreenMark& mark) {
        return std::ranges::any_of(
            mark.members(), [&](const MarkBearer& bearer) { return bearer.route->className() == screen.className(); });
    }

    /// Whether this is drawn before `other`, a screen of the same layer.
    bool isBelow(const Node& other) const {
        for (const Node* child : parent()->children()) {
            if (child == this) return true;
            if (child == &other) return false;
        }
        return false;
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
    /// The layer that it was opened on, and its place there.
    Handle<Node> m_home;
    int m_homeZ = 0;
    std::vector<UIBase*> m_screens;
};
const RegisterScreen<UIMainHomeChat> registration;
const StaysOnEveryTab staying{route::UIMainHomeChat};

}  // namespace
}  // namespace tarn
