// The skill book: every skill that a rune or a hero may carry, by quality on four tabs. It only shows.
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/rules/Forge.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/items.h"
#include "screens/routes/skills.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {
constexpr RuleId kSkillRules{45};
constexpr size_t kColumns = 5;

class UIMyHeroSkill final : public Screen<route::UIMyHeroSkill> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_help", [] { g_openDlgWithName(route::UIRule, {.rule = kSkillRules}); });
        // Tabs count from 1, and both the button names and the captions follow that number: tab 1
        // takes Button_type_1 and text 6124, tab 2 takes text 6125. Another quality in the list
        // therefore needs another button and the next text.
        for (int tab = 1; tab <= std::ssize(kSkillBookQualities); ++tab) {
            addTouchEventListenerWithType(fmt::format("Button_type_{}", tab), [this, tab] { changeType(tab); },
                                          {.text = TextId{6123 + tab}});
        }
        // The catalogue must be there before changeType filters it. m_tab is still 0, which is no
        // tab, so the first call is not taken for a repeat.
        m_catalogue = skillCatalogue();
        changeType(1);
    }

    void changeType(int tab) {
        if (tab == m_tab) return;
        m_tab = tab;
        for (int other = 1; other <= std::ssize(kSkillBookQualities); ++other) {
            drawTab(widget(fmt::format("Button_type_{}", other)), other == tab);
        }
        // The fill callback reads m_shown by index, so the new tab's skills must be in the member
        // before the list is built.
        m_shown = skillsOfTab(m_catalogue, tab);
        widget<ListView>("ListView_skills").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_skills"),
                             {.model = widget("Panel_cell"),
                              .count = m_shown.size(),
                              .fill = [this](Widget& cell, size_t index) { fillCell(cell, *m_shown[index]); },
                              .columns = kColumns});
    }

    void fillCell(Widget& cell, const TAB_Skill& skill) {
        cell.get<Image>("Image_skill").setPicture(skillIconPath(skill.Icon));
        cell.get<Label>("Text_name").setText(skill.s_Name);
        // An empty frame name means that the skill has no such badge: the image is hidden and its
        // picture left alone.
        for (const auto& [name, frame] :
             {std::pair("Image_job", jobBadge(skill)), {"Image_special", specialBadge(skill)}}) {
            Image& badge = cell.get<Image>(name);
            badge.setVisible(!frame.empty());
            if (!frame.empty()) badge.setPicture(frame);
        }
        // The tip is asked for by group and level, not by the row's own id; both are copied, so
        // the handler does not hold on to the row.
        addTouchEventListenerWithType(cell, [group = skill.GroupID, lv = skill.Level] {
            g_openDlgWithName(route::UITipsSkill, {.skillId = group, .lv = lv}, Layer::_tips);
        });
    }

    // Both vectors hold plain pointers that this screen does not own or free.
    std::vector<const TAB_Skill*> m_catalogue;
    std::vector<const TAB_Skill*> m_shown;
    int m_tab = 0;
};

const RegisterScreen<UIMyHeroSkill> registration;
}  // namespace
}  // namespace tarn
