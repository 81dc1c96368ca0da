// The rules of the appearance screen: the order of the heads, frames and figures, and which frame its item can unlock.
#pragma once

namespace tarn {

enum class KeyedPage { Heads, Frames, Figures };

/// Where an appearance stands for the player.
struct Standing {
    bool inUse = false;
    bool owned = false;
    /// Frames only: the bag holds the item that the frame's rule names.
    bool itemInBag = false;
};

/// The order key of a cell; smaller comes first. `position` counts from 1 in the order the rows had before.
int orderKey(KeyedPage page, Standing standing, int position, int sort);
/// A frame that its item in the bag can unlock, by its key.
inline bool isActivatable(Standing standing, int key) {
    return !standing.owned && standing.itemInBag && key < 100;
}

}  // namespace tarn
