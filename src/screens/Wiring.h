// How a widget becomes a button of this game: click sound, press effect, caption states, red-dot click record.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/TextId.h"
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
    /// Without these, the caption is blank until the screen writes it: through `text`, or `setCaption`.
    std::optional<CaptionStates> caption;
    /// A caption that does not change with the widget's state.
    std::optional<TextId> text;
};

/// Replaces the widget's touch handler and switches its touch on. `callback` runs on a release inside it.
/// The first wiring takes the label "Text_btn" inside the widget as its caption, or makes one in its centre, and gives
/// it the first caption state, or no text: whatever the layout wrote there is only the designer's preview. A blank one
/// of its own is made only when it is first written or looked up by name. Wiring the widget again leaves the caption
/// as it is.
Widget& addTouchEventListenerWithType(Widget& target, std::function<void()> callback,
                                      const WiringOptions& options = {});
/// Calls what was wired to the widget, as the tutorial does on the player's behalf.
void touchFuncCallBack(Widget& target);

/// The label "Text_btn" inside a widget, not counting those of the buttons within it; one is made in its centre when
/// there is none.
Label& captionOf(Widget& target);
/// Writes the caption of a widget.
void setCaption(Widget& target, std::string_view text);
void setCaption(Widget& target, TextId text);
/// The wiring blanked a caption that the widget showed, and it still shows blank: its screen has not written it.
bool hasBlankCaption(const Widget& target);
void setBtnState1(Widget& target);
void setBtnState2(Widget& target);
/// The bright or dim look, with the matching caption when it was wired with caption states.
void setBtnBright(Widget& target, bool bright);

/// The selected tab is the one that is not bright.
void drawTab(Widget& tab, bool selected);
/// A text of a tab's own beside its caption, in the caption's colour for the tab's look.
void drawTabText(Label& text, bool selected);

/// Lines up the children of a row that show, `gap` apart, in the middle of its width, as if the hidden ones were not
/// there; their heights stay.
void centreShownChildren(Node& row, float gap);

/// Draws an image or button without colour; a button also stops taking touches. Other nodes are left alone.
void g_gray(Node& node);
void g_disGray(Node& node);

}  // namespace tarn
