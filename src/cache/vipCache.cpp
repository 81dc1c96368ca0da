/*
 * Stores the server's list of VIP gifts and patches single statuses into it when a gift is taken.
 * A full list replaces the stored one. `onMessage` returns true only for a reply it has accepted.
 */
#include "cache/vipCache.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_RECHARGE_VIPGIFT_RESP,
    msg::MSGID_RECHARGE_GETVIPGIFT_RESP,
};
const RegisterCache<vipCache> registration{ReceiverRank::vipCache, kReads};

constexpr uint32_t kLevelGift = 0;
constexpr uint32_t kWeeklyGift = 1;
}  // namespace

bool vipCache::onMessage(const Inbound& message) {
    if (const auto* gifts = message.success<recharge::MSG_RECHARGE_VIPGIFT_RESP>()) {
        m_info = *gifts;
    } else if (const auto* taken = message.success<recharge::MSG_RECHARGE_GETVIPGIFT_RESP>()) {
        if (taken->gifttype() != kLevelGift && taken->gifttype() != kWeeklyGift) return false;
        // The type selects one of two lists, so taking the weekly gift of VIP 3 leaves its level
        // gift alone. A VIP level that is not listed changes nothing.
        for (recharge::VipGift& gift :
             *(taken->gifttype() == kLevelGift ? m_info.mutable_vipgiftlist() : m_info.mutable_weekgiftlist())) {
            if (gift.vipid() == taken->vipid()) gift.set_status(taken->status());
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
