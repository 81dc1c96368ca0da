// How the showcase of a hero hands the reveal back its turn.
#pragma once

namespace tarn {

/// The open reveal, if any, turns its next card.
void continueReveal();

}  // namespace tarn
