// The story panel and the tutorial's dialogue. The tutorial's touch mask is in framework.h.
#pragma once

#include <functional>
#include <optional>

#include "screens/Route.h"

namespace tarn::route {

enum class StoryType { Chapter = 1, Prologue = 2 };

struct GuideFirstArgs {
    StoryType type = StoryType::Chapter;
    int group = 1;
    /// Its last line has been tapped away. The prologue's story, once the prologue has closed, opens the role's
    /// creation instead.
    std::function<void()> onEnd;
    /// Hides everything behind the panel, as the prologue's last story does.
    bool blackBackground = false;
};
inline const Route<GuideFirstArgs> UIGuideFirst{"UIGuideFirst"};

struct GuideArgs {
    /// The hint over the artifacts' showcase, after the last one is won.
    bool magicGuide = false;
    /// The hint over the chapter map, when the player has just reached a new area.
    bool mapGuide = false;
    /// A row of TAB_GuideLevel to tell, in place of the current step.
    std::optional<int> levelStep;
};
/// The tutorial's dialogue.
inline const Route<GuideArgs> UIGuide{"UIGuide"};
/// The bare panel of the steps that a battle starts.
inline const Route<> UIGuideDialogue{"UIGuideDialogue"};

}  // namespace tarn::route
