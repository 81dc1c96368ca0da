// What the activity model holds for one running activity: the detail record of an ordinary activity, or the whole
// state reply of a special one (the extreme training), whose header is its `sinfo`. Either way it answers the same
// questions, so that no screen has to ask which kind it holds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>

#include "proto/activity.pb.h"

namespace tarn {

class ActivityRecord {
public:
    using Rules = google::protobuf::RepeatedPtrField<activity::ActivityRule>;

    explicit ActivityRecord(activity::ActivityData detail) : m_record(std::move(detail)) {}
    explicit ActivityRecord(activity::MSG_ACTIVITY_EXTREMETRAINING_RESP state) : m_record(std::move(state)) {}

    uint32_t gmid() const;
    uint32_t activityId() const;
    uint32_t picture() const;
    std::string_view name() const;
    uint32_t outside() const;
    uint32_t inside() const;
    /// Unix seconds.
    int64_t startTime() const;
    int64_t endTime() const;
    /// Days that it stays on show after its end.
    int64_t delayDays() const;

    bool isSpecial() const { return std::holds_alternative<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>(m_record); }
    /// Null for a special activity.
    const activity::ActivityData* detail() const { return std::get_if<activity::ActivityData>(&m_record); }
    /// Null for an ordinary activity.
    const activity::MSG_ACTIVITY_EXTREMETRAINING_RESP* trainingState() const {
        return std::get_if<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>(&m_record);
    }

    /// In the server's order; none for a special activity. A screen keeps a rule's position, never the rule.
    const Rules& rules() const;
    /// Null past the end.
    const activity::ActivityRule* rule(size_t position) const;
    /// The position of the first rule with that `index`.
    std::optional<size_t> findRule(uint32_t index) const;
    /// The rank reward bands of a ranking activity.
    const Rules& rankBands() const;

    /// What a claim reply says of the first rule with its index. False when there is no such rule.
    bool setRewardStatus(uint32_t index, uint32_t status);
    /// An exchange answered: one unit more on the progress of the first rule with that index, until a fresh detail
    /// replaces the record. Only an exchange activity (its first rule an exchange) counts; false for any other.
    bool countExchange(uint32_t index);

private:
    /// An ordinary activity answers from its detail, a special one from the header of its state reply.
    template <class DetailGetter, class HeaderGetter>
    decltype(auto) either(DetailGetter fromDetail, HeaderGetter fromHeader) const {
        if (const auto* data = detail()) return std::invoke(fromDetail, *data);
        return std::invoke(fromHeader, trainingState()->sinfo());
    }

    std::variant<activity::ActivityData, activity::MSG_ACTIVITY_EXTREMETRAINING_RESP> m_record;
};

}  // namespace tarn
