// Giving a high-star hero back, and turning it into another.
#pragma once

#include "data/Table.h"

namespace tarn {

struct TAB_Return {
    int id;
    int RaceId;
    int HeroStar;    ///< 7 to 13
    int ReturnStar;  ///< the star it is set back to; 0 when copies come back instead
    int SelfNum;     ///< those 5-star copies
    List<ItemCount> u_ItemReturn;
    ItemCount u_Cost;
};

struct TAB_Exchange {
    int id;
    int HeroRace;
    int Star;                ///< 10 to 13
    int HeroNumber;          ///< material heroes needed
    List<int> u_TargetRace;  ///< the races that they may have
    ItemCount u_Cost;
};

}  // namespace tarn
