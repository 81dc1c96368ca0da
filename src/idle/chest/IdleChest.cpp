/*
 * Turns the time since the last claim into a capped accrual, chooses the chest animation, and
 * writes the rate per minute into a panel's numbered widgets.
 */
#include "idle/chest/IdleChest.h"

#include "base/Clock.h"
#include "cache/PlayerRecord.h"
#include "data/rules/Campaign.h"
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace tarn {
namespace {
constexpr int kIdleCurrencies[] = {itemId::kGold, itemId::kRiskValue, itemId::kPlayerExp, itemId::kHeroExp};
constexpr double kBrimmingSeconds = 600;
}  // namespace

int64_t chestCapSeconds() {
    // Steps down from the player's level to the nearest one that has a row. A row of 8 hours gives
    // 28800; with no row at all the cap is 0, so nothing accrues.
    for (auto level = static_cast<int>(g_player.vipLv); level >= 0; --level) {
        if (const auto row = vipRowByPosition(VipPrivilege::IdleHours, level)) return int64_t{row->value()} * 3600;
    }
    return 0;
}

double secondsSinceClaim() {
    return Clock::current().now() - g_player.boxaward_time;
}

int64_t accruedSeconds(int64_t cap) {
    // A negative elapsed time counts as 0. `cap` must not be negative, because std::clamp needs
    // its bounds in order.
    return static_cast<int64_t>(std::clamp(secondsSinceClaim(), 0.0, static_cast<double>(cap)));
}

std::string_view chestAnimationAt(double seconds) {
    // Both bounds are inclusive: 60 seconds is still "animation_1", 600 still "animation_2".
    return seconds <= kLeastChestSeconds ? "animation_1" : seconds <= kBrimmingSeconds ? "animation_2" : "animation_3";
}

void drawIdleRates(Node& root, std::string_view prefix, int64_t stage) {
    for (int place = 1; const int currency : kIdleCurrencies) {
        root.get<Image>(fmt::format("Image_icon_{}", place))
            .setPicture(fmt::format("res/icon/Item/item_{}.png", currency));
        root.get<Label>(fmt::format("{}{}", prefix, place++))
            .setText(fmt::format("{}/m", idleRate(static_cast<int>(stage), currency)));
    }
}

}  // namespace tarn
