// The culture tab of the hero screen: power, level, job, the four main attributes, the fixed skills, the break pips,
// and the level-up button, which pays five levels a press below level 100 and repeats while held from there.
#include "base/Clock.h"
#include "cache/HeroCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Items.h"
#include "data/tables/GuideTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/roster/UIMyHero.h"
#include "proto/hero.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/routes/framework.h"
#include "screens/routes/skills.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {
constexpr TextId kLevel{20};
constexpr TextId kLevels{22};
constexpr TextId kStarUp{27};
constexpr TextId kLevelUp{132};
constexpr TextId kBreakthrough{133};
constexpr TextId kToStar{2718};
constexpr Color kShort{255, 96, 96};
constexpr Color kEnough{49, 218, 104};
// From this hero level the button takes the touch handler that repeats; at 99 it still takes a
// plain tap.
constexpr int kHoldsFrom = 100;
// Seconds. A hold presses first after half a second, then at most ten times a second.
constexpr double kFirstRepeat = 0.5;
constexpr double kRepeat = 0.1;
constexpr int kSkillSlots = 4;
constexpr int kPips = 6;
constexpr std::string_view kJobPictures[] = {"common_28.png", "common_29.png", "common_30.png", "common_31.png"};

double now() {
    return Clock::current().now();
}

// Draws one hero into the panel and drives the level-up button, which sits on the host screen
// together with the cost labels. show() redraws everything for a hero; presses arrive from a tap,
// from a release or from the frame callback, and all pass through heroLvUp(). What a press would
// buy is previewed by the same reach() for drawing and for sending, so the label and the request
// follow one rule.
class CultureTab final : public HostedPart {
public:
    // The cast is to a reference, so a host other than UIMyHero throws here instead of failing
    // later.
    CultureTab(UIBase& host, Node& panel) : m_host(dynamic_cast<UIMyHero&>(host)), m_panel(panel) {
        // The button's own label tells what a press does.
        addTouchEventListenerWithType(m_host.widget("Button_lv_up"), [this] { heroLvUp(); });
        addTouchEventListenerWithType(m_host.widget("Button_goto_star"),
                                      [this] { m_host.openTab(HostedPlace::StarTab); }, {.text = kToStar});
        // The touch handler only notes that the button is down; the repeats come from this
        // callback.
        m_host.setOnFrame([this] { repeatWhileHeld(); });
    }

    void show(HeroId id) override {
        // Stored first, since drawLevelOver and the later presses read the hero from m_id.
        m_id = id;
        const hero::Hero& hero = heroOf(id);
        const HeroStanding standing = HeroCache::standingOf(hero);
        const TAB_Hero& kind = *g_tab<TAB_Hero>(hero.configid());
        const LevelCaps caps = levelCapsOf(standing);
        installHold(hero.lv() >= kHoldsFrom);
        drawPips(kind, standing);
        widget<Label>("Text_culture_power").setText(hero.fight());
        // Types 1 to 4 map to pictures 0 to 3. Any other type leaves the picture as it was, which
        // keeps the index inside the array.
        if (kind.HeroType >= 1 && kind.HeroType <= 4)
            widget<Image>("Image_culture_attribute").setPicture(kJobPictures[kind.HeroType - 1]);
        widget<Label>("Text_culture_level")
            .setText(fmt::format("{}{}/{}", g_getStrById(kLevel), hero.lv(), caps.cap()));
        m_host.widget("Image_lv_max").setVisible(standing.lv >= caps.cap());
        widget<Label>("Text_cul_attribute_des").setText(kind.s_HeroTypeInfo);
        widget<Label>("Text_cul_attacknumber").setText(HeroCache::getHeroAttValue(hero, attribute::kAttack));
        widget<Label>("Text_lifenumber").setText(HeroCache::getHeroAttValue(hero, attribute::kHp));
        widget<Label>("Text_defensenumber").setText(HeroCache::getHeroAttValue(hero, attribute::kDefence));
        widget<Label>("Text_speednumber").setText(HeroCache::getHeroAttValue(hero, attribute::kSpeed));
        drawSkills(kind, hero);
        drawLevelUp(standing, caps);
        // Has to follow drawLevelUp, as it hides the star button which that call may have shown.
        drawLevelOver(caps, standing);
    }

private:
    // Looks inside this tab's panel, while rootWidget looks in the whole host screen; the button
    // and the cost labels are reached through the latter.
    template <class T = Widget>
    T& widget(std::string_view name) const {
        return m_panel.get<T>(name);
    }
    template <class T = Widget>
    T& rootWidget(std::string_view name) const {
        return m_host.widget<T>(name);
    }

    // The star sets how many pips exist and the breaks done fill them: with MaxBreakLv 4 and
    // breaklv 2, four backgrounds show and two are filled. Without a row for the star none shows.
    void drawPips(const TAB_Hero& kind, const HeroStanding& standing) {
        const auto step = LocalData::getElevateStarInfo(kind.StarID, standing.star);
        const int open = step ? step->MaxBreakLv : 0;
        for (int i = 1; i <= kPips; ++i) {
            widget(fmt::format("Image_step_bg_{}", i)).setVisible(i <= open);
            widget(fmt::format("Image_step_{}", i)).setVisible(i <= open && i <= standing.breaklv);
        }
    }

    void drawSkills(const TAB_Hero& kind, const hero::Hero& hero) {
        for (int i = 1; i <= kSkillSlots; ++i) {
            Widget& slot = widget(fmt::format("Image_skill_bg_{}", i));
            // Undoes the grey that an earlier hero's unopened skill may have left on this slot.
            g_disGray(slot);
            const int group = kind.u_SkillID.hasNth(i) ? kind.u_SkillID.nth(i) : 0;
            // Both the row and the hero must have the slot; the size test also guards the read of
            // index i - 1 below.
            if (group == 0 || hero.fixed_skill_size() < i) {
                slot.setVisible(false);
                continue;
            }
            const hero::FixeSkill& fixed = hero.fixed_skill(i - 1);
            // A stored level of 0 is shown and looked up as level 1.
            const int lv = std::max<int>(1, static_cast<int>(fixed.lv()));
            slot.setVisible(true);
            Node& holder = slot.get("Image_skill_icon");
            Skill& icon = create<Skill>(group, lv, true);
            placeInSlot(holder, icon);
            // A skill that the hero has not opened yet says what opens it.
            const route::SkillWording wording =
                fixed.unlock() == 0 ? route::SkillWording::Locked : route::SkillWording::Unlocked;
            addTouchEventListenerWithType(icon, [group, lv, wording] {
                g_openDlgWithName(route::UITipsSkill, {.skillId = group, .lv = lv, .wording = wording});
            });
            slot.get<Label>("Text_skill_lv").setText(fmt::format("Lv.{}", lv));
            if (fixed.unlock() == 0) g_gray(slot);
        }
    }

    /// What a press buys, with the player's hero experience and gold.
    LevelUpPreview reach(const HeroStanding& standing) const {
        return previewLevelUp(standing, g_player.hero_exp, g_player.gold);
    }

    // Writes the ordinary state first and then lets the caps override it: the break cap replaces
    // the label and hides the cost, and the star cap, tested last, wins where both are reached.
    // heroLvUp() gives the star cap the same precedence.
    void drawLevelUp(const HeroStanding& standing, const LevelCaps& caps) {
        const LevelUpPreview press = reach(standing);
        auto& exp = rootWidget<Label>("Text_heroexp_num");
        // What the player owns is shortened; the cost stands as it is.
        exp.setText(fmt::format("{}/{}", g_getBigNumString(g_player.hero_exp), press.exp));
        // Owning exactly the cost counts as enough: 500 against 500 is green, 499 is red.
        exp.setTextColor(g_player.hero_exp < press.exp ? kShort : kEnough);
        auto& gold = rootWidget<Label>("Text_coins_num");
        gold.setText(fmt::format("{}/{}", g_getBigNumString(g_player.gold), press.gold));
        gold.setTextColor(g_player.gold < press.gold ? kShort : kEnough);
        Widget& button = rootWidget("Button_lv_up");
        auto& label = rootWidget<Label>("Text_lv_up");
        // A preview of 0 levels, as at a cap or with a cost short, gets the same plain label as 1;
        // from 2 the label names the count.
        label.setText(press.levels <= 1 ? std::string(g_getStrById(kLevelUp))
                                        : formatText(g_getStrById(kLevels), press.levels));
        const bool cultureShown = m_host.selectedTab() == HostedPlace::CultureTab;
        rootWidget("Panel_money").setVisible(cultureShown);
        const TAB_Hero& kind = *g_tab<TAB_Hero>(standing.configid);
        if (standing.lv >= caps.ofBreak) {
            label.setText(g_getStrById(kBreakthrough));
            rootWidget("Panel_money").setVisible(false);
            // Without a row for the next break there is nothing to press for.
            if (!LocalData::getHeroBreakInfo(kind.BreakID, standing.breaklv + 1)) button.setVisible(false);
        }
        // The level-up button gives way to the star button, which appears only on this tab, with
        // the hero exactly at its cap and a higher star left to reach.
        if (standing.lv >= caps.ofStar) {
            Widget& toStar = rootWidget("Button_goto_star");
            toStar.setVisible(false);
            label.setText(g_getStrById(kStarUp));
            rootWidget("Panel_money").setVisible(false);
            button.setVisible(false);
            if (standing.lv >= caps.ofBreak && standing.lv == caps.cap() && cultureShown &&
                standing.star < topStarOf(standing.configid))
                toStar.setVisible(true);
        }
    }

    void drawLevelOver(const LevelCaps& caps, const HeroStanding& standing) {
        // Hidden first, so that the picture of a previous hero does not linger when the test below
        // fails.
        rootWidget("Image_level_over").setVisible(false);
        if (m_host.selectedTab() == HostedPlace::CultureTab && standing.lv >= caps.cap() &&
            ResonanceCache::isResonateHero(raw(m_id))) {
            rootWidget("Button_goto_star").setVisible(false);
            rootWidget("Image_level_over").setVisible(true);
        }
    }

    /// From level 100 the button repeats while held; below, a tap presses once on release.
    void installHold(bool holds) {
        Widget& button = rootWidget("Button_lv_up");
        // Installing only on a change keeps a running hold alive when the hero is shown again at
        // the same side of the limit. The initial false matches the tap listener set by the
        // constructor.
        if (holds == m_holds) return;
        m_holds = holds;
        // Crossing the limit drops a hold in progress, so the next touch starts afresh.
        m_held = false;
        if (!holds) {
            tarn::addTouchEventListenerWithType(button, [this] { heroLvUp(); });
            return;
        }
        button.setTouchHandler([this](TouchPhase phase, const Touch&) {
            switch (phase) {
                case TouchPhase::Began:
                    AudioUtils::playButtonEffect();
                    m_held = true;
                    // Nothing is sent on touching down; the first press waits for this time or for
                    // an early release.
                    m_due = now() + kFirstRepeat;
                    break;
                case TouchPhase::Ended:
                    m_held = false;
                    // Tells a tap from a hold. Released after 0.2 s, 0.3 s remain until the due
                    // time, more than 0.1, so it presses once. After a repeat the due time is no
                    // more than 0.1 s ahead, so the release adds no further press.
                    if (m_due - now() > kRepeat) heroLvUp();
                    break;
                // A cancelled touch ends the hold without a press.
                case TouchPhase::Cancelled: m_held = false; break;
                case TouchPhase::Moved: break;
            }
        });
    }

    void repeatWhileHeld() {
        if (!m_held || now() < m_due) return;
        // Counted from now, not from the missed due time, so a slow frame is not followed by a
        // burst of catch-up presses.
        m_due = now() + kRepeat;
        // A press that sent nothing (a cap reached, a cost short) ends the hold: repeating it would open the same
        // popup or toast again every tick.
        if (!heroLvUp()) m_held = false;
    }

    /// Sends one level-up press, or shows what stands in its way; true when a request went out.
    bool heroLvUp() {
        reportPressToTutorial();
        const hero::Hero* hero = findHero(m_id);
        if (!hero) return false;
        const HeroStanding standing = HeroCache::standingOf(*hero);
        const LevelCaps caps = levelCapsOf(standing);
        const LevelUpPreview press = reach(standing);
        // Zero levels can mean a short cost or a cap. The shortage is reported first, and
        // experience before gold: with both short, only experience is named. If neither is short,
        // the cap checks below decide.
        if (press.levels == 0) {
            const bool shortOfExp = g_player.hero_exp < press.exp;
            if (shortOfExp || g_player.gold < press.gold) {
                g_showItemNotEnough(shortOfExp ? itemId::kHeroExp : itemId::kGold);
                return false;
            }
        }
        // The star cap is asked before the break cap: a hero at both is sent to the star tab, not
        // to the break dialog.
        if (standing.lv >= caps.ofStar) {
            m_host.openTab(HostedPlace::StarTab);
            return false;
        }
        if (standing.lv >= caps.ofBreak) {
            g_openDlgWithName(route::UIMyHeroAdvance, {raw(m_id)});
            return false;
        }
        if (press.levels == 0) return false;
        // A copy from before the request, so that the reply can show the old hero beside the new
        // one.
        auto before = std::make_shared<const hero::Hero>(*hero);
        hero::MSG_HERO_UP_LV_REQ request;
        request.set_hero_id(raw(m_id));
        request.set_num(static_cast<uint32_t>(press.levels));
        // Held, it presses again before the reply: no guard against a second press.
        m_host.request(request, [self = whileOpen(m_host), id = m_id, before](const hero::MSG_HERO_UP_LV_RESP& reply) {
            // The host may have closed before the reply; `self` is tested before anything is done
            // with it.
            if (!succeeded(reply) || !self) return;
            self->playLevelUp();
            // Looked up again by id instead of keeping the earlier pointer, since the hero may be
            // gone by now.
            const hero::Hero* after = findHero(id);
            if (!after) return;
            // Quick presses bring several replies, so the dialog of the previous one is closed
            // before its successor opens.
            g_closeDlgWithName(route::UIFightUpNum);
            g_openDlgWithName(route::UIFightUpNum, {before, std::make_shared<const hero::Hero>(*after)});
        });
        return true;
    }

    /// A step of the tutorial that waits for the press itself.
    static void reportPressToTutorial() {
        if (!isScreenOpen(route::UIGuildTask)) return;
        Tutorial& tutorial = Tutorial::current();
        const auto step = g_tab<TAB_Guide>(tutorial.g_learn_id);
        // A step completed in another way is left alone, and so is a tutorial id without a row.
        if (step && step->Type == GuideCompletion::ButtonReported) tutorial.g_checkLearnTaskEnd(true);
    }

    UIMyHero& m_host;
    Node& m_panel;
    HeroId m_id{};
    // Which of the two handlers the button has now: true for the repeating one.
    bool m_holds = false;
    bool m_held = false;
    // The time of the next repeat on the clock of now(); meaningful only after a touch has begun.
    double m_due = 0;
};

const RegisterHostedPart<CultureTab> registration{HostedPlace::CultureTab};

}  // namespace
}  // namespace tarn
