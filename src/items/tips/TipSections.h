// The body of a detail popup: sections stacked in a list that does not scroll, and a frame that fits them.
#pragma once

#include <string_view>

#include "engine/widgets/ListView.h"

namespace tarn {

class Label;

/// A copy of the model, with its width, as tall as the text.
Label& addParagraph(ListView& list, const Label& model, std::string_view text);
/// A rich text in the font and width of the model.
Node& addRichParagraph(ListView& list, const Label& model, std::string_view markup);
/// A visible copy of a section of the layout.
Widget& addSection(ListView& list, const Widget& model);

/// The items' heights and the gaps between them.
float contentHeight(const ListView& list);

/// The list takes the height of its items (at most `maxHeight`, beyond which it scrolls); the frame grows or shrinks
/// by as much, and what is above the list moves with its top. The frame stays centred where it stands.
void fitFrameToList(Node& frame, ListView& list, float maxHeight = 900);

}  // namespace tarn
