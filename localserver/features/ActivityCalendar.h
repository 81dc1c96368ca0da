// The drafts of the calendar's activities, so that each page's feature publishes its activities from its own file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/rules/Items.h"
#include "localserver/role/Role.h"

namespace tarn::server {

/// What a rule counts; the client only compares it with the rule's first condition.
enum class Counts { Nothing, LoginDays, PlayerLevel, Own };

struct RuleDraft {
    uint32_t index = 0;
    uint32_t ruletype = 0;
    uint32_t subid = 0;
    Counts counts = Counts::Nothing;
    std::vector<int64_t> condition;
    std::vector<ItemCount> award;
    std::vector<ItemCount> cost;
    std::string describe;
    /// With `Counts::Own`: the rule's progress.
    std::function<int64_t(Role&)> progress;
    /// Refuses a claim that the rule's own state forbids: a gift sold for money, a tier of a fund not yet bought.
    std::function<void(Role&)> admit;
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
};

/// A constant of this type adds a feature's activities to the calendar; `make` runs once, when it is first read.
class PublishActivities {
public:
    explicit PublishActivities(std::vector<Published> (*make)());
};

/// Whether a rule has been claimed (or, for an exchange, bought up); a feature may reset it at a new day.
int64_t& ruleStatusOf(Role& role, uint32_t gmid, uint32_t index);

}  // namespace tarn::server
