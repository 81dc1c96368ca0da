// The pick of a recast that has come due: one of the skills that the quality offers, or a last roll of luck.
#include "data/Texts.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/items.h"
#include "screens/routes/skills.h"
#include "screens/text/RichText.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {
constexpr TextId kChoose{6122};
constexpr TextId kPickExplained{6123};

class UIRuneSkillSelect final : public Screen<route::UIRuneSkillSelect> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        g_createRichLabelByCopy(widget<Label>("Text_des"), g_getStrById(kPickExplained), {.wrap = true});

        const auto row = g_tab<TAB_RuneRecast>(args().quality);
        if (!row) {
            close();
            fail("no recast row for quality {}", args().quality);
        }
        ListView& list = widget<ListView>("ListView_skills");
        int choice = 0;
        for (const int id : row->u_Chose1) {
            const auto skill = g_tab<TAB_Skill>(id);
            if (!skill) fail("the pick of quality {} offers skill {}, which has no row", args().quality, id);
            Widget& line = list.addClone(widget("Panel_skill"));
            line.get<Image>("Image_skill").setPicture(skillIconPath(skill->Icon));
            Label& name = line.get<Label>("Text_name");
            name.setText(skill->s_Name);
            name.setTextColor(g_getColor(skill->Quality));
            name.setOutline(Color{0x1c, 0x12, 0x10}, 2);  // a quality's colour may be as light as the row
            line.get<Label>("Text_skill_des").setText(skill->s_Describe);
            wireChoice(line, ++choice);
        }
        // The last row is as laid out: the roll of luck.
        wireChoice(list.addClone(widget("Panel_luck")), ++choice);
    }

    void wireChoice(Widget& line, int choice) {
        addTouchEventListenerWithType(line.get<Widget>("Button_Sure"),
                                      [this, choice] {
                                          const auto onChosen = args().onChosen;
                                          close();
                                          if (onChosen) onChosen(choice);
                                      },
                                      {.text = kChoose});
    }
};

const RegisterScreen<UIRuneSkillSelect> registration;
}  // namespace
}  // namespace tarn
