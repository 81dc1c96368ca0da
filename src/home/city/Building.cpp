/*
 * Wires one building's button and plate and tells a tap from a drag of the city. A touch starts as
 * a possible tap, and `follow` turns it into a drag once it jumps far enough or has lasted too
 * long. From then on it drives the shared `CityPan`, and lifting the finger no longer enters the
 * door. `refresh` is separate from touch and sets visibility, lock and red dot from the row.
 */
#include "home/city/Building.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/Clock.h"
#include "engine/widgets/Label.h"
#include "screens/UIBase.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {
constexpr float kPressScale = 1.1f;
/// A finger that has rested for longer drags, however slowly it moves.
constexpr double kLongestTapSeconds = 10;
constexpr Color kLockedName = Color::rgb(0x7f7f7f);
constexpr Vec2 kDotInset{12, 6};
}  // namespace

Building::Building(UIBase& city, const TAB_OpenShow& row, CityPan& pan)
    : m_row(row),
      m_pan(pan),
      m_button(city.widget(row.s_BtnName)),
      m_plate(city.widget<Node>(fmt::format("Image_{}", row.s_ImageName))) {
    // Wired first, so that the tutorial can press it on the player's behalf.
    addTouchEventListenerWithType(*m_button, [&row] { enterDoor(row); });
    m_button->setTouchHandler([this](TouchPhase phase, const Touch& touch) { onTouch(phase, touch.location.x); });

    if (std::optional<RedDot> dot = redDotOf(row)) {
        // The corner of a building's picture is thin air, so the dot goes on its plate.
        const Vec2 corner = m_button->toLocal(m_plate->toWorld(m_plate->size().at({1, 1})));
        // The offset counts from the button's own corner, so that corner is subtracted. With the
        // plate's corner at (150, 40) on a button of 200 by 180, it is (-62, -146).
        dot->offset = corner - kDotInset - m_button->size().at({1, 1});
        city.addReddot(*m_button, std::move(*dot));
    }
}

void Building::refresh() {
    m_button->setVisible(isBuilt(m_row));
    m_plate->setVisible(isBuilt(m_row));

    const bool locked = !isUnlocked(m_row);
    m_plate->get<Label>(fmt::format("Text_{}", m_row.s_ImageName)).setTextColor(locked ? kLockedName : kWhite);
    m_plate->get("Image_lock").setVisible(locked);
    Label& level = m_plate->get<Label>("Text_openlv");
    level.setVisible(locked);
    level.setText(unlockText(m_row));
    // A locked building shows no red dot, whatever its predicate says.
    setRedDotOff(*m_button, locked);
}

void Building::onTouch(TouchPhase phase, float x) {
    switch (phase) {
        case TouchPhase::Began:
            m_press = {.time = Clock::current().steady(), .x = x};
            m_button->setScale(kPressScale);
            break;
        case TouchPhase::Moved: follow(x); break;
        case TouchPhase::Ended:
            m_button->setScale(1);
            // A drag ends in the pan and returns before the door is entered.
            if (m_press.dragged) return m_pan->bgTouchEnd();
            enterDoor(m_row);
            break;
        case TouchPhase::Cancelled: m_button->setScale(1); break;
    }
}

void Building::follow(float x) {
    if (!m_press.dragged) {
        const bool fresh = Clock::current().steady() - m_press.time < kLongestTapSeconds;
        if (fresh && std::abs(x - m_press.x) < CityPan::kDeadZone) {
            // Moves the reference point along, so small steps do not add up to a drag. That is why
            // the time limit is needed as well.
            m_press.x = x;
            return;
        }
        m_press.dragged = true;
        // Starts the pan at the last resting point, so the move that broke the tap counts in
        // `bgMove` below.
        m_pan->press(m_press.x);
    }
    m_pan->bgMove(x);
}

}  // namespace tarn
