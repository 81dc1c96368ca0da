// A sanctum's level or advancement level rose: its bonuses before and after.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/SacristyTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/sanctum/rules/Sanctum.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
constexpr TextId kLevel{361};
constexpr TextId kAdvanceLevel{1699};
constexpr int kLevelEffect = 11;
constexpr int kAdvanceEffect = 9;

// Serves both kinds of rise: the step picks the text, the effect and the function that computes
// the lines, and the rest of the popup is common to both.
class UIMyHeroSacristyUp final : public Screen<route::UIMyHeroSacristyUp> {
    using Step = route::SacristyUpArgs::Step;

    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { leave(); });
        const route::SacristyUpArgs& up = args();
        const auto rule = g_tab<TAB_HallowsRule>(up.race);
        widget<Label>("Text_title").setText(rule->s_Name);
        widget<Image>("Image_sacristy").setPicture(fmt::format("res/icon/Sacristy/sacristy_{}.png", rule->Icon));
        const bool level = up.step == Step::Level;
        const TextId text = level ? kLevel : kAdvanceLevel;
        // The argument carries the level already reached, so the one before is derived: reached 5
        // shows 4 and 5, and reached 1 shows 0 and 1.
        widget<Label>("Text_before").setText(formatText(g_getStrById(text), up.reached - 1));
        widget<Label>("Text_after").setText(formatText(g_getStrById(text), up.reached));
        // Must be filled before the list is created, which takes its count from it. Both functions
        // return the same kind of line, so fillLine need not know which step was made.
        m_lines = level ? hallowLevelChange(up.race, up.reached) : hallowAdvanceChange(up.race, up.reached);
        widget<ListView>("ListView_att").removeAllItems();
        // The fill callback reads m_lines through this, so the lines are a member and must keep
        // their size and order while the list may still ask for cells.
        g_createListViewItem(widget<ListView>("ListView_att"),
                             {.model = widget("Panel_line"),
                              .count = m_lines.size(),
                              .fill = [this](Widget& cell, size_t index) { fillLine(cell, m_lines.at(index)); }});
        m_effect = GameEffect::createEffect(EffectKind::uieffect, level ? kLevelEffect : kAdvanceEffect,
                                            {.animation = "animation_1", .isRemove = false})
                       .centerIn(widget("Panel_effect"));
    }

    static void fillLine(Widget& cell, const HallowChange& line) {
        cell.get<Image>("Image_icon").setPicture(attributeIconPath(line.id));
        cell.get<Label>("Text_name").setText(attributeName(line.id));
        // Nothing before is a plain 0, whatever the attribute's unit.
        cell.get<Label>("Text_now").setText(line.isNew ? std::string("0") : attributeValueText(line.id, line.before));
        cell.get<Label>("Text_next").setText(attributeValueText(line.id, line.after));
    }

    // The one way out that the popup wires up: it takes down the effect, which was created with
    // isRemove off, before closing. The handle is tested first because it may be empty.
    void leave() {
        if (m_effect) m_effect->removeFromParent();
        g_realease_heroup_uieffect();
        close();
    }

    std::vector<HallowChange> m_lines;
    Handle<GameEffect> m_effect;
};

const RegisterScreen<UIMyHeroSacristyUp> registration;
}  // namespace
}  // namespace tarn
