#include "data/rules/Research.h"

namespace tarn {

bool isResearchStep(const TAB_ElevateStar& step) {
    return (step.StarLevel == 4 || step.StarLevel == 5) && !step.u_Consume1.empty();
}

MaterialCount getRiseNum(const TAB_ElevateStar& step, std::span<const HeroStanding> owned) {
    std::vector<StarMaterial> named;
    int unfilled = 0;
    for (const StarMaterial& material : step.u_Consume1) {
        if (material.kind == StarMaterial::kAnyHero) {
            unfilled += material.count;
        } else {
            named.push_back(material);
        }
    }
    TAB_ElevateStar narrowed = step;
    narrowed.u_Consume1 = {named.data(), named.size()};
    MaterialCount count = countStarUpMaterials(narrowed, owned);
    count.need += unfilled;
    return count;
}

}  // namespace tarn
