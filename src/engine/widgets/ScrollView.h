// A window onto content that is larger than it, moved by finger or wheel.
#pragma once

#include "base/Signal.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollAxis.h"

namespace tarn {

enum class ScrollDirection { Vertical, Horizontal, Both };

enum class ScrollEvent {
    Moved,         ///< another part of the content shows: it moved, or it or the view changed
    ReachedStart,  ///< the top or left end
    ReachedEnd,    ///< the bottom or right end
    Stopped,       ///< at rest after a drag or a glide
};

/// What scrolls goes into `content()`; the view's own children stand still. A drag cancels the touch of the widget
/// that it began on. Views nest: the innermost that can follow the finger does.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    /// Anchored bottom-left; the view sets its position and size.
    Node& content() const;
    /// It would remove the content itself: use `content().removeAllChildren()`, or a list's `removeAllItems()`.
    void removeAllChildren() = delete;
    /// Never smaller than the view. The distance scrolled from the top-left corner stays.
    void setContentSize(Size size);
    Size contentSize();

    void setDirection(ScrollDirection direction);
    ScrollDirection direction() const { return m_direction; }
    /// Whether the content can be pulled over its ends; it can by default.
    void setBounces(bool bounces);

    /// How far the content is scrolled from its left and top ends; from 0 to `scrollRange()` when at rest.
    Vec2 offset();
    Vec2 scrollRange();
    /// Along the direction (vertical for both): 0 at the top or left end, 100 at the other.
    float percent();
    bool isScrolling() const;

    // Each of these jumps, or glides when given a time, and stays inside the range.
    void scrollToOffset(Vec2 offset, float seconds = 0);
    void scrollToPercent(float percent, float seconds = 0);
    /// The top or left end.
    void scrollToStart(float seconds = 0) { scrollToPercent(0, seconds); }
    /// The bottom or right end.
    void scrollToEnd(float seconds = 0) { scrollToPercent(100, seconds); }

    /// Brings positions and sizes up to date now. It happens by itself before the next frame, and in every function of
    /// the view that needs it.
    void layOut();

    Signal<ScrollEvent> scrolled;

protected:
    ScrollView(const ScrollView& other);

    bool isHorizontal() const { return m_direction == ScrollDirection::Horizontal; }
    ScrollAxis& mainAxis() { return isHorizontal() ? m_x : m_y; }
    void requestLayout();

    /// Places what is in the content and returns the size that it needs.
    virtual Size arrangeContent() { return m_wantedContentSize; }
    /// The content's children that may show, in draw order.
    virtual std::span<Node* const> childrenToDraw() { return content().children(); }
    /// The finger has let go; the content coasts unless an override sends it elsewhere.
    virtual void onReleased(bool /*dragged*/) {}
    virtual void scrollByWheel(Vec2 distance);

    Node* copy() const override { return new ScrollView(*this); }
    void onCloned(const Node& source) override;
    void onExit() override;
    void onSizeChanged() override { requestLayout(); }
    /// Runs only while something moves or has changed, so that the lists in a long list's rows cost nothing.
    void update(float dt) final;
    void prepare() override { layOut(); }
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool watchesDescendantTouches() const override { return true; }
    bool onWheel(Vec2 world, Vec2 notches) override;

private:
    class Content;
    enum class Finger { Away, Down, Dragging };

    /// The change of offset that follows a finger's way between two world points.
    Vec2 pullBetween(Vec2 from, Vec2 to) const;
    bool scrollsAlong(Vec2 pull) const;
    bool hasRoomFor(Vec2 pull) const;
    bool outerViewHasRoomFor(Vec2 pull) const;
    void startDrag(const Touch& touch);
    void letGo();
    void placeContent();
    void announce();

    Handle<Node> m_content;
    Size m_wantedContentSize;
    ScrollDirection m_direction;
    ScrollAxis m_x;
    ScrollAxis m_y;
    Finger m_finger = Finger::Away;
    Vec2 m_announcedOffset;
    bool m_layoutStale = true;
    bool m_layoutUnannounced = false;
    bool m_wasScrolling = false;
};

}  // namespace tarn
