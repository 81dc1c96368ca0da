/*
 * Follows a finger from press to release, reports its phases and taps to the handlers, and adds a
 * widget's own grey to the state that it draws with. A touch that begins inside sets the flags,
 * and the later events reach the handlers only while the widget follows it. An end that no longer
 * counts as a tap goes down the same path as a cancellation.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/DrawList.h"

namespace tarn {

// The two touch flags keep their defaults, so a clone made in mid-press is not pressed itself.
Widget::Widget(const Widget& other)
    : Node(other),
      m_swallows(other.m_swallows),
      m_enabled(other.m_enabled),
      m_bright(other.m_bright),
      m_grey(other.m_grey) {}

void Widget::setTouchHandler(TouchHandler handler) {
    m_touchHandler.set(std::move(handler));
    setTouchEnabled(true);
}

void Widget::setTapHandler(std::function<void()> handler) {
    m_tapHandler.set(std::move(handler));
    setTouchEnabled(true);
}

// Only the nearest widget above is asked, and it asks its own in turn; plain nodes between them
// are passed over.
bool Widget::reacts() const {
    for (Handle<Node> above = parent(); above; above = above->parent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(&*above)) return m_enabled && widget->reacts();
    }
    return m_enabled;
}

void Widget::draw(DrawList& list, const DrawState& state) {
    DrawState own = state;
    own.grey |= m_grey;
    drawWidget(list, own);
}

void Widget::onExit() {
    m_following = m_pressed = false;
}

TouchClaim Widget::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return TouchClaim::Ignore;
    m_following = m_pressed = reacts();
    if (m_following) m_touchHandler(TouchPhase::Began, touch);
    return m_swallows ? TouchClaim::Swallow : TouchClaim::Share;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (!m_following) return;
    m_pressed = containsWorldPoint(touch.location);
    m_touchHandler(TouchPhase::Moved, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
    // A widget that shrinks when pressed still counts as hit by a finger that has not moved.
    const bool inside = touch.location == touch.start || containsWorldPoint(touch.location);
    // Tested again because the widget may have been hidden or disabled under the finger. The
    // qualified call bypasses overrides in derived classes.
    if (!m_following || !inside || !isShown() || !isTouchEnabled() || !reacts()) return Widget::onTouchCancelled(touch);
    // Cleared before the handlers run, so that a cancellation that one of them causes does not
    // send a second closing phase.
    m_following = m_pressed = false;
    onTapped(touch);
    m_touchHandler(TouchPhase::Ended, touch);
    m_tapHandler();
}

void Widget::onTouchCancelled(const Touch& touch) {
    m_pressed = false;
    if (std::exchange(m_following, false)) m_touchHandler(TouchPhase::Cancelled, touch);
}

}  // namespace tarn
