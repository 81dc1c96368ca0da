// The body of a detail popup: sections stacked in a list that does not scroll, and a frame that fits them.
#pragma once

#include <span>
#include <string_view>

#include "data/Pairs.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "screens/routes/items.h"

namespace tarn {

class Label;

/// A copy of the model, with its width, as tall as the text.
Label& addParagraph(ListView& list, const Label& model, std::string_view text);
/// A rich text in the font and width of the model.
Node& addRichParagraph(ListView& list, const Label& model, std::string_view markup);
/// A visible copy of a section of the layout.
Widget& addSection(ListView& list, const Widget& model);

/// Attributes two to a row, in copies of `rowModel`, whose cells "Panel_att_1" and "Panel_att_2" hold
/// "Image_att_icon", "Text_att_name" and "Text_att_value".
void addAttributeRows(ListView& list, const Widget& rowModel, std::span<const AttributeValue> attributes);

/// The instance id of the hero that wears it.
uint64_t wearerId(const route::WornSlot& worn);

/// Takes off what the hero wears in the slot, with a request of the slot's kind. The hero's screens follow the reply.
template <class Request>
void sendTakeOff(const route::WornSlot& worn) {
    Request request;
    request.set_heroid(wearerId(worn));
    request.set_index(static_cast<uint32_t>(worn.index));
    NetWorkManager::sendMsg(request);
}

/// The items' heights and the gaps between them.
float contentHeight(const ListView& list);

/// The list takes the height of its items (at most `maxHeight`, beyond which it scrolls); the frame grows or shrinks
/// by as much, and what is above the list moves with its top. The frame stays centred where it stands.
void fitFrameToList(Node& frame, ListView& list, float maxHeight = 900);

}  // namespace tarn
