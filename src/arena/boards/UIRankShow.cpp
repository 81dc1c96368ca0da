// Everyone who reached a milestone, in the order they reached it, with when.
#include "base/Calendar.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/TakenPlace.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/boards.h"
#include "widgets/icons/PlayerIcon.h"
#include "widgets/ranking/RankingBoard.h"

namespace tarn {
namespace {

class UIRankShow final : public Screen<route::UIRankShow> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        m_boxes.emplace(route::UIRankReward);
        g_createListViewItem(widget<ListView>("ListView_show"),
                             {.model = widget("Panel_achiever"),
                              .count = args().achievers.size(),
                              .fill = [this](Widget& cell, size_t index) { fillCell(cell, index); }});
    }

    void fillCell(Widget& cell, size_t index) const {
        const ranking::Record& achiever = args().achievers[index];
        showPlace(cell, static_cast<int>(index) + 1);
        g_setPlayerIcon(cell.get<Image>("Image_head"), achiever.head(), achiever.headframe(), achiever.lv());
        cell.get<Label>("Text_name").setText(achiever.name());
        // "2020-03-03 09:05 07": the seconds after a blank.
        cell.get<Label>("Text_time").setText(formatTime(dateform::kRecord, achiever.completiontime()));
    }

    /// The box list stays hidden behind it, for one frame and one title.
    std::optional<TakenPlace> m_boxes;
};

const RegisterScreen<UIRankShow> registration;

}  // namespace
}  // namespace tarn
