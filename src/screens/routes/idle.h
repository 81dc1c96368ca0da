// The idle home and its popups.
#pragma once

#include "screens/Route.h"

namespace tarn::route {

/// The idle home; on the view layer.
inline const Route<> UIHook{"UIHook"};

struct HookFunctionArgs {
    /// Hides the panel of the extra stage reward, as it is during a battle.
    bool artifactHide = false;
};
/// The HUD of the idle home, which also lies over a chapter battle; on the view layer.
inline const Route<HookFunctionArgs> UIHookFunction{"UIHookFunction"};

/// The idle rates of the stage just won and the next; on the view layer.
inline const Route<> UIHookExp{"UIHookExp"};

}  // namespace tarn::route
