// What a skill does at a level: its description, cooldown, the status it brings, and what raises it.
#include "base/Format.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Label.h"
#include "items/rules/TipRules.h"
#include "items/tips/TipSections.h"
#include "screens/Screen.h"
#include "screens/routes/skills.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {
constexpr TextId kNoCooldown{209};
constexpr TextId kCooldown{240};
// Id of the text for type 0; the others follow in the order of the types, so type 2 reads text
// 338. A new type needs its text at the matching place.
constexpr int kKindTexts = 336;

/// A row of that id wins; otherwise the group's row at the level.
RowRef<TAB_Skill> skillOf(const route::SkillTipsArgs& args) {
    // The id may name either a single row or a group. The level matters only for the second
    // lookup, so a row found directly is used whatever `args.lv` says.
    if (const auto row = g_tab<TAB_Skill>(args.skillId)) return row;
    return LocalData::skillModel(args.skillId, args.lv);
}

class UITipsSkill final : public Screen<route::UITipsSkill> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const auto row = skillOf(args());
        if (!row) fail("no skill {} at level {}", args().skillId, args().lv);
        drawHeader(*row);
        drawSections(*row);
    }

    // The title shows the level that the caller asked for, while the icon is built from the row's
    // own group and level.
    void drawHeader(const TAB_Skill& skill) {
        placeInSlot(widget("Panel_skill"), create<Skill>(skill.GroupID, skill.Level, true));
        widget<Label>("Text_name").setText(fmt::format("{} Lv {}", skill.s_Name, args().lv));
        widget<Label>("Text_type").setText(g_getStrById(TextId{kKindTexts + static_cast<int>(skill.Type)}));
    }

    void drawSections(const TAB_Skill& skill) {
        auto& list = widget<ListView>("ListView_info");
        // Serves as the pattern for the description, the cooldown and the status text.
        const auto& body = widget<Label>("Text_describe");
        addParagraph(list, body, skill.s_Describe);
        // Zero selects a fixed sentence. Otherwise the text has two places, filled in this order:
        // the cooldown, then the round in which the skill starts.
        if (skill.CoolDown == 0)
            addParagraph(list, body, g_getStrById(kNoCooldown));
        else
            addRichParagraph(list, body, formatText(g_getStrById(kCooldown), skill.CoolDown, skill.StartRound));

        // Id 0 means that the skill brings no status. The row is looked up before that test, so
        // both conditions are needed: one for 0, one for an id without a row.
        if (const auto status = g_tab<TAB_EffectShow>(skill.status()); skill.status() != 0 && status) {
            addParagraph(list, widget<Label>("Text_effect_name"), fmt::format("【{}】", status->s_EffectName));
            addParagraph(list, body, status->s_Describe);
        }
        if (args().wording) {
            const SkillCondition line = skillConditionOf(static_cast<int>(*args().wording), args().lv,
                                                         skill.u_NeedHero.breakLevel, skill.u_NeedHero.next);
            // Some conditions have no number to fill in; their text is then used as it stands,
            // without passing through `formatText`.
            const std::string_view text = g_getStrById(line.text);
            addRichParagraph(list, widget<Label>("Text_condition"),
                             line.value ? formatText(text, *line.value) : std::string(text));
        }
        // Has to come last, since the frame is fitted to the list with all its paragraphs in
        // place.
        fitFrameToList(widget("Panel_frame"), list);
    }
};

const RegisterScreen<UITipsSkill> registration;
}  // namespace
}  // namespace tarn
