/*
 * Decides whether a dot is lit by sorting a record into one of a few kinds. Special activities,
 * the hammer exchange and those that begin with a gold touch each have a test of their own; for
 * the rest, one lit rule is enough. The order of these tests matters, because a record that
 * matches an early kind never has its rules looked at. Clicks come in through the query, while
 * records, clock and login count are read from shared caches at each call.
 */
#include "activities/entry/ActivityDots.h"

#include <algorithm>

#include "activities/model/ActivityCache.h"
#include "activities/rules/RuleStates.h"
#include "activities/trial/TrainingCache.h"
#include "base/Calendar.h"
#include "base/Clock.h"
#include "cache/PlayerCache.h"
#include "data/Table.h"
#include "data/tables/ActivityTables.h"

namespace tarn {
namespace {
// These are compared with a record's activityId(), not with the gmid by which a record is found.
constexpr uint32_t kHammerExchange = 1007;
constexpr uint32_t kCarnival = 1002;
constexpr uint32_t kTrial = 6001;

/// Lit until the button is clicked, and again on a later day or a later entry into the game the same day.
bool unclickedSinceThisLogin(const RedDotQuery& query) {
    const std::optional<RedDotClick> click = query.lastClick();
    if (!click) return true;
    // After a click on day 40 during login 2, the dot stays dark for the rest of that login; login
    // 3 on day 40 lights it again, and so does day 41.
    const int today = localTime(Clock::current().nowSeconds()).dayOfYear;
    return today > click->dayOfYear || (today == click->dayOfYear && g_player.entertimes > click->loginOfDay);
}

bool hasEnded(const ActivityRecord& record) {
    // The end time itself already counts as ended.
    return Clock::current().now() >= static_cast<double>(record.endTime());
}

bool isOpen(const ActivityRecord& record) {
    return ActivityCache::getActivityOpen(record.activityId(), record.picture());
}

bool startsWithGoldTouch(const ActivityRecord& record) {
    const activity::ActivityRule* first = record.rule(0);
    // A record without rules has no first rule and is no gold touch.
    return first && isOfType(*first, RuleType::GoldTouch);
}

/// A special purchase that costs nothing now and has not been taken.
bool isFreePurchase(const activity::ActivityRule& rule) {
    return isOfType(rule, RuleType::SpecialPurchase) && conditionAt(rule, 2) == 0 && rule.rewardstatus() < 1;
}

/// The rules of one day, of the given types if any are given: the test of a day and of a tab group.
bool anyOfDay(uint32_t gmid, uint32_t subid, const RedDotQuery& query, const List<int>* types) {
    const ActivityRecord* record = ActivityCache::record(gmid);
    // Special activities have no dots by day or tab group.
    if (!record || record->isSpecial() || !isOpen(*record)) return false;
    for (int position = 0; const activity::ActivityRule& rule : record->rules()) {
        // Counts through all the rules of the record, before any filter, so this marks the
        // record's first rule and not the first of the day.
        const bool first = position++ == 0;
        if (rule.subid() != subid) continue;
        if (types && std::ranges::find(*types, static_cast<int>(rule.ruletype())) == types->end()) continue;
        // The gold touch answers for the whole call, but only if its day and type passed the
        // filters above. Otherwise the remaining rules are tested as usual.
        if (first && isOfType(rule, RuleType::GoldTouch)) return reddotRuleHaneler(*record, query);
        // A special purchase is judged by its price and whether it was taken, never by isRuleLit.
        if (isOfType(rule, RuleType::SpecialPurchase) ? isFreePurchase(rule) : isRuleLit(rule)) return true;
    }
    return false;
}
}  // namespace

bool reddotRuleHaneler(const ActivityRecord& record, const RedDotQuery& query) {
    if (record.isSpecial() || !startsWithGoldTouch(record)) return false;
    // Whether the activity is open is not tested here. The callers in this module do so first, so
    // their dot needs an activity that is still open after its end time.
    return hasEnded(record) && unclickedSinceThisLogin(query);
}

bool reddotFaRulegmdata(const ActivityRecord& record, const RedDotQuery& query) {
    return record.activityId() == kHammerExchange && hasEnded(record) && unclickedSinceThisLogin(query);
}

/// The boss waits in the trial's live state: the stored state reply is its first announcement and is never replaced.
bool reddotSgmdata(const ActivityRecord& record) {
    const uint32_t boss = TrainingCache::bossIndex();
    // An index of 0 or above kBosses means no dot.
    return record.isSpecial() && record.activityId() == kTrial && boss >= 1 && boss <= TrainingCache::kBosses;
}

bool reddotEachActRewards(uint32_t gmid, const RedDotQuery& query) {
    const ActivityRecord* record = ActivityCache::record(gmid);
    if (!record || !isOpen(*record)) return false;
    if (record->isSpecial()) return reddotSgmdata(*record);
    // Comes before the rules are looked at, since a reward waiting in one of them must not light
    // this activity.
    if (record->activityId() == kHammerExchange) return reddotFaRulegmdata(*record, query);
    if (startsWithGoldTouch(*record)) return reddotRuleHaneler(*record, query);
    const bool carnival = record->activityId() == kCarnival;
    const uint32_t openDay = record->detail()->openday();
    return std::ranges::any_of(record->rules(), [&](const activity::ActivityRule& rule) {
        if (!carnival) return isRuleLit(rule);
        // In the carnival a rule counts only once its day, held in subid, is open; a free purchase
        // then lights the dot as well.
        return isDayOpen(rule.subid(), openDay) && (isRuleLit(rule) || isFreePurchase(rule));
    });
}

bool reddotEachActRewardsOfSlot(uint32_t outside, const RedDotQuery& query) {
    // Each return inside gives the answer for one record; the search ends at the first that is
    // lit.
    return std::ranges::any_of(ActivityCache::records(), [&](const auto& stored) {
        const ActivityRecord& record = stored.second;
        if (record.outside() != outside || !isOpen(record)) return false;
        if (record.isSpecial()) return reddotSgmdata(record);
        if (record.activityId() == kHammerExchange) return reddotFaRulegmdata(record, query);
        if (startsWithGoldTouch(record)) return reddotRuleHaneler(record, query);
        return std::ranges::any_of(record.rules(), isRuleLit);
    });
}

bool reddotSubidParty(uint32_t gmid, uint32_t subid, const RedDotQuery& query) {
    return anyOfDay(gmid, subid, query, nullptr);
}

bool reddotClassify(uint32_t gmid, int classify, uint32_t subid, const RedDotQuery& query) {
    const auto group = g_tab<TAB_ActivityClassify>(classify);
    // An unknown classify has no row and gives no dot. This must be tested first, as the type list
    // is read from that row.
    return group && anyOfDay(gmid, subid, query, &group->u_Type);
}

}  // namespace tarn
