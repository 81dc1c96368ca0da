/*
 * Holds the product and gift lists, the limited-time packs now open, and a queue of pack types
 * waiting for their popup. Replies from the server fill the lists; a push that opens a pack also
 * queues its type, and a timer then works through the queue, emitting `offerDue` for a type that
 * is still open. A purchase or an activity change alters nothing here directly, but asks for the
 * product list again.
 */
#include "cache/RechargeCache.h"

#include "base/Strings.h"
#include "cache/Records.h"
#include "cache/ServerClock.h"
#include "engine/scene/Node.h"
#include "net/NetWorkManager.h"
#include "proto/activity.pb.h"
#include "runtime/Resources.h"
#include "screens/BattlePresence.h"
#include "screens/Tutorial.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_ACTIVITY_NOTICECNANGE_RESP,  msg::MSGID_RECHARGE_GETRECHARGELIST_RESP,      msg::MSGID_RECHARGE_BUY_RESP,
    msg::MSGID_RECHARGE_LIMITGIFTPACK_RESP, msg::MSGID_RECHARGE_UPDATE_LIMITGIFTPACK_RESP,
};
const RegisterCache<RechargeCache> registration{ReceiverRank::RechargeCache, kReads};

constexpr float kQueueSeconds = 1;
constexpr auto kGiftId = &recharge::GiftPackageData::giftid;

bool isRedEnvelope(const recharge::GiftPackageData& pack) {
    return pack.rechargetype() >= 32 && pack.rechargetype() <= 34;
}

/// A pack of these types stays on offer after a purchase.
bool isBoughtRepeatedly(uint32_t rechargeType) {
    return rechargeType == 6 || rechargeType == 7;
}
}  // namespace

RechargeCache::Packs RechargeCache::getGuildRedPack() {
    Packs packs;
    std::ranges::copy_if(giftlist(), std::back_inserter(packs), isRedEnvelope);
    // Stable, so packs of one type stay in the server's order.
    std::ranges::stable_sort(packs, {}, &recharge::GiftPackageData::rechargetype);
    return packs;
}

bool isLevelPack(const recharge::GiftPackageData& pack) {
    return pack.lv() > 0;
}

bool isLevelPackOnOffer(const recharge::GiftPackageData& pack, int64_t serverNow) {
    // The end itself still counts as on offer: with an end of 1000, the pack is there at 1000 and
    // gone at 1001.
    const bool ended = pack.surplustime() != 0 && serverNow > int64_t{pack.surplustime()};
    return !(ended && !pack.commodityid().empty());
}

RechargeCache::Packs RechargeCache::levelPacks() {
    // Read once, so that all packs are judged at the same moment.
    const int64_t now = g_server_time();
    Packs packs;
    std::ranges::copy_if(giftlist(), std::back_inserter(packs), [now](const recharge::GiftPackageData& pack) {
        return isLevelPack(pack) && isLevelPackOnOffer(pack, now);
    });
    return packs;
}

void RechargeCache::pushStoreData(uint32_t rechargeType) {
    if (std::ranges::count(current().m_storeTypeList, rechargeType) > 0) return;
    modify([rechargeType](RechargeCache& self) {
        self.m_storeTypeList.push_back(rechargeType);
        self.pushGift();
    });
}

// Takes at most one type from the queue, then runs again a second later until the queue is empty.
// With two types waiting, the first is offered at once and the second a second after it.
void RechargeCache::pushGift() {
    // Drops the pending run first; otherwise each newly queued type would add a timer chain of its
    // own and popups would come faster than one a second.
    timers().stopAllActions();
    if (m_storeTypeList.empty()) return;
    timers().after(kQueueSeconds, [this] { pushGift(); });
    // The next run is already set, so a type waits here in the queue, tried again each second,
    // until the tutorial or battle is over.
    if (g_is_ios_check() || g_IsInGuide() || g_isInFighting()) return;

    const uint32_t type = m_storeTypeList.front();
    m_storeTypeList.pop_front();
    // The pack may have gone while its type waited; the type is then dropped without a popup.
    if (m_openGiftList.contains(type)) offerDue.emit(type);
}

void RechargeCache::updateLimitedPacks(const recharge::MSG_RECHARGE_UPDATE_LIMITGIFTPACK_RESP& push) {
    const uint32_t type = push.rechargetype();
    const bool opened = push.optype() != 0;
    // Creates an empty entry for a type not held yet; the check after the branches removes it
    // again.
    Packs& packs = m_openGiftList[type];
    // A pack is opened as often as the server says, and each removal takes one.
    if (opened) {
        packs.insert(packs.end(), push.giftlist().begin(), push.giftlist().end());
    } else if (!isBoughtRepeatedly(type)) {
        // Erases one match only: if the same gift was opened twice, the other stays.
        const auto first = std::ranges::find(packs, push.giftid(), kGiftId);
        if (first != packs.end()) packs.erase(first);
    } else if (auto* pack = findRecord(packs, kGiftId, push.giftid())) {
        pack->set_buycount(pack->buycount() + 1);
    }
    // Keeps the rule that a type in the map has at least one pack, which `pushGift` relies on when
    // it asks `contains`. `packs` is dangling after this erase.
    if (packs.empty()) m_openGiftList.erase(type);
    if (opened) pushStoreData(type);
}

bool RechargeCache::onMessage(const Inbound& message) {
    if (message.as<activity::MSG_ACTIVITY_NOTICECNANGE_RESP>() || message.success<recharge::MSG_RECHARGE_BUY_RESP>()) {
        NetWorkManager::sendMsg(msg::MSGID_RECHARGE_GETRECHARGELIST_REQ);
        // Nothing held has changed yet; the reply to this request brings the new lists.
        return false;
    }
    if (const auto* catalogue = message.success<recharge::MSG_RECHARGE_GETRECHARGELIST_RESP>()) {
        m_rechargelist = copyRecords(catalogue->rechargelist());
        m_giftlist = copyRecords(catalogue->giftlist());
        // `m_products` is derived from `m_rechargelist` and must be rebuilt with it.
        m_products.clear();
        std::ranges::copy_if(m_rechargelist, std::back_inserter(m_products),
                             [](const recharge::RechargeData& product) { return product.rechargetype() == 0; });
        std::ranges::stable_sort(m_products, {}, [](const recharge::RechargeData& product) {
            // Compares numbers, since as texts "30" would come before "6". A price that cannot be
            // read counts as 0 and sorts first.
            return parseReal(product.price()).value_or(0);
        });
    } else if (const auto* limited = message.success<recharge::MSG_RECHARGE_LIMITGIFTPACK_RESP>()) {
        // This reply is the full set, so old entries go. Unlike a push, it queues no popup.
        m_openGiftList.clear();
        for (const recharge::GiftPackageData& pack : limited->giftlist())
            m_openGiftList[pack.rechargetype()].push_back(pack);
    } else if (const auto* push = message.success<recharge::MSG_RECHARGE_UPDATE_LIMITGIFTPACK_RESP>()) {
        updateLimitedPacks(*push);
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
