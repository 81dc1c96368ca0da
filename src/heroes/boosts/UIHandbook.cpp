// The encyclopedia's page of a hero kind at a star: what the tables say of it, and its biography with a reward that
// is claimed once for each hero ever collected.
#include "cache/HandbookCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/boosts/HeroSheet.h"
#include "heroes/rules/Roster.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"
#include "widgets/icons/Stars.h"

namespace tarn {
namespace {
constexpr TextId kLevel{20};
constexpr TextId kAttributeDetail{2800};
constexpr TextId kAttributesTab{2803};
constexpr TextId kBiographyTab{2804};
constexpr int kAllRacesBadge = 32;
constexpr int kRewardGlow = 26;

// The value for all races has no badge of its own in raceBadgePicture's hands here; it takes
// common_32.png instead.
std::string raceOfHeroPicture(int race) {
    return race == kAllRaces ? fmt::format("common_{}.png", kAllRacesBadge) : raceBadgePicture(race);
}

// An attribute that the model does not list counts as 0, so the page prints a number either way.
int64_t valueOf(const TAB_StarModel& model, int attribute) {
    const auto pair = std::ranges::find(model.u_Attribute, attribute, &AttributeValue::id);
    return pair == model.u_Attribute.end() ? 0 : pair->value;
}

class UIHandbook final : public Screen<route::UIHandbook> {
    // The kind and star now on the page. It starts as the one asked for and changes with each
    // turn; the handlers read it at the moment of the tap, so they follow the page without being
    // wired again.
    route::HeroKindArgs m_shown;
    /// The place of the shown kind in the list to leaf through, from 0; none when it is not in it.
    std::optional<size_t> m_index;
    bool m_storyTab = false;
    // True while the portrait stands alone. The portrait's tap and leave() both go by it.
    bool m_looking = false;

    void onInit() override {
        createNode();
        m_shown = args().starMod;
        const auto& list = args().allDatas;
        // Kind and star are compared together as one value. Without a match m_index stays empty,
        // which hides both arrows and makes turn() do nothing.
        if (const auto found = std::ranges::find(list, m_shown); found != list.end()) m_index = found - list.begin();

        addTouchEventListenerWithType("Button_back", [this] { leave(); });
        addTouchEventListenerWithType("Button_left", [this] { turn(-1); });
        addTouchEventListenerWithType("Button_right", [this] { turn(+1); });
        addTouchEventListenerWithType("Button_cultrue", [this] { selectTab(false); }, {.text = kAttributesTab});
        Widget& biography =
            addTouchEventListenerWithType("Button_daily", [this] { selectTab(true); }, {.text = kBiographyTab});
        addTouchEventListenerWithType("Button_sound", [this] {
            AudioUtils::playEffect(fmt::format("ui_{}", g_tab<TAB_Hero>(m_shown.heroId)->Voice));
        });
        addTouchEventListenerWithType("Button_culture_mark", [this] { openDetail(); }, {.text = kAttributeDetail});
        addTouchEventListenerWithType("Button_look", [this] { look(true); });
        addTouchEventListenerWithType("Image_draw",
                                      [this] {
                                          // The portrait takes taps in the normal view too, but
                                          // they act only while it stands alone.
                                          if (m_looking) look(false);
                                      },
                                      {.sound = false});
        widget("Button_comment").setVisible(false);
        widget("Button_rewards").setVisible(false);
        // The predicate reads m_shown when it is asked, so the dot speaks for the page shown then;
        // drawUI asks for it again after a turn.
        addReddot(biography,
                  {.predicate = [this] { return HandbookCache::reddotHandbookHero(m_shown.heroId, m_shown.star); },
                   .offset = {-15, -15}});

        drawArrows();
        drawTabs();
        drawUI();
        redrawOn<HandbookCache>(&UIHandbook::showStoryItem);
    }

    void drawArrows() {
        const size_t count = args().allDatas.size();
        // When paging is false the && below stops before *m_index is read, so an empty index is
        // never dereferenced.
        const bool paging = !args().isHide && m_index;
        widget("Button_left").setVisible(paging && *m_index > 0);
        widget("Button_right").setVisible(paging && *m_index + 1 < count);
    }

    void turn(int step) {
        if (!m_index) return;
        const size_t count = args().allDatas.size();
        // The index is unsigned, so a step back from 0 would wrap to a huge number; both ends are
        // refused before any arithmetic.
        if (step < 0 && *m_index == 0) return;
        if (step > 0 && *m_index + 1 >= count) return;
        // A step of -1 is converted to size_t and the sum wraps back: 3 and -1 give 2. That holds
        // only because the ends were checked above.
        m_index = *m_index + step;
        // The new kind must be set before the three draws, which all read it. showStoryItem is
        // called apart because drawUI leaves the reward alone; the chosen tab stays as it was.
        m_shown = args().allDatas[*m_index];
        drawArrows();
        drawUI();
        showStoryItem();
    }

    void drawUI() {
        const auto hero = g_tab<TAB_Hero>(m_shown.heroId);
        const auto model = LocalData::getHeroBaseInfo(m_shown.heroId, m_shown.star);
        // Checked before anything is drawn, since the picture, level and attributes below all come
        // from the model.
        if (!model) fail("hero {} has no star {}", m_shown.heroId, m_shown.star);
        const auto starRow = LocalData::getElevateStarInfo(hero->StarID, m_shown.star);

        widget<Label>("Text_heroname").setText(hero->s_Name);
        widget<Image>("Image_camp").setPicture(raceOfHeroPicture(hero->HeroRace));
        widget<Image>("Image_draw").setPicture(fmt::format("res/icon/HeroDraw/herodraw_{}.png", model->PictureID));
        g_setStar(widget("Panel_main_star"), m_shown.star);
        sheet::drawJob(widget("Image_culture_attribute"), hero->HeroType);
        // A power that cannot be worked out shows as 0.
        widget<Label>("Text_culture_power").setText(previewPowerAtStar(m_shown.heroId, m_shown.star).value_or(0));
        widget<Label>("Text_culture_level")
            .setText(fmt::format("{}{}/{}", g_getStrById(kLevel), model->Level, model->Level));
        widget<Label>("Text_cul_attribute_des").setText(hero->s_HeroTypeInfo);
        widget<Label>("Text_cul_attacknumber").setText(valueOf(*model, attribute::kAttack));
        widget<Label>("Text_lifenumber").setText(valueOf(*model, attribute::kHp));
        widget<Label>("Text_defensenumber").setText(valueOf(*model, attribute::kDefence));
        widget<Label>("Text_speednumber").setText(valueOf(*model, attribute::kSpeed));
        // The same number goes in twice, so the page shows the row's full count of break steps;
        // without a star row it is 0, and the skills get empty slots.
        const int steps = starRow ? starRow->MaxBreakLv : 0;
        sheet::drawBreakSteps(root(), steps, steps);
        sheet::drawSkills(root(), starRow ? sheet::skillsAtStar(*hero, *starRow) : sheet::SkillSlots{},
                          route::SkillWording::Handbook);

        const auto biography = g_tab<TAB_Biography>(m_shown.heroId);
        widget<Label>("Text_story").setText(biography->s_Biography);
        widget<Label>("Text_sex_show").setText(biography->s_Describe1);
        widget<Label>("Text_weapons_show").setText(biography->s_Describe2);
        widget<Label>("Text_born_show").setText(biography->s_Describe3);
        // Voice 0 stands for no recording, so the button that would play ui_0 is hidden.
        widget("Button_sound").setVisible(hero->Voice != 0);
        showReddot(0);
        // A missing star row is reported last, once the rest of the page has been drawn with no
        // steps and empty skill slots.
        if (!starRow) fail("hero {} has no star row at star {}", m_shown.heroId, m_shown.star);
    }

    // The flag is set first, because drawTabs and showStoryItem both read it: the reward shows
    // only on the biography tab, so it has to be decided again at each switch.
    void selectTab(bool story) {
        m_storyTab = story;
        drawTabs();
        layout().play(story ? "windows_action_1" : "windows_action_0");
        showStoryItem();
    }

    void drawTabs() {
        widget("Panel_story").setVisible(m_storyTab);
        widget("Panel_culture").setVisible(!m_storyTab);
        drawTab(widget<Widget>("Button_cultrue"), !m_storyTab);
        drawTab(widget<Widget>("Button_daily"), m_storyTab);
    }

    /// The reward shows on the biography tab while it waits.
    void showStoryItem() {
        const auto biography = g_tab<TAB_Biography>(m_shown.heroId);
        // All three must hold: the biography tab is open, the cache says the reward waits, and the
        // table names one. The last also makes front() below valid.
        const bool waiting =
            m_storyTab && HandbookCache::isRewardWaiting(m_shown.heroId) && !biography->u_Reward.empty();
        auto& holder = widget<Widget>("Panel_item");
        Node& glow = widget("Panel_item_effect");
        holder.setVisible(waiting);
        glow.setVisible(waiting);
        // Emptied on both paths, so that repeated redraws do not pile one looping glow on another.
        glow.removeAllChildren();
        if (!waiting) return holder.removeAllChildren();
        showIcon(holder, iconOf(biography->u_Reward.front()));
        addTouchEventListenerWithType(holder, [this] { rewardItem(); });
        GameEffect::createEffect(EffectKind::uieffect, kRewardGlow,
                                 {.animation = "animation", .loop = Loop::Forever, .isRemove = false})
            .centerIn(glow);
    }

    void rewardItem() {
        // Asked again at the tap, as the cache may have changed since the item was drawn.
        if (!HandbookCache::isRewardWaiting(m_shown.heroId)) return;
        hero::MSG_HERO_HANDBOOKREWARD_REQ request;
        request.set_configid(static_cast<uint32_t>(m_shown.heroId));
        // The reply names its hero: the page may have turned to another one meanwhile.
        sendOnce(request, [self = whileOpen(*this)](const hero::MSG_HERO_HANDBOOKREWARD_RESP& reply) {
            if (!succeeded(reply)) return;
            const auto biography = g_tab<TAB_Biography>(reply.configid());
            // The popup opens even if the page has closed meanwhile, because the claim succeeded
            // all the same; only the red dot below needs the page.
            if (biography && !biography->u_Reward.empty())
                g_openDlgWithName(route::UIReward, {toRewards(std::vector{biography->u_Reward.front()})});
            if (self) self->showReddot(0);
        });
    }

    // The model is read without a check here: drawUI looked up the same kind and star and fails
    // when there is none.
    void openDetail() {
        const auto model = LocalData::getHeroBaseInfo(m_shown.heroId, m_shown.star);
        g_openDlgWithName(route::UIMyHeroAttribute,
                          {.attribute = {model->u_Attribute.begin(), model->u_Attribute.end()},
                           .configid = m_shown.heroId,
                           .ishandbook = true},
                          Layer::_tips);
    }

    /// The portrait alone, over the whole screen; a tap on it brings the rest back.
    void look(bool on) {
        m_looking = on;
        layout().play(on ? "move" : "back");
        widget("Panel_title_show").setVisible(!on);
        widget("Panel_body").setVisible(!on);
        // These two screens are not part of this page, so they are hidden by name; one that is not
        // open is skipped.
        for (const RouteName* frame : std::array<const RouteName*, 2>{&route::UIMainHome, &route::UIMainHomeChat}) {
            if (Handle<UIBase> screen = findScreen(*frame)) screen->setVisible(!on);
        }
    }

    void leave() {
        // Without this, closing from the portrait view would leave the home screens hidden after
        // the page has gone.
        if (m_looking) look(false);
        close();
    }
};

const RegisterScreen<UIHandbook> registration;
}  // namespace
}  // namespace tarn
