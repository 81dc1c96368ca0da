/*
 * Small decisions on plain numbers, with no state and no table access. checkRefresh weighs a whole
 * press on the refresh button, while showsFreeRefresh and reachedRefreshLimit settle only how the
 * buttons look.
 */
#include "data/rules/Shops.h"

#include <fmt/format.h>

namespace tarn {
namespace {
constexpr int64_t kFullPrice = 10000;
constexpr int kFirstEarlyStep = 1033;
constexpr int kSubPages = 5;
}  // namespace

std::optional<std::string> discountText(int64_t discountPer10000) {
    if (discountPer10000 == kFullPrice) return std::nullopt;
    // The last digit is dropped: 7555 becomes 755 and shows "7.55".
    const int64_t hundredths = discountPer10000 / 10;  // of the full price, in tenths times ten
    if (hundredths % 100 == 0) return fmt::format("{}", hundredths / 100);
    if (hundredths % 10 == 0) return fmt::format("{}.{}", hundredths / 100, (hundredths % 100) / 10);
    // The padding keeps 7050 as "7.05"; without it that would read "7.5".
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

int64_t unitsLeftInItemShop(int64_t maxBuy, int64_t bought) {
    return std::max<int64_t>(maxBuy - bought, 0);
}

bool isSoldOutInCentre(int64_t maxBuy, int64_t bought) {
    return maxBuy != 0 && maxBuy - bought <= 0;
}

bool showsFreeRefresh(int64_t freeCount) {
    return freeCount > 0;
}

bool reachedRefreshLimit(int64_t resetCount, int64_t limit) {
    return limit != 0 && resetCount >= limit;
}

RefreshCheck checkRefresh(const RefreshState& state) {
    // The order decides which reason is given: the tutorial before the limit, the limit before the
    // currency.
    if (state.tutorialStep && *state.tutorialStep < kFirstEarlyStep) return RefreshCheck::Ignored;
    if (state.limit && state.resetCount >= *state.limit) return RefreshCheck::AtLimit;
    // A free refresh left skips the price, and holding exactly the price is enough.
    if (state.freeCount <= 0 && state.holding < state.price) return RefreshCheck::ShortOfCurrency;
    return RefreshCheck::Send;
}

std::optional<int> shopOfCentrePage(int page, int subPage) {
    switch (page) {
        case 1:
        case 2: return page + 1;
        case 3:
            // Without this check sub-page 0 would give shop 3 and sub-page 6 shop 9, which belong
            // to pages 2 and 4.
            if (subPage < 1 || subPage > kSubPages) return std::nullopt;
            return subPage + 3;
        case 4: return 9;
        default: return std::nullopt;
    }
}

}  // namespace tarn
