/*
 * Scrolls a content node inside a clipped panel by keeping one `ScrollAxis` for each direction and
 * placing the content from their offsets. Layout is lazy: changes mark it stale, and the next
 * update or query of an offset or size arranges the content and sets the ranges. A touch goes from
 * `Down` to `Dragging` once it passes the threshold, and back to `Away` in `letGo`, which frees
 * the axes. `update` advances them, places the content and emits the events, and switches itself
 * off when nothing is left to do.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Director.h"

namespace tarn {
namespace {

constexpr float kDragThreshold = 12;
/// Above this speed a touch only stops the content, and taps nothing in it.
constexpr float kCatchSpeed = 200;
constexpr float kWheelStep = 110;
constexpr float kWheelSeconds = 0.18f;

bool isSideways(Vec2 way) {
    return std::abs(way.x) > std::abs(way.y);
}

}  // namespace

// Reports changes among its children to the view and draws just those that the view picks.
class ScrollView::Content final : public Node {
public:
    Handle<ScrollView> view;

private:
    Node* copy() const override { return new Content(*this); }

    void onChildrenChanged() override {
        // A fresh clone still points at the view it was copied from; the second check keeps it
        // from marking that view stale.
        if (view && view->m_content.is(*this)) view->requestLayout();
    }

    void drawTree(DrawList& list, const DrawState& state) override {
        if (!view) return;
        for (Node* child : view->childrenToDraw()) drawChild(*child, list, state);
    }
};

ScrollView::ScrollView(Size size, ScrollDirection direction) : Panel(size), m_direction(direction) {
    Content& content = add<Content>();
    content.view = *this;
    m_content = Handle<Node>(content);
    setClipsChildren(true);
    setTouchEnabled(true);
    // Layout is put off because `arrangeContent` is virtual, and a derived version cannot be
    // reached from this constructor.
    requestLayout();
}

ScrollView::ScrollView(const ScrollView& other)
    : Panel(other), m_wantedContentSize(other.m_wantedContentSize), m_direction(other.m_direction) {
    setBounces(other.m_x.bounces());
}

void ScrollView::onCloned(const Node&) {
    for (Node* child : children()) {
        // The copy constructor leaves `m_content` unset, so the cloned content is found by its
        // type and tied to this view.
        if (auto* content = dynamic_cast<Content*>(child)) {
            content->view = *this;
            m_content = Handle<Node>(*content);
        }
    }
    requestLayout();
}

Node& ScrollView::content() const {
    return *m_content;
}

void ScrollView::setContentSize(Size size) {
    m_wantedContentSize = size;
    requestLayout();
    layOut();
}

Size ScrollView::contentSize() {
    layOut();
    return content().size();
}

void ScrollView::setDirection(ScrollDirection direction) {
    m_direction = direction;
    requestLayout();
}

void ScrollView::setBounces(bool bounces) {
    m_x.setBounces(bounces);
    m_y.setBounces(bounces);
}

void ScrollView::requestLayout() {
    m_layoutStale = true;
    requestPrepare();
    setUpdateEnabled(true);
}

void ScrollView::layOut() {
    if (!m_layoutStale) return;
    // The stale flag is still set here, so `arrangeContent` must not call `offset()` or another
    // method that lays out, or it would recurse.
    const Size needed = arrangeContent();
    content().setSize({std::max(needed.width, width()), std::max(needed.height, height())});
    m_x.setRange(m_direction == ScrollDirection::Vertical ? 0 : content().width() - width());
    m_y.setRange(m_direction == ScrollDirection::Horizontal ? 0 : content().height() - height());
    m_layoutStale = false;
    m_layoutUnannounced = true;
    placeContent();
}

void ScrollView::placeContent() {
    // With y going up, content 800 high in a view 300 high sits at -500 at offset 0, top edges
    // level, and at 0 at the full offset of 500.
    content().setPosition({-m_x.offset(), height() - content().height() + m_y.offset()});
}

Vec2 ScrollView::offset() {
    layOut();
    return {m_x.offset(), m_y.offset()};
}

Vec2 ScrollView::scrollRange() {
    layOut();
    return {m_x.range(), m_y.range()};
}

float ScrollView::percent() {
    layOut();
    const ScrollAxis& axis = mainAxis();
    return axis.range() > 0 ? std::clamp(100 * axis.offset() / axis.range(), 0.f, 100.f) : 0;
}

bool ScrollView::isScrolling() const {
    return m_finger == Finger::Dragging || m_x.moving() || m_y.moving();
}

void ScrollView::scrollToOffset(Vec2 offset, float seconds) {
    layOut();
    m_x.glideTo(offset.x, seconds);
    m_y.glideTo(offset.y, seconds);
    setUpdateEnabled(true);
    placeContent();
    announce();
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    const Vec2 target = scrollRange() * (percent / 100);
    scrollToOffset({isHorizontal() ? target.x : m_x.offset(), target.y}, seconds);
}

void ScrollView::onExit() {
    Panel::onExit();
    letGo();
}

void ScrollView::update(float dt) {
    layOut();
    m_x.advance(dt);
    m_y.advance(dt);
    placeContent();
    announce();
    // Decided after `announce`, whose listeners may start a new scroll or ask for a layout.
    setUpdateEnabled(isScrolling() || m_finger != Finger::Away || m_layoutStale || m_layoutUnannounced);
}

void ScrollView::announce() {
    const Vec2 now = offset();
    // The old state is exchanged before anything is emitted, so a listener that scrolls again
    // compares with the new offset.
    const Vec2 before = std::exchange(m_announcedOffset, now);
    const bool stopped = std::exchange(m_wasScrolling, isScrolling()) && !isScrolling();
    const float from = isHorizontal() ? before.x : before.y;
    const float to = mainAxis().offset();
    const float end = mainAxis().range();

    if (std::exchange(m_layoutUnannounced, false) || now != before) scrolled.emit(ScrollEvent::Moved);
    if (from > 0 && to <= 0) scrolled.emit(ScrollEvent::ReachedStart);
    // Fires on crossing only: with range 500, going from 480 to 510 emits it, staying beyond does
    // not.
    if (from < end && to >= end) scrolled.emit(ScrollEvent::ReachedEnd);
    if (stopped) scrolled.emit(ScrollEvent::Stopped);
}

Vec2 ScrollView::pullBetween(Vec2 from, Vec2 to) const {
    const Vec2 way = toLocal(to) - toLocal(from);
    // A finger moving left or up raises the offset.
    return {-way.x, way.y};
}

bool ScrollView::scrollsAlong(Vec2 pull) const {
    return (isSideways(pull) ? m_x : m_y).range() > 0;
}

bool ScrollView::hasRoomFor(Vec2 pull) const {
    const ScrollAxis& axis = isSideways(pull) ? m_x : m_y;
    return (isSideways(pull) ? pull.x : pull.y) > 0 ? axis.offset() < axis.range() : axis.offset() > 0;
}

bool ScrollView::outerViewHasRoomFor(Vec2 pull) const {
    for (Handle<Node> above = parent(); above; above = above->parent()) {
        const auto* outer = dynamic_cast<const ScrollView*>(&*above);
        if (outer && outer->isTouchEnabled() && outer->hasRoomFor(pull)) return true;
    }
    return false;
}

TouchClaim ScrollView::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return TouchClaim::Ignore;
    const TouchClaim claim = swallowsTouches() ? TouchClaim::Swallow : TouchClaim::Share;
    if (!reacts()) return claim;

    layOut();
    // Read before `hold()`, which zeroes the speeds.
    const bool caught = Vec2{m_x.velocity(), m_y.velocity()}.length() > kCatchSpeed;
    setUpdateEnabled(true);
    m_finger = Finger::Down;
    m_x.hold();
    m_y.hold();
    if (caught) {
        startDrag(touch);
    } else if (const auto top = Director::current().input().swallowerAt(touch.location);
               !top || top.is(*this) || !isAncestorOf(*top)) {
        // The view itself is pressed only if no widget inside it swallows the touch.
        Panel::onTouchBegan(touch);
    }
    return claim;
}

void ScrollView::startDrag(const Touch& touch) {
    m_finger = Finger::Dragging;
    Panel::onTouchCancelled(touch);
    Director::current().input().capture(*this);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    Panel::onTouchMoved(touch);
    Vec2 pull = pullBetween(touch.previous, touch.location);
    if (m_finger == Finger::Down) {
        const Vec2 total = pullBetween(touch.start, touch.location);
        if (total.length() < kDragThreshold || !scrollsAlong(total)) return;
        if (!hasRoomFor(total) && outerViewHasRoomFor(total)) return;
        startDrag(touch);
        // The way covered under the threshold is not lost: moves of 8 and 6 start the drag with
        // all 14.
        pull = total;
    }
    if (m_finger != Finger::Dragging) return;

    layOut();
    if (m_x.range() > 0) m_x.dragBy(pull.x);
    if (m_y.range() > 0) m_y.dragBy(pull.y);
    placeContent();
}

void ScrollView::onTouchEnded(const Touch& touch) {
    letGo();
    Panel::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    letGo();
    Panel::onTouchCancelled(touch);
}

void ScrollView::letGo() {
    const Finger finger = std::exchange(m_finger, Finger::Away);
    if (finger == Finger::Away) return;
    m_x.release();
    m_y.release();
    // Comes after the axes are freed, so an override may replace the coasting with a glide of its
    // own.
    onReleased(finger == Finger::Dragging);
}

bool ScrollView::onWheel(Vec2 world, Vec2 notches) {
    if (!containsWorldPoint(world) || !reacts() || m_finger != Finger::Away) return false;
    layOut();
    Vec2 distance = Vec2{notches.x, -notches.y} * kWheelStep;
    if (isHorizontal() && !isSideways(distance)) {
        if (outerViewHasRoomFor(distance)) return false;
        // An upright wheel moves a horizontal view too: one notch of {0, -1} becomes a distance of
        // {110, 0}.
        distance = {distance.y, 0};
    }
    if (!hasRoomFor(distance)) return false;
    scrollByWheel(distance);
    return true;
}

void ScrollView::scrollByWheel(Vec2 distance) {
    // Counts from where a glide will end, so two quick notches add up to 220 rather than
    // restarting from midway.
    scrollToOffset(Vec2{m_x.destination(), m_y.destination()} + distance, kWheelSeconds);
}

}  // namespace tarn
