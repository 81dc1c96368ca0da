#include "screens/Wiring.h"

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
};

const CaptionStates* captionStatesOf(const Widget& target) {
    const Wired* wired = target.findAttachment<Wired>();
    return wired && wired->caption ? &*wired->caption : nullptr;
}

void applyState(Widget& target, const CaptionState CaptionStates::*which) {
    const CaptionStates* states = captionStatesOf(target);
    if (!states) return;
    const CaptionState& state = states->*which;
    Label& label = captionOf(target);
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
    const Vec2 resting = target.attachment<Wired>().restingScale.value_or(target.scale());
    target.attachment<Wired>().restingScale = resting;
    target.setScale(pressScale ? Vec2{std::copysign(*pressScale, resting.x), std::copysign(*pressScale, resting.y)}
                               : resting * kButtonPressScale);
}

void letGo(Widget& target) {
    if (const auto resting = std::exchange(target.attachment<Wired>().restingScale, {})) target.setScale(*resting);
}

void setGreyLook(Node& node, bool grey) {
    if (auto* button = dynamic_cast<Button*>(&node)) {
        button->setGrey(grey);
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
    if (options.caption && !options.caption->font.empty()) captionOf(target).setFont(options.caption->font);
    setBtnState1(target);

    target.setTouchHandler(
        [&target, sound = options.sound, scale = options.pressScale](TouchPhase phase, const Touch&) {
            switch (phase) {
                case TouchPhase::Began:
                    if (sound) AudioUtils::playButtonEffect();
                    press(target, scale);
                    break;
                case TouchPhase::Ended:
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
    if (const auto existing = target.find<Label>(kCaptionName)) return *existing;
    auto& label = target.add<Label>("", TextStyle{.font = std::string(kTitleFont)});
    label.setName(kCaptionName);
    label.setPosition(target.size().center());
    return label;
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

void drawTab(Widget& tab, bool selected) {
    tab.setBright(!selected);
    captionOf(tab).setTextColor(selected ? Color{113, 49, 11} : Color{242, 226, 176});
}

void g_gray(Node& node) {
    setGreyLook(node, true);
}

void g_disGray(Node& node) {
    setGreyLook(node, false);
}

}  // namespace tarn
