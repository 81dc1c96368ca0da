// The support companions that the player owns, the free dates, and the story: chapters played (kept on this device
// only) and chapter rewards claimed.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "cache/Cache.h"
#include "proto/hearten.pb.h"

namespace tarn {

class HeartenCache final : public Cache<HeartenCache> {
public:
    using Companions = std::map<int, hearten::Hearten>;
    /// Chapter number to 1 once played; chapter 0 is the story of her joining.
    using StoryProgress = std::map<int, int>;

    /// By companion id.
    static const Companions& hearten() { return current().m_hearten; }
    static const hearten::Hearten* companionOf(int companionId);
    static int heartennum() { return static_cast<int>(hearten().size()); }
    static bool ownsAny() { return heartennum() > 0; }

    /// Absent before the first list.
    static std::optional<int64_t> freeTime() { return current().m_freeTime; }
    static std::optional<int> freeCount() { return current().m_freeCount; }
    static std::optional<bool> dailyAwarded() { return current().m_dailyAwarded; }
    static bool isChapterRewarded(int chapter);
    /// Absent before the first list; read from the device then, and kept for the login.
    static const std::optional<StoryProgress>& operaProgress() { return current().m_progress; }
    static bool isChapterPlayed(int chapter);

    /// The story player's end: remembers it on the device, and says so on `changed`.
    static void markChapterPlayed(int chapter);
    /// A chapter's reward claimed: the chapter screen books it on the chapter that it asked for, as the reply's own
    /// `configid` is not to be relied on.
    static void markChapterRewarded(int chapter);

    // Red dots. A companion that is not owned, or lacks her level row, has none; the story has none until its
    // record has been read.
    static bool reddotSupportMain();
    /// The free dates are full: as many as the VIP allowance, not fewer.
    static bool reddotSupportFree();
    static bool reddotHeartenEach(int companionId);
    static bool reddotHeartenDate(int companionId);
    static bool reddotHeartenGift(int companionId);
    static bool reddotHeartenSkill(int companionId);
    static bool reddotHeartenGood(int companionId);
    static bool redddotSupImportMain();
    static bool reddotDailyReward();
    /// Every chapter has been played.
    static bool reddotSupImportActivate();
    static bool reddotHeartenOpen();
    static bool redddotSupImportOpra(int chapter);
    static bool redddotSupImportOpraLevel(int chapter);
    static bool redddotSupImportOpraReward(int chapter);

    /// After an update push has replaced a companion's record, with the record before; null for one newly owned.
    mutable Signal<const hearten::Hearten* /*before*/, const hearten::Hearten& /*now*/> companionUpdated;

private:
    bool onMessage(const Inbound& message) override;
    void takeList(const hearten::MSG_HEARTEN_LIST_RESP& list);
    void loadProgress();
    void storeProgress() const;

    Companions m_hearten;
    std::optional<int64_t> m_freeTime;
    std::optional<int> m_freeCount;
    std::optional<bool> m_dailyAwarded;
    std::map<int, bool> m_rewarded;
    std::optional<StoryProgress> m_progress;
};

/// The device's record of the story, as the text that it is kept in: {[1]=1,[2]=0}.
std::string storyProgressText(const HeartenCache::StoryProgress& progress);
/// Nothing for a text that is not such a record.
std::optional<HeartenCache::StoryProgress> parseStoryProgress(std::string_view text);

}  // namespace tarn
