// What is on sale: pop-up packs, the gold exchange and shop goods.
#pragma once

#include "data/Table.h"

namespace tarn {

/// A pop-up pack offer. The server decides when it is made.
struct TAB_GiftPop {
    int id;
    int Type;  ///< the kind of event that offers it
    int Parameter;
    std::string_view s_Title;
    int RechargeType;
    int Icon;
    int KeepTime;
    int PermanentCard;
    int VipLv;
    int LvMin;
    int LvMax;
    int Advanced;
    int ResetType;
};

/// A tier of the gold exchange.
struct TAB_Gold {
    int id;
    std::optional<ItemCount> u_Consume;  ///< absent when it is free
    int Time;
    int Profit;
};

/// A candidate for one slot of a shop. Screens show the server's goods records, which are drawn from these.
struct TAB_Goods {
    int id;
    int GroupID;  ///< the shop
    int ShopPosition;
    int ItemID;
    int64_t MinNum;
    int64_t MaxNum;
    int Weight;
    ItemCount u_Price;
    int LimitType;  ///< 0 none, 1 a day, 2 a week, 3 a month
    int BuyLimit;
    int Discount;  ///< price ratio per 10000
    bool Hot;
    bool New;
    int LvMin;
    int LvMax;
    bool Initial;  ///< belongs to the shop's first stock
};

}  // namespace tarn
