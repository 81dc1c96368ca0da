// The formation picker.
#include "battle/lineup/LineupPictures.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/BattleTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/lineup.h"

namespace tarn {
namespace {

constexpr TextId kOpensAtLevel{7};
constexpr TextId kLevel{53};
constexpr TextId kUnlocks{265};
constexpr TextId kConfirm{3409};

bool isLocked(const TAB_Arrangment& formation) {
    // The level itself is enough: with NeedLv 30, a player of level 30 may use it and one of 29
    // may not.
    return g_player.lv < formation.NeedLv;
}

// Tapping a formation only marks it. The confirm button passes the marked one to onChosen, while
// the close button and the outer panel leave without an answer.
class UILineArray final : public Screen<route::UILineArray> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_Sure", [this] { saveFormation(); }, {.text = kConfirm});
        for (const TAB_Arrangment& formation : g_tabSrc<TAB_Arrangment>()) addItem(formation);
        // Comes after the items are made, since the mark is set by going through them.
        select(args().formationid);
    }

    void addItem(const TAB_Arrangment& formation) {
        Widget& item = widget<ListView>("ListView_array").addClone(widget("Panel_model").get<Widget>("Panel_array"));
        item.setName(fmt::format("Panel_array_{}", formation.id));
        // The tag carries the formation's id, by which select() finds the item again.
        item.setTag(formation.id);
        item.get<Image>("Image_array_show").setPicture(formationFrame(formation.u_IconShow.picture));
        item.get<Image>("Image_array_bg").setPicture(formationFrame(formation.u_IconShow.frame));
        item.get<Label>("Text_line_name").setText(formation.s_Name);
        item.get<Label>("Text_lock")
            .setText(fmt::format("{}{}{}", formation.NeedLv, g_getStrById(kLevel), g_getStrById(kUnlocks)));
        item.get("Image_lock").setVisible(isLocked(formation));
        item.get("Image_array_bg").setGreyTree(isLocked(formation));
        // The handler keeps a reference to the table's row, so the row has to last as long as the
        // item.
        addTouchEventListenerWithType(item, [this, &formation] { selectLine(formation); });
    }

    void selectLine(const TAB_Arrangment& formation) {
        // A locked formation only brings a toast, and the earlier choice stays marked.
        if (isLocked(formation)) return g_showTipsById(kOpensAtLevel, {formation.NeedLv});
        select(formation.id);
    }

    void select(int formationId) {
        m_selected = formationId;
        // Going through all items also clears the old mark. An id that has no item leaves none
        // marked.
        for (Node* item : widget<ListView>("ListView_array").items())
            item->get("Image_select").setVisible(item->tag() == formationId);
    }

    void saveFormation() {
        // Called even if the choice is the same as before; the editor then places the heroes by
        // job anew, which can undo moves made by hand.
        if (args().onChosen) args().onChosen(m_selected);
        close();
    }

    int m_selected = 0;
};

const RegisterScreen<UILineArray> registration;

}  // namespace
}  // namespace tarn
