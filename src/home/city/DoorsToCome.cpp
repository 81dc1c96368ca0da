// The doors of the city whose features are not built yet, kept here until they are. A feature that is built moves its
// door to its own folder; left in both places, it stops the client at start-up, which names the two.
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/arena.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/replays.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {

const RegisterDoor reports{route::UIVideo, {.dot = RedDot{[] { return kReportsRedDot(); }}}};
}  // namespace

}  // namespace tarn
