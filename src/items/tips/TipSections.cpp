#include "items/tips/TipSections.h"

#include <algorithm>

#include "engine/widgets/Label.h"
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

float contentHeight(const ListView& list) {
    float height = 0;
    for (const Node* item : list.items()) height += item->height();
    if (list.itemCount() > 1) height += list.itemMargin() * static_cast<float>(list.itemCount() - 1);
    return height;
}

void fitFrameToList(Node& frame, ListView& list, float maxHeight) {
    const float before = list.height();
    const float after = std::min(contentHeight(list), maxHeight);
    const float grown = after - before;
    const float top = list.position().y + before;
    for (Node* child : frame.children()) {
        if (child != &list && child->position().y >= top - 1) child->setPositionY(child->position().y + grown);
    }
    list.setSize({list.width(), after});
    frame.setSize({frame.width(), frame.height() + grown});
}

}  // namespace tarn
