// The star-ups that the research institute offers, and whether the heroes at hand suffice for one.
#pragma once

#include "data/rules/HeroGrowth.h"

namespace tarn {

/// A step from four or five stars that consumes heroes.
bool isResearchStep(const TAB_ElevateStar& step);

/// The heroes at hand for the step and the heroes it needs, the one that rises included; each hero counts once.
MaterialCount getRiseNum(const TAB_ElevateStar& step, std::span<const HeroStanding> owned);

}  // namespace tarn
