#include "engine/widgets/TextWidget.h"

#include <utility>

namespace tarn {
namespace {

/// Few distinct scales keep the glyph atlas small.
constexpr int kShrinkSteps = 10;
constexpr float kShrinkStep = 0.05f;
constexpr float kTolerance = 1;  // measured sizes are rounded up

}  // namespace

// The text stays arranged for the present area and rules after every change, so a setter that changes nothing
// arranges nothing: a layout sets each of them as it builds a text, most to what they were.
void TextWidget::setTextArea(Size area) {
    const Size given{std::max(0.f, area.width), std::max(0.f, area.height)};
    if (given == m_area) return setSize(wantedSize());
    m_area = given;
    arrange();
}

void TextWidget::setWraps(bool wraps) {
    if (std::exchange(m_wraps, wraps) != wraps) arrange();
}

void TextWidget::setShrinkToFit(bool shrinks) {
    if (std::exchange(m_shrinks, shrinks) != shrinks) arrange();
}

void TextWidget::setAlign(HAlign align) {
    if (std::exchange(m_align, align) != align) arrange();
}

void TextWidget::setLineRules(bool wraps, bool shrinks, HAlign align) {
    if (wraps == m_wraps && shrinks == m_shrinks && align == m_align) return;
    m_wraps = wraps;
    m_shrinks = shrinks;
    m_align = align;
    arrange();
}

void TextWidget::setVerticalAlign(VAlign align) {
    m_verticalAlign = align;
}

void TextWidget::setLineSpacing(float spacing) {
    if (std::exchange(m_lineSpacing, spacing) != spacing) arrange();
}

bool TextWidget::overflows() const {
    const Size text = textSize();
    return (m_area.width > 0 && text.width > m_area.width + kTolerance) ||
           (m_area.height > 0 && text.height > m_area.height + kTolerance);
}

void TextWidget::arrange() {
    arrangeAt(1);
    for (int step = 1; m_shrinks && step <= kShrinkSteps && overflows(); ++step) arrangeAt(1 - step * kShrinkStep);
    m_mesh.invalidate();
    setSize(wantedSize());
}

void TextWidget::arrangeAt(float textScale) {
    m_textScale = textScale;
    m_layout.arrange({m_wraps ? m_area.width / textScale : 0, m_align, m_lineSpacing});
}

// A line that shrinks to fit a width keeps its height, so that the label does not move.
Size TextWidget::wantedSize() const {
    const float freeHeight = m_layout.lineCount() == 1 ? m_layout.size().height : textSize().height;
    return {m_area.width > 0 ? m_area.width : textSize().width, m_area.height > 0 ? m_area.height : freeHeight};
}

void TextWidget::onSizeChanged() {
    if (size() != wantedSize()) setTextArea(size());
}

TextMesh::Placement TextWidget::placement() const {
    const Size text = textSize();
    const float above = shareBefore(m_area.height > 0 ? m_verticalAlign : VAlign::Center);
    return {{(width() - text.width) * shareBefore(m_align), height() - (height() - text.height) * above}, m_textScale};
}

bool TextWidget::warmGlyphs() {
    return m_mesh.prepare(m_layout, runStyles(), placement());
}

void TextWidget::drawWidget(DrawList& list, const DrawState& state) {
    m_mesh.draw(list, state, m_layout, runStyles(), placement());
}

}  // namespace tarn
