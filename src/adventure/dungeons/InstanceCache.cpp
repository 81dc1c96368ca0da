/*
 * Holds one record per dungeon kind and answers questions about gates, purchases and red dots from
 * it. A successful list fills m_info; replies to challenges, sweeps and purchases then only update
 * the record of their own kind. The red dot checks build on one another, from a single difficulty
 * to a kind to all kinds, and only the widest one looks at the player's level.
 */
#include "adventure/dungeons/InstanceCache.h"

#include <algorithm>

#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "data/rules/Adventure.h"
#include "data/tables/AdventureTables.h"
#include "data/tables/UnlockTables.h"

namespace tarn {
namespace {
/// The jump rows whose level gates the kinds follow them: 45 + the kind.
constexpr int kGateSourceBase = 45;

constexpr MessageId kReads[] = {
    msg::MSGID_INSTANCE_CHALLENGE_RESP,
    msg::MSGID_INSTANCE_GETINFO_RESP,
    msg::MSGID_INSTANCE_AUTOCHALLENGE_RESP,
    msg::MSGID_INSTANCE_BUY_CHALLENGE_RESP,
};
const RegisterCache<InstanceCache> registration{ReceiverRank::InstanceCache, kReads};
}  // namespace

const instance::Instance* InstanceCache::getDataByType(int kind) {
    const auto& records = current().m_info;
    const auto found = std::ranges::find_if(
        records, [kind](const instance::Instance& record) { return record.instancetype() == kind; });
    // Points into m_info, so it must not be kept past the next list, which replaces the elements.
    return found == records.end() ? nullptr : &*found;
}

int InstanceCache::gateLevel(int kind) {
    // Kind 3 reads row 48. A kind without a row gets level 0 and is open to everyone.
    const auto source = g_tab<TAB_Source>(kGateSourceBase + kind);
    return source ? source->NeedPlayerLv : 0;
}

int InstanceCache::purchasable(const instance::Instance& record) {
    // With 5 allowed and 2 bought, 3 are left; with 6 bought the difference is -1 and the answer
    // 0.
    const int64_t left = int64_t{g_getVipCount(VipPrivilege::BuyableInstanceSweeps)} - int64_t{record.buycount()};
    return static_cast<int>(std::max<int64_t>(left, 0));  // never above the VIP count
}

bool InstanceCache::reddotAdvDailyInsType(const TAB_Instance& level) {
    const instance::Instance* record = getDataByType(level.Type);
    // Without a record, as before the first list, no dot is shown.
    if (!record || g_player.fightpower < level.FightValueRecommend) return false;
    // With nothing cleared, any difficulty within power counts, even without attempts. With 3
    // cleared, difficulties 1 to 3 count while free attempts remain, and difficulty 4 does not.
    return record->difficulty() == 0 ||
           (static_cast<int>(record->difficulty()) >= level.Difficulty && record->count() > 0);
}

bool InstanceCache::reddotAdvDailyIns(int kind) {
    return std::ranges::any_of(dungeonLevels(kind),
                               [](const TAB_Instance& level) { return reddotAdvDailyInsType(level); });
}

bool InstanceCache::reddotAdvDaily() {
    return std::ranges::any_of(current().m_info, [](const instance::Instance& record) {
        const int kind = record.instancetype();
        return g_player.lv >= gateLevel(kind) && reddotAdvDailyIns(kind);
    });
}

bool InstanceCache::updateInfo(const instance::Instance& update) {
    const auto found = std::ranges::find_if(
        m_info, [&](const instance::Instance& record) { return record.instancetype() == update.instancetype(); });
    // An update never adds a kind; one for a kind not in the list is dropped.
    if (found == m_info.end()) return false;
    found->set_count(update.count());
    found->set_difficulty(update.difficulty());
    found->set_buycount(update.buycount());
    return true;
}

bool InstanceCache::onMessage(const Inbound& message) {
    // Only a successful list replaces the one held: a refused one is no news of the kinds.
    if (const auto* list = message.success<instance::MSG_INSTANCE_GETINFO_RESP>()) {
        m_info.assign(list->instancelist().begin(), list->instancelist().end());
        return true;
    }
    // The three replies below carry a record only sometimes. The result is true only if a held
    // record was actually written.
    if (const auto* fought = message.success<instance::MSG_INSTANCE_CHALLENGE_RESP>())
        return fought->has_instance() && updateInfo(fought->instance());
    if (const auto* swept = message.success<instance::MSG_INSTANCE_AUTOCHALLENGE_RESP>())
        return swept->has_instance() && updateInfo(swept->instance());
    if (const auto* bought = message.success<instance::MSG_INSTANCE_BUY_CHALLENGE_RESP>())
        return bought->has_instance() && updateInfo(bought->instance());
    return false;
}

}  // namespace tarn
