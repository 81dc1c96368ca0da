// What can be bought with money, and the queue that offers each newly opened kind of limited-time pack in a popup.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "base/Signal.h"
#include "cache/Cache.h"
#include "proto/recharge.pb.h"

namespace tarn {

/// Prices come as texts; `parseReal` reads them. The list is asked for again whenever an activity changes (gifts are
/// linked to products) and after each purchase.
/// A pack that a player level opens (`lv` above 0).
bool isLevelPack(const recharge::GiftPackageData& pack);
/// Whether a level pack is still offered at a moment of the server clock: a pack sold through the store leaves once
/// its end has passed; one with no end (0), or not sold through the store, stays.
bool isLevelPackOnOffer(const recharge::GiftPackageData& pack, int64_t serverNow);

class RechargeCache final : public Cache<RechargeCache> {
public:
    using Packs = std::vector<recharge::GiftPackageData>;

    /// The queue has come to a kind of limited-time pack that is on offer: its popup is due now.
    mutable Signal<uint32_t /*rechargeType*/> offerDue;

    static const std::vector<recharge::RechargeData>& rechargelist() { return current().m_rechargelist; }
    /// What the recharge page sells: the products of type 0, by rising price.
    static const std::vector<recharge::RechargeData>& rechargeProducts() { return current().m_products; }
    static const Packs& giftlist() { return current().m_giftlist; }
    /// The limited-time packs by recharge type.
    static const std::map<uint32_t, Packs>& openGiftList() { return current().m_openGiftList; }
    /// By rising recharge type.
    static Packs getGuildRedPack();
    /// The packs that a player level opens, in list order, without those whose offer has ended on the server clock.
    static Packs levelPacks();

    /// Queues a type for its popup, unless it waits already.
    static void pushStoreData(uint32_t rechargeType);

    bool onMessage(const Inbound& message) override;

private:
    void updateLimitedPacks(const recharge::MSG_RECHARGE_UPDATE_LIMITGIFTPACK_RESP& push);
    void pushGift();

    std::vector<recharge::RechargeData> m_rechargelist;
    std::vector<recharge::RechargeData> m_products;
    Packs m_giftlist;
    std::map<uint32_t, Packs> m_openGiftList;
    std::deque<uint32_t> m_storeTypeList;
};

}  // namespace tarn
