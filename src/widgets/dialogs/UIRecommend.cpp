// The recommended starter lineups.
#include "data/tables/PowerGuideTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {

// Builds its whole content in onInit: one clone of the model panel for each row of TAB_Recommend,
// in the order the table gives them. Nothing is redrawn later, and a tap on the touch panel closes
// it.
class UIRecommend final : public Screen<route::UIRecommend> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const Widget& model = widget("Panel_reward_item");
        auto& list = widget<ListView>("ListView_reward");
        for (const TAB_Recommend& lineup : g_tabSrc<TAB_Recommend>()) fillRow(list.addClone(model), lineup);
    }

    static void fillRow(Widget& row, const TAB_Recommend& lineup) {
        row.get<Label>("Text_name").setText(lineup.s_Describe);
        std::vector<IconSpec> heroes;
        // Each hero is wrapped as an item with a count of 1, the form in which iconOf is given it;
        // a hero listed twice gets two icons.
        for (const int hero : lineup.u_Hero) heroes.push_back(iconOf(ItemCount{hero, 1}));
        showIconRow(row.get("Panel_heroes"), heroes, {.tips = false});
    }
};

const RegisterScreen<UIRecommend> registration;
}  // namespace
}  // namespace tarn
