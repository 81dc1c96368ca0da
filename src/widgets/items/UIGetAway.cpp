// Where an item can be got: one row for each source, with a button that goes there.
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Unlocks.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/framework.h"
#include "widgets/Jumps.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kOwned{310};

bool isReachable(const TAB_Source& source) {
    return !lacksLevelFor(source) && !lacksStageFor(source);
}

/// The reachable ones first.
std::vector<const TAB_Source*> sourcesOf(const TAB_Item& item) {
    // Holds pointers to table rows, which must stay in place: the buttons keep referring to them
    // after this list is gone. Ids without a row are skipped.
    std::vector<const TAB_Source*> sources;
    for (const int id : item.u_SourceID) {
        if (const auto source = g_tab<TAB_Source>(id)) sources.push_back(&*source);
    }
    // Stable, so each group keeps the order of the item's own list: if only the second and third
    // of four are reachable, the order becomes 2, 3, 1, 4.
    std::ranges::stable_partition(sources, [](const TAB_Source* source) { return isReachable(*source); });
    return sources;
}

class UIGetAway final : public Screen<route::UIGetAway> {
    void onInit() override {
        const auto item = g_tab<TAB_Item>(args().itemId);
        // Leaves before `createNode`, so nothing below may be assumed to exist for an item without
        // sources.
        if (!item || item->u_SourceID.empty()) return close();

        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        drawHeader(*item);
        const Widget& model = widget("Panel_away_item");
        auto& list = widget<ListView>("ListView_get_away");
        for (const TAB_Source* source : sourcesOf(*item)) fillRow(list.addClone(model), *source);
    }

    void drawHeader(const TAB_Item& item) {
        showIcon(widget("Panel_item"), {.configid = item.id, .star = item.Star});
        widget<Label>("Text_goods_name").setText(item.s_Name);
        widget<Label>("Text_goods_des").setText(item.s_Describe);
        widget<Label>("Text_have_num").setText(formatText(g_getStrById(kOwned), ItemCache::getItemCount(item.id)));
    }

    void fillRow(Widget& row, const TAB_Source& source) {
        row.setName(fmt::format("Source_{}", source.id));
        row.get<Image>("Image_func_icon").setPicture(featureIconPath(source.Icon));
        row.get<Label>("Text_name").setText(source.s_Name);
        row.get<Label>("Text_des").setText(source.s_Describe);
        row.get("Image_2").setVisible(source.Recommend);
        // `source` is captured by reference, which works because it is a row of the table and not
        // a local of the loop.
        Widget& button = addTouchEventListenerWithType(row.get<Widget>("Button_go"), [this, &source] { goTo(source); });
        // Only the look of the button depends on this; its handler stays attached, and `goTo`
        // decides on the tap whether the jump is allowed. A source without `WhetherGo` has no
        // visible button.
        button.setBright(isReachable(source));
        button.setVisible(source.WhetherGo);
    }

    void goTo(const TAB_Source& source) {
        // Checked before anything closes, so a refused jump leaves this window and the activity
        // view as they are.
        if (g_checkCanJump(source) != JumpResult::Allowed) return;
        g_closeActivityView();
        close();
        // Comes last, once the views that would be left behind have been told to close. From here
        // on only the table row is used, nothing of this screen.
        g_openUIBySouceType(source);
    }
};

const RegisterScreen<UIGetAway> registration;
}  // namespace
}  // namespace tarn
