/*
 * Runs one fight screen from choosing a lineup to the result of the battle. m_phase moves from
 * Editing to Challenging to Watching to Finished, and the entry points check it, so that late or
 * repeated events do nothing. The mode sends the challenge, and the battle comes back through
 * FightCache's battleBegun signal, which leads to watch. There a fresh Showing is put on the one
 * lasting stage for each battle or wave. A battle left while Watching is stored with its point,
 * and onEnter picks it up again.
 */
#include "battle/line/UILine.h"

#include "battle/FightCache.h"
#include "battle/line/Showing.h"
#include "battle/lineup/LineupEditor.h"
#include "battle/lineup/LineupRules.h"
#include "battle/lineup/VersusBar.h"
#include "battle/modes/ChapterMode.h"
#include "battle/overlay/UIBuff.h"
#include "battle/overlay/UICombat.h"
#include "battle/stage/Stage.h"
#include "data/Texts.h"
#include "data/tables/BattleTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/UnlockTables.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Label.h"
#include "proto/player.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/BattlePresence.h"
#include "screens/DlgManager.h"
#include "screens/Toasts.h"
#include "screens/routes/framework.h"
#include "screens/routes/idle.h"

namespace tarn {
namespace {
const RegisterScreen<UILine> registration;

constexpr TextId kOpensAtLevel{7};
constexpr TextId kNormalSpeed{764};
constexpr TextId kFastSpeed{1790};
constexpr TextId kStatuses{3301};
constexpr TextId kSkip{3302};
// The row of TAB_Source whose NeedPlayerLv decides who may switch to the fast speed.
constexpr int kFastSpeedSource = 72;

// Callers must test the row before reading it, as there may be no step.
RowRef<TAB_Guide> tutorialStep() {
    return g_tab<TAB_Guide>(Tutorial::current().g_learn_id);
}
}  // namespace

Handle<UILine> UILine::of(FightType type) {
    return g_manager().findMore(route::UILine, static_cast<int>(type)).as<UILine>();
}

// Opening and closing.

void UILine::onInit() {
    createNode();
    std::shared_ptr<BattleMode> mode = args().mode ? args().mode : std::make_shared<ChapterMode>();
    // Set before buildStage, which takes the ground from this number.
    moreUIType = static_cast<int>(mode->type());
    buildStage();
    wireControls();

    // A battle already running brings its own mode, which wins over the one in the arguments. The
    // editor is built only when no battle runs, so m_editor stays empty on a resumed screen. The
    // stage and the bar must exist by now: edit hands the bar to the editor, and onOpened receives
    // this screen.
    const BattlePtr running = FightCache::battleData(mode->type());
    adopt(running ? running->mode : std::move(mode));
    if (!running) edit();

    // The signal covers every fight type, hence the comparison. With a battle already on the
    // stage, a new one counts as its next wave; otherwise it answers the challenge just made.
    keep(FightCache::current().battleBegun.connect([this](const BattlePtr& battle) {
        if (battle->mode->type() != m_mode->type()) return;
        watch(battle, m_battle ? BattleArrival::NextWave : BattleArrival::Challenged);
    }));
    keep(FightCache::current().challengeFailed.connect([this](FightType type) {
        if (type == m_mode->type()) unlockLineup();
    }));
    AudioUtils::playMusic("fight");
}

// Modes open screens of their own from here on, which must come to lie over this one.
void UILine::onEnter() {
    if (const BattlePtr running = FightCache::battleData(m_mode->type())) {
        return watch(running, BattleArrival::Resumed);
    }
    // If submitting leads to challenge, the phase is no longer Editing and the editor stays
    // hidden. If it does not, the line below shows the editor as usual.
    if (args().challengeAtOnce) m_editor->submit();
    if (m_phase == Phase::Editing) revealEditor();
}

void UILine::buildStage() {
    m_stage = add<Stage>(root());
    m_stage->showSlotFrames(false);
    m_stage->setSpeed(savedPlaySpeed());
    // A screen that only edits a lineup has no battleground of its own and borrows the chapter's.
    const bool fights = moreUIType != static_cast<int>(FightType::LineupOnly);
    const int ground = fights ? *moreUIType : static_cast<int>(FightType::Chapter);
    m_stage->setGround(ground);
    m_bar = widget("Panel_bar").add<VersusBar>();
    m_combat = widget("Panel_overlay").add<UICombat>(ground);

    keep(m_stage->comboReported.connect([this](const ComboReport& report) { m_combat->playDribbleNum(report); }));
    keep(m_stage->roundBegan.connect([this](int roundIndex) { drawRound(roundIndex); }));
    keep(m_stage->actionEnded.connect(
        [](const PlaybackCursor& cursor) { UIBuff::follow(cursor.record(), placeOf(cursor)); }));
}

void UILine::wireControls() {
    addTouchEventListenerWithType("Button_back", [this] { goBack(); });
    addTouchEventListenerWithType("Button_buff", [this] { showBuff(); }, {.text = kStatuses});
    addTouchEventListenerWithType("Button_ff", [this] { changeSpeed(); });
    const auto skip = [this] {
        if (m_phase == Phase::Watching) m_mode->onSkip(*this);
    };
    addTouchEventListenerWithType("Button_skip", skip, {.text = kSkip});
    drawSpeed();
}

void UILine::adopt(std::shared_ptr<BattleMode> mode) {
    // Waves that share a mode stop here, so the mode keeps what it put on its layer and is not
    // told a second time that it was opened.
    if (mode == m_mode) return;
    m_mode = std::move(mode);
    widget("Button_skip").setVisible(m_mode->offersSkip());
    modeLayer().removeAllChildren();
    m_mode->onOpened(*this);
}

void UILine::goBack() {
    // The editor decides what leaving means and closes the screen through the onClose it was
    // given. In the other phases the screen closes at once.
    if (m_phase == Phase::Editing && m_editor) return m_editor->leave();
    closeUI();
}

void UILine::closeUI() {
    if (isClosed()) return;
    close();
    if (args().onReturn) guarded(args().onReturn);
    AudioUtils::playMusic(isScreenOpen(route::UIHook) ? "afk" : "pick");
    closeGroup(route::kClosedWithBattleScreen);
    m_mode->onClosed();
}

void UILine::onExit() {
    // Only a battle still being watched is stored. After finish the phase is Finished, so the
    // entry removed there is not put back.
    if (m_phase == Phase::Watching && FightCache::available()) FightCache::setBattleData(*m_battle, m_showing->point());
    if (m_battle) UIBuff::closeFor(*m_battle->record);
    g_manager().closeWindowByName(route::UIGuildTask);
}

void UILine::onMessage(const Inbound& message) {
    if (const auto* update = message.success<player::MSG_PLAYER_APPEARANCE_UPDATE_RESP>()) {
        m_mode->setAppearance(message.share(update->data()));
    }
    // Once a battle is here the editor hears no more messages, while the mode goes on receiving
    // them.
    if (m_editor && !m_battle) m_editor->onMessage(message);
    m_mode->onMessage(*this, message);
}

// The lineup.

void UILine::edit() {
    // The pool callback holds its own share of the mode, so it goes on working if adopt replaces
    // m_mode. The previewed power is read before setup is moved away, and drawSides uses it later.
    LineupSetup setup{.lineupType = m_mode->lineupType(),
                      .pool = [mode = m_mode] { return mode->heroPool(); },
                      .enemy = m_mode->enemyPreview(),
                      .onChallenge = [this](const Lineup& lineup) { challenge(lineup); },
                      .onClose = [this] { closeUI(); }};
    if (setup.enemy) m_previewedPower = setup.enemy->power;
    m_editor = widget("Panel_lineup").add<LineupEditor>(std::move(setup), *m_bar);
    m_editor->setVisible(false);
}

void UILine::revealEditor() {
    if (m_editor->isVisible()) return;
    m_editor->setVisible(true);
    layout().play("up_action");
}

void UILine::challenge(const Lineup& lineup) {
    if (m_phase != Phase::Editing) return;
    // The phase changes before the mode is called, so that a failure reported during the call
    // finds Challenging and unlockLineup can act on it.
    m_phase = Phase::Challenging;
    m_mode->challenge(*this, lineup);
    const auto step = tutorialStep();
    if (isScreenOpen(route::UIGuildTask) && step && step->Operate == GuideOperation::TapBattleWidget) {
        Tutorial::current().g_checkLearnTaskEnd(true);
    }
}

// A failure that arrives in another phase, such as when a battle is already being watched, is
// ignored. Revealing matters after a challenge made at once, when the editor has not been shown
// yet; if it is visible already, nothing is played.
void UILine::unlockLineup() {
    if (m_phase != Phase::Challenging) return;
    m_phase = Phase::Editing;
    revealEditor();
    m_editor->unlock();
}

void UILine::reloadHeroPool() {
    if (m_editor && !m_battle) m_editor->reloadPool();
}

Handle<Widget> UILine::getHeroNode() const {
    const auto step = tutorialStep();
    // The step's first script argument must be an integer, which is taken as the hero's number;
    // anything else gives an empty handle.
    if (!m_editor || !step || step->u_ExecuteScript.empty() || !step->u_ExecuteScript[0].isInteger()) return {};
    return m_editor->heroCell(static_cast<int>(step->u_ExecuteScript[0].integer()));
}

// The battle.

void UILine::watch(BattlePtr battle, BattleArrival arrival) {
    // Asked before m_battle is replaced, since the question concerns the old record. If its buff
    // window was open, showBuff opens it for the new record further down.
    const bool followsBuffs = m_battle && UIBuff::isShowing(*m_battle->record);
    m_battle = std::move(battle);
    m_phase = Phase::Watching;
    setFighting(*this, true);
    adopt(m_battle->mode);

    // The old showing goes first, and the two connections below are kept by the new showing rather
    // than by the screen, so they last no longer than it does.
    m_showing.removeFromParent();
    m_showing = add<Showing>(*m_stage, m_battle->record);
    m_showing->keep(m_showing->playbackBegun.connect([this] { m_mode->onPlaybackBegun(*this); }));
    m_showing->keep(m_showing->ended.connect([this] { m_mode->onRecordEnd(*this); }));
    widget("Panel_fight_btn").setVisible(true);
    enterField(arrival);

    // Read after enterField, because resuming moves the point to the round that was reached.
    drawRound(m_showing->point().roundIndex);
    drawSides(arrival);
    if (followsBuffs) showBuff();
    showReddot();
    m_mode->onBattleShown(*this, arrival);
}

// A resumed battle goes straight to its stored point. A challenged one with a visible editor waits
// for the down_action animation, whose end event opens the showing. A next wave that arrives
// during that animation waits for the same event; in the remaining cases the showing opens at once
// and without the effect.
void UILine::enterField(BattleArrival arrival) {
    if (arrival == BattleArrival::Resumed) {
        m_stage->setGround(m_battle->record->goundid);
        return m_showing->resumeAt(FightCache::pointReached(m_mode->type(), m_stage->speed()));
    }
    m_showing->setUp();
    if (arrival == BattleArrival::Challenged) m_editor->dismiss();
    if (arrival == BattleArrival::Challenged && m_editor->isVisible()) {
        layout().play("down_action");
    } else if (!layout().isPlaying("down_action")) {
        m_showing->open(false);
    }
}

void UILine::actionsCallBackEventBase(std::string_view event) {
    // m_showing is read when the event arrives, so a wave that replaced the showing meanwhile is
    // the one opened. A ground without a row in the table plays no opening effect.
    if (event != "down_action_over") return;
    const auto ground = g_tab<TAB_FightGround>(*moreUIType);
    m_showing->open(ground && ground->playsOpening());
}

void UILine::holdPlayback() {
    m_showing->setHeld(true);
}

void UILine::releasePlayback() {
    m_showing->setHeld(false);
}

void UILine::callReinforcement(std::function<void()> arrived) {
    m_showing->callReinforcement(std::move(arrived));
}

bool UILine::resumedPastTheEnd() const {
    return m_showing && m_showing->resumedPastTheEnd();
}

void UILine::finish() {
    if (m_phase != Phase::Watching || isClosed()) return;
    // Set before the screen closes, so that onExit does not store the finished battle again and a
    // second call returns at the top.
    m_phase = Phase::Finished;
    FightCache::removeBattleData(m_mode->type());
    guarded([this] { m_mode->showResult(*m_battle, BattleEnding::OnScreen); });
    closeUI();
}

// What lies over the battle.

Stage& UILine::stage() const {
    return *m_stage;
}

Node& UILine::modeLayer() {
    return widget("Panel_mode");
}

UICombat& UILine::combat() {
    return *m_combat;
}

// After a challenge the player's own side is left as it stands on the bar, and the enemy keeps the
// power shown in the preview, so the number does not jump when the battle starts. For a next wave
// or a resumed battle both sides are drawn anew, and the previewed power is not used.
void UILine::drawSides(BattleArrival arrival) {
    SideSummary enemy = summaryOf(m_battle->record->def, m_mode->enemyName(*m_battle));
    if (arrival != BattleArrival::Challenged) {
        SideSummary own = summaryOf(m_battle->record->atk, g_player.name);
        if (const auto lineup = m_mode->lineupOfRecord()) own.power = powerOf(*lineup, m_mode->heroPool());
        m_bar->showOwn(own);
    } else if (m_previewedPower) {
        enemy.power = m_previewedPower;
    }
    m_bar->showEnemy(enemy);
}

void UILine::drawRound(int roundIndex) {
    const BattleRecord& record = *m_battle->record;
    // Keeps the number within the rounds on record, and at least 1 as the upper bound. With 5
    // rounds and a maxround of 15, a point in round 6 shows 5/15; with no rounds, round 1 still
    // shows 1/15.
    const int shown = std::min(roundIndex, std::max(1, static_cast<int>(record.round.size())));
    widget<Label>("Text_round_num").setText(fmt::format("{}/{}", shown, record.maxround));
}

void UILine::drawSpeed() {
    widget<Label>("Text_ff").setText(g_getStrById(m_stage->speed() == PlaySpeed::Normal ? kNormalSpeed : kFastSpeed));
}

void UILine::changeSpeed() {
    const bool faster = m_stage->speed() == PlaySpeed::Normal;
    const int neededLevel = g_tab<TAB_Source>(kFastSpeedSource)->NeedPlayerLv;
    // The level is asked for only on the way to the fast speed; going back to normal is open to
    // everyone.
    if (faster && g_player.lv < neededLevel) return g_showTipsById(kOpensAtLevel, {neededLevel});
    m_stage->setSpeed(faster ? PlaySpeed::Fast : PlaySpeed::Normal);
    savePlaySpeed(m_stage->speed());
    drawSpeed();
}

void UILine::showBuff() {
    if (!m_battle) return;
    g_openDlgWithName(route::UIBuff, {.battleData = m_battle->record,
                                      .leftName = m_bar->ownName(),
                                      .rightName = m_bar->enemyName(),
                                      .place = m_showing->place()});
}

}  // namespace tarn
