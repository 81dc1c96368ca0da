/*
 * Turns chat messages into measured entries and draws an entry when the list asks for its index.
 * Messages given to append wait in m_arrived until a zero-delay callback runs rebuild, which makes
 * their rows, trims and measures the entries and hands the list its size and fill callbacks.
 * replace takes ready rows and rebuilds at once. The list's callbacks share the entries' vector
 * with this class, so both see the same rows. measure and draw must agree on template, style and
 * wrap width, or a row's height will not fit its content.
 */
#include "home/chat/ChatList.h"

#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Wiring.h"
#include "screens/lists/ListCell.h"
#include "screens/text/FontFiles.h"
#include "screens/text/RichText.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr float kFontSize = 22;
/// Between the content and the bubble's edge.
constexpr float kPadding = 10;
/// The bubble of one line of text, as the templates are drawn for it.
constexpr float kOneLineBubble = 48;
constexpr float kHeadScale = 0.9f;
constexpr float kEnvelopeLinkRoom = 100;
/// A tab that stays open keeps the latest rows only.
constexpr size_t kMostRows = 500;

// Invite, Enlist and Recruit rows have no template of their own and fall to the plain chat panels,
// so those panels must also hold the apply button.
const char* templateOf(const ChatRow& row) {
    switch (row.kind) {
        case RowKind::System: return "Panel_system_info";
        case RowKind::RedPacket: return "Panel_guild_pack";
        case RowKind::Share: return row.own ? "Panel_share_info_self" : "Panel_share_info";
        default: return row.own ? "Panel_chat_info_self" : "Panel_chat_info";
    }
}

/// Where the content wraps.
float wrapOf(RowKind kind) {
    switch (kind) {
        case RowKind::System: return 540;
        case RowKind::RedPacket: return 380;
        case RowKind::Recruit: return 420;
        default: return 400;
    }
}

TextStyle contentStyle(RowKind kind) {
    TextStyle style{.font = std::string(kBodyFont), .size = kFontSize};
    if (kind == RowKind::System) style.outline = {kBlack, 1};
    return style;
}
}  // namespace

ChatList::ChatList(ListView& list, Widget& templates, RowActions actions)
    : m_list(list),
      m_templates(templates),
      m_actions(std::move(actions)),
      m_measure(create<RichText>("", contentStyle(RowKind::Text))) {
    m_measure->setMeasuredOnly(true);  // a sticker of a row that is not shown is not decoded to size the row
}

// Lays the row's words out in one reused text widget, with the style and wrap width that draw uses
// later, and adds to the template's height whatever the bubble needs beyond one line.
ChatList::Entry ChatList::measure(ChatRow row) const {
    RichText& text = *m_measure;
    text.setEffect(contentStyle(row.kind));
    text.setTextArea({wrapOf(row.kind), 0});
    text.setString("");
    text.setString(row.content);
    const Size content = text.textSize();
    const Size model = m_templates->get(templateOf(row)).size();
    // Content 22 high needs 22 + 20 = 42, which fits the 48 of the template, so nothing is added;
    // content 70 high needs 90 and makes the row 42 taller.
    const float extra = std::max(0.f, content.height + 2 * kPadding - kOneLineBubble);
    return {std::move(row), content, model.height + extra};
}

void ChatList::replace(std::vector<ChatRow> rows) {
    m_entries->clear();
    // What arrived but was not yet laid out is dropped: the given rows stand for the whole list.
    m_arrived.clear();
    for (ChatRow& row : rows) m_entries->push_back(measure(std::move(row)));
    rebuild();
}

void ChatList::append(ChatMessage message, bool review) {
    m_arrived.emplace_back(std::move(message), review);
    // Only the first message of a burst schedules the layout; later ones find the flag set and
    // just wait in m_arrived.
    if (std::exchange(m_rebuildDue, true)) return;
    m_list->after(0, [this] {
        rebuild();
        if (laidOut) laidOut();
    });
}

void ChatList::rebuild() {
    // Cleared here, so that an append after this point schedules a layout of its own.
    m_rebuildDue = false;
    ListView& list = *m_list;
    const auto entries = m_entries;
    // Rows, measured further down, only for the newest messages that are kept.
    std::vector<ChatRow> rows;
    // Walks from the newest message back and stops at 500 rows. Messages that give no row do not
    // count towards the limit.
    for (auto arrived = m_arrived.rbegin(); arrived != m_arrived.rend() && rows.size() < kMostRows; ++arrived) {
        if (auto row = rowOfMessage(arrived->first, arrived->second)) rows.push_back(std::move(*row));
    }
    m_arrived.clear();
    // The rows were gathered newest first, so they are walked backwards to append them in order of
    // time. Height 0 marks an entry as not measured yet.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) entries->push_back({std::move(*row), {}, 0});
    // Trimming comes before measuring, so that no text is laid out for rows that are dropped. With
    // 498 old entries and 5 new ones, the oldest 3 go.
    if (entries->size() > kMostRows) entries->erase(entries->begin(), entries->end() - kMostRows);
    for (Entry& entry : *entries) {
        if (entry.height == 0) entry = measure(std::move(entry.row));
    }
    // The callbacks hold the shared vector themselves and read it by index, so the count given
    // here must match its size.
    fillLazily(list, {.model = m_templates->get<Widget>("Panel_row"),
                      .count = entries->size(),
                      .fill = [this, entries](Widget& cell, size_t index) { draw(cell, (*entries)[index]); },
                      .tap = {},
                      .size =
                          [entries, width = list.width()](size_t index) {
                              return Size{width, (*entries)[index].height};
                          },
                      .fromEnd = true});
}

void ChatList::draw(Widget& cell, const Entry& entry) const {
    const ChatRow& row = entry.row;
    Widget& view = clone(m_templates->get<Widget>(templateOf(row)));
    view.setVisible(true);
    view.setPosition({});
    cell.setSize({view.width(), entry.height});
    cell.addChild(view);
    // The children are placed from the bottom edge: raising each by the extra height keeps its
    // distance from the top, and the room gained lies below.
    const float extra = entry.height - view.height();
    for (Node* child : view.children()) child->setPositionY(child->position().y + extra);
    view.setSize({view.width(), entry.height});

    Widget& bubble = view.get<Widget>("Image_bubble");
    // An envelope's notice keeps room at its end for the link to the envelopes.
    const float linkRoom = row.kind == RowKind::RedPacket ? kEnvelopeLinkRoom : 0;
    const Size bubbleSize{entry.content.width + 2 * kPadding + linkRoom, entry.content.height + 2 * kPadding};
    bubble.setSize(bubbleSize);
    bubble.setVisible(row.bubble);
    const Vec2 top = bubble.position() - Vec2{bubble.anchor().x * bubbleSize.width, 0};  // the bubble's top-left
    // A second text widget, made with the same style and wrap width as in measure, so that it
    // breaks its lines where the measured one did.
    auto& content = create<RichText>(row.content, contentStyle(row.kind));
    content.setTextArea({wrapOf(row.kind), 0});
    content.setAnchor({0, 1});
    content.setPosition(top + Vec2{kPadding, -kPadding});
    view.addChild(content);
    // A row with a tap but no bubble still needs something to touch: the bubble is made visible
    // again at opacity 0. The handlers hold a copy of the row, as entries may move or go while the
    // cell lives.
    if (!std::holds_alternative<NoTap>(row.tap) && m_actions.tap) {
        addTouchEventListenerWithType(bubble, [tap = m_actions.tap, row] { tap(row); }, {.pressScale = 1});
        bubble.setVisible(true);
        if (!row.bubble) bubble.setOpacity(0);
    }

    if (const Handle<Label> link = view.find<Label>("Text_goto_red_pack")) {
        link->setPositionX(top.x + bubbleSize.width - kPadding);
        addTouchEventListenerWithType(*link, [tap = m_actions.tap, row] { tap(row); });
    }
    // The templates of these two kinds end here; the lookups below are for the panels with a
    // sender.
    if (row.kind == RowKind::System || row.kind == RowKind::RedPacket) return;

    auto& name = view.get<Label>("Text_name");
    name.setText(row.name);
    view.get<Label>("Text_time").setText(row.time);
    auto& vip = view.get<Label>("Text_vip");
    vip.setVisible(row.viplv > 0);
    vip.setText(fmt::format("V{}", row.viplv));
    // The badge stands 8 beyond the name's far end. For a name at x 100 and 60 wide that is 168,
    // or 32 in an own row, where the name runs to the left.
    const float nameEnd = row.own ? name.position().x - name.width() - 8 : name.position().x + name.width() + 8;
    vip.setPositionX(nameEnd);

    auto& head = view.get<Image>("Image_head");
    head.setVisible(row.headid.has_value());
    if (row.headid) {
        g_setPlayerIcon(head, *row.headid, row.headframe);
        // A negative x scale mirrors the head in the player's own rows.
        if (row.own) head.setScale({-kHeadScale, kHeadScale});
        if (m_actions.head) addTouchEventListenerWithType(head, [act = m_actions.head, row] { act(row); });
    }

    auto& look = view.get<Label>("Text_look");
    look.setVisible(row.kind == RowKind::Share);
    if (row.lookColor) {
        look.setTextColor(g_getColor(*row.lookColor));
        look.setOutline(Color{0x1c, 0x12, 0x10}, 2);  // a quality's colour may be as light as the panel
    }
    look.setPositionX(row.own ? top.x - 8 : top.x + bubbleSize.width + 8);
    // Level with the middle of the bubble's first line: a bubble 90 high still counts as 48, which
    // puts the label 24 below the bubble's position.
    look.setPositionY(bubble.position().y - std::min(bubbleSize.height, kOneLineBubble) / 2);
    if (row.kind == RowKind::Share && m_actions.tap)
        addTouchEventListenerWithType(look, [tap = m_actions.tap, row] { tap(row); });

    Widget& apply = view.get<Widget>("Button_apply");
    apply.setVisible(row.apply.has_value());
    if (row.apply && m_actions.apply)
        addTouchEventListenerWithType(apply, [act = m_actions.apply, row] { act(row); },
                                      {.text = TextId{4022}});  // 915 is the temple seat's rank refusal
}

}  // namespace tarn
