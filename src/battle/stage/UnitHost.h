// What the units of a battle need of whoever directs them.
#pragma once

#include <optional>

#include "battle/stage/ComboReport.h"
#include "battle/stage/Field.h"

namespace tarn {

class Hero;
struct TAB_ShakeScreen;

class UnitHost {
public:
    virtual const Field& field() const = 0;
    /// The parent of orbs and hit effects.
    virtual Node& effectLayer() const = 0;
    /// The parent of floating numbers and words, over everything else of the screen.
    virtual Node& floatLayer() const = 0;
    /// Empty for a vacant slot, and for a position off the field.
    virtual Handle<Hero> heroAt(int position) const = 0;
    /// Multiplies the rate of animations and divides the time of moves.
    virtual float speedFactor() const = 0;

    /// Null between actions.
    virtual const BattleAction* nowActiondata() const = 0;
    virtual const FireGroup& nowFireData() const = 0;
    virtual int roundIndex() const = 0;

    /// The acting unit's turn is over.
    virtual void nextBegin() = 0;
    /// The next action waits while this node is on its way to a hit: until it is removed or has `arrived`.
    virtual void awaitEffect(Node& effect) = 0;
    virtual void arrived(const Node& effect) = 0;
    /// Applies the actions of the fire group that hang on this effect; each only once.
    virtual void applyRiders(int effectId) = 0;

    /// The darkening and the camera move of the current action; the end of the darkening.
    virtual void camareMove() = 0;
    virtual void camareBack() = 0;
    virtual void sharkFight(const TAB_ShakeScreen& shake, Facing facing) = 0;

    virtual void showPortrait(int portrait) = 0;
    virtual void reportCombo(const ComboReport& report) = 0;

protected:
    ~UnitHost() = default;
};

}  // namespace tarn
