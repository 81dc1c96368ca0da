/*
 * Builds a popup's body by adding copies of layout models to a list, then measures that list and
 * resizes the frame around it. Sections have to be added before fitFrameToList runs, because it
 * reads the heights of the items present at that moment.
 */
#include "items/tips/TipSections.h"

#include <algorithm>

#include "base/Format.h"
#include "data/rules/Attributes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "proto/hero.pb.h"
#include "screens/text/RichText.h"

namespace tarn {

Label& addParagraph(ListView& list, const Label& model, std::string_view text) {
    Label& label = list.addClone(model);
    label.setVisible(true);
    label.setTextArea({model.width(), 0});
    label.setText(text);
    return label;
}

Node& addRichParagraph(ListView& list, const Label& model, std::string_view markup) {
    RichText& text = createParagraph(model, markup);
    text.setName(model.name());
    list.addItem(text);
    return text;
}

Widget& addSection(ListView& list, const Widget& model) {
    Widget& section = list.addClone(model);
    section.setVisible(true);
    return section;
}

void addAttributeRows(ListView& list, const Widget& rowModel, std::span<const AttributeValue> attributes) {
    for (size_t i = 0; i < attributes.size(); i += 2) {
        Widget& row = addSection(list, rowModel);
        for (size_t j = 0; j < 2; ++j) {
            Node& cell = row.get(fmt::format("Panel_att_{}", j + 1));
            // Three attributes make two rows, the second with its right cell hidden; an empty span
            // makes no row.
            cell.setVisible(i + j < attributes.size());
            if (i + j >= attributes.size()) continue;
            const AttributeValue& entry = attributes[i + j];
            cell.get<Image>("Image_att_icon").setPicture(attributeIconPath(entry.id));
            cell.get<Label>("Text_att_name").setText(attributeName(entry.id));
            cell.get<Label>("Text_att_value").setText(attributeValueText(entry.id, static_cast<double>(entry.value)));
        }
    }
}

uint64_t wearerId(const route::WornSlot& worn) {
    // A slot can be passed on without a hero, so this is checked before the pointer is read.
    if (!worn.hero) fail("slot {} names no hero", worn.index);
    return worn.hero->id();
}

float contentHeight(const ListView& list) {
    float height = 0;
    for (const Node* item : list.items()) height += item->height();
    // There is one gap fewer than items: three of height 40 with a margin of 10 make 140. The test
    // keeps an empty list from going below 0.
    if (list.itemCount() > 1) height += list.itemMargin() * static_cast<float>(list.itemCount() - 1);
    return height;
}

void fitFrameToList(Node& frame, ListView& list, float maxHeight) {
    // The old height is needed for the growth and for the old top edge, so it is read before
    // setSize. A list going from 300 to 420 grows the frame by 120; a shorter one gives a negative
    // growth and shrinks it.
    const float before = list.height();
    const float after = std::min(contentHeight(list), maxHeight);
    const float grown = after - before;
    const float top = list.position().y + before;
    for (Node* child : frame.children()) {
        // Children at or above the old top edge shift by the growth, while those lower down stay.
        // The 1 subtracted lets a child that sits on the edge count despite rounding.
        if (child != &list && child->position().y >= top - 1) child->setPositionY(child->position().y + grown);
    }
    list.setSize({list.width(), after});
    frame.setSize({frame.width(), frame.height() + grown});
}

}  // namespace tarn
