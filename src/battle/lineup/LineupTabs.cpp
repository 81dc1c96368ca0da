/*
 * Makes a tab for each draft by cloning a template button, and marks the current and the changed
 * ones. The type is kept as the widget's tag, which show() reads back. A click only calls
 * onSelect; the highlight moves when the owner calls show().
 */
#include "battle/lineup/LineupTabs.h"

#include "battle/lineup/LineupDrafts.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Wiring.h"

namespace tarn {
namespace {

constexpr Color kSelectedCaption{0x71, 0x31, 0x0b};
constexpr Color kOtherCaption{0xf2, 0xe2, 0xb0};

/// The frame closes in on its tabs; its heading stays at the top.
void fitToTabs(Node& frame, ListView& list) {
    // Begins at minus one margin because n tabs have n - 1 gaps: three of height 40 with margin 5
    // give -5 + 3 * 45 = 130.
    float height = -list.itemMargin();
    for (const Node* tab : list.items()) height += tab->height() + list.itemMargin();
    const float growth = height - list.height();
    list.setSize({list.width(), height});
    frame.setSize({frame.width(), frame.height() + growth});
    Node& heading = frame.get("Text_sort_title");
    // Moves by as much as the frame grew, down if growth is negative.
    heading.setPositionY(heading.position().y + growth);
}

}  // namespace

LineupTabs::LineupTabs(Node& layout, const LineupDrafts& drafts, const std::function<void(int)>& onSelect)
    : m_list(layout.get<ListView>("ListView_sort")) {
    layout.get("Panel_sort").setVisible(true);
    for (const int type : drafts.types()) {
        Widget& tab = m_list->addClone(layout.get<Widget>("Button_sort"));
        tab.setName(fmt::format("Button_sort_{}", type));
        tab.setTag(type);
        tab.get<Label>("Text_sort").setText(g_getStrById(lineupTypeName(type)));
        // onSelect is copied into each handler, as the reference ends with the constructor.
        addTouchEventListenerWithType(tab, [onSelect, type] { onSelect(type); }, {.pressScale = 1});
    }
    fitToTabs(layout.get("Panel_sort"), *m_list);
}

void LineupTabs::show(const LineupDrafts& drafts) {
    for (Node* item : m_list->items()) {
        auto& tab = static_cast<Widget&>(*item);
        const bool selected = tab.tag() == drafts.current().lineuptype;
        tab.setBright(!selected);
        tab.get<Label>("Text_sort").setTextColor(selected ? kSelectedCaption : kOtherCaption);
        tab.get("Image_change_show").setVisible(drafts.isChanged(tab.tag()));
    }
}

}  // namespace tarn
