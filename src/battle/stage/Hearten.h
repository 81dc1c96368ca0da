// A side's support companion. It has no figure: its action is one large effect in the middle of the field.
#pragma once

#include "battle/stage/Performer.h"

namespace tarn {

/// Its orbs leave from where it is put, which is its side's badge.
class Hearten : public Performer {
public:
    Hearten(UnitHost& host, Facing facing);

    bool canPerform(const TAB_EffectPerfor& performance) const override;
    void attack(const AttackOrder& order) override;

protected:
    Vec2 launchPointIn(const Node& space) const override;

private:
    void eventfunc(const AnimationEvent& event, const Node& effect);
};

}  // namespace tarn
