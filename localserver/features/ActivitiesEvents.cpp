// The task lists, weekly notes and rankings of the activity centre, and the rankings that they show: the fixed cast
// with the role among them by its own score.
#include <algorithm>

#include "data/rules/Items.h"
#include "localserver/core/World.h"
#include "localserver/features/ActivityCalendar.h"
#include "localserver/features/Guilds.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/activity.pb.h"
#include "proto/ranking.pb.h"
#include "proto/recharge.pb.h"

namespace tarn::server {
namespace {
/// The welfare hall's slots that these activities stand in, a handful to each, so that every slot's tabs fit its
/// entry screen side by side: the paid gifts with the first recharge, the rankings, the limited-time tasks and
/// recharge gifts, and the weekly notes. The activity centre's slot keeps to the calendar's first activities.
constexpr uint32_t kOffers = 3;
constexpr uint32_t kCelebration = 4;
constexpr uint32_t kLimitedTime = 5;
constexpr uint32_t kFestival = 6;
/// Rule types of the weekly notes' two milestone blocks; any other is a task.
constexpr uint32_t kNoteRecharge = 1033;
constexpr uint32_t kNoteItems = 1040;
/// The item that the notes' item milestones count.
constexpr int64_t kNoteItem = 1001;
/// The accumulated-days gift, which counts the days with a recharge.
constexpr uint32_t kAccumulatedDays = 217;
/// Yuan a diamond of VIP experience is worth.
constexpr int64_t kDiamondsPerYuan = 10;

// Whole yuan only, since the division drops the remainder: 305 VIP experience counts as 30 yuan,
// and a target of 31 is not met until the figure reaches 310.
int64_t yuanRecharged(Role& role) {
    return role.player.vipexp() / kDiamondsPerYuan;
}
// The stage number itself serves as the count. The notes' stage tasks, two of the ranking events
// and the stage boards in ownScore all read it.
int64_t stagesPassed(Role& role) {
    return role.player.levelid();
}
// Read from the collection each time it is asked for, not from a running total, so progress
// follows what the role holds at that moment.
int64_t heroesOwned(Role& role) {
    return static_cast<int64_t>(role.heroes.all().size());
}
int64_t summonPoints(Role& role) {
    return role.player.catch_score();
}
int64_t towerFloors(Role& role) {
    return role.player.tower_process();
}
int64_t power(Role& role) {
    return role.player.fightpower();
}
/// Days on which the role has recharged, each counted once however often it paid that day.
int64_t& rechargeDays(Role& role) {
    // Returned by reference, so that countRechargeDay and the recharge-days command write the
    // stored count directly.
    return role.store.number("activity.recharge.days");
}
// The same count by value. A rule's progress is a pointer to a function returning int64_t, and
// rechargeDays returns a reference, so it cannot be passed to steps itself.
int64_t daysRecharged(Role& role) {
    return rechargeDays(role);
}
// Adds up the matching entries, because one kind of item may lie in several of them. It measures
// what is held now, so spending the items lowers the progress.
int64_t noteItemsHeld(Role& role) {
    int64_t held = 0;
    for (const auto& [id, item] : role.items.all()) {
        if (item.configid() == kNoteItem) held += item.count();
    }
    return held;
}

// One milestone of a task list. steps turns the target into the first condition of a rule and
// moves the award and the text across.
struct Step {
    int64_t target;
    std::vector<ItemCount> award;
    std::string describe;
};

// Turns a list of milestones into rules of one type that share one progress function. The list is
// taken by value, so its awards and texts can be moved out without touching the caller's. Indices
// run on from firstIndex in list order, and claims are kept by activity and rule index, so
// inserting or reordering steps ties existing claims to different rules.
std::vector<RuleDraft> steps(uint32_t ruletype, int64_t (*progress)(Role&), std::vector<Step> list,
                             uint32_t firstIndex = 1) {
    std::vector<RuleDraft> rules;
    uint32_t index = firstIndex;
    for (Step& step : list) {
        rules.push_back({.index = index++,
                         .ruletype = ruletype,
                         .condition = {step.target},
                         .award = std::move(step.award),
                         .describe = std::move(step.describe),
                         .ownProgress = progress});
    }
    return rules;
}

// The scale multiplies the targets and the numbers in the texts but leaves the awards alone: scale
// 1 asks for 10, 30, 60 and 100 points, scale 2 would ask for 20, 60, 120 and 200 for the same
// items.
std::vector<RuleDraft> summonTasks(int64_t scale) {
    return steps(1025, summonPoints,
                 {{10 * scale, {{1003, 1}, {itemId::kGold, 20000}}, fmt::format("累计获得{}召唤积分", 10 * scale)},
                  {30 * scale, {{1003, 2}}, fmt::format("累计获得{}召唤积分", 30 * scale)},
                  {60 * scale, {{1003, 3}, {itemId::kDiamond, 100}}, fmt::format("累计获得{}召唤积分", 60 * scale)},
                  {100 * scale, {{1003, 5}}, fmt::format("累计获得{}召唤积分", 100 * scale)}});
}

// The awards are worked out from the target, with whole-number division for the second item: 6
// yuan gives 30 diamonds, 6 / 3 + 5 = 7 of item 1001 and 6000 gold, and 98 yuan gives 490, 37 and
// 98000.
std::vector<RuleDraft> rechargeSteps(uint32_t ruletype) {
    std::vector<Step> list;
    for (const int64_t yuan : {6, 30, 98, 198, 328, 648}) {
        list.push_back({yuan,
                        {{itemId::kDiamond, yuan * 5}, {1001, yuan / 3 + 5}, {itemId::kGold, yuan * 1000}},
                        fmt::format("累计充值{}元", yuan)});
    }
    return steps(ruletype, yuanRecharged, std::move(list));
}

// The days need not follow one another, since daysRecharged is a plain count. Awards grow with the
// target: 3 days give 300 diamonds, 3 of item 1003 and 150000 gold.
std::vector<RuleDraft> rechargeDayTasks() {
    std::vector<Step> list;
    for (const int64_t days : {1, 2, 3, 5, 7}) {
        list.push_back({days,
                        {{itemId::kDiamond, days * 100}, {1003, days}, {itemId::kGold, days * 50000}},
                        fmt::format("累计充值{}天", days)});
    }
    return steps(1001, daysRecharged, std::move(list));
}

// The targets are totals, not additions to one another: a role with 12 heroes meets both the 5 and
// the 10 at once.
std::vector<RuleDraft> rallyTasks() {
    return steps(1004, heroesOwned,
                 {{5, {{itemId::kGold, 30000}}, "拥有5名英雄"},
                  {10, {{1003, 1}, {itemId::kGold, 50000}}, "拥有10名英雄"},
                  {20, {{1003, 2}, {itemId::kDiamond, 200}}, "拥有20名英雄"},
                  {30, {{1003, 5}}, "拥有30名英雄"}});
}

// Three blocks share one rule list, so each has its own range of indices: stages 1 to 6, recharges
// 11 to 13, items 21 to 23. The stage block can grow to index 10 before it meets the next one. Two
// activities use these rules, and their claims stay apart because the activity's number is part of
// the key.
std::vector<RuleDraft> noteRules() {
    std::vector<RuleDraft> rules = steps(1005, stagesPassed,
                                         {{20, {{itemId::kGold, 20000}, {1001, 5}}, "通关主线第20关"},
                                          {40, {{itemId::kHeroExp, 8000}}, "通关主线第40关"},
                                          {60, {{1003, 1}}, "通关主线第60关"},
                                          {80, {{itemId::kDiamond, 150}}, "通关主线第80关"},
                                          {100, {{1003, 2}}, "通关主线第100关"},
                                          {120, {{itemId::kDiamond, 300}}, "通关主线第120关"}});
    std::ranges::move(steps(kNoteRecharge, yuanRecharged,
                            {{30, {{itemId::kDiamond, 300}, {1003, 1}}, "本周累计充值30元"},
                             {98, {{itemId::kDiamond, 800}, {1003, 3}}, "本周累计充值98元"},
                             {328, {{itemId::kDiamond, 2000}, {1003, 8}}, "本周累计充值328元"}},
                            11),
                      std::back_inserter(rules));
    // Kept in a variable of its own, unlike the block before, because its conditions still need
    // the item added before they join the list.
    std::vector<RuleDraft> items = steps(kNoteItems, noteItemsHeld,
                                         {{50, {{itemId::kGold, 50000}}, "持有50个进阶石"},
                                          {150, {{1003, 1}}, "持有150个进阶石"},
                                          {300, {{1003, 3}}, "持有300个进阶石"}},
                                         21);
    // The item follows the target as the second condition, so the first of these rules ends up
    // with {50, 1001}. steps fills in the target alone.
    for (RuleDraft& rule : items) rule.condition.push_back(kNoteItem);
    std::ranges::move(items, std::back_inserter(rules));
    return rules;
}

/// Chinese counts large numbers in ten thousands: 20000 is "2万", and 5000 stays as it is.
std::string countedInTenThousands(int64_t number) {
    // Only exact multiples are shortened, so that no digits are lost: 100000 becomes "10万", while
    // 15000 stays "15000".
    return number >= 10000 && number % 10000 == 0 ? fmt::format("{}万", number / 10000) : std::to_string(number);
}

/// Tasks of a ranking event, of a rule type whose jump leads where its progress is made.
std::vector<RuleDraft> rankingTasks(uint32_t ruletype, int64_t (*progress)(Role&), std::string_view what,
                                    std::vector<int64_t> targets) {
    std::vector<Step> list;
    // The step's number, from 1, scales its award: the third target gives 150 diamonds and 60000
    // gold, whatever its size.
    int64_t n = 0;
    for (const int64_t target : targets) {
        ++n;
        // The text is a parameter, so fmt cannot check it at compile time and needs fmt::runtime.
        // The one argument is already a string, so the text should hold a plain {}; a malformed
        // format would throw when the rules are built.
        list.push_back({target,
                        {{itemId::kDiamond, 50 * n}, {itemId::kGold, 20000 * n}},
                        fmt::format(fmt::runtime(what), countedInTenThousands(target))});
    }
    return steps(ruletype, progress, std::move(list));
}

/// Ranks 1, 2 and 3, then bands of ranks.
std::vector<RuleDraft> rankBands() {
    std::vector<RuleDraft> bands;
    // One entry for each rule below: the first three for single ranks, the last three for the
    // bands. Adding a band needs another entry here.
    const int64_t diamonds[] = {3000, 2000, 1500, 1000, 600, 300};
    // Single ranks carry no condition and are told by their index. The second item falls by three
    // a rank: 8, 5, then 2.
    for (uint32_t place = 1; place <= 3; ++place) {
        bands.push_back({.index = place, .award = {{itemId::kDiamond, diamonds[place - 1]}, {1003, 11 - 3 * place}}});
    }
    const std::pair<int64_t, int64_t> ranges[] = {{4, 10}, {11, 20}, {21, 50}};
    // Carries on after the three single ranks, so the bands get indices 4, 5 and 6, and index - 1
    // picks 1000, 600 and 300 diamonds.
    uint32_t index = 3;
    for (const auto& [first, last] : ranges) {
        ++index;
        bands.push_back({.index = index,
                         .condition = {first, last},
                         .award = {{itemId::kDiamond, diamonds[index - 1]}, {1003, 1}}});
    }
    return bands;
}

/// The gift packs of the activities, sold for money by product ids of their own.
struct Gift {
    // The key that ties a gift together: it is the purchase's id, part of the store key of its
    // count, and the case that countOf looks for.
    int64_t product;
    // In yuan; listGifts sends it as text with the currency "cny".
    int price;
    // How many times one role may buy the gift. deliverGift enforces it, and the rule carries it
    // as its first condition.
    int64_t limit;
    std::vector<ItemCount> award;
    std::string title;
};
// The lists are static, so the references handed out stay valid and are built once. A gift's
// position here fixes its rule index in both giftRules and deliverGift, so a gift inserted in the
// middle shifts the indices of those after it.
const std::vector<Gift>& giftsOf(uint32_t picture) {
    static const std::vector<Gift> prefer{
        {2001, 6, 1, {{itemId::kDiamond, 300}, {1003, 2}}, "开服特惠礼包"},
        {2002, 30, 2, {{itemId::kDiamond, 1200}, {1003, 5}, {1001, 50}}, "开服超值礼包"},
        {2003, 98, 3, {{itemId::kDiamond, 4000}, {1003, 12}}, "开服豪华礼包"}};
    static const std::vector<Gift> rush{{2011, 12, 3, {{1003, 3}, {itemId::kGold, 200000}}, "抢购礼包"},
                                        {2012, 68, 2, {{1003, 10}, {1001, 120}}, "抢购大礼包"},
                                        {2013, 128, 1, {{1003, 18}, {itemId::kDiamond, 1280}}, "限时豪华礼包"},
                                        {2014, 328, 1, {{1003, 45}, {1001, 400}}, "至尊抢购礼包"}};
    static const std::vector<Gift> growth{{2021, 18, 5, {{itemId::kHeroExp, 100000}, {1001, 80}}, "成长礼包"},
                                          {2022, 45, 3, {{itemId::kHeroExp, 300000}, {1003, 4}}, "进阶成长礼包"},
                                          {2023, 98, 2, {{itemId::kHeroExp, 800000}, {1001, 200}}, "高阶成长礼包"},
                                          {2024, 198, 1, {{itemId::kHeroExp, 2000000}, {1003, 15}}, "巅峰成长礼包"}};
    // Any picture other than 3 or 4 gets the growth gifts, not an empty list.
    return picture == 3 ? prefer : picture == 4 ? rush : growth;
}

// A reference into the role's store, under a key such as "activity.gift.2001.bought", so raising
// it is all that deliverGift does to record a purchase.
int64_t& timesBought(Role& role, int64_t product) {
    return role.store.number(fmt::format("activity.gift.{}.bought", product));
}

// A rule's progress is a bare function pointer, which cannot carry a product along as a capturing
// lambda would. Making the product a template argument gives each gift a function of its own.
template <int64_t kProduct>
int64_t boughtOf(Role& role) {
    return timesBought(role, kProduct);
}
/// Each gift's rule counts its own purchases.
int64_t (*countOf(int64_t product))(Role&) {
    // Template arguments must be known at compile time, so each product is spelled out to get from
    // the number to its function. A new gift needs a case here.
    switch (product) {
        case 2001: return boughtOf<2001>;
        case 2002: return boughtOf<2002>;
        case 2003: return boughtOf<2003>;
        case 2011: return boughtOf<2011>;
        case 2012: return boughtOf<2012>;
        case 2013: return boughtOf<2013>;
        case 2014: return boughtOf<2014>;
        case 2021: return boughtOf<2021>;
        case 2022: return boughtOf<2022>;
        case 2023: return boughtOf<2023>;
        // Stands for 2024, the last gift; a product without a case would also show the purchases
        // of 2024.
        default: return boughtOf<2024>;
    }
}

/// A gift's conditions: its limit, and the product that links it to the recharge list.
std::vector<RuleDraft> giftRules(uint32_t picture) {
    std::vector<RuleDraft> rules;
    uint32_t index = 0;
    for (const Gift& gift : giftsOf(picture)) {
        // The index starts at 1 and follows the order of giftsOf, which must agree with the index
        // that deliverGift works out for its claim reply.
        rules.push_back({.index = ++index,
                         .ruletype = 1001,
                         .condition = {gift.limit, gift.product},
                         .award = gift.award,
                         .describe = gift.title,
                         .ownProgress = countOf(gift.product),
                         .paid = true});
    }
    return rules;
}

// Read in step with kGiftPictures: 231 sells the gifts of picture 3, 232 those of 4, 233 those of
// 5. deliverGift uses one position for both arrays, so they must keep the same length and order.
constexpr uint32_t kGiftGmids[] = {231, 232, 233};
constexpr uint32_t kGiftPictures[] = {3, 4, 5};

// Adds the gifts to a list that is passed in. The role plays no part, so a gift bought up to its
// limit is still listed; the limit is applied on delivery.
void listGifts(Role&, recharge::MSG_RECHARGE_GETRECHARGELIST_RESP& list) {
    for (const uint32_t picture : kGiftPictures) {
        for (const Gift& gift : giftsOf(picture)) {
            recharge::RechargeData& product = *list.add_rechargelist();
            product.set_product(static_cast<uint32_t>(gift.product));
            product.set_price(std::to_string(gift.price));
            product.set_currency("cny");
            product.set_rechargetype(2);
            product.set_title(gift.title);
            product.set_describe(gift.title);
            product.set_rechargeproduct(fmt::format("gift_{}", gift.product));
            product.set_commodityid(product.rechargeproduct());
            // This is the product's id, not the number of the activity that sells it. The gift's
            // rule holds the same value as its second condition, which joins the two.
            product.set_activityid(static_cast<uint32_t>(gift.product));
        }
    }
}

/// The gift's rewards come as the claim reply of its rule, and the activity changes.
bool deliverGift(Role& role, int64_t product) {
    for (size_t n = 0; n < std::size(kGiftPictures); ++n) {
        const auto& gifts = giftsOf(kGiftPictures[n]);
        const auto gift = std::ranges::find(gifts, product, &Gift::product);
        if (gift == gifts.end()) continue;
        int64_t& bought = timesBought(role, product);
        // Checked before anything is counted or granted. For product 2002, with a limit of 2, the
        // first two purchases find 0 and 1 and pass; a third finds 2 and fails.
        require(bought < gift->limit, msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);
        ++bought;
        activity::MSG_ACTIVITY_ONREWARD_RESP claim;
        claim.set_gmid(kGiftGmids[n]);
        // Position in the list plus one, the same numbering as giftRules: product 2012 is second
        // in its list, so its index is 2.
        claim.set_index(static_cast<uint32_t>(gift - gifts.begin() + 1));
        // Read after the count has gone up, so the rule is marked as claimed only by the purchase
        // that reaches the limit: for a limit of 2, the first reply says 0 and the second 1.
        claim.set_rewardstatus(bought >= gift->limit ? 1 : 0);
        // The claim's own award list is handed to grant, so this has to come before the claim is
        // moved into push.
        grant(role, gift->award, claim.mutable_award());
        activity::MSG_ACTIVITY_NOTICECNANGE_RESP change;
        activity::ActivityBaseInfo& entry = *change.add_changelist();
        entry.set_gmid(kGiftGmids[n]);
        // The three gift activities share this id and the kOffers slot, so only the gmid differs
        // between them. Moving one of them in eventActivities means changing these lines too.
        entry.set_activityid(1025);
        entry.set_outside(kOffers);
        role.push(std::move(claim));
        role.push(std::move(change));
        return true;
    }
    // The product is in none of the gift lists; nothing has been counted, granted or pushed.
    return false;
}

// Each gmid must be unique, since claims are kept under it and a rule's index. The gifts and the
// accumulated days use named numbers because deliverGift and countRechargeDay announce changes
// under them.
std::vector<Published> eventActivities() {
    return {
        {.gmid = 211,
         .activityid = 1025,
         .picture = 6,
         .outside = kLimitedTime,
         .inside = 11,
         .name = "召唤商店",
         .des = "召唤英雄，积分换好礼",
         .rules = summonTasks(1)},
        {.gmid = 212,
         .activityid = 1027,
         .outside = kLimitedTime,
         .inside = 12,
         .name = "开服累充",
         .des = "开服期间累计充值领好礼",
         .days = 7,
         .rules = rechargeSteps(1001)},
        {.gmid = 213,
         .activityid = 1012,
         .outside = kLimitedTime,
         .inside = 13,
         .name = "每日累充",
         .des = "今日累计充值领好礼",
         .days = 30,
         .rules = rechargeSteps(1001)},
        {.gmid = kAccumulatedDays,
         .activityid = 1012,
         .picture = 2,
         .outside = kLimitedTime,
         .inside = 17,
         .name = "积天豪礼",
         .des = "每天充值任意金额计一天，累计天数领豪礼",
         .days = 30,
         .rules = rechargeDayTasks()},
        {.gmid = 214,
         .activityid = 1005,
         .outside = kLimitedTime,
         .inside = 14,
         .name = "英雄集结",
         .des = "集结英雄，赢取奖励",
         .days = 5,
         .rules = rallyTasks()},
        {.gmid = 215,
         .activityid = 1021,
         .picture = 1,
         .outside = kFestival,
         .inside = 15,
         .name = "神秘宝盒",
         .des = "完成任务，开启宝盒",
         .rules = noteRules()},
        {.gmid = 216,
         .activityid = 1021,
         .picture = 2,
         .outside = kFestival,
         .inside = 16,
         .name = "冒险笔记",
         .des = "记录一周的冒险",
         .rules = noteRules()},
        {.gmid = kGiftGmids[0],
         .activityid = 1025,
         .picture = 3,
         .outside = kOffers,
         .inside = 31,
         .name = "开服特惠",
         .des = "开服限定，超值礼包",
         .rules = giftRules(3)},
        {.gmid = kGiftGmids[1],
         .activityid = 1025,
         .picture = 4,
         .outside = kOffers,
         .inside = 32,
         .name = "礼包抢购",
         .des = "限时抢购",
         .days = 3,
         .rules = giftRules(4)},
        {.gmid = kGiftGmids[2],
         .activityid = 1025,
         .picture = 5,
         .outside = kOffers,
         .inside = 33,
         .name = "成长精选",
         .des = "助力成长",
         .rules = giftRules(5)},
        {.gmid = 221,
         .activityid = 1006,
         .outside = kCelebration,
         .inside = 21,
         .name = "点金达人",
         .des = "点金越多，排名越高",
         .rules = rankingTasks(1014, power, "战力达到{}", {10000, 20000, 50000, 100000}),
         .rank = rankBands()},
        {.gmid = 222,
         .activityid = 1013,
         .outside = kCelebration,
         .inside = 22,
         .name = "派遣达人",
         .des = "派遣任务排名",
         .rules = rankingTasks(1013, stagesPassed, "通关主线第{}关", {10, 30, 60, 100, 150, 200}),
         .rank = rankBands()},
        {.gmid = 223,
         .activityid = 1014,
         .outside = kCelebration,
         .inside = 23,
         .name = "快速作战",
         .des = "快速作战排名",
         .rules = rankingTasks(1012, stagesPassed, "通关主线第{}关", {15, 30, 45, 80, 120}),
         .rank = rankBands()},
        {.gmid = 224,
         .activityid = 1015,
         .outside = kCelebration,
         .inside = 24,
         .name = "遗迹迷宫",
         .des = "迷宫探索排名",
         .rules = rankingTasks(1013, towerFloors, "爬塔达到第{}层", {5, 15, 30}),
         .rank = rankBands()},
        {.gmid = 225,
         .activityid = 1016,
         .outside = kCelebration,
         .inside = 25,
         .name = "时空裂隙",
         .des = "时空裂隙排名",
         .rules = rankingTasks(1012, heroesOwned, "拥有{}名英雄", {8, 16, 24, 32, 40}),
         .rank = rankBands()},
    };
}

const Publication kEvents(eventActivities);

/// What each board counts for the role; the cast's scores step down from the top.
int64_t ownScore(Role& role, uint32_t board) {
    // The factors bring unlike figures to a common scale: 25000 power scores 250 on board 14,
    // stage 30 scores 300 on 17 or 18, and 12 tower floors score 240 on 19. The stage factor must
    // match the one in castScore, or equal progress would no longer score the same.
    switch (board) {
        case 14: return role.player.fightpower() / 100;
        case 17:
        case 18: return role.player.levelid() * 10;
        case 19: return role.player.tower_process() * 20;
        default: return role.player.lv() * 10;
    }
}

/// A cast member's score on a board that counts stages, by the stages that the leaderboards give him, so that he
/// stands at the same place against the player on either; on the others the cast's scores step down from the top.
std::optional<int64_t> castScore(Role& member, uint32_t board) {
    switch (board) {
        case 17:
        case 18: return castStagesPassed(member) * 10;
        // No value means that the board has no real figure for the cast, and showRanking falls
        // back to the stepped score.
        default: return std::nullopt;
    }
}

/// The score of a board that a feature keeps, for any role.
std::optional<int64_t> keptScore(Role& role, uint32_t board) {
    // The first feature to answer for the board wins. A zero is an answer too, and differs from no
    // value, which says that no feature keeps this board.
    for (const Registry::BoardScore& score : Registry::all().boardScores) {
        if (const std::optional<int64_t> kept = score(role, board)) return kept;
    }
    return std::nullopt;
}

// Scores come from one of two sources. On a board that a feature keeps, everyone's score is the
// kept one; otherwise the role gets ownScore and the cast get castScore or a stepped score. The
// rows are then sorted, and places are given by their order.
ranking::MSG_RANKING_INFO_RESP showRanking(Role& role, const ranking::MSG_RANKING_INFO_REQ& request) {
    // Answered first and apart, because the rows below are built from roles.
    if (request.rank() == kGuildBoard) return guildRanking();
    struct Row {
        uint32_t id;
        int64_t score;
    };
    std::vector<Row> rows;
    const std::vector<uint32_t> cast = castIds();
    // Decided once, by asking for the role, and applied to every row, so that kept and made-up
    // scores never mix on one board.
    const bool kept = keptScore(role, request.rank()).has_value();
    for (size_t place = 0; place < cast.size(); ++place) {
        Role& member = World::current().role(cast[place]);
        // Falls by 450 a place, with a small shift for each board. With a cast of ten on board 14,
        // the first gets 10 * 450 + 98 = 4598 and the last 548.
        const int64_t stepped = static_cast<int64_t>((cast.size() - place) * 450 + request.rank() * 7);
        rows.push_back({cast[place], kept ? keptScore(member, request.rank()).value_or(0)
                                          : castScore(member, request.rank()).value_or(stepped)});
    }
    rows.push_back(
        {role.player.id(), kept ? keptScore(role, request.rank()).value_or(0) : ownScore(role, request.rank())});
    // On a kept board, nobody stands without a score, the asking role included, so the reply can
    // be empty. Other boards keep a role whose score is zero.
    if (kept) std::erase_if(rows, [](const Row& row) { return row.score <= 0; });
    // Highest first. The sort is stable and the role was added last, so on equal scores the cast
    // members stand above it.
    std::ranges::stable_sort(rows, std::greater{}, &Row::score);

    ranking::MSG_RANKING_INFO_RESP reply;
    uint32_t place = 0;
    for (const Row& row : rows) {
        Role& player = row.id == role.player.id() ? role : World::current().role(row.id);
        ranking::Ranker& ranker = *reply.add_ranker();
        ranker.set_rank(request.rank());
        // Places count from 1 without gaps, so equal scores still get different places.
        ranker.set_index(++place);
        ranker.set_id(row.id);
        ranker.set_name(player.player.name());
        ranker.set_configid(player.player.configid());
        ranker.set_headframe(player.player.head_frame());
        ranker.set_lv(player.player.lv());
        ranker.set_power(player.player.fightpower());
        ranker.set_modelid(podiumFigureOf(player.player));
        ranker.set_param(row.score);
        // Every feature is asked, and a later answer replaces an earlier one, unlike keptScore,
        // which stops at the first. Without an answer the field stays unset.
        for (const Registry::BoardScore& second : Registry::all().boardSecondFigures) {
            if (const std::optional<int64_t> figure = second(player, request.rank())) ranker.set_param2(*figure);
        }
    }
    return reply;
}

/// A day counts at its first recharge.
void countRechargeDay(Role& role) {
    // A reference, so the assignment below stores the day. It must be set before the next payment
    // is looked at, or a second recharge on the same day would count again.
    int64_t& last = role.store.number("activity.recharge.lastDay");
    if (last == World::today()) return;
    last = World::today();
    ++rechargeDays(role);
    // Sent after the count has gone up, and only for the day's first recharge; later payments that
    // day have already returned.
    announceActivityChange(role, kAccumulatedDays);
}

const Feature kEventsFeature([](Registry& on) {
    on.request(showRanking);
    on.products(listGifts);
    on.purchase(deliverGift);
    on.paid(countRechargeDay);
    // Sets the count outright. It leaves the last recharge day as it was and announces nothing, so
    // the day's first payment still adds one to the number given.
    on.command("recharge-days DAYS", [](const Arguments& arguments) {
        rechargeDays(World::current().currentRole()) = arguments.number(0);
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
