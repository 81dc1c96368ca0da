/*
 * Reports a bad list index, keeping `base/Error.h` out of the template's header.
 */
#include "data/List.h"

#include "base/Error.h"

namespace tarn {

void failListIndex(int64_t index, int firstIndex, size_t size) {
    fail("a table list of {} entries has no entry {} (counted from {})", size, index, firstIndex);
}

}  // namespace tarn
