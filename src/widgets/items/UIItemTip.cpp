// The board beside an item's cell, for as long as that is pressed.
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/items/TooltipPlacement.h"

namespace tarn {
namespace {
constexpr float kDescriptionWidth = 360;
constexpr float kPadding = 20;

class UIItemTip final : public Screen<route::UIItemTip> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // Dereferenced without a test, so callers must pass the id of an existing item.
        const TAB_Item& item = *g_tab<TAB_Item>(args().goodsId);
        drawHeader(item);
        // The description is drawn first, because its height decides the size of the board and the
        // places of the parts on it.
        fitBoardTo(drawDescription(item));
    }

    void onEnter() override {
        const Rect onScreen = args().parent->worldBounds();
        // The cell's corner is in world coordinates, while the board is placed in those of this
        // screen's root. The board's size is already final here, since `onInit` has fitted it.
        const Vec2 corner = root().toLocal({onScreen.x, onScreen.y});
        Widget& board = widget("Image_bg");
        board.setPosition(placeTooltip({corner.x, corner.y, onScreen.width, onScreen.height}, board.size(), size()));
    }

    /// A cell that is redrawn under the finger never hears of the release.
    void update(float) override {
        // Covers both a cell that is gone and one that still exists but is no longer running.
        if (!args().parent || !args().parent->isRunning()) close();
    }

    void drawHeader(const TAB_Item& item) {
        showIcon(widget("Panel_bag_item"), {.configid = item.id, .star = item.Star});
        Label& name = widget<Label>("Text_ItemName");
        name.setText(item.s_Name);
        name.setTextColor(g_getColor(itemColorId(item.Quality)));
        g_setString(widget<Label>("Text_HaveNum"), ItemCache::getItemCount(item.id));
    }

    /// Returns its height.
    float drawDescription(const TAB_Item& item) {
        auto& holder = widget<ListView>("ListViewBoard");
        Label& text = holder.addClone(widget<Label>("Text_ItemDescribe"));
        text.setTextArea({kDescriptionWidth, 0});
        text.setText(item.s_Describe);
        // The width is fixed at 360 and the height is read only after the text is set. The list
        // takes the size of its single entry, so the whole description shows at once.
        holder.setSize(text.size());
        return text.height();
    }

    void fitBoardTo(float descriptionHeight) {
        Widget& board = widget("Image_bg");
        Widget& header = widget("Panel_top");
        // A header of 100 and a description of 60 make a board 180 high. The header is then put at
        // y 180 and the list at y 80, which is the text's height above a padding of 20.
        board.setSize({board.width(), header.height() + descriptionHeight + kPadding});
        header.setPosition({0, board.height()});
        widget("ListViewBoard").setPosition({kPadding, descriptionHeight + kPadding});
    }
};

const RegisterScreen<UIItemTip> registration;
}  // namespace
}  // namespace tarn
