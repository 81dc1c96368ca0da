// The 32-bit words in which the server records which rewards of a ladder were claimed.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tarn {

/// Whether reward `number`, from 1 to 32, is claimed. A negative word claims nothing and one above 32 bits everything.
constexpr bool g_isFinishByIndex(int64_t claimWord, int64_t number) {
    return number >= 1 && number <= 32 && (std::clamp<int64_t>(claimWord, 0, UINT32_MAX) >> (number - 1) & 1) != 0;
}

}  // namespace tarn
