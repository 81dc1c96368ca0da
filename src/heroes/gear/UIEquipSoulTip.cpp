// The soul levels of one fixed skill: what each level of the soul brings the skill to, the slot's own marked.
#include "base/Format.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {
constexpr TextId kSoulLevel{1319};
/// The first skill levels come with the stars; the soul's levels start above them.
constexpr int kStarLevels = 3;

class UIEquipSoulTip final : public Screen<route::UIEquipSoulTip> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        auto& list = widget<ListView>("ListView_skill");
        for (const auto& level : LocalData::skillModel(args().skillGroup)) {
            if (level->Level <= kStarLevels) continue;
            Widget& row = list.addClone(widget("Panel_skill_att"));
            row.setVisible(true);
            const int soul = level->Level - kStarLevels;
            row.get<Label>("Text_skill_lv").setText(formatText(g_getStrById(kSoulLevel), soul));
            placeInSlot(row.get("Panel_skill"), create<Skill>(level->GroupID, level->Level));
            row.get<Label>("Text_skill_name").setText(level->s_Name);
            row.get<Label>("Text_skill_des").setText(level->s_Describe);
            row.get("Image_select").setVisible(soul == args().soulLevel);
        }
        widget("Text_empty").setVisible(list.itemCount() == 0);
    }
};

const RegisterScreen<UIEquipSoulTip> registration;
}  // namespace
}  // namespace tarn
