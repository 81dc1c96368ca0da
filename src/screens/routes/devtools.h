// The developers' panels, which only the desktop's developer keys open.
#pragma once

#include <cstdint>
#include <optional>

#include "screens/Route.h"
#include "screens/routes/framework.h"

namespace tarn::route {

/// The item packs of TAB_Gm, a button each.
inline const Route<> UIDebug{"UIDebug", {}, {kToastsRiseOverIt}};

/// The state of the older beginner's guide of TAB_RookieGuide, which the live tutorial does not keep: no play sets it,
/// so the keys open the panel with both unset.
struct GuideDebugArgs {
    std::optional<int> beginnerGuideId;
    /// Bit k set: stage k of TAB_RookieGuidLv is done.
    std::optional<uint32_t> stageMarks;
};
inline const Route<GuideDebugArgs> UIGuideDebug{"UIGuideDebug"};

}  // namespace tarn::route
