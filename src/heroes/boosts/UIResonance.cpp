// The resonance tower: the five base heroes whose lowest level the others borrow, and the grid of its slots.
#include "base/Clock.h"
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/GuideTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SacristyTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/cache/ResonanceCache.h"
#include "net/NetWorkManager.h"
#include "proto/resonate.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Doors.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr RuleId kTowerRules{21};
constexpr TextId kLevel{361};
constexpr TextId kCount{1264};
constexpr TextId kOpenSlot{1404};
constexpr TextId kResonanceLevel{1476};
constexpr TextId kNotNextSlot{1477};
constexpr TextId kEndRest{1478};
// The number of stands in the layout, and so the number of base heroes that must be known before
// any stand is filled.
constexpr int kStands = 5;
constexpr int kTowerEffect = 68;
constexpr float kFigureScale = 0.4f;
constexpr size_t kColumns = 5;

int64_t deviceNow() {
    return Clock::current().nowSeconds();
}

class UIResonance final : public Screen<route::UIResonance> {
    /// The level that the hero last chosen in the picker had; the placement's popup shows it once the slot holds it.
    struct Placing {
        uint64_t heroId = 0;
        int levelBefore = 1;
    };
    // Set by the picker's callback in choose() and used up by onMessage. A later choice overwrites
    // one still pending, so at most one placement waits for its popup.
    std::optional<Placing> m_placing;
    // The grid that drawSlots made last. drawRests runs every frame and tests the handle first,
    // since there may be no grid to write to.
    Handle<StagedCells> m_grid;

    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_instr", [] { g_openDlgWithName(route::UIRule, {.rule = kTowerRules}); });
        // The reply needs no handling on this screen: what it draws comes from ResonanceCache, and
        // the redraws below follow that cache.
        send(msg::MSGID_RESONATE_INIT_REQ, [](const resonate::MSG_RESONATE_INIT_RESP&) {});
        // The stands follow two caches, as they show the base heroes' own levels and figures
        // besides the tower's choice of heroes. The slots are rebuilt for ResonanceCache alone.
        redrawOn<ResonanceCache, HeroCache>(&UIResonance::drawStands);
        redrawOn<ResonanceCache>(&UIResonance::drawSlots);
        redrawOn<ItemCache>([this] { showReddot(0); });
    }

    void update(float) override { drawRests(); }

    void onMessage(const Inbound& message) override {
        const auto* pushed = message.success<resonate::MSG_RESONATE_UPDATE_RESP>();
        // An update counts only if a placement is pending and the slot's hero is the one chosen.
        // Other updates leave m_placing as it is, so it goes on waiting.
        if (!pushed || !m_placing || pushed->resonate().heroid() != m_placing->heroId) return;
        // Copied out before the reset, which destroys the stored value. The reset makes a second
        // update for the same hero open no second popup.
        const Placing placed = *m_placing;
        m_placing.reset();
        g_openDlgWithName(route::UIResonanceSuccess, {.baseherolv = placed.levelBefore,
                                                      .rsMaxLv = ResonanceCache::resonanceLevel().value_or(0),
                                                      .heroId = placed.heroId});
    }

    /// The base heroes, highest level first; the last one's level is the tower's. Until all five are known the
    /// stands stay bare, with no level that the tower does not have.
    void drawStands() {
        std::vector<const hero::Hero*> base;
        // A base hero that findHero does not know is left out, so the list can be shorter than the
        // cache's.
        for (const uint64_t id : ResonanceCache::baseHeroes()) {
            if (const hero::Hero* hero = findHero(HeroId{id})) base.push_back(hero);
        }
        // Levels 120, 100, 140, 100, 110 become 140, 120, 110, 100, 100, and base.back() gives the
        // tower's 100. Heroes of equal level keep the cache's order, so they do not swap stands
        // between redraws.
        std::ranges::stable_sort(base, std::greater{}, &hero::Hero::lv);
        const bool complete = base.size() == kStands;
        widget("Text_28").setVisible(complete);
        for (int i = 1; i <= kStands; ++i)
            widget(fmt::format("Panel_hero_{}", i)).get("Text_hero_lv").setVisible(complete);
        // Both base.back() and base[i - 1] rely on this check, as they would reach outside a
        // shorter list.
        if (complete) {
            widget<Label>("Text_28").setText(formatText(g_getStrById(kResonanceLevel), base.back()->lv()));
            for (int i = 1; i <= kStands; ++i) drawStand(i, *base[i - 1]);
        }
        playTowerEffect(widget("Panel_effect"), "shuijin");
        playTowerEffect(widget("Panel_effect_light"), "faguang");
    }

    void drawStand(int i, const hero::Hero& hero) {
        Node& stand = widget(fmt::format("Panel_hero_{}", i));
        Node& hold = stand.get("Panel_hero_hold");
        // The old figure goes first, or each redraw would add another on top of it.
        hold.removeAllChildren();
        // Without a model the stand has no figure, but its level and effects are still drawn.
        if (const auto model = LocalData::getHeroBaseInfo(hero.configid(), hero.star())) {
            GameEffect& figure =
                GameEffect::createEffect(EffectKind::sbody, model->RoleShapesID,
                                         {.animation = "holdon", .loop = Loop::Forever, .isRemove = false});
            figure.setScale(kFigureScale);
            figure.addTo(hold, {hold.size().width / 2, 0});
        }
        stand.get<Label>("Text_hero_lv").setText(formatText(g_getStrById(kLevel), hero.lv()));
        playTowerEffect(widget(fmt::format("Panel_foot_effect_{}", i)), "dizuo");
        playTowerEffect(widget(fmt::format("Panel_effect_{}", i)), fmt::format("lujin{}", i));
    }

    static void playTowerEffect(Node& holder, std::string_view animation) {
        // The holder is emptied first because the effects loop forever and do not remove
        // themselves.
        holder.removeAllChildren();
        GameEffect::createEffect(EffectKind::uieffect, kTowerEffect,
                                 {.animation = animation, .loop = Loop::Forever, .isRemove = false})
            .centerIn(holder);
    }

    void drawSlots() {
        auto& list = widget<ListView>("ListView_5");
        list.removeAllItems();
        // One cell for each row of the table. Cell indexes start at 0 and slots at 1, hence index
        // + 1 here and slot - 1 in drawRests. A row of five cells is filled in each frame.
        m_grid = g_createListViewItem(list, {.model = widget("Panel_hero_show"),
                                             .count = g_tabSrc<TAB_Resonance>().size(),
                                             .fill = [this](Widget& cell, size_t index) { fillSlot(cell, index + 1); },
                                             .columns = kColumns,
                                             .cellsPerFrame = kColumns});
        int occupied = 0;
        // Adds 1 for a record with a hero and 0 for one without: hero ids 7, 0, 9 count as 2. A
        // resting slot has a record but no hero, so it is not counted as occupied.
        for (const auto& [slot, record] : ResonanceCache::slots()) occupied += record.heroid() != 0;
        widget<Label>("Text_diamond_num")
            .setText(formatText(g_getStrById(kCount), occupied, ResonanceCache::openedSlots()));
    }

    void fillSlot(Widget& cell, size_t slot) {
        // All parts are hidden first, so each state below has to show only its own.
        for (const char* part : {"Panel_hero_item", "Button_add_hero", "Image_lock", "Image_times"})
            cell.get(part).setVisible(false);
        const int number = static_cast<int>(slot);
        switch (ResonanceCache::stateOf(number, deviceNow())) {
            case ResonanceSlot::Occupied: {
                // at() throws for a slot without a record, so this relies on Occupied being
                // answered only for slots that have one.
                const uint64_t id = ResonanceCache::slots().at(slot).heroid();
                cell.get("Panel_hero_item").setVisible(true);
                // If the hero is not found, the panel shows without an icon.
                if (const hero::Hero* hero = findHero(HeroId{id})) showIcon(cell.get("Panel_hero_item"), iconOf(*hero));
                break;
            }
            case ResonanceSlot::Cooling:
                cell.get("Image_times").setVisible(true);
                // Only the first text; drawRests rewrites it every frame from then on.
                cell.get<Label>("Text_times").setText(g_getLeaveTimeH(ResonanceCache::restLeft(number, deviceNow())));
                break;
            case ResonanceSlot::Free: cell.get("Button_add_hero").setVisible(true); break;
            case ResonanceSlot::NextToOpen:
                cell.get("Image_lock").setVisible(true);
                // The cells are filled over several frames, so this one may appear after the
                // screen's other dots were drawn; it asks for the dots again once its own is
                // attached.
                addReddot(cell.get("Image_lock"), {.predicate = ResonanceCache::reddotGirdMatrial});
                showReddot(0);
                break;
            case ResonanceSlot::Locked: cell.get("Image_lock").setVisible(true); break;
        }
        // Each cell gets the same listener whatever its state. It captures the slot's number
        // alone, and slotAction works out what the tap means.
        addTouchEventListenerWithType(cell, [this, number] { slotAction(number); }, {.pressScale = 1.0f});
    }

    /// A rest's countdown runs every frame; it stays at its end until the grid is drawn again.
    void drawRests() {
        if (!m_grid) return;
        for (const auto& [slot, record] : ResonanceCache::slots()) {
            // Only a slot that has a cooldown and no hero is resting; writing to the others would
            // be wasted work.
            if (record.cooldown() == 0 || record.heroid() != 0) continue;
            const Handle<Widget> cell = m_grid->cell(slot - 1);
            // The grid fills in stages, so a slot's cell may not exist yet; fillSlot writes its
            // time when it does.
            if (!cell) continue;
            const int number = static_cast<int>(slot);
            cell->get<Label>("Text_times").setText(g_getLeaveTimeH(ResonanceCache::restLeft(number, deviceNow())));
        }
    }

    void slotAction(int slot) {
        const auto row = g_tab<TAB_Resonance>(slot);
        // The state is worked out anew at the tap. A cell drawn as resting may have finished
        // since, and the action then follows the clock and not the picture.
        switch (ResonanceCache::stateOf(slot, deviceNow())) {
            case ResonanceSlot::NextToOpen: return askToOpen(slot, *row);
            case ResonanceSlot::Locked: return g_showTipsById(kNotNextSlot);
            case ResonanceSlot::Occupied: {
                const uint64_t id = ResonanceCache::slots().at(static_cast<uint32_t>(slot)).heroid();
                g_openDlgWithName(route::UIResonanceUnloads, {.configid = slot, .heroid = id});
                return;
            }
            case ResonanceSlot::Cooling: return askToEndRest(slot, *row);
            case ResonanceSlot::Free: return choose(slot);
        }
    }

    void askToOpen(int slot, const TAB_Resonance& row) {
        // A row without a price falls back to an empty ItemCount, and an item missing from the
        // table gives icon 0 in the text.
        const ItemCount price = row.u_ClearKey.value_or(ItemCount{});
        const auto item = g_tab<TAB_Item>(price.id);
        const std::string text = formatText(g_getStrById(kOpenSlot), item ? item->Icon : 0, price.count, slot);
        // The popup receives the price itself as its cost. The callback captures the slot by value
        // and not the screen, so it does not depend on the screen still being open.
        g_openDlgWithName(route::UISureAgainCost, {.cost = price, .text = text, .onOk = [slot] {
                                                       resonate::MSG_RESONATE_GRID_REQ request;
                                                       request.set_configid(static_cast<uint32_t>(slot));
                                                       sendOnce(request,
                                                                [](const resonate::MSG_RESONATE_GRID_RESP&) {});
                                                   }});
    }

    void askToEndRest(int slot, const TAB_Resonance& row) {
        const ItemCount price = row.u_CdClear;
        const auto item = g_tab<TAB_Item>(price.id);
        const std::string text = formatText(g_getStrById(kEndRest), item ? item->Icon : 0, price.count, slot);
        g_openDlgWithName(route::UISureAgain, {.text = text, .rich = true, .onOk = [slot, price] {
                                                   // This popup is given no cost, so the balance is
                                                   // compared here, when OK is pressed and not when the
                                                   // question opens. With 25 diamonds and a price of 30
                                                   // the way to get more opens and no request is sent;
                                                   // with exactly 30 the request goes out.
                                                   if (price.count > g_player.diamond) {
                                                       g_openDlgWithName(route::UIGetAway, {price.id}, Layer::_tips);
                                                       return;
                                                   }
                                                   resonate::MSG_RESONATE_CLEAN_CD_REQ request;
                                                   request.set_configid(static_cast<uint32_t>(slot));
                                                   sendOnce(request,
                                                            [](const resonate::MSG_RESONATE_CLEAN_CD_RESP&) {});
                                               }});
    }

    void choose(int slot) {
        g_openDlgWithName(route::UIResonanceSelect,
                          {.configid = slot, .onPlacing = [self = whileOpen(*this)](uint64_t heroId, int levelBefore) {
                               // The level is noted now because the popup in onMessage shows the
                               // one from before the placement. If the tower has closed in the
                               // meantime, nothing is stored.
                               if (self) self->m_placing = Placing{heroId, levelBefore};
                           }});
    }
};

const RegisterScreen<UIResonance> registration;

constexpr TextId kTooFewHeroes{1635};
constexpr size_t kHeroesForResonance = 5;

/// The guild's task of visiting the tower counts the tap.
void reportDoorToTutorial() {
    // Without the guild task screen open, the tap has nothing to report.
    if (!isScreenOpen(route::UIGuildTask)) return;
    Tutorial& tutorial = Tutorial::current();
    const auto step = g_tab<TAB_Guide>(tutorial.g_learn_id);
    // The tutorial may have no current step, and only a step that is completed by a reported
    // button is ended here.
    if (step && step->Type == GuideCompletion::ButtonReported) tutorial.g_checkLearnTaskEnd(true);
}

bool admitToResonance() {
    // Four heroes get the tip and are turned away, five are admitted. The report comes after this
    // check, so a refused tap does not count for the task.
    if (HeroCache::heroInfo().size() < kHeroesForResonance) {
        g_showTipsById(kTooFewHeroes);
        return false;
    }
    reportDoorToTutorial();
    return true;
}

// The same predicate marks the lock of the next slot inside the tower, so the dot outside and the
// one on the slot agree.
const AnswerRedDot towerDot{kResonanceRedDot, ResonanceCache::reddotGirdMatrial};
// The dot is wrapped in a lambda so that kResonanceRedDot is asked each time the dot is evaluated,
// not once while these globals are being built.
const RegisterDoor door{route::UIResonance,
                        {.dot = RedDot{[] { return kResonanceRedDot(); }}, .admits = admitToResonance}};

}  // namespace
}  // namespace tarn
