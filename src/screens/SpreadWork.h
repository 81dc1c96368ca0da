// Long work, done a slice a frame so that the screen stays alive.
#pragma once

#include <cstddef>
#include <functional>

namespace tarn {

class Node;

struct SpreadWork {
    size_t count = 0;
    size_t sliceSize = 1;
    /// Handles the entries from `begin` up to `end`, which is excluded.
    std::function<void(size_t begin, size_t end)> onSlice;
    std::function<void()> onEnd;
};

/// Starts with the next frame, and stops for good when `node` is removed. With nothing to do it ends at once.
void g_loadingFunc(Node& node, SpreadWork work, size_t begin = 0);

}  // namespace tarn
