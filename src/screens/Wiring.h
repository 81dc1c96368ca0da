// How a widget becomes a button of this game: click sound, press effect, caption states, red-dot click record.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/Widget.h"

namespace tarn {

class Label;

struct CaptionState {
    std::string text;
    std::optional<float> fontSize;
    std::optional<Color> color;
    /// Without one, the caption has no effects.
    std::optional<Color> outline;
    float outlineWidth = 1;
};

/// A caption that changes: `first` shows until the widget has been tapped, and while it is bright; `second` otherwise.
struct CaptionStates {
    CaptionState first;
    CaptionState second;
    std::string font;
};

struct WiringOptions {
    /// While pressed; by default a button grows by a tenth and any other widget stays as it is.
    std::optional<float> pressScale;
    bool sound = true;
    /// Without these, the widget's caption stays as the layout made it.
    std::optional<CaptionStates> caption;
};

/// Replaces the widget's touch handler and switches its touch on. `callback` runs on a release inside it.
Widget& addTouchEventListenerWithType(Widget& target, std::function<void()> callback,
                                      const WiringOptions& options = {});
/// Calls what was wired to the widget, as the tutorial does on the player's behalf.
void touchFuncCallBack(Widget& target);

/// The label "Text_btn" inside a widget; one is made in its centre when there is none.
Label& captionOf(Widget& target);
void setBtnState1(Widget& target);
void setBtnState2(Widget& target);
/// The bright or dim look, with the matching caption when it was wired with caption states.
void setBtnBright(Widget& target, bool bright);

/// The selected tab is the one that is not bright.
void drawTab(Widget& tab, bool selected);

/// Draws an image or button without colour; a button also stops taking touches. Other nodes are left alone.
void g_gray(Node& node);
void g_disGray(Node& node);

}  // namespace tarn
