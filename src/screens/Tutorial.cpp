/*
 * Decides from a step id and TAB_Guide whether the tutorial is over.
 */
#include "screens/Tutorial.h"

#include "data/tables/GuideTables.h"

namespace tarn {

bool Tutorial::isFinishedAt(int stepId) {
    return stepId == kFinished || !g_tab<TAB_Guide>(stepId);
}

}  // namespace tarn
