// The red dots of the idle line.
#pragma once

namespace tarn {

/// No free fast battle has been taken today.
bool reddotFastfree();
/// The home bar's idle button: a free fast battle, a dispatch, a mission or a stage-clear milestone waits.
bool reddotMainHook();

}  // namespace tarn
