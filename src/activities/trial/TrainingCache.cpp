/*
 * Keeps the last trial state the server sent and answers lookups over its flat list of chapter
 * entries. A state reply replaces the chapter, the next boss and the list together. A challenge or
 * reward reply moves just the chapter and boss, so the list still holds the entries of the last
 * state reply until another is asked for. getReport builds on entryOf and hands out a copy, while
 * entryOf points into the list itself.
 */
#include "activities/trial/TrainingCache.h"

#include "cache/Records.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_ACTIVITY_EXTREMETRAINING_RESP,
    msg::MSGID_ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP,
    msg::MSGID_ACTIVITY_EXTREMETRAINING_GETREWARD_RESP,
};
const RegisterCache<TrainingCache> registration{ReceiverRank::TrainingCache, kReads};
}  // namespace

const activity::ChapterInfo* TrainingCache::entryOf(uint32_t chapterId, uint32_t boss) {
    for (const activity::ChapterInfo& entry : list()) {
        // The pointer goes into the cached list, which the next successful state reply replaces,
        // so it must not be kept across messages.
        if (entry.chapterid() == chapterId && entry.bossindex() == boss) return &entry;
    }
    return nullptr;
}

int64_t TrainingCache::getEndTimeByChapterId(uint32_t chapterId) {
    const activity::ChapterInfo* first = findRecord(list(), &activity::ChapterInfo::chapterid, chapterId);
    return first ? first->endimte() : 0;
}

std::vector<activity::ChapterChallengeLog> TrainingCache::getReport(uint32_t boss) {
    const auto current = chapter();
    const activity::ChapterInfo* entry = current ? entryOf(*current, boss) : nullptr;
    if (!entry) return {};
    return copyRecords(entry->logs());
}

void TrainingCache::initData(const activity::MSG_ACTIVITY_EXTREMETRAINING_RESP& state) {
    m_chapterid = state.chapterid();
    m_bossindex = state.bossindex();
    m_chapterlist = copyRecords(state.chapterlist());
}

bool TrainingCache::onMessage(const Inbound& message) {
    if (const auto* state = message.as<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>()) {
        if (message.succeeded()) {
            initData(*state);
        } else {
            // The boss index and the list keep their old values here, so a reader must test
            // chapter() before trusting either.
            m_chapterid.reset();
        }
        return true;
    }
    if (const auto* fought = message.success<activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP>()) {
        m_chapterid = fought->chapterid();
        m_bossindex = fought->bossindex();
        return true;
    }
    if (const auto* claimed = message.success<activity::MSG_ACTIVITY_EXTREMETRAINING_GETREWARD_RESP>()) {
        m_chapterid = claimed->chapterid();
        m_bossindex = claimed->bossindex();
        return true;
    }
    return false;
}

}  // namespace tarn
