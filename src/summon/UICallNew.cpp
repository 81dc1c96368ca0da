// The showcase of a hero just gained: its drawing, stars, race, job and skills. It pauses the summon's reveal, and
// shows heroes gained elsewhere too.
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "screens/routes/replays.h"
#include "screens/routes/skills.h"
#include "screens/text/ChatFormat.h"
#include "summon/Reveal.h"

namespace tarn {
namespace {
// Text ids here are looked up when the screen is drawn; only the two star thresholds below steer
// what appears.
constexpr TextId kSkills{137};
constexpr TextId kHandbook{3809};
constexpr TextId kShare{3810};
constexpr int kStarEffect = 4;
constexpr int kStars = 5;
// Stars at or above this show Image_rare. The lower threshold of 4 adds the star effect, so a
// 4-star hero glows without the rare mark and a 5-star hero has both.
constexpr int kRareStar = 5;
constexpr int kShiningStar = 4;

class UICallNew final : public Screen<route::UICallNew> {
    void onInit() override {
        createNode();
        const TAB_Hero& hero = *g_tab<TAB_Hero>(args().heroId);
        // A star of zero or less means the caller gave none, and the table's InitialStar stands
        // in: star 0 with InitialStar 3 draws three stars. The share button captures this resolved
        // value, so the shared hero has the stars drawn here.
        const int star = args().star > 0 ? args().star : hero.InitialStar;
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); }, {.sound = false});
        addTouchEventListenerWithType("Button_skill", [this] { openHandbook(); }, {.text = kHandbook});
        addTouchEventListenerWithType("Button_share", [this, star] { share(star); }, {.text = kShare});
        widget("Button_comment").setVisible(false);

        // A Voice of 0 means the hero has no clip; a Voice of 12 would play "ui_12".
        if (hero.Voice != 0) AudioUtils::playEffect(fmt::format("ui_{}", hero.Voice));
        // The drawing comes from the last star row of the hero. The list has to be tested first,
        // because back() on an empty list is not allowed; with no rows the image is hidden.
        const List<RowRef<TAB_StarModel>> models = LocalData::starModel(hero.id);
        widget("Image_draw").setVisible(!models.empty());
        if (!models.empty()) {
            widget<Image>("Image_draw")
                .setPicture(fmt::format("res/icon/HeroDraw/herodraw_{}.png", models.back()->PictureID));
        }
        widget("Image_rare").setVisible(star >= kRareStar);
        // Race and job icons share one numbered set with different offsets: HeroRace 1 gives
        // common_33.png and HeroType 1 gives common_28.png.
        widget<Image>("Image_race").setPicture(fmt::format("common_{}.png", hero.HeroRace + 32));
        widget<Image>("Image_job").setPicture(fmt::format("common_{}.png", hero.HeroType + 27));
        widget<Label>("Text_name").setText(hero.s_Name);
        widget<Label>("Text_job").setText(hero.s_HeroTypeInfo);
        widget<Label>("Text_skill").setText(g_getStrById(kSkills));
        // The badge depends on the cache at this moment: it shows only if no hero with this config
        // id is found there when the screen opens.
        widget("Image_new").setVisible(!HeroCache::getHeroInfoByConfigid(hero.id));
        drawStars(star);
        drawSkills(hero);
    }

    // A showcase opened outside a summon passes through here too; continueReveal then finds no
    // open UIObtain and does nothing.
    void onExit() override {
        // However the showcase goes, the reveal that waits for it goes on.
        continueReveal();
    }

    // Star 3 lights three images without an effect, while star 4 lights four and puts an effect on
    // each. Above 5 all five are lit, since the loop stops at the last image of the layout.
    void drawStars(int star) {
        for (int i = 1; i <= kStars; ++i) {
            Widget& image = widget(fmt::format("Image_star_{}", i));
            image.setVisible(i <= star);
            if (i <= star && star >= kShiningStar) {
                GameEffect::createEffect(EffectKind::uieffect, kStarEffect, {.animation = "animation"}).centerIn(image);
            }
        }
    }

    // Exactly three skills take the three-slot panel and any other count takes the four-slot one.
    // With two skills, slots 3 and 4 of the larger panel stay hidden; a fifth skill would not be
    // drawn.
    void drawSkills(const TAB_Hero& hero) {
        const int slots = hero.u_SkillID.count() == 3 ? 3 : 4;
        widget("Panel_skills_3").setVisible(slots == 3);
        widget("Panel_skills_4").setVisible(slots == 4);
        Widget& panel = widget(fmt::format("Panel_skills_{}", slots));
        for (int slot = 1; slot <= slots; ++slot) {
            Image& icon = panel.get<Image>(fmt::format("Image_skill_{}", slot));
            // hasNth guards nth for slots past the end of the list. Both a missing slot and a
            // missing level 1 row end as an empty RowRef, which hides the icon and skips the
            // picture and the tap listener.
            const auto skill =
                hero.u_SkillID.hasNth(slot) ? LocalData::skillModel(hero.u_SkillID.nth(slot), 1) : RowRef<TAB_Skill>{};
            icon.setVisible(static_cast<bool>(skill));
            if (!skill) continue;
            icon.setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill->Icon));
            // The id is copied for the listener, which runs long after this loop's variables are
            // gone.
            const int group = hero.u_SkillID.nth(slot);
            addTouchEventListenerWithType(icon, [group] {
                g_openDlgWithName(route::UITipsSkill, {group, 1, route::SkillWording::Unlocked});
            });
        }
    }

    /// The hero as the player would have it at level 1.
    void share(int star) const {
        hero::Hero shown;
        shown.set_configid(static_cast<uint32_t>(args().heroId));
        shown.set_lv(1);
        shown.set_star(static_cast<uint32_t>(star));
        g_openDlgWithName(route::UIVideoShareTips, {.data = writeShare(HeroShare{shown}), .type = route::kShareHero});
    }

    /// The encyclopedia at the hero's own page, leafing through the owned heroes of its race in roster order.
    void openHandbook() {
        const TAB_Hero& hero = *g_tab<TAB_Hero>(args().heroId);
        route::HeroKindArgs shown{hero.id, args().star > 0 ? args().star : hero.InitialStar};
        // A row marked HandbookDisplay overrides the star chosen above. The loop does not stop at
        // the first, so with stars 5 and 6 both marked, in that order, the page opens at 6.
        for (const RowRef<TAB_StarModel>& model : LocalData::starModel(hero.id)) {
            if (model->HandbookDisplay) shown.star = model->Star;
        }
        std::vector<route::HeroKindArgs> sameRace;
        for (const hero::Hero& owned : HeroCache::heroInfo()) {
            const auto row = g_tab<TAB_Hero>(static_cast<int>(owned.configid()));
            // Owned heroes without a table row are left out, as their race cannot be read. The
            // hero of this screen is passed separately, so the list may be empty or lack it.
            if (row && row->HeroRace == hero.HeroRace) {
                sameRace.push_back({static_cast<int>(owned.configid()), static_cast<int>(owned.star())});
            }
        }
        g_openDlgWithName(route::UIHandbook, {shown, std::move(sameRace), true});
    }
};

const RegisterScreen<UICallNew> registration;
}  // namespace
}  // namespace tarn
