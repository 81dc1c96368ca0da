// The player's missions, and the queue of completions that a toast announces, each once.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "base/Signal.h"
#include "cache/Cache.h"
#include "proto/mission.pb.h"

namespace tarn {

enum class MissionKind : uint32_t { Daily = 1, Achievement, Advanced, Artifact };

/// A mission to announce.
struct MissionCompletion {
    int configid = 0;
    int datatype = 0;
    /// The target of an achievement's step.
    std::optional<int64_t> progress;
};

class MissionCache final : public Cache<MissionCache> {
public:
    using Missions = std::vector<mission::Mission>;

    /// After a mission update that was not announced before: the toast shows the next completion, if one waits.
    mutable Signal<> completionDue;

    /// In the order they came. Of each achievement chain, only the current step.
    static const Missions& missions(MissionKind kind);

    /// What the toast announces next: the latest daily completion, which stays queued, or else the oldest other one,
    /// which is taken from the queue.
    static std::optional<MissionCompletion> takeNextCompletion();
    /// The toast has ended untouched: the rest of its burst goes with it.
    static void dropQueuedToasts();

    static bool reddotHookMain() { return reddotAchievement() || reddotDaily(); }
    static bool reddotAchievement();
    static bool reddotAdvAchievement();
    static bool reddotDaily();
    /// An activity chest, counted from 1.
    static bool reddotDailyActive(int position);

    bool onMessage(const Inbound& message) override;

private:
    /// Null for a kind that does not exist.
    Missions* listOf(uint32_t datatype);
    void initMission(const mission::MSG_MISSION_GET_LIST_RESP& reply);
    void updateMission(const mission::Mission& update);
    /// Each returns false when this completion has been announced before.
    bool queueCompletion(const mission::Mission& update);
    bool queueDaily(const mission::Mission& update);
    bool queueAchievement(const mission::Mission& update);
    bool queueAdvanced(const mission::Mission& update);

    std::array<Missions, 4> m_lists;
    std::vector<MissionCompletion> m_completeDaliyTask;
    std::deque<MissionCompletion> m_completeTask;
};

}  // namespace tarn
