/*
 * Lists one unit's statuses under a chosen filter, each with icon, name and description. It keeps
 * its own tracker, which onInit brings to the place it was opened at and updateAction moves on
 * with the battle. Choosing a tab stores the filter, so that later redraws keep to it.
 * showStatusIcon is shared with the panel that opens this popup.
 */
#include "battle/overlay/UIBuffShow.h"

#include "base/Log.h"
#include "engine/render/Textures.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

namespace tarn {
namespace {
const RegisterScreen<UIBuffShow> registration;

struct Tab {
    std::string_view name;
    StatusFilter filter;
    TextId caption;
};
constexpr Tab kTabs[] = {{"Button_treatment", StatusFilter::All, TextId{3358}},
                         {"Button_now", StatusFilter::Beneficial, TextId{3359}},
                         {"Button_now_0", StatusFilter::Harmful, TextId{3360}}};
}  // namespace

void showStatusIcon(Image& image, const TAB_Buffer& status) {
    const std::string frame = fmt::format("buff_{}.png", status.BuffIcon);
    const bool known = Textures::current().hasPicture(frame);
    // A BuffIcon of 0 means that the status has no icon by design and is hidden silently; any
    // other missing picture is also logged.
    if (!known && status.BuffIcon != 0) logWarning("status {} has no icon {}", status.id, frame);
    image.setVisible(known);
    if (known) image.setPicture(frame);
}

void UIBuffShow::onInit() {
    if (!args().battleData) return close();
    createNode();
    useSheet("buff");
    addTouchEventListenerWithType("Panel_touch", [this] { close(); });
    addTouchEventListenerWithType("Button_close", [this] { close(); });
    for (const Tab& tab : kTabs) {
        // The listener may hold a reference to the tab because kTabs lives as long as the program.
        addTouchEventListenerWithType(tab.name, [this, &tab] { select(tab.filter); }, {.text = tab.caption});
    }
    // The constructor passes over an action at `place` that does not count as played, and
    // advanceTo then applies it. If the constructor has already applied it, this second step
    // changes nothing.
    m_statuses.emplace(args().battleData, args().place).advanceTo(args().place);
    select(StatusFilter::All);
}

void UIBuffShow::updateAction(const BattleRecord& record, route::ActionPlace place) {
    if (&record != args().battleData.get()) return;
    // The tracker advances on every action of this record, even when the shown unit is not
    // touched; otherwise later changes would start from an old state. Only the redraw depends on
    // the unit being among those changed.
    if (std::ranges::count(m_statuses->advanceTo(place), args().costerid) > 0) drawStatuses();
}

void UIBuffShow::select(StatusFilter filter) {
    m_filter = filter;
    for (const Tab& tab : kTabs) drawTab(widget(tab.name), tab.filter == filter);
    drawStatuses();
}

void UIBuffShow::drawStatuses() {
    auto& list = widget<ListView>("ListView_atk");
    list.removeAllItems();
    // A unit that the tracker does not know leaves the list empty, and the text for no statuses is
    // shown.
    if (const StatusTracker::Unit* unit = m_statuses->find(args().costerid)) {
        for (const StatusGroup& group : statusLines(unit->buffs, m_filter)) {
            const auto kind = g_tab<TAB_EffectShow>(group.first->EffectShow);
            Widget& row = list.addClone(widget("Panel_item_left"));
            showStatusIcon(row.get<Image>("Image_buff_icon"), *group.first);
            // A kind named Burn reads Burn when carried once and Burnx3 when carried three times.
            row.get<Label>("Text_buff_name")
                .setText(group.count > 1 ? fmt::format("{}x{}", kind->s_EffectName, group.count)
                                         : std::string(kind->s_EffectName));
            row.get<Label>("Text_buff_des").setText(kind->s_Describe);
        }
    }
    widget("Text_none").setVisible(list.itemCount() == 0);
}

}  // namespace tarn
