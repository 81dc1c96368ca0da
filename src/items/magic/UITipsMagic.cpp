// What an artifact becomes at its top level, from the tables alone: owned or not, it reads the same.
#include "base/Format.h"
#include "base/Strings.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Artifacts.h"
#include "data/rules/Attributes.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/items.h"

namespace tarn {
namespace {
// Ids of texts that g_getStrById looks up. The level and cap texts go through formatText, which
// puts a number in, while the damage text simply has its number appended.
constexpr TextId kBonusLevel{582};
constexpr TextId kRefineDamage{1043};
constexpr TextId kRefineCap{1044};
// The level whose row supplies the attributes and both caps on this screen. An artifact without a
// row at this level ends onInit in fail.
constexpr int kTopLevel = 24;
// Colours of a bonus line: the first for skill levels that the top level's MaxSkillLv reaches, the
// second for those past it.
constexpr Color kWithinCap{0x5a, 0x32, 0x14};
constexpr Color kBeyondCap{0x9a, 0x8c, 0x7c};

class UITipsMagic final : public Screen<route::UITipsMagic> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const int id = args().artifactId;
        const auto artifact = g_tab<TAB_Artifact>(id);
        const auto top = LocalData::getArtifactData(id, kTopLevel);
        // Checked before any widget is filled, because everything below reads both rows without
        // asking again.
        if (!artifact || !top) fail("artifact {} has no level {}", id, kTopLevel);
        widget<Label>("Text_name").setText(artifact->s_Name);
        widget<Image>("Image_icon").setPicture(fmt::format("res/icon/Magic/magic_{}.png", artifact->Icon));

        // Widgets such as Text_heading and Panel_line serve as patterns. Texts and pictures are
        // set on what addClone returns, so the pattern stays as it was for the next line.
        auto& list = widget<ListView>("ListView_info");
        const auto heading = [&](TextId title) {
            list.addClone(widget<Label>("Text_heading")).setText(g_getStrById(title));
        };
        heading(TextId{9694});
        for (const AttributeValue& entry : top->u_Attribute) {
            Node& line = list.addClone(widget("Panel_line"));
            line.get<Image>("Image_att").setPicture(attributeIconPath(entry.id));
            line.get<Label>("Text_att")
                .setText(fmt::format("{}  {}", attributeName(entry.id),
                                     attributeValueText(entry.id, static_cast<double>(entry.value))));
        }

        heading(TextId{9695});
        // Ends as the SkillHurt of the last row listed below, whether or not that row lies within
        // the cap. The description adds it to the refine damage.
        int64_t lastBonusHurt = 0;
        for (const auto& ref : artifactSkillLevels(id)) {
            const TAB_ArtifactSkillUp& row = *ref;
            // A row without a first attribute gets no line and leaves lastBonusHurt alone. If
            // level 5 has a bonus and hurt 100, and level 6 has no bonus and hurt 120, the value
            // stays 100.
            if (row.u_Attribute.empty() || row.u_Attribute[0].id == 0) continue;
            lastBonusHurt = row.SkillHurt;
            const AttributeValue bonus = row.u_Attribute[0];
            Node& line = list.addClone(widget("Panel_bonus"));
            auto& label = line.get<Label>("Text_bonus");
            label.setText(fmt::format("{}  {}{}", formatText(g_getStrById(kBonusLevel), row.Level),
                                      attributeName(bonus.id),
                                      attributeValueText(bonus.id, static_cast<double>(bonus.value))));
            // The cap itself still counts as reached: with MaxSkillLv 10, level 10 takes the first
            // colour and level 11 the second.
            label.setTextColor(row.Level <= top->MaxSkillLv ? kWithinCap : kBeyondCap);
        }

        heading(TextId{9696});
        const auto refine = artifactRefineRow(id, top->MaxRefineLv);
        // Without a refine row the line still appears, showing 0, and the description's damage is
        // the skill's alone.
        const int64_t refineAtk = refine ? refine->Atk : 0;
        Node& refineLine = list.addClone(widget("Panel_refine"));
        refineLine.get<Label>("Text_refine").setText(fmt::format("{}{}", g_getStrById(kRefineDamage), refineAtk));
        refineLine.get<Label>("Text_refine_cap").setText(formatText(g_getStrById(kRefineCap), top->MaxRefineLv));

        const auto skillRow = artifactSkillRow(id, top->MaxSkillLv);
        // The @s in the skill's text becomes the sum of both damages: 100 from the last bonus row
        // and 40 from refining read as 140. Without a skill row the text is cleared.
        widget<Label>("Text_des")
            .setText(skillRow ? replaceAll(LocalData::skillModel(skillRow->GroupID, top->MaxSkillLv)->s_Describe, "@s",
                                           std::to_string(lastBonusHurt + refineAtk))
                              : std::string());
    }
};

const RegisterScreen<UITipsMagic> registration;
}  // namespace
}  // namespace tarn
