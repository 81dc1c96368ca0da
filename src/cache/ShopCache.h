// The shops and their goods.
#pragma once

#include <vector>

#include "cache/Cache.h"
#include "proto/shop.pb.h"

namespace tarn {

class ShopCache final : public Cache<ShopCache> {
public:
    static constexpr int kGeneralShop = 1;
    static constexpr int kFastBuyShop = 7;

    /// By its row of TAB_Shop, with its goods in the order of their slots. Null when there is none.
    static const shop::Shop* getShopData(int shopType);
    /// What sells the item in the fast-buy shop. Null when nothing does.
    static const goods::Goods* getFastByGoodData(int64_t itemId);

    static bool reddotShopFree();

    bool onMessage(const Inbound& message) override;

private:
    void updateGood(const goods::Goods& bought);
    void updateShop(const shop::Shop& refreshed);

    std::vector<shop::Shop> m_shopAllInfo;
};

}  // namespace tarn
