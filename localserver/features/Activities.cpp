// The calendar of published activities: what runs for a role and until when, each activity's rules with the role's
// progress and claims, and the claims themselves. Ids from 5000 up are never listed: such activities announce
// themselves through the state replies of their own modes. Each page's feature adds its activities to the calendar.
#include <algorithm>

#include "data/rules/Items.h"
#include "localserver/core/World.h"
#include "localserver/features/ActivityCalendar.h"
#include "localserver/role/Rewards.h"
#include "proto/activity.pb.h"

namespace tarn::server {
namespace {
constexpr int64_t kDay = 86400;

/// Rule types with a meaning of their own here; any other is claimed once its count reaches the target.
constexpr uint32_t kExchange = 1023;
constexpr uint32_t kSpecialPurchase = 1034;

std::vector<RuleDraft> dailyLogins(uint32_t ruletype, int days, const std::vector<ItemCount>& (*gift)(int day)) {
    std::vector<RuleDraft> rules;
    for (int day = 1; day <= days; ++day) {
        rules.push_back({.index = static_cast<uint32_t>(day),
                         .ruletype = ruletype,
                         .subid = static_cast<uint32_t>(day),
                         .counts = Counts::LoginDays,
                         .condition = {day},
                         .award = gift(day),
                         .describe = fmt::format("累计登录{}天", day)});
    }
    return rules;
}

const std::vector<ItemCount>& eightDayGift(int day) {
    static const std::vector<std::vector<ItemCount>> gifts{{{itemId::kDiamond, 100}, {itemId::kGold, 20000}},
                                                           {{1003, 1}, {itemId::kHeroExp, 5000}},
                                                           {{1001, 20}, {itemId::kGold, 50000}},
                                                           {{itemId::kDiamond, 200}, {1003, 1}},
                                                           {{1001, 40}, {itemId::kHeroExp, 20000}},
                                                           {{1003, 2}, {itemId::kGold, 100000}},
                                                           {{itemId::kDiamond, 300}, {1001, 60}},
                                                           {{1003, 5}, {itemId::kDiamond, 500}}};
    return gifts[static_cast<size_t>(day - 1) % gifts.size()];
}

const std::vector<ItemCount>& signInGift(int day) {
    static const std::vector<std::vector<ItemCount>> gifts{{{itemId::kGold, 10000}, {80031, 20}},
                                                           {{itemId::kHeroExp, 4000}, {80031, 20}},
                                                           {{itemId::kDiamond, 50}, {80031, 30}}};
    return gifts[static_cast<size_t>(day - 1) % gifts.size()];
}

std::vector<RuleDraft> carnivalRules() {
    std::vector<RuleDraft> rules;
    for (uint32_t day = 1; day <= 7; ++day) {
        rules.push_back({.index = day * 10 + 1,
                         .ruletype = 1002,
                         .subid = day,
                         .counts = Counts::LoginDays,
                         .condition = {day},
                         .award = {{itemId::kDiamond, 50 * day}, {itemId::kGold, 20000}},
                         .describe = fmt::format("第{}天登录游戏", day)});
        const int64_t price = day == 1 ? 0 : 98 * day;
        // List price, price paid, VIP level needed, bought, limit.
        rules.push_back({.index = day * 10 + 2,
                         .ruletype = kSpecialPurchase,
                         .subid = day,
                         .condition = {price * 3 + 300, price, 0, 0, 1},
                         .award = {{1003, day}, {1001, 10 * day}},
                         .describe = fmt::format("第{}天特惠礼包", day)});
    }
    return rules;
}

std::vector<RuleDraft> levelGifts() {
    std::vector<RuleDraft> rules;
    uint32_t index = 0;
    for (const int level : {10, 20, 30, 40, 50, 60}) {
        rules.push_back({.index = ++index,
                         .ruletype = 1006,
                         .counts = Counts::PlayerLevel,
                         .condition = {level},
                         .award = {{itemId::kDiamond, level * 5}, {1001, level}},
                         .describe = fmt::format("等级达到{}级", level)});
    }
    return rules;
}

/// Exchanges of the currency that the sign-in gives: limit, price and goods.
std::vector<RuleDraft> exchangeOffers() {
    struct Offer {
        int64_t limit;
        int64_t price;
        ItemCount goods;
    };
    const Offer offers[] = {{5, 40, {1003, 1}},
                            {10, 20, {1001, 10}},
                            {0, 10, {itemId::kGold, 20000}},
                            {3, 60, {itemId::kDiamond, 100}},
                            {20, 5, {itemId::kHeroExp, 2000}}};
    std::vector<RuleDraft> rules;
    uint32_t index = 0;
    for (const Offer& offer : offers) {
        rules.push_back({.index = ++index,
                         .ruletype = kExchange,
                         .condition = {offer.limit},
                         .award = {offer.goods},
                         .cost = {{80031, offer.price}},
                         .describe = "限时兑换"});
    }
    return rules;
}

std::vector<std::vector<Published> (*)()>& publications() {
    static std::vector<std::vector<Published> (*)()> all;
    return all;
}

std::vector<Published> ownActivities() {
    return {
        {.gmid = 101,
         .activityid = 1001,
         .outside = 11,
         .name = "八日登录",
         .des = "连续登录八天，每天都有好礼",
         .days = 8,
         .rules = dailyLogins(1002, 8, eightDayGift)},
        {.gmid = 102,
         .activityid = 1002,
         .outside = 12,
         .name = "七日狂欢",
         .des = "开服七天，天天狂欢",
         .rules = carnivalRules()},
        {.gmid = 103,
         .activityid = 1004,
         .outside = 2,
         .inside = 1,
         .name = "升级有礼",
         .des = "等级达标即可领取",
         .days = 30,
         .rules = levelGifts()},
        {.gmid = 104,
         .activityid = 1007,
         .outside = 2,
         .inside = 3,
         .name = "挂机寻宝",
         .des = "用樱花币兑换珍稀道具",
         .days = 7,
         .delayday = 2,
         .rules = exchangeOffers()},
        {.gmid = 105,
         .activityid = 1003,
         .outside = 1,
         .inside = 1,
         .name = "每日签到",
         .des = "每日登录即可签到",
         .days = 30,
         .rules = dailyLogins(1002, 30, signInGift)},
    };
}

const std::vector<Published>& calendar() {
    static const std::vector<Published> published = [] {
        std::vector<Published> all = ownActivities();
        for (const auto publish : publications()) std::ranges::move(publish(), std::back_inserter(all));
        return all;
    }();
    return published;
}

int64_t firstDayOf(Role& role) {
    int64_t& first = role.store.number("activity.firstDay");
    if (first == 0) first = World::today();
    return first;
}

int64_t loginDayOf(Role& role) {
    return (World::today() - firstDayOf(role)) / kDay + 1;
}

bool isRunning(Role& role, const Published& activity) {
    return World::now() < firstDayOf(role) + (activity.days + activity.delayday) * kDay;
}

const Published& runningActivity(Role& role, uint32_t gmid) {
    const auto& all = calendar();
    const auto found = std::ranges::find(all, gmid, &Published::gmid);
    require(found != all.end() && isRunning(role, *found), msg::ERR_ACTIVITY_NOT_FIND);
    return *found;
}

int64_t& statusOf(Role& role, uint32_t gmid, uint32_t index) {
    return role.store.number(fmt::format("activity.{}.{}.status", gmid, index));
}
int64_t& boughtOf(Role& role, uint32_t gmid, uint32_t index) {
    return role.store.number(fmt::format("activity.{}.{}.bought", gmid, index));
}

int64_t progressOf(Role& role, const Published& activity, const RuleDraft& rule) {
    if (rule.progress) return rule.progress(role);
    switch (rule.counts) {
        case Counts::LoginDays: return loginDayOf(role);
        case Counts::PlayerLevel: return role.player.lv();
        case Counts::Nothing: break;
    }
    return rule.ruletype == kExchange ? boughtOf(role, activity.gmid, rule.index) : 0;
}

void fill(google::protobuf::RepeatedPtrField<activity::ActivityReward>& entries, const std::vector<ItemCount>& items) {
    for (const ItemCount& item : items) {
        activity::ActivityReward& entry = *entries.Add();
        entry.set_configid(static_cast<uint32_t>(item.id));
        entry.set_count(item.count);
    }
}

activity::ActivityBaseInfo headlineOf(const Published& activity) {
    activity::ActivityBaseInfo info;
    info.set_gmid(activity.gmid);
    info.set_activityid(activity.activityid);
    info.set_outside(activity.outside);
    info.set_inside(activity.inside);
    info.set_activityname(activity.name);
    return info;
}

activity::ActivityData detailOf(Role& role, const Published& activity) {
    activity::ActivityData data;
    data.set_gmid(activity.gmid);
    data.set_activityid(activity.activityid);
    data.set_starttime(static_cast<uint32_t>(firstDayOf(role)));
    data.set_endtime(static_cast<uint32_t>(firstDayOf(role) + activity.days * kDay));
    data.set_activityname(activity.name);
    data.set_des(activity.des);
    data.set_openday(static_cast<uint32_t>(std::min(loginDayOf(role), activity.days)));
    data.set_outside(activity.outside);
    data.set_inside(activity.inside);
    data.set_picture(activity.picture);
    data.set_delayday(static_cast<uint32_t>(activity.delayday));
    for (const RuleDraft& draft : activity.rules) {
        activity::ActivityRule& rule = *data.add_rule();
        rule.set_index(draft.index);
        rule.set_ruletype(draft.ruletype);
        rule.set_subid(draft.subid);
        rule.set_describe(draft.describe);
        for (const int64_t value : draft.condition) rule.add_condition(value);
        if (draft.ruletype == kSpecialPurchase) rule.set_condition(3, boughtOf(role, activity.gmid, draft.index));
        rule.set_progress(progressOf(role, activity, draft));
        rule.set_rewardstatus(static_cast<uint32_t>(statusOf(role, activity.gmid, draft.index)));
        fill(*rule.mutable_award(), draft.award);
        fill(*rule.mutable_cost(), draft.cost);
    }
    for (const RuleDraft& draft : activity.rank) {
        activity::ActivityRule& band = *data.add_rank();
        band.set_index(draft.index);
        for (const int64_t value : draft.condition) band.add_condition(value);
        fill(*band.mutable_award(), draft.award);
    }
    return data;
}

activity::MSG_ACTIVITY_LIST_RESP listActivities(Role& role) {
    activity::MSG_ACTIVITY_LIST_RESP reply;
    for (const Published& activity : calendar()) {
        if (isRunning(role, activity)) *reply.add_list() = headlineOf(activity);
    }
    return reply;
}

/// The client asks for one at a time; an activity that has ended is refused, and the client goes on to the next.
activity::MSG_ACTIVITY_GETDATA_RESP showDetails(Role& role, const activity::MSG_ACTIVITY_GETDATA_REQ& request) {
    activity::MSG_ACTIVITY_GETDATA_RESP reply;
    for (const uint32_t gmid : request.gmid()) *reply.add_list() = detailOf(role, runningActivity(role, gmid));
    return reply;
}

/// An exchange or a purchase changes the progress that the page shows: the client fetches the detail again.
void announceChange(Role& role, const Published& activity) {
    activity::MSG_ACTIVITY_NOTICECNANGE_RESP push;
    *push.add_changelist() = headlineOf(activity);
    role.push(std::move(push));
}

std::vector<ItemCount> times(const std::vector<ItemCount>& items, int64_t count) {
    std::vector<ItemCount> scaled = items;
    for (ItemCount& item : scaled) item.count *= count;
    return scaled;
}

activity::MSG_ACTIVITY_ONREWARD_RESP claim(Role& role, const activity::MSG_ACTIVITY_ONREWARD_REQ& request) {
    const Published& activity = runningActivity(role, request.gmid());
    const auto rule = std::ranges::find(activity.rules, request.index(), &RuleDraft::index);
    require(rule != activity.rules.end() && !rule->paid, msg::ERR_ACTIVITY_NOT_FIND);
    int64_t& status = statusOf(role, activity.gmid, rule->index);
    require(status == 0, msg::ERR_ACTIVITY_REPEAT_GET);

    activity::MSG_ACTIVITY_ONREWARD_RESP reply;
    reply.set_gmid(activity.gmid);
    reply.set_index(rule->index);
    if (rule->ruletype == kExchange) {
        const int64_t count = request.count();
        const int64_t limit = rule->condition.at(0);
        int64_t& bought = boughtOf(role, activity.gmid, rule->index);
        require(count >= 1 && (limit == 0 || bought + count <= limit), msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);
        charge(role, times(rule->cost, count));
        grant(role, times(rule->award, count), reply.mutable_award());
        bought += count;
        if (limit > 0 && bought >= limit) status = 1;
        announceChange(role, activity);
    } else if (rule->ruletype == kSpecialPurchase) {
        require(role.vipLevel() >= rule->condition.at(2), msg::ERR_VIP_NOT_ENOUGHT);
        int64_t& bought = boughtOf(role, activity.gmid, rule->index);
        charge(role, {itemId::kDiamond, rule->condition.at(1)});
        grant(role, rule->award, reply.mutable_award());
        if (++bought >= rule->condition.at(4)) status = 1;
        announceChange(role, activity);
    } else {
        require(progressOf(role, activity, *rule) >= rule->condition.at(0), msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);
        grant(role, rule->award, reply.mutable_award());
        status = 1;
    }
    reply.set_rewardstatus(static_cast<uint32_t>(status));
    return reply;
}

const Feature kActivities([](Registry& on) {
    on.request(listActivities);
    on.request(showDetails);
    on.request(claim);
    on.newRole([](Role& role) { firstDayOf(role); });
});

}  // namespace

Publication::Publication(std::vector<Published> (*publish)()) {
    publications().push_back(publish);
}

}  // namespace tarn::server
