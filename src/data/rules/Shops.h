// What the shops decide before drawing or sending: discounts, what is left to buy, which refresh button shows, and
// whether a refresh may be sent; and which shop a page of the shop centre shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

/// "8" for 8000 per 10000, "7.5" for 7500; none at the full price.
std::optional<std::string> discountText(int64_t discountPer10000);

/// The item shop counts only what its limit leaves: an offer without a limit has none left there.
int64_t unitsLeftInItemShop(int64_t maxBuy, int64_t bought);
/// The shop centre reads a limit of 0 as none.
bool isSoldOutInCentre(int64_t maxBuy, int64_t bought);

/// The free button shows while a free refresh is left, the paid one otherwise.
bool showsFreeRefresh(int64_t freeCount);
/// Whether the paid button is dull: the shop has a limit (0 for none) and has reached it.
bool reachedRefreshLimit(int64_t resetCount, int64_t limit);

enum class RefreshCheck {
    Ignored,  ///< an early step of the tutorial is running
    AtLimit,
    ShortOfCurrency,
    Send,
};
struct RefreshState {
    /// The current step of the tutorial, if one runs.
    std::optional<int> tutorialStep;
    int64_t resetCount = 0;
    /// Checked only where the screen enforces the limit on a press; 0 for none.
    std::optional<int64_t> limit;
    int64_t freeCount = 0;
    int64_t holding = 0;  ///< of the refresh's currency
    int64_t price = 0;
};
/// The server decides whether the refresh it is sent is free or paid.
RefreshCheck checkRefresh(const RefreshState& state);

/// The shop of a page of the shop centre: pages 1 and 2 hold shops 2 and 3, page 3 shops 4 to 8 by its sub-page, page 4
/// shop 9. None for page 5 and for pages out of range.
std::optional<int> shopOfCentrePage(int page, int subPage);

}  // namespace tarn
