// Performs a battle record: its units, their effects, the camera, the skill banner and the ultimate's portrait.
// It knows no battle mode. A screen whose layout holds a <BattleField> (shared/stage.xml) hosts it:
//     m_stage = add<Stage>(root());
//     m_stage->placeAll(record->atk.warrior);  m_stage->placeAll(record->def.warrior);
//     m_stage->setUpAllies(*record);
//     keep(m_stage->finished.connect([this] { showResult(); }));
//     … once m_stage->isReady():  m_stage->play(PlaybackCursor(record));
#pragma once

#include <optional>
#include <span>

#include "base/Signal.h"
#include "battle/playback/PlaySpeed.h"
#include "battle/playback/PlaybackCursor.h"
#include "battle/stage/Camera.h"
#include "battle/stage/Hero.h"
#include "battle/stage/SkillBanner.h"

namespace tarn {

class UIBigMove;

enum class StageStyle {
    Battle,  ///< the camera moves the slots; artifacts and companions get a camera move and a banner
    Replay,  ///< the camera moves the whole scene; companions are not drawn, and their actions show only numbers
};

/// One action, with what a performer must know of those around it.
struct StageStep {
    const BattleAction* action = nullptr;
    FireGroup fireGroup;
    WarriorType caster = WarriorType::Hero;
    int roundIndex = 1;
    bool moveBack = true;
    /// The action before it in the group had the same caster and first target.
    bool continuesPrevious = false;
    /// A beat of a script, not an action of a record: an artifact acts with no camera move and no banner, and a unit
    /// whose beat has no target still plays its attack, in place, and stays where it stands.
    bool scripted = false;

    static StageStep at(const PlaybackCursor& cursor);
};

class Stage : public Node, public UnitHost {
public:
    /// Add it to the screen after the layout, over which it draws the portrait.
    explicit Stage(Node& layout, StageStyle style = StageStyle::Battle);

    // Setting the scene.
    /// The background of a fight type. One without any is logged and keeps the present picture.
    void setGround(int fightType);
    /// The marks "Image_hero_line_<position>" under the slots.
    void showSlotFrames(bool shown);
    const Field& field() const override { return m_field; }
    /// Stands the record's formations for its battle, before their units are placed (`Field::compose`).
    void compose(const BattleRecord& record);
    /// After something else has moved the slots themselves.
    void rereadHomes() { m_field.rereadHomes(); }
    void setSpeed(PlaySpeed speed) { m_speed = speed; }
    PlaySpeed speed() const { return m_speed; }

    // Units. Each takes the place of whoever stood on its slot.
    /// It has no title until `showFullBar` or `initFightData`.
    Hero& place(int position, const UnitLook& look, Hero::Readiness readiness = Hero::Readiness::WhenLoaded);
    /// For a unit of a derived class.
    Hero& place(Hero& hero);
    /// Makes units of the warriors that have a slot, in their states.
    void placeAll(std::span<const Warrior> warriors);
    /// Its slot waits hidden off the left edge: show it, and have the unit `runTo`.
    Hero& placeReinforcement(const Warrior& warrior);
    void remove(int position);
    Handle<Hero> heroAt(int position) const override;
    /// Gives these states to the units on their slots.
    void bind(std::span<const Warrior> warriors);
    /// Each side's artifact and companion, in place of whatever their panels showed.
    void setUpAllies(const BattleRecord& record, int roundIndex = 1);
    /// Whether every unit is.
    bool isReady() const;

    // Playing a record.
    /// Prepares, a piece a frame from the next, what playing the record will first need: the portraits of its
    /// darkening skills, once its units stand, and the words of its buffs.
    void warmAhead(BattleRecordPtr record);
    /// Performs everything from the cursor on. Actions without a performance take no time, so the signals may come
    /// before this returns.
    void play(PlaybackCursor cursor);
    /// Breaks off at once: units go home and no signal follows. The cursor stays where it was.
    void stop();
    bool isPlaying() const { return m_playing; }
    /// On the action being performed; empty before the first `play`.
    const std::optional<PlaybackCursor>& cursor() const { return m_cursor; }

    /// To catch up with a battle: the states of a round, and then the actions that were missed. `play` does not apply
    /// that round's states again.
    void applyRoundStart(const BattleRound& round, int roundIndex);
    void applySilently(const BattleAction& action);

    /// With the round's index, just before its states are applied.
    Signal<int> roundBegan;
    /// The cursor is still on the action.
    Signal<const PlaybackCursor&> actionEnded;
    Signal<> finished;
    /// For the battle overlay.
    Signal<const ComboReport&> comboReported;

    /// For hosts that have no record. The step's actions must outlive it. Returns false when it is over already;
    /// otherwise `done` is called when it is.
    bool perform(StageStep step, std::function<void()> done);

protected:
    /// An artifact or a companion, which is found by its warrior's id.
    struct Ally {
        int64_t id = 0;
        WarriorType kind = WarriorType::Unknown;
        std::string icon;
        Handle<Performer> unit;
    };

    void addAlly(Ally ally) { m_allies.push_back(std::move(ally)); }
    /// The side that the camera closes in on.
    virtual Facing cameraSide() const;

    Node& effectLayer() const override { return *m_scene; }
    Node& floatLayer() const override { return *m_floats; }
    float speedFactor() const override { return static_cast<float>(playSpeedScale(m_speed)); }
    const BattleAction* nowActiondata() const override { return m_step.action; }
    const FireGroup& nowFireData() const override { return m_step.fireGroup; }
    int roundIndex() const override { return m_step.roundIndex; }
    void nextBegin() override;
    void awaitEffect(Node& effect) override;
    void arrived(const Node& effect) override;
    void applyRiders(int effectId) override;
    void camareMove() override;
    void camareBack() override;
    void sharkFight(const TAB_ShakeScreen& shake, Facing facing) override { m_camera.sharkFight(shake, facing); }
    void showPortrait(int portrait) override;
    void reportCombo(const ComboReport& report) override { comboReported.emit(report); }

    void update(float dt) override;
    void onCleanup() override;

private:
    struct Carrier {
        Handle<Node> effect;
        bool awaited = true;
    };

    void initFightWeapon(const BattleSide& side, Facing facing, int roundIndex);
    void initFightHearten(const BattleSide& side, Facing facing);

    void fightBegin();
    /// Returns whether playback goes on.
    bool endAction();

    /// Each returns whether a unit has begun a turn.
    bool heroUseSkill();
    bool startHero(const TAB_EffectPerfor& performance);
    bool startAlly(const TAB_EffectPerfor& performance);
    void showNumbers();
    void applyAtOnce(const BattleAction& action, bool withBuffs);
    void showBigSkillAction(std::string_view icon, Facing side);
    void outFightlistBlack(bool black);
    void endStepIfSettled();
    void dropEffects();
    void warmPortraits(const BattleRecord& record);

    StageStyle m_style;
    Handle<Node> m_layout;
    Handle<Node> m_scene;
    Handle<Node> m_darkness;
    Handle<UIBigMove> m_bigmove;
    Handle<Node> m_floats;
    Field m_field;
    Camera m_camera;
    SkillBanner m_banner;
    PlaySpeed m_speed = PlaySpeed::Normal;
    bool m_holdsSheets = false;
    std::array<Handle<Hero>, kFieldPositions> m_heroes;
    std::vector<Ally> m_allies;

    std::optional<PlaybackCursor> m_cursor;
    bool m_playing = false;
    const BattleRound* m_appliedRound = nullptr;

    StageStep m_step;
    std::function<void()> m_stepDone;
    bool m_turnOver = false;
    /// The effects of this step that call back into its units.
    std::vector<Carrier> m_carriers;
    /// The actions of the fire group whose results have been shown without a performance.
    FireGroup m_applied;
};

}  // namespace tarn
