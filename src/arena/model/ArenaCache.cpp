/*
 * Answers of the server arrive in onMessage, which overwrites the matching fields of the cached
 * record, while the static functions change or read the current record for screens. A challenge
 * takes two steps: setOther stores the rival before the request, and the reply then moves the
 * scores and emits `challenged`. The unread mark of the fight log rests on a device setting that
 * noteFightRecordRead writes and reddotFightRecord parses, so both must keep the same text form.
 */
#include "arena/model/ArenaCache.h"

#include <algorithm>

#include <fmt/format.h>

#include "arena/rules/CupSchedule.h"
#include "base/Strings.h"
#include "net/NetWorkManager.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_ARENA_INIT_RESP,      msg::MSGID_ARENA_RANK_CHALLENGE_RESP, msg::MSGID_ARENA_RANK_LOG_RESP,
    msg::MSGID_ARENA_RANK_LIST_RESP, msg::MSGID_ARENA_RANK_TARGET_RESP,
};
const RegisterCache<ArenaCache> registration{ReceiverRank::ArenaCache, kReads};

void markPraised(std::vector<PlayerBrief>& list, uint32_t position) {
    // Positions count from 1, so with three entries position 3 changes list[2], while 0 and 4
    // change nothing.
    if (position == 0 || position > list.size()) return;
    PlayerBrief& entry = list[position - 1];
    entry.praise += 1;
    entry.isCanPraise = 0;
}

}  // namespace

void ArenaCache::setOther(const PlayerBrief& rival) {
    modify([&](ArenaCache& self) { self.other = rival; });
}

void ArenaCache::notePraised(uint32_t position, std::optional<uint32_t> praisedToday) {
    modify([&](ArenaCache& self) {
        markPraised(self.ArenaRankList, position);
        // The first three places of the ranking are mirrored among the leaders, so both copies
        // must change together or two screens would show different praise counts.
        if (position < 4) markPraised(self.ArenaMaininfo, position);
        if (praisedToday) self.praisednum = *praisedToday;
    });
}

std::string ArenaCache::fightRecordSetting(int64_t playerId) {
    return fmt::format("{}_UIArena_Button_challengerecord", playerId);
}

// The stored text has the form that noteFightRecordRead writes: "77_UIArena_1700" splits into
// three fields, and the third is the newest fight time already read. A defence at 1701 then counts
// as new, one at 1700 does not. Text with fewer fields or no number in the third yields false.
bool ArenaCache::reddotFightRecord(std::string_view key) {
    const std::string stored = GameUserDefault::getString(key);
    std::optional<int64_t> readAt;
    if (!stored.empty()) {
        const std::vector<std::string_view> fields = msplit(stored, "_");
        if (fields.size() < 3) return false;
        readAt = parseInteger(fields[2]);
        if (!readAt) return false;
    }
    return std::ranges::any_of(current().ArenaLog, [&](const arena::RankLog& fight) {
        return !fight.challenger() && (!readAt || int64_t{fight.create_time()} > *readAt);
    });
}

void ArenaCache::noteFightRecordRead(std::string_view key, int64_t playerId) {
    // An empty log stores 0, so a defence that arrives later still counts as new.
    uint32_t latest = 0;
    for (const arena::RankLog& fight : current().ArenaLog) latest = std::max(latest, fight.create_time());
    GameUserDefault::setString(key, fmt::format("{}_UIArena_{}", playerId, latest));
}

bool ArenaCache::onMessage(const Inbound& message) {
    if (const auto* init = message.success<arena::MSG_ARENA_INIT_RESP>()) {
        myRank = init->rank();
        myScore = init->score();
        myPraise = init->bepraise();
        // A reply without a start leaves the season unknown rather than at the midnight before the epoch.
        starTime = init->start_time() == 0 ? 0 : startOfLocalDay(init->start_time(), Clock::current());
        praisednum = init->praisednum();
        ArenaMainPraise.assign(init->praise().begin(), init->praise().end());
        // The praise list has to be filled first, because briefsOf looks up each leader's position
        // in it.
        ArenaMaininfo = briefsOf(init->rodeo(), ArenaMainPraise, false);
        return true;
    }
    if (const auto* targets = message.success<arena::MSG_ARENA_RANK_TARGET_RESP>()) {
        ArenaRank.clear();
        for (const arena::Rodeo& rival : targets->rodeo()) ArenaRank.push_back(briefOf(rival));
        return true;
    }
    if (const auto* ranking = message.success<arena::MSG_ARENA_RANK_LIST_RESP>()) {
        ArenaRankPraise.assign(ranking->praise().begin(), ranking->praise().end());
        ArenaRankList = briefsOf(ranking->rodeo(), ArenaRankPraise, true);
        return true;
    }
    if (const auto* fought = message.success<arena::MSG_ARENA_RANK_CHALLENGE_RESP>()) {
        // The old score must be saved before the reply overwrites it: going from 1200 to 1215
        // leaves 1200 here and 1215 in myScore.
        playerLastScore = myScore;
        otherScore = fought->def_score();
        myScore = fought->atk_score();
        myRank = fought->rank();
        // Return code 1 also requests new rivals; their reply replaces ArenaRank as a whole.
        if (fought->data().returncode() == 1) NetWorkManager::sendMsg(msg::MSGID_ARENA_RANK_TARGET_REQ);
        challenged.emit(*fought);
        return true;
    }
    if (const auto* log = message.success<arena::MSG_ARENA_RANK_LOG_RESP>()) {
        ArenaLog.assign(log->log().begin(), log->log().end());
        return true;
    }
    return false;
}

}  // namespace tarn
