// The activities of the recharge centre and the welfare hall: the daily gifts, the weekly and monthly gifts, the two
// 30-day cards and the two growth funds. Their gifts are sold for money: a delivery counts the purchase, grants the
// goods and confirms it with an activity claim reply, after the change push that makes the client fetch the detail.
#include <chrono>

#include "data/rules/Items.h"
#include "localserver/core/World.h"
#include "localserver/features/ActivityCalendar.h"
#include "localserver/features/RechargeProducts.h"
#include "localserver/role/Rewards.h"
#include "proto/activity.pb.h"

namespace tarn::server {
namespace {
// Builds the activity rules from one table of gifts and turns a paid product into counts, goods
// and pushes. Sold gifts and cards take their progress from numbers in the role's store, so a
// delivery raises those numbers before the client is told to fetch again. A recognised delivery
// also passes its price to noteRecharge, whose running total activates the cards. The new-day
// handler clears the renewing counts; fund purchases and card activations stay.
constexpr int64_t kCardDays = 30;
constexpr int kDiamondsPerYuan = 10;

constexpr uint32_t kRecharged = 1001;
constexpr uint32_t kDaily = 1002;
constexpr uint32_t kPaidGift = 1035;
constexpr uint32_t kFundTier = 4004;

// The numbers are part of stored keys: the silver card's activation day lies under card.204.since,
// so renumbering a card would cut roles off from their state.
enum Gmid : uint32_t {
    kDailyGifts = 201,
    kWeeklyGifts = 202,
    kMonthlyGifts = 203,
    kSilverCard = 204,
    kGoldCard = 205,
    kGrowthFund = 206,
    kHighFund = 207
};

/// How often a gift's purchases start again.
enum class Renewal { Never, Daily, Weekly, Monthly };

// Product, goods and renewal steer the delivery and the reset; index, goods and limit go into the
// published rule. An index must be unique within its gmid, the free daily gift's 5 included.
struct Gift {
    LinkedProduct product;
    uint32_t gmid;
    uint32_t index;
    Renewal renewal;
    std::vector<ItemCount> goods;
    /// 0 for none.
    int64_t limit = 1;
};

// A function-local static is built on the first call, so other static objects can use the table
// whatever the initialisation order.
const std::vector<Gift>& gifts() {
    using namespace itemId;
    static const std::vector<Gift> all{
        {{3011, 6, "每日礼包·壹", "#C(#c2361b)超值#C(#71310b)每日特惠", 102601},
         kDailyGifts,
         1,
         Renewal::Daily,
         {{kDiamond, 120}, {1001, 10}}},
        {{3012, 12, "每日礼包·贰", "#C(#c2361b)超值#C(#71310b)每日特惠", 102602},
         kDailyGifts,
         2,
         Renewal::Daily,
         {{kDiamond, 240}, {1003, 1}}},
        {{3013, 30, "每日礼包·叁", "#C(#c2361b)超值#C(#71310b)每日特惠", 102603},
         kDailyGifts,
         3,
         Renewal::Daily,
         {{kDiamond, 600}, {1003, 2}}},
        {{3014, 40, "每日礼包·全", "三档礼包一次买齐", 102604},
         kDailyGifts,
         4,
         Renewal::Daily,
         {{kDiamond, 960}, {1001, 10}, {1003, 3}}},
        {{3021, 6, "每周礼包·小", "每周限购", 102511},
         kWeeklyGifts,
         1,
         Renewal::Weekly,
         {{kDiamond, 100}, {1001, 20}},
         2},
        {{3022, 30, "每周礼包·中", "每周限购", 102512}, kWeeklyGifts, 2, Renewal::Weekly, {{kDiamond, 500}, {1003, 2}}},
        {{3023, 68, "每周礼包·大", "每周限购", 102513},
         kWeeklyGifts,
         3,
         Renewal::Weekly,
         {{kDiamond, 1200}, {1003, 5}}},
        {{3031, 30, "每月礼包·小", "每月限购", 102521},
         kMonthlyGifts,
         1,
         Renewal::Monthly,
         {{kDiamond, 600}, {1001, 60}},
         3},
        {{3032, 98, "每月礼包·中", "每月限购", 102522},
         kMonthlyGifts,
         2,
         Renewal::Monthly,
         {{kDiamond, 2000}, {1003, 8}}},
        {{3033, 198, "每月礼包·大", "每月限购", 102523},
         kMonthlyGifts,
         3,
         Renewal::Monthly,
         {{kDiamond, 4200}, {1003, 15}}},
        {{3001, 98, "成长基金", "等级越高返利越多", 101001}, kGrowthFund, 1, Renewal::Never, {}},
        {{3002, 198, "进阶基金", "高等级专属返利", 101002}, kHighFund, 1, Renewal::Never, {}},
    };
    return all;
}

/// The daily bundle buys every single gift of the day at once.
constexpr int64_t kDailyBundle = 3014;

int64_t& giftsBought(Role& role, int64_t product) {
    return role.store.number(fmt::format("activity.gift.{}", product));
}

const Gift* giftOf(int64_t product) {
    const auto& all = gifts();
    const auto found = std::ranges::find(all, product, [](const Gift& gift) { return gift.product.product; });
    return found == all.end() ? nullptr : &*found;
}

// For rules that are fulfilled elsewhere: a gift by its delivery, a card's activation by the money
// spent. Without it a daily gift, whose first condition is 0, would count as reached before it was
// paid for.
void refuseClaim(Role&) {
    refuse(msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);
}

RuleDraft paidRule(const Gift& gift, std::vector<int64_t> condition) {
    const int64_t product = gift.product.product;
    return {.index = gift.index,
            .ruletype = kPaidGift,
            .condition = std::move(condition),
            .award = gift.goods,
            .describe = gift.product.title,
            .ownProgress = [product](Role& role) { return giftsBought(role, product); },
            .admit = refuseClaim};
}

// With limitFirst, weekly product 3021 with its limit of 2 gets {2, activityid}; without it, daily
// product 3012 with its limit of 1 gets {0, activityid, 0, 0, 1}. A gmid without gifts gives an
// empty list.
std::vector<RuleDraft> paidRules(uint32_t gmid, bool limitFirst) {
    std::vector<RuleDraft> rules;
    for (const Gift& gift : gifts()) {
        if (gift.gmid != gmid) continue;
        // The daily gifts carry their limit fifth, the weekly and monthly ones first.
        rules.push_back(paidRule(gift, limitFirst
                                           ? std::vector<int64_t>{gift.limit, gift.product.activityid}
                                           : std::vector<int64_t>{0, gift.product.activityid, 0, 0, gift.limit}));
    }
    return rules;
}

std::vector<RuleDraft> dailyGiftRules() {
    std::vector<RuleDraft> rules = paidRules(kDailyGifts, false);
    // Index 5 follows the four sold gifts and is the one renewGifts resets, so both places must
    // change together. The target 0 needs no progress.
    rules.push_back({.index = 5,
                     .ruletype = kDaily,
                     .condition = {0},
                     .award = {{itemId::kGold, 20000}, {itemId::kHeroExp, 2000}},
                     .describe = "每日免费礼包"});
    return rules;
}

// ---- The 30-day cards: activated by money spent, then one gift a day for thirty days ----

int64_t& yuanSpent(Role& role) {
    return role.store.number("recharge.yuan");
}
int64_t& activationDay(Role& role, uint32_t gmid) {
    return role.store.number(fmt::format("card.{}.since", gmid));
}

/// 1 on the day of activation; 0 while the card is not active.
int64_t cardDay(Role& role, uint32_t gmid) {
    const int64_t since = activationDay(role, gmid);
    if (since == 0) return 0;
    // The day of activation gives 0 + 1 = 1 and five days later gives 6; forty days later 41 is
    // capped at 30.
    return std::min((World::today() - since) / kDay + 1, kCardDays);
}

// Rule 1 shows the money spent against the threshold and cannot be claimed; rules 2 to 31 are the
// gifts of days 1 to 30. Each day's target is its own number, so on card day 3 the rules 2, 3 and
// 4 are reached.
std::vector<RuleDraft> cardRules(uint32_t gmid, int64_t threshold, int64_t diamondsADay) {
    std::vector<RuleDraft> rules{{.index = 1,
                                  .ruletype = kRecharged,
                                  .condition = {threshold},
                                  .describe = fmt::format("累计充值{}元激活", threshold),
                                  .ownProgress = [](Role& role) { return yuanSpent(role); },
                                  .admit = refuseClaim}};
    for (int64_t day = 1; day <= kCardDays; ++day) {
        rules.push_back({.index = static_cast<uint32_t>(day + 1),
                         .ruletype = kDaily,
                         .condition = {day},
                         .award = {{itemId::kDiamond, diamondsADay}},
                         .describe = fmt::format("第{}天", day),
                         .ownProgress = [gmid](Role& role) { return cardDay(role, gmid); },
                         .admit =
                             [gmid](Role& role) {
                                 require(activationDay(role, gmid) != 0, msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);
                             }});
    }
    return rules;
}

constexpr int64_t kSilverThreshold = 30;
constexpr int64_t kGoldThreshold = 98;

// ---- The growth funds: bought once, then a return at each level ----

std::vector<RuleDraft> fundRules(uint32_t gmid, std::vector<int64_t> levels) {
    // The result is dereferenced directly, so a fund's gmid must have a row in gifts().
    const Gift& fund = *std::ranges::find(gifts(), gmid, &Gift::gmid);
    std::vector<RuleDraft> rules{paidRule(fund, {1, fund.product.activityid})};
    const int64_t product = fund.product.product;
    // The purchase rule holds index 1, so the tiers start at 2, numbered in list order and not by
    // level: in the growth fund level 20 gets 2 and level 10 gets 3. Claim states are looked up by
    // index, so reordering the levels would shift them.
    uint32_t index = 1;
    for (const int64_t level : levels) {
        // Level 20 returns 200 diamonds and 20 / 30 + 1 = 1 of item 1003; level 60 returns 600 and
        // 3; level 200 returns 2000 and 7.
        const int64_t diamonds = level * 10;
        const int64_t keys = level / 30 + 1;
        rules.push_back({.index = ++index,
                         .ruletype = kFundTier,
                         .counts = Counts::PlayerLevel,
                         .condition = {level, 0, 0, diamonds, keys},
                         .award = {{itemId::kDiamond, diamonds}, {1003, keys}},
                         .describe = fmt::format("等级达到{}级", level),
                         .admit = [product](Role& role) {
                             // Reaching the level is not enough. The fund's purchase count does
                             // not renew, so one purchase keeps the tiers open.
                             require(giftsBought(role, product) > 0, msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);
                         }});
    }
    return rules;
}

std::vector<Published> welfare() {
    return {
        {.gmid = kDailyGifts,
         .activityid = 1026,
         .outside = 1,
         .inside = 9,
         .name = "每日礼包",
         .des = "每日特惠，每天刷新",
         .days = 365,
         .rules = dailyGiftRules()},
        {.gmid = kWeeklyGifts,
         .activityid = 1025,
         .outside = 1,
         .inside = 2,
         .name = "每周福利",
         .des = "每周限购礼包",
         .days = 28,
         .rules = paidRules(kWeeklyGifts, true)},
        {.gmid = kMonthlyGifts,
         .activityid = 1025,
         .picture = 2,
         .outside = 1,
         .inside = 3,
         .name = "每月限购",
         .des = "每月限购礼包",
         .days = 60,
         .rules = paidRules(kMonthlyGifts, true)},
        {.gmid = kSilverCard,
         .activityid = 1009,
         .outside = 1,
         .inside = 4,
         .name = "白银月卡",
         .des = "累计充值激活，30天每日领钻石",
         .days = 365,
         .rules = cardRules(kSilverCard, kSilverThreshold, 100)},
        {.gmid = kGoldCard,
         .activityid = 1009,
         .picture = 2,
         .outside = 1,
         .inside = 5,
         .name = "黄金月卡",
         .des = "累计充值激活，30天每日领钻石",
         .days = 365,
         .rules = cardRules(kGoldCard, kGoldThreshold, 300)},
        // The tiers come out of order: the page lists them by level.
        {.gmid = kGrowthFund,
         .activityid = 1010,
         .outside = 1,
         .inside = 6,
         .name = "成长基金",
         .des = "购买后等级达标即可领取返利",
         .days = 365,
         .rules = fundRules(kGrowthFund, {20, 10, 30, 40, 60, 50, 70, 80})},
        {.gmid = kHighFund,
         .activityid = 1010,
         .picture = 2,
         .outside = 1,
         .inside = 7,
         .name = "进阶基金",
         .des = "高等级专属返利",
         .days = 365,
         .rules = fundRules(kHighFund, {160, 150, 170, 180, 190, 200})},
    };
}

const Publishes kWelfare{welfare};

const std::vector<Published>& published() {
    static const std::vector<Published> all = welfare();
    return all;
}

// Carries no progress, so the stored counts must be up to date before the call. The gmid must be
// one that welfare() publishes, because the search result is used directly.
void announceChange(Role& role, uint32_t gmid) {
    const auto& all = published();
    const auto activity = std::ranges::find(all, gmid, &Published::gmid);
    activity::MSG_ACTIVITY_NOTICECNANGE_RESP push;
    activity::ActivityBaseInfo& info = *push.add_changelist();
    info.set_gmid(gmid);
    info.set_activityid(activity->activityid);
    info.set_outside(activity->outside);
    info.set_inside(activity->inside);
    info.set_activityname(activity->name);
    role.push(std::move(push));
}

// False means the product is not in the table, and nothing has changed by then. Otherwise the
// counts rise first, since the pushes make the client read them.
bool deliver(Role& role, int64_t product) {
    const Gift* gift = giftOf(product);
    if (!gift) return false;
    ++timesBought(role, product);
    ++giftsBought(role, product);
    // The bundle also marks the three single gifts as bought, but the goods come from its own row:
    // its 960 diamonds are 120 + 240 + 600. A change to a single gift's goods has to be repeated
    // there.
    if (product == kDailyBundle) {
        for (const Gift& single : gifts()) {
            if (single.gmid == kDailyGifts && single.product.product != kDailyBundle)
                ++giftsBought(role, single.product.product);
        }
    }
    activity::MSG_ACTIVITY_ONREWARD_RESP confirmation;
    confirmation.set_gmid(gift->gmid);
    confirmation.set_index(gift->index);
    grant(role, gift->goods, confirmation.mutable_award());
    noteRecharge(role, gift->product.price);
    announceChange(role, gift->gmid);
    role.push(std::move(confirmation));
    return true;
}

// Numbers the months without gaps, so two days share a number exactly when they share a month:
// December 2024 is 2024 * 12 + 12 = 24300, January 2025 is 24301.
int64_t monthOf(int64_t epochSeconds) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds{seconds{epochSeconds}})};
    return static_cast<int>(date.year()) * 12 + static_cast<int64_t>(static_cast<unsigned>(date.month()));
}

/// The daily gifts and the free claim come back each day, the weekly ones on Mondays, the monthly ones on the 1st.
void renewGifts(Role& role) {
    // Day 4 of the epoch, its first Monday, gives (4 + 3) % 7 = 0.
    const int64_t today = World::today();
    // The epoch began on a Thursday.
    const bool monday = (today / kDay + 3) % 7 == 0;
    const bool first = monthOf(today) != monthOf(today - kDay);
    for (const Gift& gift : gifts()) {
        const bool renews = gift.renewal == Renewal::Daily || (gift.renewal == Renewal::Weekly && monday) ||
                            (gift.renewal == Renewal::Monthly && first);
        if (renews) giftsBought(role, gift.product.product) = 0;
    }
    // The free gift has no purchase count, so its claim state is reset instead.
    statusOf(role, kDailyGifts, 5) = 0;
}

const Feature kActivitiesRecharge([](Registry& on) {
    on.purchase(deliver);
    on.newDay(renewGifts);
});

}  // namespace

// Copied from gifts(), so a new gift is entered once and a product listed here is also known to
// deliver.
const std::vector<LinkedProduct>& linkedProducts() {
    static const std::vector<LinkedProduct> all = [] {
        std::vector<LinkedProduct> products;
        for (const Gift& gift : gifts()) products.push_back(gift.product);
        return products;
    }();
    return all;
}

void noteRecharge(Role& role, int64_t yuan) {
    // A payment of 6 yuan adds 60 vipexp.
    role.player.set_vipexp(role.player.vipexp() + yuan * kDiamondsPerYuan);
    const int64_t spent = yuanSpent(role) += yuan;
    for (const auto& [gmid, threshold] :
         {std::pair(kSilverCard, kSilverThreshold), std::pair(kGoldCard, kGoldThreshold)}) {
        // A single payment of 98 yuan can activate both cards. Once the day is set, later spending
        // does not restart the thirty days.
        if (spent >= threshold && activationDay(role, gmid) == 0) {
            activationDay(role, gmid) = World::today();
            const auto expiry = static_cast<uint32_t>(World::today() + kCardDays * kDay);
            if (gmid == kSilverCard)
                role.player.set_vipcardlow(expiry);
            else
                role.player.set_vipcardhigh(expiry);
        }
        // Stands outside the condition because both cards show the spent total, which has changed
        // even when neither was activated.
        announceChange(role, gmid);
    }
}

}  // namespace tarn::server
