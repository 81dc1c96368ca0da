// Routes one finger, the wheel and the keyboard to the nodes of the scene.
#pragma once

#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Touch.h"

namespace tarn {

/// The keys that have a meaning of their own; any other arrives as its character's code.
enum class Key : int {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,  ///< also a phone's back key
    Delete = 127,
    Left = 0x200000,
    Right,
    Up,
    Down,
    Home,
    End,
    KeypadMinus,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Other,
};

/// What has the keyboard: an edit box.
class TextFocus {
public:
    /// Typed, composed or pasted UTF-8 text.
    virtual void insertText(std::string_view text) = 0;
    /// The text that an input method is still composing; empty when there is none.
    virtual void setComposition(std::string_view text) = 0;
    /// An editing key went down or repeats.
    virtual void pressKey(Key key) = 0;
    virtual void focusLost() = 0;
    /// Where an input method should put its candidates, in world space.
    virtual Rect textArea() const = 0;

protected:
    ~TextFocus() = default;
};

class Input {
public:
    // Fed by the window or by a test. Points are in world space.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    void wheel(Vec2 point, Vec2 notches);
    void typeText(std::string_view text);
    void compose(std::string_view text);
    void pressKey(Key key);
    void releaseKey(Key key) { keyReleased.emit(key); }

    /// Keeps the current touch for `node` alone; all others that follow it hear that it is cancelled.
    void capture(Node& node);
    /// The topmost node that would swallow a touch at the point.
    Handle<Node> swallowerAt(Vec2 point) const;
    /// Whether `node` would be asked about a touch at the point: shown, not clipped away and not covered by a node that
    /// swallows (its own descendants and ancestors apart).
    bool reaches(const Node& node, Vec2 point) const;

    /// Gives the keyboard to `focus`, which lives in `owner`. It is taken away when the owner leaves the scene or is
    /// hidden, or when a touch begins outside the owner.
    void setTextFocus(Node& owner, TextFocus& focus);
    void clearTextFocus();
    /// Null when nothing has the keyboard.
    TextFocus* textFocus();

    Signal<Key> keyReleased;

private:
    static std::vector<Node*> nodesAt(Vec2 point);
    static void collect(Node& node, Vec2 point, bool clipped, int globalZ, std::vector<std::pair<int, Node*>>& found);
    void finish(void (Node::*hook)(const Touch&));
    void release(size_t follower, void (Node::*hook)(const Touch&));

    Touch m_touch;
    std::vector<Handle<Node>> m_followers;
    Handle<Node> m_focusOwner;
    TextFocus* m_focus = nullptr;
};

}  // namespace tarn
