// A side's artifact, which floats in a panel of its own beside three rage pips.
#pragma once

#include "battle/stage/Performer.h"

namespace tarn {

class Weapon : public Performer {
public:
    /// `panel` holds the pips and the holder "Panel_artifact_effect", to which whoever makes the unit adds it.
    Weapon(UnitHost& host, Facing facing, Node& panel, int configid, int round);

    /// One pip more each round, from one to three.
    void setRound(int round);

    bool canPerform(const TAB_EffectPerfor& performance) const override;
    void attack(const AttackOrder& order) override;
    void abandonTurn() override;

protected:
    virtual void eventfunc(const AnimationEvent& event);
    void startEffect(const TAB_EffectPerfor& performance) override;
    Vec2 launchPointIn(const Node& space) const override;

private:
    void showPips(int count);
    void holdon();

    Handle<Node> m_panel;
    Handle<Figure> m_figure;
};

}  // namespace tarn
