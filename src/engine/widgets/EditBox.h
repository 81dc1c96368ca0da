// One line of text that the player types.
#pragma once

#include "engine/scene/Input.h"
#include "engine/text/TextMesh.h"
#include "engine/widgets/Panel.h"

namespace tarn {

enum class EditEvent {
    Began,
    Changed,   ///< by the player; `setText` calls no handler
    Ended,     ///< the box has lost the keyboard, for whatever reason
    Returned,  ///< follows `Ended` when the return key was the reason
};

/// The key that ends a line, as a phone's keyboard labels it; on the desktop the return key ends the editing whatever
/// it is.
enum class ReturnKey { Default, Send };

/// A tap gives it the keyboard. Its background is that of a panel, but it is anchored at its centre.
class EditBox : public Panel, private TextFocus {
public:
    explicit EditBox(Size size = {});

    /// Cut to the maximum length; control characters are dropped.
    void setText(std::string_view text);
    const std::string& text() const { return m_text; }
    /// Shown while the text is empty.
    void setPlaceholder(std::string_view text);
    const std::string& placeholder() const { return m_placeholder; }

    /// In characters; 0 for no limit.
    void setMaxLength(int characters);
    int maxLength() const { return m_maxLength; }
    /// Shows a dot for each character.
    void setMasked(bool masked);
    /// Asks a phone's keyboard to keep what is typed to itself: no suggestions, nothing learnt.
    void setSensitive(bool sensitive) { m_sensitive = sensitive; }
    bool isSensitive() const { return m_sensitive; }
    void setReturnKey(ReturnKey key) { m_returnKey = key; }
    ReturnKey returnKey() const { return m_returnKey; }

    void setFont(std::string_view path);
    void setFontSize(float size);
    float fontSize() const { return m_style.size; }
    void setTextColor(Color color);
    Color textColor() const { return m_style.color; }
    /// Until it is set, the text's colour at half strength.
    void setPlaceholderColor(Color color);
    /// Where a text lies that is shorter than the box.
    void setAlign(HAlign align) { m_align = align; }

    void setEditHandler(std::function<void(EditEvent)> handler) { m_editHandler.set(std::move(handler)); }
    void beginEditing();
    void endEditing();
    bool isEditing() const { return m_editing; }

protected:
    EditBox(const EditBox& other);

    Node* copy() const override { return new EditBox(*this); }
    void drawWidget(DrawList& list, const DrawState& state) override;
    void drawWithoutQuads(const DrawState& state) override;
    void onTapped(const Touch& touch) override;

private:
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(Key key) override;
    void focusLost() override;
    Rect textArea() const override { return worldBounds(); }

    /// Replaces `count` characters at `position` by as much of `text` as fits; returns whether anything changed.
    bool replace(size_t position, size_t count, std::string_view text);
    void edit(size_t position, size_t count, std::string_view text);
    void moveCaret(size_t position);
    void refresh();
    float caretOffset() const;
    /// Where the text starts; a long one is scrolled to keep the caret in sight.
    float textLeft();

    std::string m_text;
    std::u32string m_characters;
    std::string m_composition;
    std::string m_placeholder;
    TextStyle m_style;
    std::optional<Color> m_placeholderColor;
    HAlign m_align = HAlign::Left;
    int m_maxLength = 0;
    bool m_masked = false;
    bool m_sensitive = false;
    ReturnKey m_returnKey = ReturnKey::Default;
    Handler<EditEvent> m_editHandler;

    bool m_editing = false;
    size_t m_caret = 0;
    double m_caretMovedAt = 0;
    float m_scroll = 0;

    /// What shows: the text before the caret, the composition, the text after it, the placeholder.
    std::array<TextStyle, 4> m_runStyles;
    TextLayout m_layout;
    TextMesh m_mesh;
};

}  // namespace tarn
