// The moment at which a new level is announced.
#pragma once

namespace tarn {

/// For screens that can end with experience gained, as they close. Opens the level-up popup once for each change of
/// level (see HomeSignals.h); without a change, the tutorial looks for a stage step.
void g_checkLevelUp();

}  // namespace tarn
