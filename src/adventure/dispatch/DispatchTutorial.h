// The tutorial's step that waits for a press of the dispatch's buttons.
#pragma once

namespace tarn {

/// Completes the current step when it waits for a reported button and its overlay shows.
void reportDispatchToTutorial();

}  // namespace tarn
