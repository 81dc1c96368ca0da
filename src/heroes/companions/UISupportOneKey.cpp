// What the free dates earned: one cell a date.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/CompanionTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
// Turns the list of gains in the arguments into cells, three to a row. Nothing is asked of the
// server or a cache here; the caller passes the finished numbers.
constexpr TextId kGain{1443};

class UISupportOneKey final : public Screen<route::UISupportOneKey> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // Captured by value in fill, so the cells do not depend on this local variable.
        const auto row = g_tab<TAB_Hearten>(args().heartenid);
        widget<ListView>("ListView_show").removeAllItems();
        g_createListViewItem(
            widget<ListView>("ListView_show"),
            {.model = widget("Panel_model").get<Widget>("Panel_character"),
             .count = args().add_exp.size(),
             .fill =
                 [this, row](Widget& cell, size_t index) {
                     // Picture and name are the same in every cell, as all the gains belong to one
                     // companion; only the number follows the index. Four gains fill one row of
                     // three and start a second.
                     cell.get<Image>("Image_character")
                         .setPicture(fmt::format("res/icon/Support/support_show_{}.png", row->id));
                     cell.get<Label>("Text_name").setText(row->s_Name);
                     cell.get<Label>("Text_ex").setText(formatText(g_getStrById(kGain), args().add_exp[index]));
                 },
             .columns = 3});
    }
};

const RegisterScreen<UISupportOneKey> registration;

}  // namespace
}  // namespace tarn
