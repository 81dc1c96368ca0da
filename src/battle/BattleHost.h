// The battle screen as a battle mode sees it. A callback that may outlive the screen holds a `Handle<BattleHost>`.
#pragma once

#include <functional>

#include "battle/Battle.h"
#include "screens/UIBase.h"

namespace tarn {

class UICombat;

class BattleHost : public UIBase {
public:
    /// Null until a battle has come.
    virtual BattlePtr battle() const = 0;
    /// The battle was resumed at a point past its record's last round: nothing of it was played here.
    virtual bool resumedPastTheEnd() const = 0;

    /// Takes the battle out of the background, shows its result and closes the screen. Only the first call counts.
    virtual void finish() = 0;
    /// Closes the screen and returns to where the player came from. The battle goes on in the background.
    virtual void closeUI() = 0;

    /// The opening plays as usual, but the first action waits for `releasePlayback`.
    virtual void holdPlayback() = 0;
    virtual void releasePlayback() = 0;
    /// Lets the attacker's reinforcement run to its slot; `arrived` is called at once when there is none to come.
    virtual void callReinforcement(std::function<void()> arrived) = 0;

    /// For a challenge that was called off before it was sent.
    virtual void unlockLineup() = 0;
    /// What `BattleMode::heroPool` gives has changed.
    virtual void reloadHeroPool() = 0;

    /// Fills the screen above the field, for the mode's own panels.
    virtual Node& modeLayer() = 0;
    virtual UICombat& combat() = 0;
};

}  // namespace tarn
