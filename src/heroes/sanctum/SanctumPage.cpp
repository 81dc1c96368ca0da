// The race sanctum page of the roster: one race at a time, locked with the slot of the hero that unlocks it, or its
// level view and advance view with the price of the next step, and the sanctum's total bonus below. The cache applies
// every reply; the page only compares the record before and after a step for its popups and float texts.
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SacristyTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "heroes/HeroId.h"
#include "heroes/HostedParts.h"
#include "heroes/cache/SacristyCache.h"
#include "heroes/sanctum/SanctumCells.h"
#include "heroes/sanctum/rules/Sanctum.h"
#include "net/NetWorkManager.h"
#include "proto/hallow.pb.h"
#include "screens/LayoutLoading.h"
#include "screens/Navigation.h"
#include "screens/ScreenPart.h"
#include "screens/Toasts.h"
#include "screens/UIBase.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Stars.h"

namespace tarn {
namespace {
constexpr TextId kLevelTab{2750};
constexpr TextId kAdvanceTab{2751};
constexpr TextId kUnlock{2752};
constexpr TextId kLevelUp{2753};
constexpr TextId kReset{2755};
constexpr TextId kTopLevel{2757};
constexpr TextId kLevel{361};
constexpr TextId kAdvanceLevel{1699};
constexpr TextId kNeedsLevel{1425};
constexpr TextId kNothingToReset{1550};
constexpr TextId kChooseHeroFirst{1697};
constexpr RuleId kSanctumRules{35};
// Races are numbered from 1 up to this, and changeSacristy wraps around at both ends.
constexpr int kRaces = 5;
constexpr int kCostSlots = 2;
constexpr int kStepMarks = 5;
constexpr int kSlotStars = 5;
constexpr Color kShort{255, 0, 0};
constexpr Color kEnough{255, 255, 255};
constexpr Color kTabSelected{113, 49, 11};
constexpr Color kTabPlain{242, 226, 176};

std::string raceBadge(int race) {
    // Race 1 gives common_33.png and race 5 gives common_37.png.
    return fmt::format("common_{}.png", 32 + race);
}

// What the page draws follows from m_race and the standing that the cache has for it: without a
// standing the locked view, otherwise the level or the advance view. The level and advance buttons
// only send requests, and the cache's signals bring the redraw. m_costs holds the price of the
// view drawn last; the price panels, canPay and the plus buttons all read it, so a view has to be
// drawn before they can answer for it.
class SanctumPage final : public HostedPart, public ScreenPart {
public:
    SanctumPage(UIBase& host, Node& panel) : ScreenPart(host), m_root(loadLayout("ccs/HeroSanctumPage.xml")) {
        panel.addChild(*m_root);
        // Half the panel less half the page centres it: widths of 1000 and 600 give 500 - 300 =
        // 200.
        m_root->setPosition(panel.size().center() - m_root->size().center());
        wire("Button_left", [this] { changeSacristy(-1); });
        wire("Button_right", [this] { changeSacristy(1); });
        wire("Button_details", [] { g_openDlgWithName(route::UIRule, {.rule = kSanctumRules}); });
        wire("Button_tips", [this] { g_openDlgWithName(route::UIMyHeroSacristyTips, {m_race}, Layer::_tips); });
        wire("Button_level", [this] { showView(View::Level); });
        wire("Button_advance", [this] { showView(View::Advance); });
        // The panel opens the selection as well as the add button inside it, because that button
        // is hidden once a hero is chosen and the choice could not be changed otherwise.
        wire("Panel_lock_hero", [this] { openHeroSelect(); }, {.pressScale = 1});
        addTouchEventListenerWithType(m_root->get("Panel_lock_hero").get<Widget>("Button_add"),
                                      [this] { openHeroSelect(); });
        wire("Button_unlock", [this] { onlock(); }, {.text = kUnlock});
        wire("Button_level_up", [this] { sacristyLevelUp(); }, {.text = kLevelUp});
        wire("Button_upgrade", [this] { upgrade(); }, {.text = kAdvanceTab});
        wire("Button_reset", [this] { reset(); }, {.text = kReset});
        m_root->get<Label>("Text_level_tab").setText(g_getStrById(kLevelTab));
        m_root->get<Label>("Text_advance_tab").setText(g_getStrById(kAdvanceTab));
        for (int slot = 1; slot <= kCostSlots; ++slot) {
            Widget& cost = costSlot(slot);
            addTouchEventListenerWithType(cost.get<Widget>("Button_plus"), [this, slot] {
                // The price is looked up at the tap, since m_costs changes with the race and the
                // view. The size test covers a slot that the present price does not use.
                if (m_costs.size() >= size_t(slot)) g_showItemNotEnough(m_costs[slot - 1].id);
            });
        }
        const SacristyCache& cache = SacristyCache::current();
        m_root->keep(
            cache.stepped.connect([this](const hallow::Hallow& before, MessageId reply) { onStepped(before, reply); }));
        // A list after a reconnection, or an unlock: what is locked and what is not may have changed.
        m_root->keep(cache.changed.connect([this] { redraw(); }));
        // These two signals refresh only the price panels, which spares the attribute lists from
        // being emptied and refilled at every change of the stock.
        m_root->keep(ItemCache::current().changed.connect([this] { redrawCosts(); }));
        m_root->keep(PlayerCache::current().changed.connect([this] { redrawCosts(); }));
    }

    void showRace(int race) override {
        // Each call starts afresh: the chosen hero is dropped, and drawSacristy picks the locked
        // or the level view, so a page left on the advance view comes back on the level view.
        m_race = race;
        m_lockHero = 0;
        m_root->setVisible(true);
        drawSacristy();
        drawLockHero();
    }

    void hide() override {
        m_lockHero = 0;
        // While the page is hidden, redraw and redrawCosts return at once; what changes in the
        // meantime is drawn by the next showRace.
        m_root->setVisible(false);
    }

private:
    // Lock is set by drawSacristy alone. showView is called with Level or Advance, and treats
    // whatever is not Level as Advance.
    enum class View { Lock, Level, Advance };

    template <class F>
    void wire(std::string_view path, F action, const WiringOptions& options = {}) {
        addTouchEventListenerWithType(m_root->get<Widget>(path), std::move(action), options);
    }
    // Slots count from 1, as in the layout's names, so slot 1 belongs to m_costs[0].
    Widget& costSlot(int slot) const { return m_root->get<Widget>(fmt::format("Panel_cost_{}", slot)); }
    // Empty while the race's sanctum is locked. It is asked anew at each use, so the page has no
    // copy that could go stale.
    std::optional<HallowStanding> standing() const { return SacristyCache::standingOf(m_race); }

    void redraw() {
        if (!m_root->isVisible()) return;
        // A locked race may have been unlocked, and an unlocked one may have lost its standing;
        // drawSacristy decides both afresh. Otherwise the player stays on the tab in view.
        if (m_view == View::Lock || !standing()) return drawSacristy();
        showView(m_view);
    }

    void redrawCosts() {
        // The locked view hides the price panels but does not clear m_costs, which may still hold
        // the price of the race shown before.
        if (m_root->isVisible() && m_view != View::Lock) drawCosts();
    }

    /// The race's name and picture, then the locked view, or the level view of an unlocked sanctum.
    void drawSacristy() {
        const auto rule = g_tab<TAB_HallowsRule>(m_race);
        m_root->get<Label>("Text_name").setText(rule->s_Name);
        m_root->get<Label>("Text_des").setText(rule->s_DesShow);
        m_root->get<Label>("Text_unlock_des").setText(rule->s_Des);
        m_root->get<Image>("Image_sacristy").setPicture(fmt::format("res/icon/Sacristy/sacristy_{}.png", rule->Icon));
        // showView calls back into drawSacristy only when there is no standing, so the two do not
        // go round in circles.
        if (standing()) return showView(View::Level);
        m_view = View::Lock;
        m_root->get("Image_locked").setVisible(true);
        m_root->get("Panel_lock").setVisible(true);
        // showView sets the visibility of each of these parts again. A part added here needs a
        // line there too, or it would stay hidden after an unlock.
        for (const char* part : {"Panel_level", "Panel_advance", "Button_level", "Button_advance", "Panel_costs",
                                 "Panel_total", "Button_tips"})
            m_root->get(part).setVisible(false);
    }

    void showView(View view) {
        const std::optional<HallowStanding> hallow = standing();
        if (!hallow) return drawSacristy();
        // Set before the view is filled, because drawCosts reads m_view to choose how the needed
        // count is written.
        m_view = view;
        const bool level = view == View::Level;
        drawTab("Button_level", "Text_level_tab", level);
        drawTab("Button_advance", "Text_advance_tab", !level);
        m_root->get("Button_level").setVisible(true);
        m_root->get("Button_advance").setVisible(true);
        m_root->get("Button_tips").setVisible(!level);
        m_root->get("Image_locked").setVisible(false);
        m_root->get("Panel_lock").setVisible(false);
        m_root->get("Panel_level").setVisible(level);
        m_root->get("Panel_advance").setVisible(!level);
        m_root->get("Panel_costs").setVisible(true);
        m_root->get("Panel_total").setVisible(true);
        if (level) {
            sacristyUp(*hallow);
        } else {
            sacristyAdvance(*hallow);
        }
        attList(*hallow);
    }

    void drawTab(std::string_view button, std::string_view label, bool selected) {
        // The bright state belongs to the tab that is not selected, and the label's colour follows
        // the same flag.
        m_root->get<Widget>(button).setBright(!selected);
        m_root->get<Label>(label).setTextColor(selected ? kTabSelected : kTabPlain);
    }

    void sacristyUp(const HallowStanding& hallow) {
        const auto row = hallowLevelRow(hallow.race, hallow.lv);
        // Replaced before drawCosts runs, which would otherwise show the price of the previous
        // view. Without a row the price is empty and both price panels disappear.
        m_costs = row ? std::vector<ItemCount>(row->u_Cost.begin(), row->u_Cost.end()) : std::vector<ItemCount>{};
        drawCosts();
        m_root->get<Label>("Text_level").setText(formatText(g_getStrById(kLevel), hallow.lv));
        // A missing row and a MaxExp of 0 both end as 0, which means the top level and also keeps
        // the division below from dividing by zero. With 30 of 120 the bar stands at 25 percent.
        const int full = row ? row->MaxExp : 0;
        // The top level gathers no more experience: its bar stands full.
        m_root->get<ProgressBar>("LoadingBar_exp").setPercent(full > 0 ? 100.0 * double(hallow.exp) / full : 100);
        m_root->get<Label>("Text_exp")
            .setText(full > 0 ? fmt::format("{}/{}", hallow.exp, full) : std::string(g_getStrById(kTopLevel)));
        std::vector<AttributeCell> cells;
        // The gain stays 0, so these cells show no marker; only the advance list passes one.
        for (const AttributeTotal& value : hallowLevelValues(hallow)) cells.push_back({value.id, value.value});
        fillAttributeCells(m_root->get<ListView>("ListView_level"), m_root->get<Widget>("Panel_att"), cells, 2);
    }

    void sacristyAdvance(const HallowStanding& hallow) {
        // The row is found by advancement level and step together, so the price changes with each
        // step within a level.
        const auto row = hallowStepRow(hallow.race, hallow.advlv, hallow.starlv);
        m_costs = row ? std::vector<ItemCount>(row->u_Cost.begin(), row->u_Cost.end()) : std::vector<ItemCount>{};
        drawCosts();
        m_root->get<Label>("Text_advance").setText(formatText(g_getStrById(kAdvanceLevel), hallow.advlv));
        // All five marks are set each time, so lights from another race go out again: with starlv
        // at 3, marks 1 to 3 are lit and 4 and 5 are dark.
        for (int mark = 1; mark <= kStepMarks; ++mark)
            m_root->get(fmt::format("Image_step_{}", mark)).get("Image_light").setVisible(hallow.starlv >= mark);
        std::vector<AttributeCell> cells;
        for (const HallowAdvanceValue& value : hallowAdvanceValues(hallow))
            cells.push_back({value.id, value.value, value.gain});
        fillAttributeCells(m_root->get<ListView>("ListView_advance"), m_root->get<Widget>("Panel_att"), cells, 3);
    }

    void attList(const HallowStanding& hallow) {
        std::vector<AttributeCell> cells;
        // The total depends on the standing alone and not on the tab, but it is refilled with
        // either view so that it follows each step.
        for (const AttributeTotal& value : hallowAttributes(hallow)) cells.push_back({value.id, value.value});
        fillAttributeCells(m_root->get<ListView>("ListView_total"), m_root->get<Widget>("Panel_att"), cells, 3);
    }

    /// The level view shortens the counts; the advance view writes the needed count in full.
    void drawCosts() {
        for (int slot = 1; slot <= kCostSlots; ++slot) {
            Widget& holder = costSlot(slot);
            // A price of one item hides the second panel, and an empty price hides both.
            const bool shown = size_t(slot) <= m_costs.size();
            holder.setVisible(shown);
            if (!shown) continue;
            const ItemCount cost = m_costs[slot - 1];
            auto& icon = holder.get<Image>("Image_item");
            icon.setPicture(fmt::format("res/icon/Item/item_{}.png", cost.id));
            g_showItemTips(icon, {.configid = cost.id});
            const int64_t owned = ItemCache::getItemCount(cost.id);
            const std::string needed =
                m_view == View::Level ? g_getBigNumString(cost.count) : std::to_string(cost.count);
            auto& label = holder.get<Label>("Text_cost");
            label.setText(fmt::format("{}/{}", g_getBigNumString(owned), needed));
            // The raw counts are compared, so the colour is right even where the shortened texts
            // of both numbers look the same.
            label.setTextColor(owned < cost.count ? kShort : kEnough);
        }
    }

    void changeSacristy(int step) {
        // Counts from 0 for the remainder and adds kRaces so that it cannot turn negative: race 1
        // with step -1 gives (0 - 1 + 5) % 5 + 1 = 5, and race 5 with step 1 gives (4 + 1 + 5) % 5
        // + 1 = 1.
        const int race = (m_race - 1 + step + kRaces) % kRaces + 1;
        // The roster keeps the race and its mark, and shows the page again for it.
        if (choosesRace) return choosesRace(race);
        showRace(race);
    }

    void openHeroSelect() {
        g_openDlgWithName(route::UIMyHeroSacristySelect,
                          {.race = m_race, .chosen = m_lockHero, .onChosen = [self = whileOpen(*this)](uint64_t id) {
                               // The choice may arrive after the page has closed; self is then
                               // empty and the choice is dropped.
                               if (self) self->choseLockHero(id);
                           }});
    }

    void choseLockHero(uint64_t id) {
        m_lockHero = id;
        drawLockHero();
    }

    void drawLockHero() {
        Widget& slot = m_root->get<Widget>("Panel_lock_hero");
        Node& holder = slot.get("Panel_hero_hold");
        // Cleared before anything is shown, or the icon of the hero chosen earlier would remain
        // when there is none now.
        clearIcon(holder);
        // The hero is looked up again at each draw. One that is no longer found resets the choice
        // to 0, so the slot offers its add button and onlock asks for a hero.
        const hero::Hero* hero = m_lockHero != 0 ? findHero(HeroId{m_lockHero}) : nullptr;
        if (!hero) m_lockHero = 0;
        slot.get("Image_add_bg").setVisible(!hero);
        slot.get("Button_add").setVisible(!hero);
        if (hero) showIcon(holder, iconOf(*hero));
        slot.get<Image>("Image_race").setPicture(raceBadge(m_race));
        g_setStar(slot, kSlotStars);
    }

    /// The first item of the price that is short, if any, is shown its sources.
    bool canPay() const {
        // Answers for the view drawn last, so sacristyLevelUp and upgrade rely on their own view
        // being that one. It stops at the first short item, which keeps it to one message a tap;
        // an empty price passes.
        for (const ItemCount& cost : m_costs) {
            if (ItemCache::getItemCount(cost.id) < cost.count) {
                g_showItemNotEnough(cost.id);
                return false;
            }
        }
        return true;
    }

    void onlock() {
        if (m_lockHero == 0) return g_showTipsById(kChooseHeroFirst);
        hallow::MSG_HALLOW_OPEN_REQ request;
        request.set_configid(static_cast<uint32_t>(m_race));
        request.add_heroid(m_lockHero);
        // A hero is given up: a second tap before the reply would offer it twice.
        sendOnce(request, [self = whileOpen(*this)](const hallow::MSG_HALLOW_OPEN_RESP& reply) {
            // A refused unlock ends here with the chosen hero still in its slot, and so does a
            // reply that finds the page closed.
            if (!succeeded(reply) || !self) return;
            // The race comes from the reply, since the player may have turned to another one in
            // the meantime. In that case the popup still opens, but the page's view and chosen
            // hero are left alone.
            const int race = static_cast<int>(reply.hallow().configid());
            if (race == self->m_race) {
                self->m_lockHero = 0;
                self->drawLockHero();
                // Needs the new record in the cache; without it showView falls back to the locked
                // view.
                self->showView(View::Level);
            }
            g_openDlgWithName(route::UIMyHeroSacristy, {race}, Layer::_tips);
            // The float text reads the standing of m_race, so it is shown only when that is the
            // race just unlocked.
            if (race == self->m_race) self->showFloatTextLevelUp();
        });
    }

    void sacristyLevelUp() {
        const std::optional<HallowStanding> hallow = standing();
        // The standing is tested first, so a locked race does not bring up a message about missing
        // items.
        if (!hallow || !canPay()) return;
        hallow::MSG_HALLOW_LEVEL_REQ request;
        request.set_configid(static_cast<uint32_t>(m_race));
        // Every step costs: a second tap before the reply would pay twice. The cache applies the reply.
        sendOnce(request, [](const hallow::MSG_HALLOW_LEVEL_RESP&) {});
    }

    void upgrade() {
        const std::optional<HallowStanding> hallow = standing();
        if (!hallow) return;
        // The level is checked before the price, so a player whose level is too low is told the
        // level needed and not sent after items.
        if (const auto wait = hallowAdvanceWait(*hallow, g_player.lv))
            return g_openTips(fmt::format("{}{}", g_getStrById(kNeedsLevel), wait->needed));
        if (!canPay()) return;
        hallow::MSG_HALLOW_ADV_REQ request;
        request.set_configid(static_cast<uint32_t>(m_race));
        // The handler is empty because the cache's stepped signal leads to onStepped, which does
        // the drawing and the popups.
        sendOnce(request, [](const hallow::MSG_HALLOW_ADV_RESP&) {});
    }

    void reset() {
        const std::optional<HallowStanding> hallow = standing();
        if (!hallow) return;
        // This only opens the dialog. The reply to a reset comes back through onStepped like those
        // of the other steps.
        if (isFirstHallowStep(*hallow)) return g_showTipsById(kNothingToReset);
        g_openDlgWithName(route::UIMyHeroSacristyReset, {m_race}, Layer::_border);
    }

    /// The cache has replaced the record: a level that rose, or an advancement level, has its popup first.
    void onStepped(const hallow::Hallow& before, MessageId reply) {
        const int race = static_cast<int>(before.configid());
        // The record now in the cache is set against the one from before, which tells a step that
        // reached a new level from one that only moved within it.
        const hallow::Hallow* now = SacristyCache::recordOf(race);
        if (!now) return;
        // The popups below do not depend on this, so they open even when the page is hidden or on
        // another race; the redraw and the float texts do.
        const bool shown = m_root->isVisible() && race == m_race;
        if (reply == msg::MSGID_HALLOW_LEVEL_RESP) {
            // Going from level 4 to 5 opens the popup with 5, while experience gained within level
            // 4 opens none.
            if (now->lv() != before.lv()) openUp(race, route::SacristyUpArgs::Step::Level, static_cast<int>(now->lv()));
            if (!shown) return;
            // Brings the level tab forward even if the player changed tabs while waiting, and
            // renews m_costs, so the next tap is checked against the new price.
            showView(View::Level);
            showFloatTextLevelUp();
        } else if (reply == msg::MSGID_HALLOW_ADV_RESP) {
            // A step that moves only starlv has no popup and is marked by its float texts alone.
            if (now->advlv() != before.advlv())
                openUp(race, route::SacristyUpArgs::Step::Advance, static_cast<int>(now->advlv()));
            if (!shown) return;
            showView(View::Advance);
            showFloatTextAdv();
        } else if (reply == msg::MSGID_HALLOW_ADV_RESET_RESP && shown) {
            // A reset redraws the advance view without popup or float text, and does nothing while
            // the page is hidden or on another race.
            showView(View::Advance);
        }
    }

    static void openUp(int race, route::SacristyUpArgs::Step step, int reached) {
        g_openDlgWithName(route::UIMyHeroSacristyUp, {.race = race, .step = step, .reached = reached}, Layer::_border);
    }

    void showFloatTextLevelUp() const {
        const std::optional<HallowStanding> hallow = standing();
        if (!hallow) return;
        const auto row = hallowLevelRow(hallow->race, hallow->lv);
        // A level that gathers no experience has no share to show, and a MaxExp of 0 must not
        // reach the division.
        if (!row || row->MaxExp <= 0) return;
        // The share is what the level has gathered so far, not what the last step added: 30 of 120
        // gives 0.25, so a table value of 40 goes into the text as 10.
        const double share = double(hallow->exp) / row->MaxExp;
        for (const auto [id, value] : row->u_ExpAtt)
            g_showListTips({.text = attributeBonusText(id, static_cast<double>(value) * share)});
    }

    void showFloatTextAdv() const {
        const std::optional<HallowStanding> hallow = standing();
        if (!hallow) return;
        // The standing is read after the step, so this is the row just reached; its attributes are
        // shown whole, without a share.
        const auto row = hallowStepRow(hallow->race, hallow->advlv, hallow->starlv);
        if (!row) return;
        for (const auto [id, value] : row->u_Attribute)
            g_showListTips({.text = attributeBonusText(id, static_cast<double>(value))});
    }

    Handle<Layout> m_root;
    int m_race = 1;
    View m_view = View::Lock;
    // 0 while no hero is chosen. It is cleared on a change of race, on hiding, and once the unlock
    // of the race in view succeeds.
    uint64_t m_lockHero = 0;
    /// The price of the step that the view shows.
    std::vector<ItemCount> m_costs;
};

// Constructing this object registers the page for its place in the roster; nothing else here
// refers to it.
const RegisterHostedPart<SanctumPage> registration{HostedPlace::SanctumPage};

}  // namespace
}  // namespace tarn
