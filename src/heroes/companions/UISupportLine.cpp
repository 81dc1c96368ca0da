// The lineup's companion picker: every companion, the owned ones to be put in or taken out of the lineup at hand.
#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Artifacts.h"
#include "data/tables/CompanionTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/lineup.h"

namespace tarn {
namespace {
// Lists every row of TAB_Hearten and lets an owned companion be chosen or taken out. The dialog is
// sized once from the row count, then drawList fills it. Each choice is stored in m_heartenid,
// reported through onChosen and followed by a full redraw, so the cells are always drawn from the
// stored choice.
constexpr TextId kLevel{361};

class UISupportLine final : public Screen<route::UISupportLine> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // Kept as a copy because the choice changes while the dialog is open, and args() holds the
        // one it was opened with.
        m_heartenid = args().heartenid;
        fitListToRows(g_tabSrc<TAB_Hearten>().size());
        drawList();
    }

    /// The list is laid out for as many rows as the dialog can hold; fewer take less, and the dialog shrinks about its
    /// middle with it. More scroll.
    void fitListToRows(size_t rows) {
        ListView& list = widget<ListView>("ListView_show");
        // Rows plus the margins between them: 3 rows of 100 with a margin of 10 take 320, so a
        // list of 500 has 180 to spare. Zero rows count as one, which also keeps the unsigned rows
        // - 1 from wrapping round.
        const float rowsHeight =
            static_cast<float>(std::max<size_t>(rows, 1)) * widget("Panel_model").get<Widget>("Panel_show").height() +
            static_cast<float>(std::max<size_t>(rows, 1) - 1) * list.itemMargin();
        const float spare = list.height() - rowsHeight;
        if (spare <= 0) return;
        Handle<Node> well = list.parent();
        Handle<Node> frame = well->parent();
        // Measured before anything moves. Whatever in the frame sits at or above this edge has to
        // come down by the height the well loses.
        const float wellTop = bottomOf(*well) + well->height();
        for (Node* inFrame : frame->children()) {
            if (bottomOf(*inFrame) >= wellTop) inFrame->setPositionY(inFrame->position().y - spare);
        }
        for (Node* shrinking : {static_cast<Node*>(&list), &*well, &*frame}) {
            // The bottom must be read before setSize, since it depends on the height. With y 300,
            // anchor 0.5 and height 500 the bottom is 50; at height 320 the new y is 50 + 160 =
            // 210.
            const float keptBottom = bottomOf(*shrinking);
            shrinking->setSize({shrinking->width(), shrinking->height() - spare});
            shrinking->setPositionY(keptBottom + shrinking->anchor().y * shrinking->height());
        }
        // The frame shrank from the top, so its middle sank by half the spare; 180 spare means
        // lifting it by 90.
        frame->setPositionY(frame->position().y + spare / 2);
    }

    // The result is in the parent's coordinates, so two bottoms compare only between nodes of one
    // parent.
    static float bottomOf(const Node& node) { return node.position().y - node.anchor().y * node.height(); }

    void drawList() {
        const auto rows = g_tabSrc<TAB_Hearten>();
        // choose() draws the list again, so the earlier cells must go first.
        widget<ListView>("ListView_show").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_show"),
                             {.model = widget("Panel_model").get<Widget>("Panel_show"),
                              .count = rows.size(),
                              .fill = [this, rows](Widget& cell, size_t index) { fillCell(cell, rows[index]); },
                              .entrance = CellEntrance::None});
    }

    void fillCell(Widget& cell, const TAB_Hearten& row) {
        const hearten::Hearten* owned = HeartenCache::companionOf(row.id);
        // A companion not yet owned shows her skill as it is at level 1.
        const int skillLevel = owned ? static_cast<int>(owned->skilllv()) : 1;
        const auto skill = LocalData::skillModel(row.Skill, skillLevel);
        cell.setName(fmt::format("Companion_{}", row.id));
        cell.get<Label>("Text_type")
            .setText(fmt::format("{} {}", skill ? skill->s_Name : "", formatText(g_getStrById(kLevel), skillLevel)));
        cell.get<Label>("Text_skill_des_max").setText(skillGroupText(row.Skill, skillLevel));
        cell.get<Image>("Image_head").setPicture(fmt::format("res/icon/Support/support_light_{}.png", row.id));

        // Being owned is part of the test, so exactly one of the three widgets below is visible:
        // in the lineup, free to choose, or not owned.
        const bool inLineup = owned && row.id == m_heartenid;
        cell.get("Text_help").setVisible(inLineup);
        cell.get("Button_date").setVisible(owned && !inLineup);
        cell.get("Text_max").setVisible(!owned);
        // Choosing 0 leaves the lineup without a companion.
        if (inLineup) addTouchEventListenerWithType(cell.get<Widget>("Text_help"), [this] { choose(0); });
        if (owned && !inLineup) {
            addTouchEventListenerWithType(cell.get<Widget>("Button_date"), [this, id = row.id] { choose(id); },
                                          {.text = TextId{2663}});
        }
    }

    /// The lineup keeps the choice until it is saved there; the picker stays open for another.
    void choose(int heartenid) {
        // Set before drawList, because fillCell compares each row with it.
        m_heartenid = heartenid;
        if (args().onChosen) args().onChosen(heartenid);
        drawList();
    }

    int m_heartenid = 0;
};

const RegisterScreen<UISupportLine> registration;

}  // namespace
}  // namespace tarn
