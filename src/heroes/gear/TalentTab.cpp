// The talent tab of the hero detail screen: the slots that the hero's stars open, each empty one offering the
// learning popup and each held one the popup that raises or forgets its talent.
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/HostedParts.h"
#include "screens/LayoutLoading.h"
#include "screens/Navigation.h"
#include "screens/UIBase.h"
#include "screens/routes/activities.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
// Shows up to three talent slots of a hero as absent, locked, empty or filled, and opens the popup
// that fits the slot tapped. drawGift works the state out from the hero's table row, star and
// learned skills, and notes in m_open which slots are unlocked; touchGift relies on that note, so
// a draw must come before a tap counts. show draws at once, and changes of the hero cache draw
// again while the tab is visible.
constexpr TextId kOpensAtStar{23};
constexpr TextId kCatalogue{2806};
constexpr TextId kSkillShop{2807};
constexpr RuleId kTalentRules{40};
constexpr int kSkillShopPage = 4;
constexpr int kTalentSlots = 3;
constexpr std::string_view kEmptyFrame = "res/ui/slot.png";

class TalentTab final : public HostedPart {
public:
    TalentTab(UIBase& host, Node& panel) : m_root(loadLayout("ccs/HeroTalentTab.xml")) {
        panel.addChild(*m_root);
        m_root->setPosition(panel.size().center() - m_root->size().center());
        for (int slot = 1; slot <= kTalentSlots; ++slot) {
            Widget& holder = slotOf(slot);
            addTouchEventListenerWithType(holder, [this, slot] { touchGift(slot); }, {.pressScale = 1});
            addTouchEventListenerWithType(holder.get<Widget>("Button_gift_add"), [this, slot] {
                g_openDlgWithName(route::UIMyHeroGift, {raw(m_hero), slot});
            });
        }
        addTouchEventListenerWithType(m_root->get<Widget>("Button_previewing"),
                                      [] { g_openDlgWithName(route::UIMyHeroSkill); }, {.text = kCatalogue});
        addTouchEventListenerWithType(
            m_root->get<Widget>("Button_skillshop"),
            [] { g_openDlgWithName(route::UIShopCentre, {.page = kSkillShopPage}, Layer::_view); },
            {.text = kSkillShop});
        addTouchEventListenerWithType(m_root->get<Widget>("Button_gift_mark"),
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kTalentRules}); });
        m_root->keep(HeroCache::current().changed.connect([this] {
            // The signal also comes while the tab is hidden or after the hero is gone; drawGift
            // needs the hero to exist.
            if (m_root->isVisible() && findHero(m_hero)) drawGift();
        }));
        (void)host;
    }

    void show(HeroId hero) override {
        m_hero = hero;
        m_root->setVisible(true);
        drawGift();
    }
    void hide() override { m_root->setVisible(false); }

private:
    Widget& slotOf(int slot) const { return m_root->get<Widget>(fmt::format("Panel_gift_{}", slot)); }

    // Slots count from 1, the learned list from 0, and the list may be shorter than the slots.
    // With one entry, slot 1 reads entry 0 and slot 2 gives 0, which means nothing learned.
    static int learnedAt(const hero::Hero& hero, int slot) {
        return slot <= hero.learn_skill_size() ? static_cast<int>(hero.learn_skill(slot - 1)) : 0;
    }

    void drawGift() {
        const hero::Hero& hero = heroOf(m_hero);
        const auto& talents = g_tab<TAB_Hero>(hero.configid())->u_Talent;
        // A hero with two talents gets the short connecting picture and no third slot.
        const bool two = talents.size() == 2;
        slotOf(3).setVisible(!two);
        m_root->get("Image_gift_left").setVisible(!two);
        m_root->get("Image_gift_left_short").setVisible(two);
        for (int slot = 1; slot <= kTalentSlots; ++slot) {
            Widget& holder = slotOf(slot);
            // Closed until proven open: both early exits below leave it false, so a slot that was
            // open for the previous hero does not stay tappable.
            m_open[slot - 1] = false;
            // This check also keeps the index slot - 1 below within the talent list.
            if (std::cmp_greater(slot, talents.size())) {
                holder.setVisible(false);
                continue;
            }
            holder.setVisible(true);
            const TalentSlot& need = talents[slot - 1];
            auto& frame = holder.get<Image>("Image_gift_bg");
            auto& icon = holder.get<Image>("Image_gift_icon");
            auto& level = holder.get<Label>("Text_gift_lv");
            Widget& add = holder.get<Widget>("Button_gift_add");
            icon.setVisible(false);
            level.setText("");
            // The star asked for is itself enough: with a need of 5, a hero at 4 is locked and one
            // at 5 is open.
            const bool locked = std::cmp_less(hero.star(), need.star);
            holder.get("Image_gift_mask").setVisible(locked);
            holder.get("Image_gift_name_bg").setVisible(locked);
            add.setVisible(!locked);
            frame.setPicture(std::string(kEmptyFrame));
            if (locked) {
                holder.get<Label>("Text_gift_name_des")
                    .setText(need.star != 0 ? formatText(g_getStrById(kOpensAtStar), need.star) : std::string());
                continue;
            }
            m_open[slot - 1] = true;
            const int learned = learnedAt(hero, slot);
            // An open slot without a talent keeps the empty frame and add button set above.
            if (learned == 0) continue;
            const TAB_Skill& skill = *g_tab<TAB_Skill>(learned);
            frame.setPicture(fmt::format("quality_bg_{}.png", skill.Quality));
            icon.setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill.Icon));
            icon.setVisible(true);
            add.setVisible(false);
            level.setText(skill.Level);
        }
    }

    // Only a filled slot reacts here; an empty one is served by its add button.
    void touchGift(int slot) {
        const hero::Hero& hero = heroOf(m_hero);
        if (!m_open[slot - 1] || learnedAt(hero, slot) == 0) return;
        g_openDlgWithName(route::UIMyHeroSkillUp, {raw(m_hero), slot});
    }

    Handle<Layout> m_root;
    HeroId m_hero{};
    // Indexed by slot - 1 and rewritten by each drawGift.
    std::array<bool, kTalentSlots> m_open{};
};

const RegisterHostedPart<TalentTab> registration{HostedPlace::TalentTab};
}  // namespace
}  // namespace tarn
