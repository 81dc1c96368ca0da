// The star-ups that the research institute offers, and whether the heroes at hand suffice for one.
#pragma once

#include "data/rules/HeroGrowth.h"

namespace tarn {

/// A step from four or five stars that consumes heroes.
bool isResearchStep(const TAB_ElevateStar& step);

/// As countStarUpMaterials, but the institute never fills a slot that takes any hero.
MaterialCount getRiseNum(const TAB_ElevateStar& step, std::span<const HeroStanding> owned);

}  // namespace tarn
