/*
 * Holds the companions, the free dates and the story's state, and takes them from list, update and
 * date replies. The server's list replaces what it covers, while the played chapters live in the
 * device's storage and are read when the first list arrives. From then on, each chapter played is
 * written straight back as text. That text must survive the round trip through `storyProgressText`
 * and `parseStoryProgress`.
 */
#include "cache/HeartenCache.h"

#include "base/Error.h"
#include "base/TableText.h"
#include "cache/PlayerRecord.h"
#include "data/tables/CompanionTables.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_HEARTEN_LIST_RESP,   msg::MSGID_HEARTEN_FREE_RESP,  msg::MSGID_HEARTEN_AUTO_RESP,
    msg::MSGID_HEARTEN_UPDATE_RESP, msg::MSGID_HEARTEN_DAILY_RESP,
};
const RegisterCache<HeartenCache> registration{ReceiverRank::HeartenCache, kReads};

// The player's id is part of the key, so accounts on one device keep separate stories; player 42
// uses supportprogress_42. `g_player.id` must therefore be set before progress is loaded or
// stored.
std::string progressKey() {
    return fmt::format("supportprogress_{}", g_player.id);
}

// Gives every chapter of the table an explicit 0, so the stored text names the unplayed ones too.
HeartenCache::StoryProgress unplayedStory() {
    HeartenCache::StoryProgress progress;
    for (const TAB_HeartenOpen& chapter : g_tabSrc<TAB_HeartenOpen>()) progress[chapter.id] = 0;
    return progress;
}
}  // namespace

std::string storyProgressText(const HeartenCache::StoryProgress& progress) {
    TextTable table;
    for (const auto& [chapter, played] : progress) table.set(chapter, played);
    return tableToStr(table);
}

// One bad entry rejects the whole text: a key that is no integer, a negative chapter, or a value
// other than 0 or 1. {[1]=1,[2]=0} gives chapter 1 played and 2 not, while {[1]=2} gives nothing.
// A table without entries is valid and gives an empty map.
std::optional<HeartenCache::StoryProgress> parseStoryProgress(std::string_view text) {
    const std::optional<TextTable> table = strToTable(text);
    if (!table) return std::nullopt;
    HeartenCache::StoryProgress progress;
    for (const auto& [key, value] : table->entries()) {
        const int64_t* chapter = std::get_if<int64_t>(&key.value);
        const std::optional<int64_t> played = value.integer();
        if (!chapter || !played || *chapter < 0 || *played < 0 || *played > 1) return std::nullopt;
        progress[static_cast<int>(*chapter)] = static_cast<int>(*played);
    }
    return progress;
}

const hearten::Hearten* HeartenCache::companionOf(int companionId) {
    const auto found = hearten().find(companionId);
    return found != hearten().end() ? &found->second : nullptr;
}

bool HeartenCache::isChapterRewarded(int chapter) {
    return current().m_rewarded.contains(chapter);
}

bool HeartenCache::isChapterPlayed(int chapter) {
    const auto& progress = operaProgress();
    if (!progress) return false;
    const auto found = progress->find(chapter);
    return found != progress->end() && found->second > 0;
}

void HeartenCache::markChapterPlayed(int chapter) {
    modify([chapter](HeartenCache& cache) {
        // `storeProgress` dereferences the optional, so it has to hold a map by then.
        if (!cache.m_progress) cache.m_progress = unplayedStory();
        (*cache.m_progress)[chapter] = 1;
        cache.storeProgress();
    });
}

void HeartenCache::markChapterRewarded(int chapter) {
    modify([chapter](HeartenCache& cache) { cache.m_rewarded[chapter] = true; });
}

void HeartenCache::storeProgress() const {
    GameUserDefault::setString(progressKey(), storyProgressText(*m_progress));
}

void HeartenCache::loadProgress() {
    const std::string stored = GameUserDefault::getString(progressKey());
    if (!stored.empty()) {
        // Assigns and tests at once: a text that parses ends the load here, and one that doesn't
        // leaves `m_progress` empty. The fresh record below then overwrites the unreadable text,
        // so the error report is the last place where it can be seen.
        if ((m_progress = parseStoryProgress(stored))) return;
        reportError(
            fmt::format("the story progress under {} does not parse, so it starts again: {}", progressKey(), stored));
    }
    m_progress = unplayedStory();
    storeProgress();
}

void HeartenCache::takeList(const hearten::MSG_HEARTEN_LIST_RESP& list) {
    // Cleared first, so that companions missing from the new list go; pointers from `companionOf`
    // don't outlast this.
    m_hearten.clear();
    for (const hearten::Hearten& record : list.hearten()) m_hearten[static_cast<int>(record.configid())] = record;
    m_freeTime = list.free_time();
    m_freeCount = static_cast<int>(list.free_count());
    m_dailyAwarded = list.daily_awarded() != 0;
    m_rewarded.clear();
    for (const uint32_t chapter : list.rewarded()) m_rewarded[static_cast<int>(chapter)] = true;
    // Read once a login; later lists of the same login leave what is played alone.
    if (!m_progress) loadProgress();
}

bool HeartenCache::onMessage(const Inbound& message) {
    if (const auto* list = message.success<hearten::MSG_HEARTEN_LIST_RESP>()) {
        takeList(*list);
    } else if (const auto* update = message.success<hearten::MSG_HEARTEN_UPDATE_RESP>()) {
        if (!update->has_hearten()) return false;
        const int id = static_cast<int>(update->hearten().configid());
        // A copy, not the pointer: the next assignment overwrites the same map entry, and
        // listeners would otherwise see the new record as both before and now.
        std::optional<hearten::Hearten> before;
        if (const hearten::Hearten* held = companionOf(id)) before = *held;
        m_hearten[id] = update->hearten();
        companionUpdated.emit(before ? &*before : nullptr, m_hearten[id]);
    } else if (const auto* free = message.success<hearten::MSG_HEARTEN_FREE_RESP>()) {
        m_freeTime = free->free_time();
        m_freeCount = static_cast<int>(free->free_count());
    } else if (const auto* all = message.success<hearten::MSG_HEARTEN_AUTO_RESP>()) {
        m_freeTime = all->free_time();
        m_freeCount = static_cast<int>(all->free_count());
    } else if (message.success<hearten::MSG_HEARTEN_DAILY_RESP>()) {
        m_dailyAwarded = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
