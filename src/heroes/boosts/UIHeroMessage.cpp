// A hero kind at the star that a star-up reaches: its attributes at that star (or at the star it has, as the research
// institute shows them), the power of the star below it whichever attributes show, its job and its skills at the star
// reached.
#include "data/LocalData.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "heroes/boosts/HeroSheet.h"
#include "heroes/rules/Roster.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {

class UIHeroMessage final : public Screen<route::UIHeroMessage> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget("Button_culture_mark").setVisible(false);
        widget("Button_comment").setVisible(false);

        const int heroId = args().heroId;
        const int star = args().star;
        const auto hero = g_tab<TAB_Hero>(heroId);
        const int attributeStar = args().attributeStar > 0 ? args().attributeStar : star;
        const auto model = LocalData::getHeroBaseInfo(heroId, attributeStar);
        if (!model) fail("hero {} has no star {}", heroId, attributeStar);

        showIcon(widget("Panel_102"), IconSpec{.configid = heroId, .star = star});
        widget<Label>("Text_hero_name").setText(hero->s_Name);
        sheet::drawJob(widget("Image_culture_attribute"), hero->HeroType);
        sheet::drawBasicAttributes(root(), model->u_Attribute);
        // The power is always that of the star below the one shown, the star the star-up starts from.
        widget<Label>("Text_culture_power").setText(previewPowerAtStar(heroId, star - 1).value_or(0));

        const auto starRow = LocalData::getElevateStarInfo(hero->StarID, star);
        sheet::drawSkills(root(), starRow ? sheet::skillsAtStar(*hero, *starRow) : sheet::SkillSlots{},
                          route::SkillWording::Unlocked);
    }
};

const RegisterScreen<UIHeroMessage> registration;
}  // namespace
}  // namespace tarn
