// The activities of a new server's first days: the eight-day login with its featured heroes, the seven-day carnival
// with its tasks, special purchases and points chests, the level-up gifts with their shared limits, and the daily first
// recharge with its two offers, which count what the role has recharged since the day began.
#include "data/rules/Items.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/features/ActivityCalendar.h"

namespace tarn::server {
namespace {
constexpr uint32_t kEightDays = 101;
constexpr uint32_t kCarnival = 102;
constexpr uint32_t kLevelGifts = 103;
constexpr uint32_t kFirstRecharge = 106;

constexpr uint32_t kLoginTask = 1002;
constexpr uint32_t kLevelTask = 1018;
constexpr uint32_t kPointsChest = 1024;
constexpr uint32_t kLevelGift = 1006;
constexpr uint32_t kRechargeClaim = 1001;

/// A purchase's VIP experience is its price in diamonds, ten a yuan.
constexpr int64_t kVipExpPerYuan = 10;

int64_t& vipExpAtDaysStart(Role& role) {
    return role.store.number("activity.firstRecharge.vipexp");
}

/// In yuan, since the role's day began.
int64_t rechargedToday(Role& role, const Published&) {
    return std::max<int64_t>(0, (role.player.vipexp() - vipExpAtDaysStart(role)) / kVipExpPerYuan);
}

/// The carnival's points: one for each of its rules claimed or bought, chests included.
int64_t carnivalPoints(Role& role, const Published& activity) {
    return std::ranges::count_if(activity.rules,
                                 [&](const RuleDraft& rule) { return statusOf(role, activity.gmid, rule.index) > 0; });
}

std::vector<RuleDraft> eightDayRules() {
    // The day's gift, and the hero the day features: its number in the description, its star and its id.
    struct Day {
        std::vector<ItemCount> gift;
        int64_t shown;
        int64_t star;
        int64_t hero;
    };
    const Day days[] = {{{{itemId::kDiamond, 100}, {itemId::kGold, 20000}}, 1, 5, 21407},
                        {{{1003, 1}, {itemId::kHeroExp, 5000}}, 2, 5, 21407},
                        {{{1001, 20}, {itemId::kGold, 50000}}, 3, 5, 21510},
                        {{{itemId::kDiamond, 200}, {1003, 1}}, 4, 5, 21510},
                        {{{1001, 40}, {itemId::kHeroExp, 20000}}, 5, 5, 21510},
                        {{{1003, 2}, {itemId::kGold, 100000}}, 6, 5, 21510},
                        {{{itemId::kDiamond, 300}, {1001, 60}}, 7, 5, 21510},
                        {{{1003, 5}, {itemId::kDiamond, 500}}, 8, 5, 21510}};
    std::vector<RuleDraft> rules;
    for (uint32_t day = 1; const Day& each : days) {
        rules.push_back({.index = day,
                         .ruletype = kLoginTask,
                         .subid = day,
                         .counts = Counts::LoginDays,
                         .condition = {day, 0, each.shown, each.star, each.hero},
                         .award = each.gift,
                         .describe = day < 3 ? "登录即送稀有英雄月影猫" : "坚持登录，霜牙狼等你来领"});
        ++day;
    }
    return rules;
}

std::vector<RuleDraft> carnivalRules() {
    // Each day's login gift leads with a kind of its own, which its day's panel shows.
    const ItemCount firstGifts[] = {{itemId::kDiamond, 50}, {1003, 1}, {1001, 20},   {itemId::kHeroExp, 5000},
                                    {1600046, 10},          {1002, 5}, {1600056, 10}};
    std::vector<RuleDraft> rules;
    for (uint32_t day = 1; day <= 7; ++day) {
        rules.push_back({.index = day * 10 + 1,
                         .ruletype = kLoginTask,
                         .subid = day,
                         .counts = Counts::LoginDays,
                         .condition = {day},
                         .award = {firstGifts[day - 1], {itemId::kGold, 20000}},
                         .describe = fmt::format("第{}天登录游戏", day)});
        // The day's level targets, a step apart; the first of them is the day's own.
        for (uint32_t step = 0; step < 3; ++step) {
            const int64_t level = 15 * day + 5 * step;
            rules.push_back({.index = day * 10 + 3 + step,
                             .ruletype = kLevelTask,
                             .subid = day,
                             .counts = Counts::PlayerLevel,
                             .condition = {level},
                             .award = {{itemId::kHeroExp, 3000 * day * (step + 1)}, {1001, 5 * day + 5 * step}},
                             .describe = fmt::format("主角等级达到{}级", level)});
        }
        const int64_t price = day == 1 ? 0 : 98 * day;
        // List price, price paid, VIP level needed, bought, limit.
        rules.push_back({.index = day * 10 + 2,
                         .ruletype = kSpecialPurchase,
                         .subid = day,
                         .condition = {price * 3 + 300, price, day > 4 ? 2 : 0, 0, 1},
                         .award = {{1003, day}, {1001, 10 * day}},
                         .describe = fmt::format("第{}天特惠礼包", day)});
    }
    // Shared by all days; their thresholds go up to every rule of the carnival claimed.
    uint32_t index = 100;
    for (const int64_t points : {4, 9, 15, 25}) {
        rules.push_back({.index = ++index,
                         .ruletype = kPointsChest,
                         .condition = {points},
                         .award = {{itemId::kDiamond, 20 * points}, {1003, points / 4}},
                         .describe = fmt::format("狂欢积分达到{}", points),
                         .progress = carnivalPoints});
    }
    return rules;
}

std::vector<RuleDraft> levelGifts() {
    std::vector<RuleDraft> rules;
    uint32_t index = 0;
    for (const int level : {10, 20, 30, 40, 50, 60, 80, 100, 120}) {
        ++index;
        // How much of its limit the other players have taken is made up; this role's own claim counts too.
        rules.push_back({.index = index,
                         .ruletype = kLevelGift,
                         .counts = Counts::PlayerLevel,
                         .condition = {level, 0, 0, 37 + 11 * index, 200},
                         .award = {{itemId::kDiamond, level * 5}, {1001, level}},
                         .describe = fmt::format("等级达到{}级", level)});
    }
    return rules;
}

std::vector<RuleDraft> firstRechargeOffers() {
    std::vector<RuleDraft> rules;
    uint32_t index = 0;
    for (const auto& [yuan, award] : {std::pair{12, std::vector<ItemCount>{{itemId::kDiamond, 120}, {1003, 1}}},
                                      std::pair{68, std::vector<ItemCount>{{itemId::kDiamond, 680}, {1003, 3}}}}) {
        rules.push_back({.index = ++index,
                         .ruletype = kRechargeClaim,
                         .condition = {yuan},
                         .award = award,
                         .describe = fmt::format("今日充值{}元", yuan),
                         .progress = rechargedToday});
    }
    return rules;
}

std::vector<Published> ours() {
    return {{.gmid = kEightDays,
             .activityid = 1001,
             .outside = 11,
             .name = "八日登录",
             .des = "连续登录八天，每天都有好礼",
             .days = 8,
             .rules = eightDayRules()},
            {.gmid = kCarnival,
             .activityid = 1002,
             .outside = 12,
             .name = "七日狂欢",
             .des = "开服七天，天天狂欢",
             .rules = carnivalRules()},
            {.gmid = kLevelGifts,
             .activityid = 1004,
             .outside = 2,
             .inside = 1,
             .name = "升级有礼",
             .des = "等级达标即可领取",
             .days = 30,
             .rules = levelGifts()},
            {.gmid = kFirstRecharge,
             .activityid = 1012,
             .picture = 3,
             .outside = 3,
             .inside = 1,
             .name = "每日首充",
             .des = "每天首次充值即可领取好礼",
             .days = 30,
             .rules = firstRechargeOffers()}};
}
const Publishes published(ours);

/// The first recharge is daily: its offers count again from the new day.
void beginDay(Role& role) {
    vipExpAtDaysStart(role) = role.player.vipexp();
    for (const RuleDraft& offer : firstRechargeOffers()) statusOf(role, kFirstRecharge, offer.index) = 0;
}

const Feature kActivitiesEntry([](Registry& on) {
    on.newDay(beginDay);
    // Money paid counts towards the day's first recharge.
    on.paid([](Role& role) { announceActivityChange(role, kFirstRecharge); });
});

}  // namespace
}  // namespace tarn::server
