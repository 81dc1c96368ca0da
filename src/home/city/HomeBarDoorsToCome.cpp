// The tabs of the home bar whose features are not built yet, and the screens of those features that every tab leaves
// open, kept here until they are. A feature that is built moves its entry to its own folder; left in both places, it
// stops the client at start-up, which names the two.
#include "screens/Navigation.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {
const StaysOnEveryTab tutorialMask{route::UIGuildTask};
}  // namespace

}  // namespace tarn
