// The screens of timed activities, recharge and shops that earlier code opens, and their red dots.
#pragma once

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {
namespace route {

/// The activity bar over the city.
inline const Route<> UICityActivity{"UICityActivity"};

struct RechargeTitleArgs {
    /// The tab, from 1.
    int selectPage = 1;
};
/// The recharge centre.
inline const Route<RechargeTitleArgs> UIRechargeTitle{"UIRechargeTitle"};

struct OpenGiftArgs {
    /// The key of its packs in the recharge cache.
    int rechargeType = 0;
    /// Its row of TAB_GiftPop; 0 when there is none.
    int giftPopId = 0;
};
inline const Route<OpenGiftArgs> UIActivityOpenGift{"UIActivityOpenGift"};

// The city's buildings of shops and luck.
inline const Route<> UIShop{"UIShop"};
inline const Route<> UILucky{"UILucky"};

struct ShopCentreArgs {
    /// The shop's page, from 1; 4 sells skill books.
    int page = 1;
};
/// The shops, on one of their pages.
inline const Route<ShopCentreArgs> UIShopCentre{"UIShopCentre"};

}  // namespace route

inline const NamedRedDot kFreeGoldRedDot{"ActivityCache::reddotFreeGold"};
inline const NamedRedDot kLuckyRedDot{"ActivityCache::reddotLuckyHome"};

}  // namespace tarn
