/*
 * Turns taps, drags and picker answers into changes of the current draft, and the draft into
 * pictures. The grid, the hero list and the pickers end in edit(), which works on a copy, stores
 * it when it differs, and calls redraw() to show the new state in the parts and the host's bar. An
 * enemy in the setup decides the rest: with one, submit() saves, locks and hands over to the host;
 * without one there are tabs, and leave() offers to save the changed ones. While m_locked is set,
 * edit() and submit() do nothing.
 */
#include "battle/lineup/LineupEditor.h"

#include "battle/lineup/BackingSlots.h"
#include "battle/lineup/HeroBench.h"
#include "battle/lineup/LineupGridView.h"
#include "battle/lineup/LineupPictures.h"
#include "battle/lineup/LineupRules.h"
#include "battle/lineup/LineupSaving.h"
#include "battle/lineup/LineupTabs.h"
#include "battle/lineup/VersusBar.h"
#include "data/Texts.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GuideTables.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/Inbound.h"
#include "screens/LayoutLoading.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/reddots/PushManager.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/framework.h"
#include "screens/routes/lineup.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {

constexpr TextId kSave{242};
constexpr TextId kSameHeroTwice{335};
constexpr TextId kNoHero{413};
constexpr TextId kSaveBeforeLeaving{414};
constexpr TextId kNoRoom{482};
constexpr TextId kTabSaved{1028};
constexpr TextId kSaved{1102};
constexpr TextId kFillAutomatically{3400};

constexpr Vec2 kArtifactDotOffset{-17, -17};

// Against an enemy just the type asked for is edited; otherwise the player's level has a say in
// which types get a tab.
std::vector<int> typesOf(const LineupSetup& setup) {
    return setup.enemy ? std::vector{setup.lineupType} : editableLineupTypes(setup.lineupType, g_player.lv);
}

// Ids that the pool lacks are left out by heroesOf(), so there may be fewer units than filled
// slots, and the power counts the same heroes as the list.
SideSummary summaryOf(const Lineup& lineup, const HeroPool& pool) {
    SideSummary side{g_player.name, powerOf(lineup, pool)};
    for (const PoolHero* hero : heroesOf(lineup, pool)) side.units.push_back(hero->configid());
    return side;
}

SideSummary summaryOf(const EnemyPreview& enemy) {
    SideSummary side{enemy.name, enemy.power};
    for (const PreviewUnit& unit : enemy.units) side.units.push_back(unit.configid);
    return side;
}

void drawFormation(Node& layout, const TAB_Arrangment& formation) {
    layout.get<Button>("Button_formation").setPictures(formationFrame(formation.u_IconShow.frame));
    layout.get<Image>("Image_formation").setPicture(formationFrame(formation.u_IconShow.picture));
    layout.get<Label>("Text_formation").setText(formation.s_Name);
}

/// Completes a tutorial step that waits for a certain hero to be fielded.
void reportToTutorial(std::span<const PoolHero* const> fielded) {
    const auto step = g_tab<TAB_Guide>(Tutorial::current().g_learn_id);
    // The level must match exactly: with 12 as the first factor, a player of level 11 or 13
    // completes nothing here.
    if (!step || step->u_Factor.empty() || step->u_Factor[0] != g_player.lv) return;
    if (step->u_TypeParameter.empty() || step->u_TypeParameter[0].empty()) return;
    // The wanted hero is the first cell of the first row. It is compared with the configid, so any
    // copy of that hero will do.
    const AnyCell& wanted = step->u_TypeParameter[0][0];
    if (wanted.isInteger() && std::ranges::count(fielded, wanted.integer(), &PoolHero::configid) > 0)
        Tutorial::current().g_checkLearnTaskEnd(true);
}

}  // namespace

// The callbacks hold the editor's bare address, which works because the editor owns this object.
struct LineupEditor::Parts {
    explicit Parts(LineupEditor& editor)
        : grid(*editor.m_layout,
               {std::bind_front(&LineupEditor::tapSlot, &editor), std::bind_front(&LineupEditor::dropOnSlot, &editor)}),
          bench(*editor.m_layout, editor.m_pool, {std::bind_front(&LineupEditor::tapHero, &editor)}),
          backing(*editor.m_layout) {}

    LineupGridView grid;
    HeroBench bench;
    BackingSlots backing;
    // Empty against an enemy, and then redraw() passes it over.
    std::optional<LineupTabs> tabs;
};

// Members are initialised in the order of their declaration, and that order counts: the argument
// is moved from first, so the rest reads m_setup; the drafts need the pool; and Parts comes last
// because its constructor uses the layout and the pool.
LineupEditor::LineupEditor(LineupSetup setup, VersusBar& bar)
    : m_setup(std::move(setup)),
      m_bar(bar),
      m_layout(loadLayout("ccs/LineupEditor.xml")),
      m_pool(m_setup.pool()),
      m_drafts(typesOf(m_setup), g_player, m_pool),
      m_parts(std::make_unique<Parts>(*this)) {
    wireButtons();
    if (m_setup.enemy) {
        // The enemy is drawn once, here; redraw() deals only with the player's side.
        m_parts->grid.showEnemy(*m_setup.enemy);
        bar.showEnemy(summaryOf(*m_setup.enemy));
    } else {
        m_parts->tabs.emplace(*m_layout, m_drafts, [this](int type) { selectTab(type); });
        // One button serves both uses. Without an enemy submit() only saves, so the caption says
        // so.
        m_layout->get<Label>("Text_challenge").setText(g_getStrById(kSave));
    }
    // The dot shows while the current lineup has no artifact, which is weaponid 0. The handle
    // turns the answer to false once the editor is gone.
    addRedDot(route::UILine, m_layout->get("Panel_artifact_my"),
              {.predicate = [self = Handle(*this)] { return self && self->lineup().weaponid == 0; },
               .offset = kArtifactDotOffset});
    redraw();

    setName("LineupEditor");
    setSize(m_layout->size());
    addChild(*m_layout);
    m_layout->play("up_action");
}

// Defined here because unique_ptr can delete Parts only where that type is complete.
LineupEditor::~LineupEditor() = default;

void LineupEditor::wireButtons() {
    const auto wire = [this](std::string_view name, std::function<void()> action, const WiringOptions& options = {}) {
        addTouchEventListenerWithType(m_layout->get<Widget>(name), std::move(action), options);
    };
    wire("Button_challenge", [this] { submit(); });
    wire("Button_battle", [this] { edit([this](Lineup& lineup) { fillAutomatically(lineup, m_pool); }); },
         {.text = kFillAutomatically});
    wire("Button_formation", [this] {
        // `this` is used only after choice() has found the editor alive, and m_pool is then the
        // pool of that moment, not of the click.
        const auto apply = [this](Lineup& lineup, int id) { changeFormation(lineup, m_pool, id); };
        g_openDlgWithName(route::UILineArray, {lineup().formationid, choice(apply)});
    });
    wire("Panel_artifact_effect", [this] {
        const auto apply = [](Lineup& lineup, int id) { lineup.weaponid = id; };
        g_openDlgWithName(route::UIMagicChange, {lineup().lineuptype, lineup().weaponid, choice(apply)});
    });
    wire("Panel_support", [this] {
        const auto apply = [](Lineup& lineup, int id) { lineup.heartenid = id; };
        g_openDlgWithName(route::UISupportLine, {lineup().heartenid, choice(apply)});
    });
}

// The change is made on a copy and compared, so one that comes to nothing, such as a drop on a
// slot outside the formation, neither touches the draft nor redraws.
void LineupEditor::edit(const std::function<void(Lineup&)>& change) {
    if (m_locked) return;
    Lineup edited = lineup();
    change(edited);
    if (edited == lineup()) return;
    m_drafts.replaceCurrent(edited);
    redraw();
}

std::function<void(int)> LineupEditor::choice(std::function<void(Lineup&, int)> apply) {
    // The answer goes to whichever draft is current when it arrives, since edit() reads lineup()
    // only then.
    return [self = Handle(*this), apply = std::move(apply)](int id) {
        if (self && self->isRunning()) self->edit([&](Lineup& lineup) { apply(lineup, id); });
    };
}

void LineupEditor::tapSlot(int slot) {
    // An empty slot would give id 0, and replacing 0 by 0 leaves the lineup equal, so edit() stops
    // there.
    edit([slot](Lineup& lineup) { removeHero(lineup, heroAt(lineup, slot)); });
}

void LineupEditor::dropOnSlot(int from, int to) {
    edit([from, to](Lineup& lineup) { moveHero(lineup, from, to); });
}

void LineupEditor::tapHero(uint64_t id) {
    const PoolHero* hero = m_pool.find(id);
    if (!hero) return;
    if (!isInLineup(lineup(), id)) {
        edit([&](Lineup& lineup) {
            // A refused hero leaves the lineup as it was, so edit() sees no difference and the
            // toast is all that happens.
            const Placement placement = addHero(lineup, m_pool, *hero);
            if (placement != Placement::Placed)
                g_showTipsById(placement == Placement::NoRoom ? kNoRoom : kSameHeroTwice);
        });
    } else if (isScreenOpen(route::UIGuildTask)) {
        // While this screen is open, tapping a fielded hero completes the tutorial step and leaves
        // the hero in place.
        Tutorial::current().g_checkLearnTaskEnd(true);
        return;
    } else {
        edit([id](Lineup& lineup) { removeHero(lineup, id); });
    }
    // Reached after a refused addition too: what counts is who stands in the lineup now, not what
    // the tap did.
    reportToTutorial(heroesOf(lineup(), m_pool));
}

void LineupEditor::selectTab(int type) {
    m_drafts.select(type, m_pool);
    redraw();
}

void LineupEditor::submit() {
    if (m_locked) return;
    if (!hasHeroes(lineup())) return g_showTipsById(kNoHero);
    if (m_setup.enemy) {
        saveLineup(lineup());
        // Locked before the host is told, so that the lineup cannot drift from the one just sent,
        // and so that an unlock() from within onChallenge still has the last word.
        setLocked(true);
        m_setup.onChallenge(lineup());
        return;
    }
    saveLineup(lineup(), std::string(g_getStrById(kSaved)));
    // Opened for the main type, the editor may have other tabs to work on and stays; for another
    // type there is nothing left to edit.
    if (m_setup.lineupType != Lineup::kMainType) m_setup.onClose();
}

void LineupEditor::leave() {
    // Against an enemy no question is asked, whatever has been edited.
    if (m_setup.enemy || m_drafts.changedTypes().empty()) return m_setup.onClose();
    // The dialog may be answered after the editor has gone; either answer then does nothing.
    const Handle self(*this);
    g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kSaveBeforeLeaving)),
                                           .rich = true,
                                           .onOk =
                                               [self] {
                                                   if (self) self->saveChangedTabs();
                                               },
                                           .onCancel =
                                               [self] {
                                                   // Declining still leaves, and the edits are dropped
                                                   // with the editor.
                                                   if (self) self->m_setup.onClose();
                                               }});
}

void LineupEditor::saveChangedTabs() {
    // The list is made once, before the loop, so selecting and saving do not disturb it. Each tab
    // is selected first because lineup() means the current one. If the second of three has no
    // hero, the first has been sent, the second is left in view with a toast, and the third is not
    // sent.
    for (const int type : m_drafts.changedTypes()) {
        m_drafts.select(type, m_pool);
        if (!hasHeroes(lineup())) {
            g_showTipsById(kNoHero);
            return redraw();
        }
        saveLineup(lineup(), formatText(g_getStrById(kTabSaved), g_getStrById(lineupTypeName(type))));
    }
    m_setup.onClose();
}

void LineupEditor::unlock() {
    setLocked(false);
}

void LineupEditor::setLocked(bool locked) {
    // The flag also stops a picker's answer that arrives while locked, which disabling the panel
    // alone would not.
    m_locked = locked;
    m_layout->get<Widget>("Panel_editor").setEnabled(!locked);
}

void LineupEditor::dismiss() {
    setLocked(true);
    m_layout->get("Panel_grid").setVisible(false);
    m_layout->get("Panel_backing").setVisible(false);
    // The event's name is not looked at: the first frame event to arrive removes the editor. The
    // handler is set before the animation starts, so none is missed.
    m_layout->setFrameEventHandler([this](std::string_view) { removeFromParent(); });
    m_layout->play("down_action");
}

/// Every lineup list, whoever asked for it, makes the saved lineups anew and drops the drafts. Not bound to the player
/// cache, which changes far more often than that.
void LineupEditor::onMessage(const Inbound& message) {
    if (message.is(msg::MSGID_LINEUP_LIST_RESP) && message.succeeded()) reloadPool();
}

void LineupEditor::reloadPool() {
    // The pool comes first because the drafts are reloaded against it, and redraw() comes last
    // because it reads all three.
    m_pool = m_setup.pool();
    m_drafts.reload(g_player, m_pool);
    m_parts->bench.reload();
    redraw();
}

Handle<Widget> LineupEditor::heroCell(int configid) const {
    return m_parts->bench.cellOf(configid);
}

void LineupEditor::redraw() {
    m_parts->grid.showOwn(lineup(), m_pool);
    m_parts->bench.show(lineup());
    m_parts->backing.show(lineup());
    if (m_parts->tabs) m_parts->tabs->show(m_drafts);
    // The formation must have a row in the table, as the result is dereferenced unchecked;
    // dropUnavailable() is the rule that replaces an unknown one.
    drawFormation(*m_layout, *g_tab<TAB_Arrangment>(lineup().formationid));
    m_bar->showOwn(summaryOf(lineup(), m_pool));
    PushManager::push(route::UILine);
}

}  // namespace tarn
