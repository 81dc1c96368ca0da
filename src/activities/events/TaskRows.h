// A task's row as the task lists, the rankings and the weekly notes show it: its text, its progress, its rewards and
// one of a claim button, a go button or the claimed mark. And where a go button leads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "proto/activity.pb.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {

class ActivityRecord;
class Widget;

/// A rule's rewards or prices as icons with their counts; `most` keeps the first ones only.
std::vector<IconSpec> rewardIcons(const activity::ActivityRule& rule, size_t most = SIZE_MAX);

/// The row's widgets: "Text_mission", "Text_progress", "ListView_item", "Button_get", "Button_go" and "Image_get".
struct TaskRowActions {
    std::function<void()> claim;
    std::function<void()> go;
};
/// How the progress reads: in the task lists' text, "（3/10）", or bare, "3/10", as the rankings write it.
enum class ProgressForm { Text, Bare };
void fillTaskRow(Widget& row, const activity::ActivityRule& rule, TaskRowActions actions,
                 ProgressForm form = ProgressForm::Text);

/// The row of the rule at that position of a record, whose claim button claims it for the record's activity; `go`
/// takes the rule's type. A rule that has gone leaves the row as it was.
void fillRuleRow(Widget& row, const ActivityRecord* record, size_t position,
                 const std::function<void(uint32_t ruletype)>& go, ProgressForm form = ProgressForm::Text);

/// Sends the claim of a rule; the activity model takes the reply.
void claimRule(uint32_t gmid, uint32_t index, int64_t count = 1);

/// Where a go button of a rule type leads. `makeWay` runs just before the jump, once the jump is allowed, or once the
/// screen for joining a guild has opened in its place; a rule type without a jump does nothing, and a refused jump
/// shows why and closes nothing.
void jumpForRuleType(uint32_t ruletype, const std::function<void()>& makeWay);

}  // namespace tarn
