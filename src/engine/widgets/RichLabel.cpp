/*
 * Keeps a paragraph as two parallel lists, elements and their styles, and feeds the same sequence
 * to the text layout. An element's index is also its style's index and the run number that layout
 * items carry, so the lists and the layout must grow and empty together. The base class draws
 * first, and the pictures are then drawn in the boxes left for them.
 */
#include "engine/widgets/RichLabel.h"

#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"
#include "engine/text/LineBreaks.h"

namespace tarn {

void RichLabel::addText(std::string_view text, const TextStyle& style, std::string_view link) {
    m_elements.push_back({.content = std::string(text), .link = std::string(link)});
    m_styles.push_back(style);
    layout().addText(m_elements.back().content, m_styles.back());
    arrange();
}

void RichLabel::addPicture(std::string_view name, std::string_view link, std::optional<float> maxHeight) {
    const Picture picture = m_measuredOnly ? Picture() : Textures::current().picture(name);
    Size size = m_measuredOnly ? Textures::current().pictureSize(name) : picture.size;
    // An 80x40 picture with a limit of 20 becomes 40x20.
    if (maxHeight && size.height > *maxHeight && size.height > 0)
        size = {size.width * *maxHeight / size.height, *maxHeight};
    m_elements.push_back({std::string(name), std::string(link), true, picture, size});
    // A picture needs a style too, to keep the indexes aligned; it borrows the one before it, or
    // the default.
    m_styles.push_back(m_styles.empty() ? TextStyle() : m_styles.back());
    layout().addBox(size, m_styles.back().size);
    arrange();
}

void RichLabel::clear() {
    m_elements.clear();
    m_styles.clear();
    layout().clear();
    arrange();
}

void RichLabel::rewrite(size_t element, std::string_view text) {
    if (element >= m_elements.size() || m_elements[element].isPicture)
        fail("{} has no text element {}", path(), element);
    // Leaves the layout as it was, so `relayout()` must follow before the new words are arranged.
    m_elements[element].content.assign(text);
}

void RichLabel::relayout() {
    layout().clear();
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].isPicture) {
            layout().addBox(m_elements[i].size, m_styles[i].size);
        } else {
            layout().addText(m_elements[i].content, m_styles[i]);
        }
    }
    arrange();
}

const TextStyle& RichLabel::styleOf(size_t element) const {
    if (element >= m_styles.size()) fail("{} has no element {}", path(), element);
    return m_styles[element];
}

std::string RichLabel::plainText() const {
    std::string text;
    for (const Element& element : m_elements) {
        if (!element.isPicture) text += element.content;
    }
    return text;
}

void RichLabel::drawWidget(DrawList& list, const DrawState& state) {
    TextWidget::drawWidget(list, state);
    const auto [topLeft, scale] = placement();
    for (const TextLayout::Item& item : layout().items()) {
        if (item.character != kInlineBox) continue;
        const Element& element = m_elements[item.run];
        // `baseline` and `descent` count downwards while the widget's y goes up, hence the minus
        // signs; the result is the box's lower left corner.
        const Vec2 corner = topLeft + Vec2{item.x, -item.baseline - item.descent} * scale;
        list.addPicture(element.picture, {corner.x, corner.y, element.size.width * scale, element.size.height * scale},
                        state);
    }
}

}  // namespace tarn
