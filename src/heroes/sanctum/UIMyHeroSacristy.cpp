// A sanctum has just been unlocked: its picture and the bonuses that the experience of its first level brings.
#include "data/Texts.h"
#include "data/rules/Hallows.h"
#include "data/tables/SacristyTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/sanctum/SanctumCells.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
constexpr int kUnlockEffect = 82;
/// Beside the width of a cell, between two cells.
constexpr float kCellGap = 20;

class UIMyHeroSacristy final : public Screen<route::UIMyHeroSacristy> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const auto rule = g_tab<TAB_HallowsRule>(args().race);
        widget<Label>("Text_name").setText(rule->s_Name);
        widget<Image>("Image_sacristy").setPicture(fmt::format("res/icon/Sacristy/sacristy_{}.png", rule->Icon));
        GameEffect::createEffect(EffectKind::uieffect, kUnlockEffect, {.animation = "animation_1", .isRemove = false})
            .centerIn(widget("Panel_effect"));
        drawGains();
    }

    /// One centred row, a cell a bonus of the first level's experience.
    void drawGains() {
        const auto first = hallowLevelRow(args().race, 1);
        Node& row = widget("Panel_atts");
        const Widget& model = widget("Panel_att");
        const size_t count = first->u_ExpAtt.size();
        const float width = model.size().width;
        const float step = width + kCellGap;
        const float left = (row.size().width - float(count) * width - float(count > 0 ? count - 1 : 0) * kCellGap) / 2;
        size_t i = 0;
        for (const auto [id, value] : first->u_ExpAtt) {
            Widget& cell = clone(model);
            cell.setVisible(true);
            drawAttributeCell(cell, {id, static_cast<double>(value)});
            row.addChild(cell);
            cell.setPosition({left + float(i) * step, (row.size().height - cell.size().height) / 2});
            ++i;
        }
    }
};

const RegisterScreen<UIMyHeroSacristy> registration;
}  // namespace
}  // namespace tarn
