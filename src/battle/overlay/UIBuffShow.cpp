#include "battle/overlay/UIBuffShow.h"

#include "base/Log.h"
#include "engine/render/Textures.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

namespace tarn {
namespace {
const RegisterScreen<UIBuffShow> registration;

constexpr std::pair<std::string_view, StatusFilter> kTabs[] = {{"Button_treatment", StatusFilter::All},
                                                               {"Button_now", StatusFilter::Beneficial},
                                                               {"Button_now_0", StatusFilter::Harmful}};
constexpr Color kSelectedTab{113, 49, 11};
constexpr Color kOtherTab{242, 226, 176};
}  // namespace

void showStatusIcon(Image& image, const TAB_Buffer& status) {
    const std::string frame = fmt::format("buff_{}.png", status.BuffIcon);
    const bool known = Textures::current().hasPicture(frame);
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
    for (const auto& tab : kTabs) addTouchEventListenerWithType(tab.first, [this, &tab] { select(tab.second); });
    m_statuses.emplace(args().battleData, args().place).advanceTo(args().place);
    select(StatusFilter::All);
}

void UIBuffShow::updateAction(const BattleRecord& record, route::ActionPlace place) {
    if (&record != args().battleData.get()) return;
    if (std::ranges::count(m_statuses->advanceTo(place), args().costerid) > 0) drawStatuses();
}

void UIBuffShow::select(StatusFilter filter) {
    m_filter = filter;
    for (const auto& [name, tabFilter] : kTabs) {
        widget(name).setBright(tabFilter != filter);
        captionOf(widget(name)).setTextColor(tabFilter == filter ? kSelectedTab : kOtherTab);
    }
    drawStatuses();
}

void UIBuffShow::drawStatuses() {
    auto& list = widget<ListView>("ListView_atk");
    list.removeAllItems();
    if (const StatusTracker::Unit* unit = m_statuses->find(args().costerid)) {
        for (const StatusGroup& group : statusLines(unit->buffs, m_filter)) {
            const auto kind = g_tab<TAB_EffectShow>(group.first->EffectShow);
            Widget& row = list.addClone(widget("Panel_item_left"));
            showStatusIcon(row.get<Image>("Image_buff_icon"), *group.first);
            row.get<Label>("Text_buff_name")
                .setText(group.count > 1 ? fmt::format("{}x{}", kind->s_EffectName, group.count)
                                         : std::string(kind->s_EffectName));
            row.get<Label>("Text_buff_des").setText(kind->s_Describe);
        }
    }
    widget("Text_none").setVisible(list.itemCount() == 0);
}

}  // namespace tarn
