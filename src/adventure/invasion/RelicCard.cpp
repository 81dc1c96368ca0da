#include "adventure/invasion/RelicCard.h"

#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/InvasionTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {
constexpr int kEveryHeroBadge = 5;
constexpr int kLastRace = 5;

std::optional<std::string> targetBadge(const RelicTarget& target) {
    switch (target.kind) {
        case RelicTarget::Kind::All: return fmt::format("res/icon/UIChampion/champion_state_{}.png", kEveryHeroBadge);
        case RelicTarget::Kind::Race: {
            const int race = target.which.value_or(0);
            // 6 stands for every race, as the all-races badge does.
            if (race >= 1 && race <= kLastRace + 1) return raceBadgePicture(race > kLastRace ? 0 : race);
            return std::nullopt;
        }
        case RelicTarget::Kind::Job:
            return fmt::format("res/icon/UIChampion/champion_state_{}.png", target.which.value_or(0));
    }
    return std::nullopt;
}
}  // namespace

void drawRelicCard(Widget& card, int relicId) {
    const auto relic = g_tab<TAB_ConquerSkill>(relicId);
    for (const char* part : {"Image_frame", "Image_relic", "Image_target", "Text_name", "Text_desc"})
        card.get(part).setVisible(static_cast<bool>(relic));
    if (!relic) return;
    card.get<Image>("Image_frame")
        .setPicture(fmt::format("res/icon/UIChampion/champion_pro_bg_{}.png", relic->Quality));
    card.get<Image>("Image_relic")
        .setPicture(fmt::format("res/icon/UIChampion/champion_sacred_{}.png", relic->ShowPic));
    const auto badge = targetBadge(relic->u_TargetType);
    card.get("Image_target").setVisible(badge.has_value());
    if (badge) card.get<Image>("Image_target").setPicture(*badge);
    const auto skill = g_tab<TAB_Skill>(relic->SkillId);
    auto& name = card.get<Label>("Text_name");
    name.setText(skill ? skill->s_Name : std::string_view());
    name.setTextColor(g_getColor(relic->Quality));
    card.get<Label>("Text_desc").setText(skill ? skill->s_Describe : std::string_view());
}

}  // namespace tarn
