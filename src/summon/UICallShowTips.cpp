// What a summon may give: the rewards of a dimension-summon crystal in its two sections, or the heroes of a pool with
// their chances.
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "data/tables/ProphetTables.h"
#include "data/tables/SummonTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"
#include "screens/routes/summon.h"
#include "summon/rules/Pools.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kCrystalTitle{4410};
constexpr TextId kPoolTitle{4411};
// Both the crystal grids and the pool list use this width. Being an integer type, it makes index /
// kColumns a whole row number: index 5 is row 1, column 1.
constexpr size_t kColumns = 4;
constexpr float kRowGap = 10;

/// With the star of its item row, and the count when there is one.
IconSpec iconWithStar(int item, std::optional<int64_t> count = {}) {
    // The id must have a row in TAB_Item, because the star is read straight through the lookup.
    return {.configid = item, .count = count, .star = g_tab<TAB_Item>(item)->Star};
}

// One layout serves two kinds of content, told apart by which alternative the arguments hold. Both
// ways fill the same Text_title and ListView_show, and each empties the list before adding to it.
class UICallShowTips final : public Screen<route::UICallShowTips> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        if (const auto* crystal = std::get_if<route::CrystalContents>(&args())) {
            drawCrystal(*g_tab<TAB_ProphetCrystal>(crystal->_type));
        } else {
            // Reached only when the arguments are not CrystalContents; std::get throws if they do
            // not hold an int either.
            drawPool(std::get<int>(args()));
        }
    }

    void drawCrystal(const TAB_ProphetCrystal& crystal) {
        widget<Label>("Text_title").setText(g_getStrById(kCrystalTitle));
        ListView& list = widget<ListView>("ListView_show");
        list.removeAllItems();
        addSection(list, crystal.s_Des1, crystal.u_ShowItem1);
        addSection(list, crystal.s_Des2, crystal.u_ShowItem2);
    }

    /// A title, and a grid that holds all its rows, so that the list scrolls as a whole.
    void addSection(ListView& list, std::string_view title, List<ItemCount> goods) {
        list.addClone(widget("Panel_title_cell")).get<Label>("Text_title_cell").setText(title);
        const Widget& model = widget("Panel_crystal_cell");
        // Rounds up to whole rows: 5 goods give (5 + 3) / 4 = 2 rows, 4 give 1 and none give 0.
        const size_t rows = (goods.size() + kColumns - 1) / kColumns;
        const Size cell = model.size();
        const float width = list.width();
        Widget& grid = create<Widget>();
        grid.setAnchor({0, 0});
        // The gap lies between rows only, so one is taken off the total: two rows of height 100
        // need 2 * 110 - 10 = 210. Without the test for zero rows an empty section would get a
        // height of -10.
        grid.setSize({width, rows == 0 ? 0 : static_cast<float>(rows) * (cell.height + kRowGap) - kRowGap});
        for (size_t index = 0; index < goods.size(); ++index) {
            Widget& each = clone(model);
            each.setVisible(true);
            const auto column = static_cast<float>(index % kColumns);
            const auto row = static_cast<float>(index / kColumns);
            // These are cell centres, with y measured upwards from the grid's bottom so that row 0
            // comes out on top. In a grid 400 wide and 210 high with cells 100 high, the columns
            // sit at 50, 150, 250 and 350, and the rows at 160 and 50.
            each.setPosition(
                {width / kColumns * (column + 0.5f), grid.height() - row * (cell.height + kRowGap) - cell.height / 2});
            grid.addChild(each);
            showItem(each.get<Widget>("Panel_item"),
                     iconWithStar(goods[static_cast<int64_t>(index)].id, goods[static_cast<int64_t>(index)].count));
        }
        list.addItem(grid);
    }

    void drawPool(int pool) {
        widget<Label>("Text_title").setText(g_getStrById(kPoolTitle));
        std::vector<PoolEntry> entries = poolContents(g_tabSrc<TAB_WildCatchShow>(), pool);
        // The count must be taken before the next statement moves the entries into the lambda.
        const size_t count = entries.size();
        // The callback owns the entries, so it does not rely on this function's locals whenever
        // the list calls it. The item id is copied again for the tap listener, which then needs
        // neither the entry nor the vector.
        const auto fill = [entries = std::move(entries)](Widget& cell, size_t index) {
            const PoolEntry& entry = entries[index];
            cell.get<Label>("Text_chance").setText(entry.chance);
            const int item = entry.item;
            g_showItemTips(cell, {.configid = item});
            ItemIcon& icon = showIcon(cell.get<Widget>("Panel_item"), iconWithStar(item));
            tarn::addTouchEventListenerWithType(icon,
                                                [item] { g_openDlgWithName(route::UITipsItem, {.configid = item}); });
        };
        ListView& list = widget<ListView>("ListView_show");
        Widget& model = widget("Panel_pool_cell");
        // Spreads what the columns leave over the spaces between them: a list 430 wide with cells
        // of 100 leaves 30, which is 10 for each of the three gaps.
        const float gap = (list.width() - kColumns * model.width()) / (kColumns - 1);
        list.removeAllItems();
        g_createListViewItem(list, {.model = model, .count = count, .fill = fill, .columns = kColumns, .gap = gap});
    }
};

const RegisterScreen<UICallShowTips> registration;
}  // namespace
}  // namespace tarn
