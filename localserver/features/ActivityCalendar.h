// What the calendar of published activities is made of, so that each feature's file can publish its own activities
// beside those of Activities.cpp: an activity with its rules, and what each rule counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Pairs.h"
#include "localserver/role/Role.h"

namespace tarn::server {

/// What a rule counts; the client only compares it with the rule's first condition.
enum class Counts { Nothing, LoginDays, PlayerLevel };

struct RuleDraft {
    uint32_t index = 0;
    uint32_t ruletype = 0;
    uint32_t subid = 0;
    Counts counts = Counts::Nothing;
    std::vector<int64_t> condition;
    std::vector<ItemCount> award;
    std::vector<ItemCount> cost;
    std::string describe;
    /// A count of the feature's own, in place of `counts`.
    int64_t (*progress)(Role&) = nullptr;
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

/// A constant of this type adds a feature's activities to the calendar, after those of Activities.cpp.
struct Publication {
    explicit Publication(std::vector<Published> (*publish)());
};

}  // namespace tarn::server
