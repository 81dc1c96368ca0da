/*
 * Turns a widget into a button by attaching a Wired record and installing a touch handler that
 * works from it. The record holds the callback, the caption with its states, and the scale to
 * return to after a press. Wiring shows the first caption state; a touch then scales the widget,
 * and its release moves to the second state and runs the callback. The functions for tabs, rows
 * and greyed nodes need no wiring and change only the nodes they are given.
 */
#include "screens/Wiring.h"

#include <vector>

#include "data/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "runtime/AudioUtils.h"
#include "screens/reddots/RedDot.h"
#include "screens/text/FontFiles.h"

namespace tarn {
namespace {
constexpr std::string_view kCaptionName = "Text_btn";
constexpr float kButtonPressScale = 1.1f;

struct Wired {
    std::function<void()> callback;
    std::optional<CaptionStates> caption;
    std::optional<Vec2> restingScale;  // while it is pressed
    bool captionTaken = false;
    /// The caption. A widget without one in its layout gets one when something is first written there, or when a
    /// look-up by name first asks for it.
    Handle<Label> text;
    /// The caption showed a text before the wiring blanked it.
    bool blankedText = false;
};

/// The first "Text_btn" below the node, but not one inside a button within it: that one is the inner button's.
Label* layoutCaption(const Node& node) {
    for (Node* child : node.children()) {
        if (auto* label = dynamic_cast<Label*>(child); label && label->name() == kCaptionName) return label;
        if (dynamic_cast<Button*>(child)) continue;
        if (Label* found = layoutCaption(*child)) return found;
    }
    return nullptr;
}

/// Once for each widget: from then on the caption is the screen's to write.
void takeCaption(Widget& target, Wired& wired, const std::optional<CaptionStates>& states) {
    if (std::exchange(wired.captionTaken, true)) return;
    Label* label = layoutCaption(target);
    if (!label && !states) {
        target.promiseChild(std::string(kCaptionName), [&target]() -> Node& { return captionOf(target); });
        return;
    }
    // Must be noted before setText below overwrites what the layout wrote; hasBlankCaption relies
    // on it.
    wired.blankedText = label && !label->text().empty() && !states;
    if (!label) label = &captionOf(target);
    wired.text = *label;
    label->setFont(states && !states->font.empty() ? std::string_view(states->font) : kTitleFont);
    label->setText(states ? std::string_view(states->first.text) : std::string_view());
}

const CaptionStates* captionStatesOf(const Widget& target) {
    const Wired* wired = target.findAttachment<Wired>();
    return wired && wired->caption ? &*wired->caption : nullptr;
}

void applyState(Widget& target, const CaptionState CaptionStates::*which) {
    const CaptionStates* states = captionStatesOf(target);
    if (!states) return;
    const CaptionState& state = states->*which;
    Label& label = captionOf(target);
    // A size or colour that the state leaves out stays as it was, so one set by the second state
    // remains after a return to the first unless the first names its own. A missing outline is
    // cleared instead.
    if (state.fontSize) label.setFontSize(*state.fontSize);
    if (state.color) label.setTextColor(*state.color);
    label.setText(state.text);
    if (state.outline) {
        label.setOutline(*state.outline, state.outlineWidth);
    } else {
        label.clearEffects();
    }
}

void press(Widget& target, std::optional<float> pressScale) {
    if (!pressScale && !dynamic_cast<Button*>(&target)) return;
    // A second press before a release keeps the first resting scale. Otherwise a widget at 1 would
    // take 1.1 as its rest and grow to 1.21.
    const Vec2 resting = target.attachment<Wired>().restingScale.value_or(target.scale());
    target.attachment<Wired>().restingScale = resting;
    // A given press scale replaces the resting one and keeps only its signs, so a mirrored widget
    // stays mirrored: resting (-1, 1) with 0.9 gives (-0.9, 0.9). The default multiplies, so 0.8
    // becomes 0.88.
    target.setScale(pressScale ? Vec2{std::copysign(*pressScale, resting.x), std::copysign(*pressScale, resting.y)}
                               : resting * kButtonPressScale);
}

void letGo(Widget& target) {
    // Emptying the record as it is read makes a release without a press do nothing, and lets the
    // next press take the scale afresh.
    if (const auto resting = std::exchange(target.attachment<Wired>().restingScale, {})) target.setScale(*resting);
}

void setGreyLook(Node& node, bool grey) {
    if (auto* button = dynamic_cast<Button*>(&node)) {
        button->setGrey(grey);
        // Touch follows the grey look alone: clearing the grey turns touch on, even if it was off
        // before the button was greyed.
        button->setTouchEnabled(!grey);
    } else if (auto* image = dynamic_cast<Image*>(&node)) {
        image->setGrey(grey);
    }
}
}  // namespace

Widget& addTouchEventListenerWithType(Widget& target, std::function<void()> callback, const WiringOptions& options) {
    Wired& wired = target.attachment<Wired>();
    wired.callback = std::move(callback);
    wired.caption = options.caption;
    // The order matters: taking the caption may blank it, so the text is written after it, and the
    // first state comes last and wins if both are given. On a later wiring takeCaption does
    // nothing, but a given text or state is still written.
    takeCaption(target, wired, options.caption);
    if (options.text) setCaption(target, *options.text);
    setBtnState1(target);

    target.setTouchHandler(
        [&target, sound = options.sound, scale = options.pressScale](TouchPhase phase, const Touch&) {
            switch (phase) {
                case TouchPhase::Began:
                    if (sound) AudioUtils::playButtonEffect();
                    press(target, scale);
                    break;
                case TouchPhase::Ended:
                    // The callback comes last, so it finds the widget back at its resting scale,
                    // and a caption that it writes is not overwritten by the second state.
                    setBtnState2(target);
                    setReddotLive(target);
                    letGo(target);
                    touchFuncCallBack(target);
                    break;
                case TouchPhase::Cancelled: letGo(target); break;
                case TouchPhase::Moved: break;
            }
        });
    return target;
}

void touchFuncCallBack(Widget& target) {
    const Wired* wired = target.findAttachment<Wired>();
    // A copy, since the callback may wire the widget anew.
    if (const auto callback = wired ? wired->callback : nullptr) callback();
}

Label& captionOf(Widget& target) {
    Wired* wired = target.findAttachment<Wired>();
    if (wired && wired->text) return *wired->text;
    if (Label* existing = layoutCaption(target)) return *existing;
    auto& label = target.add<Label>("", TextStyle{.font = std::string(kTitleFont)});
    label.setName(kCaptionName);
    label.setPosition(target.size().center());
    if (wired) wired->text = label;
    return label;
}

void setCaption(Widget& target, std::string_view text) {
    captionOf(target).setText(text);
}

void setCaption(Widget& target, TextId text) {
    setCaption(target, g_getStrById(text));
}

bool hasBlankCaption(const Widget& target) {
    const Wired* wired = target.findAttachment<Wired>();
    return wired && wired->blankedText && wired->text && wired->text->isVisible() && wired->text->text().empty();
}

void setBtnState1(Widget& target) {
    applyState(target, &CaptionStates::first);
}

void setBtnState2(Widget& target) {
    applyState(target, &CaptionStates::second);
}

void setBtnBright(Widget& target, bool bright) {
    target.setBright(bright);
    const CaptionStates* states = captionStatesOf(target);
    if (!states) return;
    const CaptionState& state = bright ? states->first : states->second;
    captionOf(target).setText(state.text);
    if (state.outline) captionOf(target).setOutline(*state.outline);
}

namespace {
Color tabTextColor(bool selected) {
    return selected ? Color{113, 49, 11} : Color{242, 226, 176};
}
}  // namespace

void drawTab(Widget& tab, bool selected) {
    tab.setBright(!selected);
    captionOf(tab).setTextColor(tabTextColor(selected));
}

void drawTabText(Label& text, bool selected) {
    text.setTextColor(tabTextColor(selected));
}

void centreShownChildren(Node& row, float gap) {
    std::vector<Node*> shown;
    for (Node* child : row.children()) {
        if (child->isVisible()) shown.push_back(child);
    }
    float width = 0;
    for (const Node* child : shown) width += child->size().width * child->scale().x;
    // One gap fewer than there are children; the test keeps the unsigned size from wrapping when
    // none show.
    width += gap * static_cast<float>(shown.size() > 1 ? shown.size() - 1 : 0);
    float left = (row.size().width - width) / 2;
    for (Node* child : shown) {
        const float own = child->size().width * child->scale().x;
        // A position places the anchor, not the left edge. In a row 300 wide, children 100 and 60
        // wide with centred anchors and a gap of 20 take 180, so the first starts at 60 and the
        // positions are 110 and 210.
        child->setPositionX(left + child->anchor().x * own);
        left += own + gap;
    }
}

void g_gray(Node& node) {
    setGreyLook(node, true);
}

void g_disGray(Node& node) {
    setGreyLook(node, false);
}

}  // namespace tarn
