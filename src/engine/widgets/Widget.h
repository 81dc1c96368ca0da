// The base of everything that a player reads or touches.
#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Handler.h"

namespace tarn {

enum class TouchPhase {
    Began,
    Moved,
    Ended,      ///< released inside the widget
    Cancelled,  ///< released outside, or taken over by a scroll view
};

/// A widget takes touches inside its bounds once `setTouchEnabled(true)` or a handler is set. A clone has all the
/// settings of its source and none of its handlers.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(TouchPhase, const Touch&)>;

    Widget() { setAnchor(kAnchorCenter); }

    /// Each replaces the handler of its kind and switches touch on.
    void setTouchHandler(TouchHandler handler);
    void setTapHandler(std::function<void()> handler);

    /// Whether its touches are kept from what lies beneath; they are by default.
    void setSwallowsTouches(bool swallows) { m_swallows = swallows; }
    bool swallowsTouches() const { return m_swallows; }
    /// A finger that began on it is over it now.
    bool isPressed() const { return m_pressed; }

    // Three separate states.
    /// A disabled widget, and every widget in it, still swallows touches but does not react. It looks the same.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// A button or check box that is not bright shows its dim look. It reacts the same.
    void setBright(bool bright) { m_bright = bright; }
    bool isBright() const { return m_bright; }
    /// Draws the widget's own picture without colour; `setGreyTree` includes the children.
    void setGrey(bool grey) { m_grey = grey; }
    bool isGrey() const { return m_grey; }

protected:
    Widget(const Widget& other);

    /// Draws the widget itself, with grey already in `state`.
    virtual void drawWidget(DrawList& /*list*/, const DrawState& /*state*/) {}
    /// The widget's own answer to a tap; it runs before the handlers.
    virtual void onTapped(const Touch& /*touch*/) {}

    /// Enabled, as are all widgets above it.
    bool reacts() const;

    Node* copy() const override { return new Widget(*this); }
    void draw(DrawList& list, const DrawState& state) final;
    void onExit() override;
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool wouldSwallow(Vec2 world) const override { return m_swallows && containsWorldPoint(world); }

private:
    Handler<TouchPhase, const Touch&> m_touchHandler;
    Handler<> m_tapHandler;
    bool m_swallows = true;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_grey = false;
    bool m_following = false;
    bool m_pressed = false;
};

}  // namespace tarn
