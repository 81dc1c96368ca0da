/*
 * Keeps the typed text as code points for editing and as UTF-8 for callers, and draws it with a
 * caret in one scrolling line. Typed input goes through `edit`, which tells the handler of
 * changes, while `setText` goes straight to `replace` and stays silent. Both end in `moveCaret`
 * and `refresh`, which lays the text out again in runs split at the caret and makes the mesh
 * stale.
 */
#include "engine/widgets/EditBox.h"

#include "base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/text/LineBreaks.h"

namespace tarn {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1.06;
constexpr char32_t kMaskDot = U'•';

// The values index `m_runStyles` and follow the order in which `refresh` adds the texts;
// `caretOffset` relies on that order too.
enum Run : uint32_t { kBeforeCaret, kComposition, kAfterCaret, kPlaceholder };

bool isTypable(char32_t character) {
    return !isInvisible(character) && character != kReplacementCharacter;
}

}  // namespace

EditBox::EditBox(Size size) : Panel(size) {
    setAnchor(kAnchorCenter);
    setTouchEnabled(true);
    refresh();
}

// The copy starts out of editing, with no composition and no handler, and its caret at the end.
// `m_caret` reads `m_characters`, which is declared, and so initialised, before it.
EditBox::EditBox(const EditBox& other)
    : Panel(other),
      m_text(other.m_text),
      m_characters(other.m_characters),
      m_placeholder(other.m_placeholder),
      m_style(other.m_style),
      m_placeholderColor(other.m_placeholderColor),
      m_align(other.m_align),
      m_maxLength(other.m_maxLength),
      m_masked(other.m_masked),
      m_sensitive(other.m_sensitive),
      m_returnKey(other.m_returnKey),
      m_caret(m_characters.size()) {
    refresh();
}

void EditBox::setText(std::string_view text) {
    m_composition.clear();
    replace(0, m_characters.size(), text);
}

void EditBox::setPlaceholder(std::string_view text) {
    m_placeholder = text;
    refresh();
}

void EditBox::setMaxLength(int characters) {
    m_maxLength = std::max(0, characters);
    // Setting the text again cuts it to the new limit, which `replace` needs for its subtraction;
    // it also drops a running composition.
    setText(m_text);
}

void EditBox::setMasked(bool masked) {
    m_masked = masked;
    refresh();
}

void EditBox::setFont(std::string_view path) {
    m_style.font = path;
    refresh();
}

void EditBox::setFontSize(float size) {
    m_style.size = size;
    refresh();
}

void EditBox::setTextColor(Color color) {
    m_style.color = color;
    refresh();
}

void EditBox::setPlaceholderColor(Color color) {
    m_placeholderColor = color;
    refresh();
}

void EditBox::beginEditing() {
    if (m_editing || !isShown()) return;
    Director::current().input().setTextFocus(*this, *this);
    m_editing = true;
    moveCaret(m_characters.size());
    m_editHandler(EditEvent::Began);
}

void EditBox::endEditing() {
    if (m_editing) Director::current().input().clearTextFocus();
}

void EditBox::focusLost() {
    // Makes a repeated call do nothing, so one editing ends with one `Ended`. The handler runs
    // last and finds the box already reset.
    if (!std::exchange(m_editing, false)) return;
    m_composition.clear();
    m_scroll = 0;
    refresh();
    m_editHandler(EditEvent::Ended);
}

// The first tap leaves the caret at the end; later ones put it where they land.
void EditBox::onTapped(const Touch& touch) {
    if (!m_editing) return beginEditing();
    // The caret position is the number of items passed, so the items of a composition or a
    // placeholder must not be counted. With centres at 5, 15 and 25, a tap at 17 puts the caret at
    // 2.
    if (!m_composition.empty() || m_characters.empty()) return;
    const float x = toLocal(touch.location).x - textLeft();
    const auto isPassed = [x](const TextLayout::Item& item) { return item.x + item.width / 2 < x; };
    moveCaret(std::ranges::count_if(m_layout.items(), isPassed));
}

void EditBox::insertText(std::string_view text) {
    m_composition.clear();
    edit(m_caret, 0, text);
}

void EditBox::setComposition(std::string_view text) {
    m_composition = text;
    moveCaret(m_caret);
}

void EditBox::pressKey(Key key) {
    if (!m_composition.empty()) return;  // the keys belong to the input method
    switch (key) {
        case Key::Backspace:
            // The position is unsigned, so stepping back from 0 would wrap round. Delete needs no
            // such check: erasing at the very end removes nothing.
            if (m_caret > 0) edit(m_caret - 1, 1, "");
            break;
        case Key::Delete: edit(m_caret, 1, ""); break;
        case Key::Left: moveCaret(m_caret > 0 ? m_caret - 1 : 0); break;
        case Key::Right: moveCaret(m_caret + 1); break;
        case Key::Home: moveCaret(0); break;
        case Key::End: moveCaret(m_characters.size()); break;
        case Key::Escape: endEditing(); break;
        case Key::Enter:
            // Editing ends first, so that `Ended` reaches the handler before `Returned`.
            endEditing();
            m_editHandler(EditEvent::Returned);
            break;
        default: break;
    }
}

void EditBox::edit(size_t position, size_t count, std::string_view text) {
    if (replace(position, count, text)) m_editHandler(EditEvent::Changed);
}

bool EditBox::replace(size_t position, size_t count, std::string_view text) {
    // Decoded before anything changes, because `text` may be a view of `m_text` itself, as it is
    // from `setMaxLength`. `position` must not lie past the end, or `erase` throws.
    std::u32string inserted = decodeUtf8(text);
    std::erase_if(inserted, std::not_fn(isTypable));
    m_characters.erase(position, count);
    // Only the new text is cut, never what stands: with a limit of 5, "xyz" typed at 2 in "abcd"
    // gives "abxcd" and the caret at 3.
    if (m_maxLength > 0) inserted.resize(std::min(inserted.size(), m_maxLength - m_characters.size()));
    m_characters.insert(position, inserted);

    const std::string before = std::exchange(m_text, encodeUtf8(m_characters));
    moveCaret(position + inserted.size());
    return m_text != before;
}

void EditBox::moveCaret(size_t position) {
    m_caret = std::min(position, m_characters.size());
    // Restarts the blinking, so the caret shows at once after each move.
    m_caretMovedAt = Director::current().time();
    refresh();
}

void EditBox::refresh() {
    m_runStyles.fill(m_style);
    m_runStyles[kComposition].underline = true;
    m_runStyles[kPlaceholder].color = m_placeholderColor.value_or(m_style.color.withAlpha(m_style.color.a / 2));

    const auto shown = [this](std::u32string_view text) {
        return m_masked ? encodeUtf8(std::u32string(text.size(), kMaskDot)) : encodeUtf8(text);
    };
    const std::u32string_view characters = m_characters;
    m_layout.clear();
    m_layout.addText(shown(characters.substr(0, m_caret)), m_runStyles[kBeforeCaret]);
    m_layout.addText(shown(decodeUtf8(m_composition)), m_runStyles[kComposition]);
    m_layout.addText(shown(characters.substr(m_caret)), m_runStyles[kAfterCaret]);
    if (characters.empty() && m_composition.empty()) m_layout.addText(m_placeholder, m_runStyles[kPlaceholder]);
    m_layout.arrange({});
    m_mesh.invalidate();
}

float EditBox::caretOffset() const {
    const auto items = m_layout.items();
    // The caret stands after the composition and before a placeholder. With no item from either
    // later run, it stands at the text's end.
    const auto next = std::ranges::find_if(items, [](const TextLayout::Item& item) { return item.run >= kAfterCaret; });
    return next == items.end() ? m_layout.size().width : next->x;
}

float EditBox::textLeft() {
    const float room = std::max(0.f, width() - 2 * kPadding);
    const float spare = room - m_layout.size().width;
    if (spare >= 0) return kPadding + spare * shareBefore(m_align);
    // Moves the scroll just far enough to show the caret, but leaves no gap at the right after a
    // deletion. With room 100, text 250 wide and the caret at 180, a scroll of 0 becomes 80; the
    // most it can be is 150.
    if (m_editing) m_scroll = std::min(std::clamp(m_scroll, caretOffset() - room, caretOffset()), -spare);
    return kPadding - m_scroll;
}

void EditBox::drawWithoutQuads(const DrawState& /*state*/) {
    m_mesh.prepare(m_layout, m_runStyles, {{textLeft(), (height() + m_layout.size().height) / 2}});
}

void EditBox::drawWidget(DrawList& list, const DrawState& state) {
    Panel::drawWidget(list, state);
    const float textHeight = m_layout.size().height;
    const Vec2 topLeft{textLeft(), (height() + textHeight) / 2};
    // The clip reaches one caret width beyond the text's room at both sides, so a caret at either
    // end is not cut.
    const float inset = kPadding - kCaretWidth;
    list.pushClip(
        state.transform.bounds({inset, topLeft.y - textHeight, std::max(0.f, width() - 2 * inset), textHeight}));
    m_mesh.draw(list, state, m_layout, m_runStyles, {topLeft});
    if (m_editing && std::fmod(Director::current().time() - m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
        const Rect caret{topLeft.x + caretOffset() - kCaretWidth / 2, topLeft.y - textHeight, kCaretWidth, textHeight};
        list.addSolid(caret, state.tinted(m_style.color));
    }
    list.popClip();
}

}  // namespace tarn
