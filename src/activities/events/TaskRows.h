// A task's row as the task lists, the rankings and the weekly notes show it: its text, its progress, its rewards and
// one of a claim button, a go button or the claimed mark. And where a go button leads.
#pragma once

#include <cstdint>
#include <functional>

#include "proto/activity.pb.h"

namespace tarn {

class Widget;

/// The row's widgets: "Text_mission", "Text_progress", "ListView_item", "Button_get", "Button_go" and "Image_get".
struct TaskRowActions {
    std::function<void()> claim;
    std::function<void()> go;
};
void fillTaskRow(Widget& row, const activity::ActivityRule& rule, TaskRowActions actions);

/// Sends the claim of a rule; the activity model takes the reply.
void claimRule(uint32_t gmid, uint32_t index, int64_t count = 1);

/// Where a go button of a rule type leads. `makeWay` runs just before the jump, once the jump is allowed; a rule type
/// without a jump does nothing, and a refused jump shows why and closes nothing.
void jumpForRuleType(uint32_t ruletype, const std::function<void()>& makeWay);

}  // namespace tarn
