// One unit's statuses with their explanations. The status panel opens it and keeps it in step with the battle.
#pragma once

#include <optional>

#include "battle/overlay/StatusTracker.h"
#include "screens/Screen.h"
#include "screens/routes/battlescreen.h"

namespace tarn {

class Image;

class UIBuffShow final : public Screen<route::UIBuffShow> {
public:
    /// That action has been played; one of another record than its own changes nothing.
    void updateAction(const BattleRecord& record, route::ActionPlace place);

private:
    void onInit() override;
    void select(StatusFilter filter);
    void drawStatuses();

    std::optional<StatusTracker> m_statuses;
    StatusFilter m_filter = StatusFilter::All;
};

/// From the sheet "buff", which must be loaded. A status without an icon hides the image.
void showStatusIcon(Image& image, const TAB_Buffer& status);

}  // namespace tarn
