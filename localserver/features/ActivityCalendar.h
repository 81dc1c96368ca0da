// The calendar's shapes of an activity and of its rules, and the role's days and claims that they count from, for the
// features that publish activities of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/Pairs.h"
#include "localserver/role/Rewards.h"
#include "localserver/role/Role.h"

namespace tarn::server {

constexpr int64_t kDay = 86400;

/// What a rule counts; the client only compares it with the rule's first condition.
enum class Counts { Nothing, LoginDays, PlayerLevel };

/// Rule types with a meaning of their own here; any other is claimed once its count reaches the target.
constexpr uint32_t kExchange = 1023;
constexpr uint32_t kSpecialPurchase = 1034;

struct Published;

struct RuleDraft {
    uint32_t index = 0;
    uint32_t ruletype = 0;
    uint32_t subid = 0;
    Counts counts = Counts::Nothing;
    std::vector<int64_t> condition;
    std::vector<ItemCount> award;
    std::vector<ItemCount> cost;
    std::string describe;
    /// A count of the publishing feature's own, in place of `counts`.
    int64_t (*progress)(Role& role, const Published& activity) = nullptr;
    /// A count that differs from rule to rule of one activity, such as each gift's own purchases; it wins over both.
    std::function<int64_t(Role& role)> ownProgress;
    /// Refuses a claim that the rule's own state forbids: a gift sold for money, a tier of a fund not yet bought.
    std::function<void(Role& role)> admit;
    /// Bought with money: the feature's delivery grants it, and a claim is refused.
    bool paid = false;
};

struct Published {
    uint32_t gmid = 0;
    uint32_t activityid = 0;
    uint32_t picture = 1;
    uint32_t outside = 0;
    uint32_t inside = 0;
    std::string name;
    std::string des;
    /// From the role's first day.
    int64_t days = 7;
    int64_t delayday = 0;
    std::vector<RuleDraft> rules;
    /// The reward bands of a ranking: `index`, and for bands past the third the first and last rank in `condition`.
    std::vector<RuleDraft> rank;
};

/// Adds a feature's activities to the calendar; a static object of its file, as `Feature` is.
struct Publishes {
    explicit Publishes(std::vector<Published> (*activities)());
};
using Publication = Publishes;

int64_t firstDayOf(Role& role);
int64_t loginDayOf(Role& role);
int64_t& statusOf(Role& role, uint32_t gmid, uint32_t index);
int64_t& boughtOf(Role& role, uint32_t gmid, uint32_t index);
/// Tells the client that a running activity's progress has changed, so that it fetches its detail again.
void announceActivityChange(Role& role, uint32_t gmid);

}  // namespace tarn::server
