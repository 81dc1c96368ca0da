// What labels and rich labels share: the area that the text is arranged in.
#pragma once

#include "engine/text/TextMesh.h"
#include "engine/widgets/Widget.h"

namespace tarn {

/// It has the size of its text, at once after every change, unless it is given a text area.
class TextWidget : public Widget {
public:
    /// A side of 0 follows the text: `{360, 0}` wraps at 360 and grows in height, `{}` frees both sides again.
    /// `setSize` fixes both.
    void setTextArea(Size area);
    Size textArea() const { return m_area; }
    /// Whether lines end at the area's width; they do by default.
    void setWraps(bool wraps);
    /// Draws a text smaller, down to half its size, when it would not fit the area.
    void setShrinkToFit(bool shrinks);
    /// Top-left by default.
    void setAlign(HAlign align);
    /// The three above at once, with one arrangement.
    void setLineRules(bool wraps, bool shrinks, HAlign align);
    void setVerticalAlign(VAlign align);
    void setLineSpacing(float spacing);

    /// The room that the text itself takes, whatever the area.
    Size textSize() const { return m_layout.size() * m_textScale; }
    int lineCount() const { return m_layout.lineCount(); }
    /// The share of its size that the text is drawn at: less than 1 where it shrinks to fit its area.
    float textScale() const { return m_textScale; }
    /// Whether the text sticks out of the area.
    bool overflows() const;
    /// Draws its glyphs into the atlas at the window's pixel scale, ahead of its first drawing; whether that took any
    /// work.
    bool warmGlyphs();

protected:
    /// One for each run of the layout.
    virtual std::span<const TextStyle> runStyles() const = 0;

    TextLayout& layout() { return m_layout; }
    /// Call after changing the layout's runs.
    void arrange();
    /// Call after changing a style in a way that moves nothing.
    void restyle() { m_mesh.invalidate(); }
    TextMesh::Placement placement() const;

    void drawWidget(DrawList& list, const DrawState& state) override;
    void drawWithoutQuads(const DrawState& /*state*/) override { warmGlyphs(); }
    void onSizeChanged() override;

private:
    void arrangeAt(float textScale);
    Size wantedSize() const;

    TextLayout m_layout;
    TextMesh m_mesh;
    Size m_area;
    float m_lineSpacing = 0;
    float m_textScale = 1;
    HAlign m_align = HAlign::Left;
    VAlign m_verticalAlign = VAlign::Top;
    bool m_wraps = true;
    bool m_shrinks = false;
};

}  // namespace tarn
