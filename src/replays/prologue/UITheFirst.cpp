// The prologue: two short battles played from the script tables, with taunts and stories between the blows, that a
// player without a role watches before creating one. Nothing is sent and nothing is kept. The second battle can be
// skipped from its thirteenth beat; the last story, or the skip, leads to the role's creation.
#include <optional>

#include "battle/overlay/UICombat.h"
#include "battle/stage/Stage.h"
#include "data/tables/StoryTables.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Label.h"
#include "replays/prologue/PrologueHero.h"
#include "replays/prologue/PrologueScript.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/ScreenClass.h"
#include "screens/routes/guide.h"
#include "screens/routes/login.h"

namespace tarn {
namespace {
constexpr TextId kSkip{3302};
constexpr int kFightType = 1001;
/// The beat of the second battle from which the skip shows.
constexpr size_t kSkippableFrom = 13;
/// The story that ends the prologue.
constexpr int kLastStory = 11;
constexpr float kBeatPause = 0.1f;
constexpr float kOffstage = 100;
constexpr float kBubbleLift = 24;

enum class Readiness { Waiting, Ready, Running };

class UITheFirst final : public Screen<route::UITheFirst> {
    void onInit() override {
        createNode();
        const Handle<UICombat> combat = add<UICombat>(kFightType);
        m_stage = add<Stage>(root());
        m_stage->setGround(kFightType);
        m_stage->showSlotFrames(false);
        keep(m_stage->comboReported.connect([combat](const ComboReport& report) { combat->playDribbleNum(report); }));
        addTouchEventListenerWithType("Button_jump", [this] { skip(); }, {.text = kSkip});
        runView(args().battleId);
    }

    void runView(int battleId) {
        m_battle.emplace(battleId);
        m_beat = 0;
        m_pipRound = 1;
        m_readiness = Readiness::Waiting;
        for (int position = 1; position <= kFieldPositions; ++position) m_stage->remove(position);
        const BattleRecord& record = m_battle->record();
        m_stage->compose(record);
        for (const BattleSide* side : {&record.atk, &record.def}) {
            for (const Warrior& warrior : side->warrior) {
                if (!isOnField(warrior.position)) continue;
                Hero& hero = m_stage->place(create<PrologueHero>(*m_stage, warrior, m_words));
                hero.initFightData(warrior);
                if (!warrior.reinforcement) continue;
                // Off the field until the run-in, on its own side.
                Node& slot = m_stage->field().slot(warrior.position);
                slot.setVisible(false);
                slot.setPositionX(isDefenderPosition(warrior.position) ? root().width() + kOffstage : -kOffstage);
            }
        }
        m_stage->setUpAllies(record, m_pipRound);
        m_lives.clear();
        for (const int position : m_battle->order()) {
            for (const BattleSide* side : {&record.atk, &record.def})
                for (const Warrior& warrior : side->warrior)
                    if (warrior.position == position) m_lives.push_back(warrior.curr_hp);
        }
        drawRound(1);
    }

    void update(float /*dt*/) override {
        if (m_readiness == Readiness::Waiting && m_stage->isReady()) {
            m_readiness = Readiness::Ready;
        } else if (m_readiness == Readiness::Ready) {
            m_readiness = Readiness::Running;
            heroRuntoScene();
        }
    }

    /// The units that were off the field run to their slots, one after another; the script starts when the last is in.
    void heroRuntoScene() {
        std::vector<Handle<Hero>> runners;
        for (const BattleSide* side : {&m_battle->record().atk, &m_battle->record().def})
            for (const Warrior& warrior : side->warrior)
                if (warrior.reinforcement) runners.push_back(m_stage->heroAt(warrior.position));
        std::ranges::sort(runners, {}, [](const Handle<Hero>& hero) { return hero->slotPosition(); });
        m_running = runners.size();
        if (runners.empty()) return fightBegin();
        for (size_t n = 1; n <= runners.size(); ++n) {
            Hero& hero = *runners[n - 1];
            m_stage->field().slot(hero.slotPosition()).setVisible(true);
            hero.runTo([this] { heroRuntoEnd(); }, 0.2f + 0.01f * static_cast<float>(n));
        }
    }

    void heroRuntoEnd() {
        if (m_running > 0 && --m_running == 0) fightBegin();
    }

    /// A beat that the script cannot play is reported and passed over; a battle that cannot be built ends the prologue
    /// for the role's creation, so that nothing leaves the player before a screen that takes every touch.
    void fightBegin() {
        if (m_beat >= m_battle->beats().size()) {
            if (m_battle->battleId() == 2) return closeUI();
            if (!guarded([this] { runView(2); })) skip();
            return;
        }
        if (!guarded([this] { playBeat(); })) nextBegin();
    }

    void playBeat() {
        const TAB_FirstFightPlay& beat = *m_battle->beats()[m_beat];
        drawRound(beat.Round);
        if (m_battle->battleId() == 2 && m_beat + 1 >= kSkippableFrom) widget("Button_jump").setVisible(true);
        if (beat.StoryGroup_id > 0) return tellStory(beat);
        if (beat.Qipao_id > 0) return showQipao(beat);
        setWeaponRound(beat.Round);
        strike();
    }

    /// The beat is over: the next plays a moment later.
    void nextBegin() {
        ++m_beat;
        after(kBeatPause, [this] { fightBegin(); });
    }

    void tellStory(const TAB_FirstFightPlay& beat) {
        m_lives.assign(beat.u_Hp.begin(), beat.u_Hp.end());
        const int group = beat.StoryGroup_id;
        if (!ScreenClass::find(route::UIGuideFirst)) {
            // Without the story panel the battle goes on, and the last story still leads to the role.
            if (group != kLastStory) return nextBegin();
            closeUI();
            g_openDlgWithName(route::UIRole);
            return;
        }
        g_openDlgWithName(route::UIGuideFirst,
                          {.type = route::StoryType::Prologue,
                           .group = group,
                           .onEnd =
                               [self = whileOpen(*this)] {
                                   if (self) self->nextBegin();
                               },
                           .blackBackground = group == kLastStory},
                          Layer::_tips);
        // The last story outlives the battle, and opens the role's creation at its end.
        if (group == kLastStory) closeUI();
    }

    void showQipao(const TAB_FirstFightPlay& beat) {
        const auto bubble = g_tab<TAB_FirstFightBubble>(beat.Qipao_id);
        if (!bubble || !isOnField(beat.Position)) {
            setWeaponRound(beat.Round);
            return strike();
        }
        Widget& panel = widget(beat.Position <= kLastAttackerPosition ? "Panel_left" : "Panel_right");
        panel.get<Label>("Text_Event").setText(bubble->s_Content);
        // Over the actor's slot, clear of its plate.
        const Node& slot = m_stage->field().slot(beat.Position);
        panel.setPosition(root().toLocal(slot.toWorld(slot.size().at({0.5f, 1}))) + Vec2{0, kBubbleLift});
        panel.setVisible(true);
        panel.setOpacity(255);
        panel.setScale(1);
        panel.runAction(act::sequence(act::scaleTo(0.1f, 1.01f), act::delay(1), act::scaleTo(0.1f, 0.3f),
                                      act::call([this, &panel, round = beat.Round] {
                                          panel.setVisible(false);
                                          setWeaponRound(round);
                                          strike();
                                      })));
        panel.runAction(act::sequence(act::delay(1.1f), act::fadeTo(0.1f, 0)));
    }

    /// The artifacts' pips light for a new round.
    void setWeaponRound(int round) {
        if (round == m_pipRound) return;
        m_pipRound = round;
        m_stage->setUpAllies(m_battle->record(), round);
    }

    void strike() {
        if (!guarded([this] { heroUseSkill(); })) nextBegin();
    }

    /// Whose life the beat changes are its targets, and the actor deals the blow to them.
    void heroUseSkill() {
        const TAB_FirstFightPlay& beat = *m_battle->beats()[m_beat];
        const std::vector<PrologueTarget> targets = prologueTargets(m_battle->order(), m_lives, beat);
        m_lives.assign(beat.u_Hp.begin(), beat.u_Hp.end());
        auto& words = *m_words;
        words.clear();
        for (const PrologueTarget& target : targets) words[target.position] = target.buffshow;

        const BattleAction& action = m_battle->actionOf(m_beat, targets);
        const bool artifact = !isOnField(beat.Position);
        StageStep step{.action = &action,
                       .fireGroup = {&action},
                       .caster = artifact ? WarriorType::Artifact : WarriorType::Monster,
                       .roundIndex = beat.Round,
                       .scripted = true};
        if (!m_stage->perform(std::move(step), [self = whileOpen(*this)] {
                if (self) self->nextBegin();
            }))
            nextBegin();
    }

    void drawRound(int round) {
        widget<Label>("Text_round_num").setText(fmt::format("{}/{}", round, m_battle->lastRound()));
    }

    void skip() {
        closeUI();
        g_openDlgWithName(route::UIRole);
    }

    void closeUI() override {
        stopAllActions();
        m_stage->stop();
        close();
    }

    Handle<Stage> m_stage;
    std::optional<PrologueBattle> m_battle;
    size_t m_beat = 0;
    int m_pipRound = 1;
    Readiness m_readiness = Readiness::Waiting;
    size_t m_running = 0;
    /// Every unit's life after the beat before, in the order of the script's lists.
    std::vector<int64_t> m_lives;
    std::shared_ptr<BeatWords> m_words = std::make_shared<BeatWords>();
};

const RegisterScreen<UITheFirst> registration;

}  // namespace
}  // namespace tarn
