/*
 * Ends the current tutorial step while the UIGuildTask screen is open and the step's table row
 * waits for a reported button; otherwise it does nothing.
 */
#include "adventure/dispatch/DispatchTutorial.h"

#include "data/tables/GuideTables.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/routes/framework.h"

namespace tarn {

void reportDispatchToTutorial() {
    Tutorial& tutorial = Tutorial::current();
    const auto step = g_tab<TAB_Guide>(tutorial.g_learn_id);
    if (isScreenOpen(route::UIGuildTask) && step && step->Type == GuideCompletion::ButtonReported)
        tutorial.g_checkLearnTaskEnd(true);
}

}  // namespace tarn
