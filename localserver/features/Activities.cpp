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

// The midnight from which all this role's activities count, so two roles can be at different days
// of the same activity. 0 means not yet set, and the first call sets it.
int64_t firstDayOf(Role& role) {
    int64_t& first = role.store.number("activity.firstDay");
    if (first == 0) first = World::today();
    return first;
}

// On the first day this is 0 / kDay + 1 = 1, and two midnights later 2 + 1 = 3. It counts calendar
// days, so a day without play moves it on too.
int64_t loginDayOf(Role& role) {
    return (World::today() - firstDayOf(role)) / kDay + 1;
}

// 0 while the reward can still be claimed, 1 once it is claimed or its limit is used up. The name,
// such as "activity.105.3.status", is what lasts across restarts: a changed gmid or index loses
// the role's old state.
int64_t& statusOf(Role& role, uint32_t gmid, uint32_t index) {
    return role.store.number(fmt::format("activity.{}.{}.status", gmid, index));
}
// How many times the role has taken an exchange's or a special purchase's offer; the other rules
// leave it at 0.
int64_t& boughtOf(Role& role, uint32_t gmid, uint32_t index) {
    return role.store.number(fmt::format("activity.{}.{}.bought", gmid, index));
}

namespace {
std::vector<std::vector<Published> (*)()>& publishers() {
    // A local static, so that Publishes constants in other source files can add to it before this
    // file's own constants exist.
    static std::vector<std::vector<Published> (*)()> all;
    return all;
}

}  // namespace

// Keeps just the function; calendar() calls it when it builds its list. One added after that is
// not seen.
Publishes::Publishes(std::vector<Published> (*activities)()) {
    publishers().push_back(activities);
}

namespace {
// An activityid, not a gmid: the calendar entry with gmid 105 carries it.
constexpr uint32_t kSignIn = 1003;

std::vector<RuleDraft> dailyLogins(uint32_t ruletype, int days, const std::vector<ItemCount>& (*gift)(int day)) {
    std::vector<RuleDraft> rules;
    for (int day = 1; day <= days; ++day) {
        // The day serves as index, subid and target at once. Rule 3 therefore becomes claimable
        // when loginDayOf() reaches 3, and stays so on later days until it is claimed or the
        // activity ends.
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

const std::vector<ItemCount>& signInGift(int day) {
    // Static, because callers get a reference to one of these lists.
    static const std::vector<std::vector<ItemCount>> gifts{{{itemId::kGold, 10000}, {80031, 20}},
                                                           {{itemId::kHeroExp, 4000}, {80031, 20}},
                                                           {{itemId::kDiamond, 50}, {80031, 30}}};
    // The three gifts repeat: day 1 takes entry 0, day 3 entry 2, and day 4 entry 0 again, as 3 %
    // 3 = 0. Days begin at 1.
    return gifts[static_cast<size_t>(day - 1) % gifts.size()];
}

/// An exchange's offer: its limit, its price in the activity's currency and its goods.
struct Offer {
    // How many times a role may take the offer in all; claim() reads 0 as no limit.
    int64_t limit;
    int64_t price;
    ItemCount goods;
};

std::vector<RuleDraft> exchangeOffers(int currency, std::initializer_list<Offer> offers) {
    std::vector<RuleDraft> rules;
    uint32_t index = 0;
    for (const Offer& offer : offers) {
        // Indexes follow the order of the list, from 1, and the stored counts hang on them.
        // Inserting or moving an offer would hand a role's count to other goods, so new offers
        // belong at the end.
        rules.push_back({.index = ++index,
                         .ruletype = kExchange,
                         .condition = {offer.limit},
                         .award = {offer.goods},
                         .cost = {{currency, offer.price}},
                         .describe = "限时兑换"});
    }
    return rules;
}

/// The exchange of the currency that the sign-in gives.
std::vector<RuleDraft> hammerOffers() {
    // The first offer gives one of item 1003 for 40 of the currency, up to five times, so taking
    // all of it costs 200.
    return exchangeOffers(80031, {{5, 40, {1003, 1}},
                                  {10, 20, {1001, 10}},
                                  {3, 10, {itemId::kGold, 20000}},
                                  {3, 60, {itemId::kDiamond, 100}},
                                  {20, 5, {itemId::kHeroExp, 2000}}});
}

/// The lantern festival's exchange, of a currency of its own.
std::vector<RuleDraft> festivalOffers() {
    return exchangeOffers(80032, {{2, 80, {1003, 2}}, {5, 30, {1002, 5}}, {10, 15, {itemId::kGold, 50000}}});
}

/// Ours, and those that other features publish, by gmid.
const std::vector<Published>& calendar() {
    // Built at the first call and then unchanged, so references into it, such as those from
    // runningActivity(), stay good. If the building throws, the next call tries again.
    static const std::vector<Published> published = [] {
        std::vector<Published> all{
            {.gmid = 104,
             .activityid = 1007,
             .outside = 2,
             .inside = 3,
             .name = "挂机寻宝",
             .des = "用樱花币兑换珍稀道具",
             .days = 7,
             .delayday = 2,
             .rules = hammerOffers()},
            {.gmid = 107,
             .activityid = 1007,
             .picture = 2,
             .outside = 2,
             .inside = 4,
             .name = "灯会兑换",
             .des = "用灯笼币兑换节日好礼",
             .days = 10,
             .delayday = 2,
             .rules = festivalOffers()},
            {.gmid = 105,
             .activityid = 1003,
             .outside = 1,
             .inside = 1,
             .name = "每日签到",
             .des = "每日登录即可签到",
             .days = 30,
             .rules = dailyLogins(1002, 30, signInGift)},
        };
        for (const auto publisher : publishers()) std::ranges::move(publisher(), std::back_inserter(all));
        // adjacent_find compares neighbours alone, so the sort has to come first. It also gives
        // the client's list its order: 104, 105, 107 for the entries above.
        std::ranges::sort(all, {}, &Published::gmid);
        // Two feature files that publish one gmid would answer each other's claims.
        const auto twice = std::ranges::adjacent_find(all, {}, &Published::gmid);
        if (twice != all.end()) fail("two activities of the calendar have the gmid {}", twice->gmid);
        return all;
    }();
    return published;
}

bool isRunning(Role& role, const Published& activity) {
    // The delay days count as running. With 7 days and 2 more, gmid 104 can be listed and claimed
    // for 9 days, and ends at the midnight that begins the tenth.
    return World::now() < firstDayOf(role) + (activity.days + activity.delayday) * kDay;
}

const Published& runningActivity(Role& role, uint32_t gmid) {
    const auto& all = calendar();
    const auto found = std::ranges::find(all, gmid, &Published::gmid);
    // An unknown gmid and an ended activity get the same code, so callers need no check of their
    // own.
    require(found != all.end() && isRunning(role, *found), msg::ERR_ACTIVITY_NOT_FIND);
    return *found;
}

int64_t progressOf(Role& role, const Published& activity, const RuleDraft& rule) {
    // A rule's own functions go before `counts`, so a rule that sets one of them has its `counts`
    // ignored.
    if (rule.ownProgress) return rule.ownProgress(role);
    if (rule.progress) return rule.progress(role, activity);
    switch (rule.counts) {
        case Counts::LoginDays: return loginDayOf(role);
        case Counts::PlayerLevel: return role.player.lv();
        case Counts::Nothing: break;
    }
    // For an exchange the page shows how often the offer was taken. Other rules that count nothing
    // stay at 0.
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
    // Leaves the delay days out; they are sent separately as delayday. The end sent for gmid 104
    // is thus 7 days after the start, though isRunning() holds for 9.
    data.set_endtime(static_cast<uint32_t>(firstDayOf(role) + activity.days * kDay));
    data.set_activityname(activity.name);
    data.set_des(activity.des);
    // Capped at the activity's length: on day 9 of a 7-day activity the client is told 7.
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
        // A special purchase's condition holds the price in diamonds at 1, the VIP level at 2, the
        // count bought at 3 and the limit at 4. The draft's value at 3 is a placeholder that must
        // exist, as set_condition() replaces an entry and adds none.
        if (draft.ruletype == kSpecialPurchase) rule.set_condition(3, boughtOf(role, activity.gmid, draft.index));
        rule.set_progress(progressOf(role, activity, draft));
        rule.set_rewardstatus(static_cast<uint32_t>(statusOf(role, activity.gmid, draft.index)));
        fill(*rule.mutable_award(), draft.award);
        fill(*rule.mutable_cost(), draft.cost);
    }
    // Ranking bands carry their condition and award alone: there is no progress or status to show.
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
    // One refused gmid refuses the whole request, even when others in it are running.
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
    // Scales a copy, since the list belongs to the shared calendar. Three times a price of 40
    // makes 120.
    std::vector<ItemCount> scaled = items;
    for (ItemCount& item : scaled) item.count *= count;
    return scaled;
}

// Checks come before changes in each branch. The morning hook catches a refusal inside its
// transaction, so nothing would be rolled back there: a check added after a charge or a grant
// would leave half a claim behind.
activity::MSG_ACTIVITY_ONREWARD_RESP claim(Role& role, const activity::MSG_ACTIVITY_ONREWARD_REQ& request) {
    const Published& activity = runningActivity(role, request.gmid());
    const auto rule = std::ranges::find(activity.rules, request.index(), &RuleDraft::index);
    // Rules marked `paid` are refused as if they did not exist, so their rewards cannot be had
    // through this request.
    require(rule != activity.rules.end() && !rule->paid, msg::ERR_ACTIVITY_NOT_FIND);
    int64_t& status = statusOf(role, activity.gmid, rule->index);
    require(status == 0, msg::ERR_ACTIVITY_REPEAT_GET);
    // The rule's own check, which may refuse; it runs before anything is charged or given.
    if (rule->admit) rule->admit(role);

    activity::MSG_ACTIVITY_ONREWARD_RESP reply;
    reply.set_gmid(activity.gmid);
    reply.set_index(rule->index);
    if (rule->ruletype == kExchange) {
        const int64_t count = request.count();
        const int64_t limit = rule->condition.at(0);
        int64_t& bought = boughtOf(role, activity.gmid, rule->index);
        // With a limit of 5 and 3 bought, a count of 2 passes and 3 is refused. The lower bound
        // keeps out 0, which would otherwise succeed without giving anything.
        require(count >= 1 && (limit == 0 || bought + count <= limit), msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);
        charge(role, times(rule->cost, count));
        grant(role, times(rule->award, count), reply.mutable_award());
        bought += count;
        // Closes the offer once the limit is reached, so the next try is refused as a repeat.
        // Without a limit it stays open.
        if (limit > 0 && bought >= limit) status = 1;
        announceChange(role, activity);
    } else if (rule->ruletype == kSpecialPurchase) {
        require(role.vipLevel() >= rule->condition.at(2), msg::ERR_VIP_NOT_ENOUGHT);
        int64_t& bought = boughtOf(role, activity.gmid, rule->index);
        // A price of 0 makes it a free purchase, the kind that the morning hook takes.
        charge(role, {itemId::kDiamond, rule->condition.at(1)});
        grant(role, rule->award, reply.mutable_award());
        // Counts this purchase before comparing, so a limit of 1 closes the offer at once. Unlike
        // in an exchange, a limit of 0 does not mean unlimited: it closes after the first
        // purchase.
        if (++bought >= rule->condition.at(4)) status = 1;
        announceChange(role, activity);
    } else {
        // at() throws for a rule without a condition, so a rule claimed this way needs its target
        // as the first value.
        require(progressOf(role, activity, *rule) >= rule->condition.at(0), msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);
        grant(role, rule->award, reply.mutable_award());
        status = 1;
        // The sign-in page skips the one refresh that its claim brings; without it, it would skip the next day's.
        if (activity.activityid == kSignIn) announceChange(role, activity);
    }
    reply.set_rewardstatus(static_cast<uint32_t>(status));
    return reply;
}

}  // namespace

// For features whose own play moves an activity's progress. An unknown or ended gmid is passed
// over in silence, where runningActivity() would refuse and so undo the caller's request.
void announceActivityChange(Role& role, uint32_t gmid) {
    const auto& all = calendar();
    const auto activity = std::ranges::find(all, gmid, &Published::gmid);
    if (activity != all.end() && isRunning(role, *activity)) announceChange(role, *activity);
}

namespace {
const Feature kActivities([](Registry& on) {
    on.request(listActivities);
    on.request(showDetails);
    on.request(claim);
    // Called for its effect: it fixes the first day at creation. Otherwise the activities would
    // start on the day the role first asked for them.
    on.newRole([](Role& role) { firstDayOf(role); });
    // Every reward that the running activities hold ready, the free purchases among them; nothing bought.
    on.morning(
        [](Role& role) {
            for (const Published& activity : calendar()) {
                if (!isRunning(role, activity)) continue;
                for (const RuleDraft& rule : activity.rules) {
                    if (rule.paid || rule.ruletype == kExchange || statusOf(role, activity.gmid, rule.index) != 0)
                        continue;
                    // A special purchase is ready when its price is 0, and other rules when
                    // progress reaches the target. The size checks come first because rules may
                    // have short or empty conditions. The VIP level is left to claim().
                    const bool ready =
                        rule.ruletype == kSpecialPurchase
                            ? rule.condition.size() > 1 && rule.condition[1] == 0
                            : !rule.condition.empty() && progressOf(role, activity, rule) >= rule.condition[0];
                    if (!ready) continue;
                    // The count stays unset, as claim() reads it for exchanges alone and those are
                    // skipped above.
                    activity::MSG_ACTIVITY_ONREWARD_REQ request;
                    request.set_gmid(activity.gmid);
                    request.set_index(rule.index);
                    // Caught for each rule, so one refusal does not keep the role from the
                    // remaining rewards. Other exceptions pass through.
                    try {
                        claim(role, request);
                    } catch (const Refusal&) {
                        // not for this player yet (a level, a VIP level): a refusal changes nothing
                    }
                }
            }
        },
        Registry::MorningStep::Claims);
});

}  // namespace
}  // namespace tarn::server
