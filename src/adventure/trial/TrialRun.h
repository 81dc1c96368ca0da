// A run of the endless trial, from its first level to its end: what follows each level, on the battle screen or in the
// background, when a skill is chosen, and how the run goes on, is given up or ends. The screens only show it.
//
// A skill is chosen at the start of every run, and then, on the battle screen, before each level n of a run that began
// at level s when n - s is a multiple of ChoseCd; in the background, before each level n when n - 1 is.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "proto/lineup.pb.h"

namespace tarn {

class BattleMode;
struct Battle;
struct Lineup;

/// Where a run stands once a level's battle has played out.
struct TrialLevelEnd {
    bool won = false;
    bool over = false;  ///< the server has ended the run
    int next = 0;       ///< the level that the run stands at now
    int start = 0;      ///< today's start level of the line
    int levels = 0;     ///< of the line
};

enum class TrialStep {
    Fight,   ///< the next level is asked for at once
    Choose,  ///< a skill is chosen first
    End,     ///< the run is over: its result shows
};
TrialStep trialStepAfter(const TrialLevelEnd& level, int choseCd);

/// The same in the background, where the run goes on only while it is not over and the level to fight is below the
/// line's last; there a choice comes before the outcome is asked, and a level lost ends the run.
TrialStep trialStepInBackground(const TrialLevelEnd& level, int choseCd);

/// In the background, once a choice is due.
struct TrialChoiceWait {
    double now = 0;  ///< device seconds
    double choosecooltime = 0;
    std::optional<double> advnoticetime;
    bool cityOpen = false;
};
enum class TrialChoiceStep {
    Wait,          ///< a choice was just made
    StartNotice,   ///< the city counts down to choosing for the player
    Pending,       ///< the player is asked, and nothing counts down
    ChooseForThem  ///< the countdown has passed and the city is not there to choose
};
TrialChoiceStep trialChoiceStep(const TrialChoiceWait& wait);

namespace trialrun {

/// The run as the trial's state holds it, after the level that has just played out.
TrialLevelEnd levelEnd(bool won);
/// The mode that plays every level of the run; one a login.
std::shared_ptr<BattleMode> mode();

/// Opens the battle screen on the trial's lineup, for a run on this line.
void open(int line);
/// The lineup is saved: a new run begins with a choice of skill.
void begin(const Lineup& lineup);
/// Asks for the next level of the run; `reset` begins a new run at today's start level.
void fight(bool reset);
/// A level has played out on the battle screen: the next, a choice, or the end. False at the end.
bool goOnOnScreen(bool won);
/// The same in the background, asked each second; false when the result is to show. A battle whose next level has
/// been asked for waits for what the reply brings.
bool goOnInBackground(const Battle& battle);
/// Ends the run and settles it.
void giveUp();
/// The battle screen on the run, whether its level is being fought or is still to come.
void resume();

}  // namespace trialrun
}  // namespace tarn
