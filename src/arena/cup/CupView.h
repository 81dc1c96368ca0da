// What the parts of the cup's screen share: which cup it shows, the tab, and the marks that tie a push to the one
// replay it asks for and a match to the bracket it was opened from.
#pragma once

#include "arena/model/TournamentCache.h"
#include "arena/rules/CupRules.h"

namespace tarn {

struct CupView {
    bool crossServer = false;
    CupTab tab = CupTab::MyMatch;
    /// Armed by each section's push of the cup shown: the next match drawn with its result asks for its replay once.
    bool isPlayFight = false;
    /// The match panel was opened from the bracket, and a tap on it goes back there.
    bool isNeedHide = false;

    const TournamentState& cup() const { return tournamentOf(crossServer); }
};

}  // namespace tarn
