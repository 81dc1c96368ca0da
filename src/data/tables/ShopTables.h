// The shops' settings and the two prize wheels of the treasure street.
#pragma once

#include "data/Table.h"

namespace tarn {

/// A shop, by its type: the `configid` of the server's shop records.
struct TAB_Shop {
    int id;
    List<int> u_DisplayCost;  ///< the currencies shown; the first pays for a refresh
    int ManualRenovate;       ///< 1: the shop has free and paid refresh buttons
    int RenovateLimit;        ///< most refreshes in a day; 0 for none on the shop centre
    int RenovateType;         ///< 3: the item shop counts down to its next free refresh
    int64_t CostBase;         ///< the price that the paid refresh button shows
    int CostType;             ///< the currency of a paid refresh of the item shop
    List<int64_t> u_Param;    ///< free refreshes shown as the whole, and seconds from `nextfreetime` to the next

    /// A value of `u_Param` from 1; 0 past its end.
    int64_t param(size_t n) const { return n >= 1 && n <= u_Param.size() ? u_Param.nth(n) : 0; }
    /// The currency shown at `n` from 1; 0 past the end.
    int displayCost(size_t n) const { return n >= 1 && n <= u_DisplayCost.size() ? u_DisplayCost.nth(n) : 0; }
};

/// One way of drawing: so many draws for so many tickets.
struct TurnboxDraw {
    int draws;
    int ticket;  ///< item id
    int64_t tickets;
};

/// A box along a wheel's score bar, on a scale of 0 to 1000.
struct TurnboxScoreBox {
    int64_t score;
    int dropId;
};

/// A prize wheel: 1 the ordinary one, 2 the high one.
struct TAB_Turnbox {
    int id;
    List<TurnboxDraw> u_ItemNum;  ///< the single draw, then the multi draw
    List<TurnboxScoreBox> u_PointReward;
    std::string_view s_ShowPro;  ///< prize names and chances, alternating, joined by "|"
};

}  // namespace tarn
