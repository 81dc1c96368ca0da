// Chapter progress as the feature gates ask for it. No reply reports it (the stage reached is `g_player.levelid`), so
// no stage counts as passed and no chapter as reached.
#pragma once

#include <optional>

namespace tarn {

struct ChapterCache {
    enum class Status { Unknown = -1, NotReached, Claimable, Claimed };

    /// The furthest stage passed.
    static std::optional<int> MaxLevel() { return std::nullopt; }
    static bool getLevelState(int /*level*/) { return false; }
    static Status getChapterStatus(int chapterId) { return chapterId == 1 ? Status::NotReached : Status::Unknown; }
};

}  // namespace tarn
