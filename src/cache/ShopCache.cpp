/*
 * Keeps the shops with their goods sorted by position, and patches them as replies come in. The
 * full list replaces everything, a refresh replaces one shop, a purchase replaces one article, and
 * a free-count update sets two fields. Lookups return pointers into the held list, so they should
 * not be kept across a message.
 */
#include "cache/ShopCache.h"

#include "cache/Records.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_SHOP_BUY_GOODS_RESP,
    msg::MSGID_SHOP_RENOVATE_RESP,
    msg::MSGID_SHOP_INIT_RESP,
    msg::MSGID_SHOP_UPDATE_RESP,
};
const RegisterCache<ShopCache> registration{ReceiverRank::ShopCache, kReads};

void sortGoods(shop::Shop& shop) {
    // Sorts the pointers, so the goods themselves are not copied; goods with equal positions keep
    // their order.
    std::stable_sort(shop.mutable_goods()->pointer_begin(), shop.mutable_goods()->pointer_end(),
                     [](const goods::Goods* a, const goods::Goods* b) { return a->position() < b->position(); });
}
}  // namespace

const shop::Shop* ShopCache::getShopData(int shopType) {
    return findRecord(current().m_shopAllInfo, &shop::Shop::configid, shopType);
}

const goods::Goods* ShopCache::getFastByGoodData(int64_t itemId) {
    const shop::Shop* shop = getShopData(kFastBuyShop);
    // Null both when the shop has not come and when it lacks the item.
    return shop ? findRecord(shop->goods(), &goods::Goods::itemid, itemId) : nullptr;
}

bool ShopCache::reddotShopFree() {
    const shop::Shop* shop = getShopData(kGeneralShop);
    return shop && shop->freecount() > 0;
}

void ShopCache::updateGood(const goods::Goods& bought) {
    for (shop::Shop& shop : m_shopAllInfo) {
        if (goods::Goods* held = findRecord(*shop.mutable_goods(), &goods::Goods::id, bought.id())) *held = bought;
    }
}

void ShopCache::updateShop(const shop::Shop& refreshed) {
    // Matches on `id`, whereas `getShopData` goes by `configid`. A shop that is not held is
    // ignored, not added.
    shop::Shop* held = findRecord(m_shopAllInfo, &shop::Shop::id, refreshed.id());
    if (!held) return;
    // Saved before the assignment overwrites it: if 3 is held and the refresh carries 0, 3 stays.
    const uint32_t mostFreeRefreshes = held->maxfreecount();
    *held = refreshed;
    held->set_maxfreecount(mostFreeRefreshes);
    sortGoods(*held);
}

// The list and a refresh are taken whatever the status says, since the server sends the shops as they stand; an
// error reply that lacks them keeps what is held.
bool ShopCache::onMessage(const Inbound& message) {
    if (const auto* all = message.as<shop::MSG_SHOP_INIT_RESP>()) {
        // Only a failed reply is ignored for being empty; a successful one with no shops clears
        // the list.
        if (!message.succeeded() && all->shop().empty()) return false;
        m_shopAllInfo = copyRecords(all->shop());
        std::ranges::for_each(m_shopAllInfo, sortGoods);
    } else if (const auto* purchase = message.success<shop::MSG_SHOP_BUY_GOODS_RESP>()) {
        updateGood(purchase->goods());
    } else if (const auto* refresh = message.as<shop::MSG_SHOP_RENOVATE_RESP>()) {
        // Without this check an absent shop would read as a default one with id 0.
        if (!refresh->has_shop()) return false;
        updateShop(refresh->shop());
    } else if (const auto* free = message.success<shop::MSG_SHOP_UPDATE_RESP>()) {
        for (shop::Shop& shop : m_shopAllInfo) {
            // More than one held shop may share the `configid`, so the loop goes on after a match.
            if (shop.configid() != free->configid()) continue;
            shop.set_freecount(free->freecount());
            shop.set_nextfreetime(free->nextfreetime());
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
