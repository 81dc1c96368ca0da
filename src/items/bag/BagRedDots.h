// The red dots of the bag's fragments: on the home bar's tab, the bag's fragment tab and each fragment's cell.
#pragma once

#include <cstdint>

namespace tarn {

/// Whether a record of the bag holds enough fragments to compose; false once it has gone.
bool reddotPieceCompose(uint64_t id);
/// Whether any unworn stack of fragments can be composed.
bool reddotPieceMain();

}  // namespace tarn
