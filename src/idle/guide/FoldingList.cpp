#include "idle/guide/FoldingList.h"

#include "screens/Wiring.h"

namespace tarn {
namespace {
constexpr TextId kShowDetails{3484};
}  // namespace

void FoldingList::clear() {
    m_list.removeAllItems();
    m_list.scrollToStart();
}

Widget& FoldingList::addRow(const Widget& model, std::string_view button, Details details) {
    Widget& row = m_list.addClone(model);
    row.setName(fmt::format("Row_{}", m_list.itemCount()));
    row.get("Image_unfurl").setVisible(false);
    addTouchEventListenerWithType(row.get<Widget>(button),
                                  [this, &row, details = std::move(details)] { toggle(row, details); },
                                  {.text = kShowDetails});
    return row;
}

void FoldingList::toggle(Widget& row, const Details& details) {
    for (Handle<Node>& shown : std::exchange(m_details, {})) shown.removeFromParent();
    const Handle<Widget> before = std::exchange(m_unfolded, {});
    if (before) before->get("Image_unfurl").setVisible(false);
    if (before.is(row)) return;

    m_unfolded = row;
    row.get("Image_unfurl").setVisible(true);
    const size_t index = m_list.indexOf(row).value();
    for (Node* detail : details()) {
        detail->setName("Details");
        detail->setVisible(true);
        m_list.insertItem(index + 1, *detail);
        m_details.emplace_back(*detail);
    }
    m_list.scrollToItem(index);
}

}  // namespace tarn
