#include "data/rules/Research.h"

namespace tarn {

bool isResearchStep(const TAB_ElevateStar& step) {
    return (step.StarLevel == 4 || step.StarLevel == 5) && !step.u_Consume1.empty();
}

MaterialCount getRiseNum(const TAB_ElevateStar& step, std::span<const HeroStanding> owned) {
    // A slot that takes any hero counts none: only the player fills it, in the picker.
    return countStarUpMaterials(step, owned);
}

}  // namespace tarn
