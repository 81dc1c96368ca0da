// The extreme trial as the server last told it: the current chapter, the next boss, and for each boss of each chapter
// its end time, rewards and the wins of other players that may be watched.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cache/Cache.h"
#include "proto/activity.pb.h"

namespace tarn {

class TrainingCache final : public Cache<TrainingCache> {
public:
    static constexpr uint32_t kBosses = 3;

    /// The row of TAB_ExtremeTraining; none before a state reply has succeeded, and after one that failed.
    static std::optional<uint32_t> chapter() { return current().m_chapterid; }
    /// The next boss of the chapter, 1 to 3; 0 or 4 when none is left.
    static uint32_t bossIndex() { return current().m_bossindex; }
    /// One entry for each boss of each chapter, in the server's order.
    static const std::vector<activity::ChapterInfo>& list() { return current().m_chapterlist; }

    /// The first entry of that chapter and boss; null when there is none.
    static const activity::ChapterInfo* entryOf(uint32_t chapterId, uint32_t boss);
    /// The end of the chapter, as its first entry says; 0 when it has none.
    static int64_t getEndTimeByChapterId(uint32_t chapterId);
    /// The wins against a boss of the current chapter; none without its entry.
    static std::vector<activity::ChapterChallengeLog> getReport(uint32_t boss);

    bool onMessage(const Inbound& message) override;

private:
    void initData(const activity::MSG_ACTIVITY_EXTREMETRAINING_RESP& state);

    std::optional<uint32_t> m_chapterid;
    uint32_t m_bossindex = 0;
    std::vector<activity::ChapterInfo> m_chapterlist;
};

}  // namespace tarn
