/*
 * Answers for an activity from whichever of two messages the record holds. The plain getters name
 * a field in each message and let the variant decide which is read. Rules and rank bands come from
 * the detail alone, so a special activity yields an empty list and refuses both updates. The
 * updates first turn a rule's index into its position, then change the held message in place.
 */
#include "activities/model/ActivityRecord.h"

#include <utility>

#include "activities/rules/RuleStates.h"

namespace tarn {
namespace {
// Returned by reference, so it needs static storage: a local list would dangle.
const ActivityRecord::Rules kNoRules;
}  // namespace

uint32_t ActivityRecord::gmid() const {
    return either(&activity::ActivityData::gmid, &activity::SpecialActivityInfo::gmid);
}
uint32_t ActivityRecord::activityId() const {
    return either(&activity::ActivityData::activityid, &activity::SpecialActivityInfo::activityid);
}
uint32_t ActivityRecord::picture() const {
    return either(&activity::ActivityData::picture, &activity::SpecialActivityInfo::picture);
}
std::string_view ActivityRecord::name() const {
    // The view points into the held message and must not outlive the record.
    return either(&activity::ActivityData::activityname, &activity::SpecialActivityInfo::activityname);
}
uint32_t ActivityRecord::outside() const {
    return either(&activity::ActivityData::outside, &activity::SpecialActivityInfo::outside);
}
uint32_t ActivityRecord::inside() const {
    return either(&activity::ActivityData::inside, &activity::SpecialActivityInfo::inside);
}
int64_t ActivityRecord::startTime() const {
    return either(&activity::ActivityData::starttime, &activity::SpecialActivityInfo::starttime);
}
int64_t ActivityRecord::endTime() const {
    return either(&activity::ActivityData::endtime, &activity::SpecialActivityInfo::endimte);
}
int64_t ActivityRecord::delayDays() const {
    return either(&activity::ActivityData::delayday, &activity::SpecialActivityInfo::delayday);
}

const ActivityRecord::Rules& ActivityRecord::rules() const {
    if (const auto* data = detail()) return data->rule();
    return kNoRules;
}

const activity::ActivityRule* ActivityRecord::rule(size_t position) const {
    const Rules& all = rules();
    // Compares unsigned with signed by value: with 3 rules, position 2 is valid and 3 gives null.
    return std::cmp_less(position, all.size()) ? &all[static_cast<int>(position)] : nullptr;
}

std::optional<size_t> ActivityRecord::findRule(uint32_t index) const {
    const Rules& all = rules();
    for (int position = 0; position < all.size(); ++position) {
        // An index is not a position: among indexes 5, 7 and 9, searching for 7 gives 1.
        if (all[position].index() == index) return static_cast<size_t>(position);
    }
    return std::nullopt;
}

const ActivityRecord::Rules& ActivityRecord::rankBands() const {
    if (const auto* data = detail()) return data->rank();
    return kNoRules;
}

bool ActivityRecord::setRewardStatus(uint32_t index, uint32_t status) {
    auto* data = std::get_if<activity::ActivityData>(&m_record);
    const auto position = findRule(index);
    if (!data || !position) return false;
    data->mutable_rule(static_cast<int>(*position))->set_rewardstatus(status);
    // True even if the status was the same already, so ActivityCache::applyClaim reports a change
    // whenever the rule exists.
    return true;
}

bool ActivityRecord::countExchange(uint32_t index) {
    auto* data = std::get_if<activity::ActivityData>(&m_record);
    const auto position = findRule(index);
    if (!data || !position || data->rule_size() == 0 || !isOfType(data->rule(0), RuleType::Exchange)) return false;
    activity::ActivityRule& rule = *data->mutable_rule(static_cast<int>(*position));
    rule.set_progress(rule.progress() + 1);
    return true;
}

}  // namespace tarn
