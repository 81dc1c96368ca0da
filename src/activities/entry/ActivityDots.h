// The red dots of the activities: of an activity's button or tab, of a slot's button, and of a day or a tab group of
// a day-grouped page. They read the model and the tables, and change nothing; a missing record or rule is no dot.
#pragma once

#include <cstdint>

#include "screens/reddots/RedDot.h"

namespace tarn {

class ActivityRecord;

/// A gold touch (its first rule): after its end, until the button's click this login or day.
bool reddotRuleHaneler(const ActivityRecord& record, const RedDotQuery& query);
/// The hammer exchange: after its end, until the button's click this login or day. Its rules never light it.
bool reddotFaRulegmdata(const ActivityRecord& record, const RedDotQuery& query);
/// A special activity: the trial while one of its three bosses waits.
bool reddotSgmdata(const ActivityRecord& record);

/// The button or tab of one activity.
bool reddotEachActRewards(uint32_t gmid, const RedDotQuery& query = {});
/// The button of a slot: any stored activity of it, listed or not. The carnival's days and prices are not tested here.
bool reddotEachActRewardsOfSlot(uint32_t outside, const RedDotQuery& query = {});
/// One day of a day-grouped activity.
bool reddotSubidParty(uint32_t gmid, uint32_t subid, const RedDotQuery& query = {});
/// One tab group (a row of TAB_ActivityClassify) of one day.
bool reddotClassify(uint32_t gmid, int classify, uint32_t subid, const RedDotQuery& query = {});

}  // namespace tarn
