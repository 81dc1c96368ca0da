/*
 * Runs each slice in a delayed action that then queues the next.
 */
#include "screens/SpreadWork.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace tarn {

void g_loadingFunc(Node& node, SpreadWork work, size_t begin) {
    if (begin >= work.count) {
        if (work.onEnd) work.onEnd();
        return;
    }
    node.after(0, [&node, work = std::move(work), begin] {
        // With a sliceSize of 0 the range would never advance.
        const size_t end = std::min(begin + std::max<size_t>(work.sliceSize, 1), work.count);
        work.onSlice(begin, end);
        // A slice that stops the node also forgoes onEnd.
        if (node.isRunning()) g_loadingFunc(node, work, end);
    });
}

}  // namespace tarn
