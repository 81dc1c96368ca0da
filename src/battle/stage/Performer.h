// Whatever can take a turn, and the chain of effects that carries its action to the targets:
// an animation event, then start effects, the hit-stop, orbs, hit effects, and at last the hit itself.
#pragma once

#include "battle/stage/Figure.h"
#include "battle/stage/Hit.h"
#include "battle/stage/UnitHost.h"

namespace tarn {

/// How an action is to be played.
struct AttackOrder {
    ActionKind actionType = ActionKind::Att;
    DashRule dash = DashRule::None;
    float skillOffset = 0;
    bool moveBack = false;  ///< it returns to its slot afterwards
    bool dark = false;

    static AttackOrder of(const TAB_EffectPerfor& performance, bool moveBack);
};

/// The host outlives its performers.
class Performer : public Node {
public:
    static constexpr float kTurnEndSeconds = 0.2f;

    Facing facing() const { return m_facing; }
    /// From the start of its action to `figheBegin`.
    bool isActing() const { return m_acting; }

    /// Whether it has what it takes to play a performance to its end.
    virtual bool canPerform(const TAB_EffectPerfor& performance) const = 0;
    /// Plays the host's current action where it stands. The host's `nextBegin` follows, once.
    virtual void attack(const AttackOrder& order) = 0;
    /// Breaks the turn off without a word to the host.
    virtual void abandonTurn();

protected:
    /// One hit of a performance, on its way to all the targets of the current action.
    struct Volley {
        const TAB_EffectPerfor* performance;
        Hit hit;
        /// The targets that it has yet to land on.
        std::shared_ptr<size_t> outstanding;
    };

    /// `heroScale` is that of its figure, and the base of its effects' scale.
    Performer(UnitHost& host, Facing facing, float heroScale);

    UnitHost& host() const { return m_host; }
    float heroScale() const { return m_heroScale; }
    float getScaleSpeed() const { return m_host.speedFactor(); }
    const AttackOrder& order() const { return m_order; }
    /// The host's current action; fails when there is none.
    const BattleAction& getNowActionData() const;

    void beginTurn(const AttackOrder& order);
    /// Ends the turn, if it has not ended yet.
    virtual void figheBegin(float delay = kTurnEndSeconds);

    /// The effect of the first action of the fire group whose performance is of that group.
    RowRef<TAB_Effect> effectOfGroup(int group) const;
    virtual int getEffectPfoIdByGroup(int group) const;
    /// Logs a group without one.
    RowRef<TAB_EffectPerfor> performanceOfGroup(int group) const;
    void checkShakesEvent(const AnimationEvent& event);

    // The chain, in order.
    void effectPfoBegin(int group, Hit hit);
    virtual void startEffect(const TAB_EffectPerfor& performance);
    virtual void orbEffect(const TAB_EffectPerfor& performance, Hit hit);
    virtual void playDribbleNum(Hit /*hit*/) {}
    virtual void hitEffect(const Volley& volley, Hero& unit, const BattleTarget& target);
    /// The last hit of a performance has landed on all its targets.
    virtual void runChufaEffectById(const TAB_EffectPerfor& /*performance*/) {}

    /// Plays an effect over the units, once. `point` is in the space of the slots.
    Skeleton& playOverField(const EffectCue& cue, Vec2 point);
    void playStartEffects(const TAB_EffectPerfor& performance, Vec2 point);
    /// Where its orbs leave, in the space of `space`.
    virtual Vec2 launchPointIn(const Node& space) const = 0;
    virtual int orbOrder() const;

private:
    void setFiguresTimeScale(float scale);
    void sendVolley(const Volley& volley);
    Skeleton& createOrb(const Volley& volley, Vec2 from);
    void shoot(const Volley& volley, const BattleTarget& target, Vec2 from, Vec2 to);
    void drawTanshe(const Volley& volley, Node& orb, size_t hop);
    /// Empty, and logged, when nobody stands there.
    Handle<Hero> unitHitAt(const BattleTarget& target) const;
    void reach(const Volley& volley, const BattleTarget& target);
    Skeleton& playOnTarget(const EffectCue& cue, const Hero& unit, int pointType);
    void landed(const Volley& volley);

    UnitHost& m_host;
    Facing m_facing;
    float m_heroScale;
    AttackOrder m_order;
    bool m_acting = false;
};

}  // namespace tarn
