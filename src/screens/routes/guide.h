// The story panel and the tutorial's dialogue. The tutorial's touch mask is in framework.h.
#pragma once

#include <functional>

#include "screens/Route.h"

namespace tarn::route {

enum class StoryType { Chapter = 1, Prologue = 2 };

struct GuideFirstArgs {
    StoryType type = StoryType::Chapter;
    int group = 1;
    /// Its last line has been tapped away.
    std::function<void()> onEnd;
};
inline const Route<GuideFirstArgs> UIGuideFirst{"UIGuideFirst"};

struct GuideArgs {
    /// The hint over the artifacts' showcase, after the last one is won.
    bool magicGuide = false;
    /// The hint over the chapter map, when the player has just reached a new area.
    bool mapGuide = false;
};
/// The tutorial's dialogue.
inline const Route<GuideArgs> UIGuide{"UIGuide"};

}  // namespace tarn::route
