// Every screen opened with no arguments, as a table's jump or a stale link may open it: each either opens or fails
// with an error that the opener's guard reports and is gone, and the client goes on.
#include <gmock/gmock.h>

#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/ScreenClass.h"
#include "tests/support/ClientStart.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"

namespace tarn::test {
namespace {

TEST(EveryScreen, OpenedWithoutItsArgumentsOpensOrFailsAndIsGone) {
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
    size_t refused = 0;
    for (const ScreenClass& screen : ScreenClass::all()) {
        SCOPED_TRACE(screen.name);
        ExpectedErrors errors;
        // As a tap that opens it would: the tap's handler ends with the error.
        const bool opened = guarded([&] { openScreenNamed(screen.name); });
        if (!opened) {
            EXPECT_FALSE(findScreenNamed(screen.name)) << errors.messages.front();
            ++refused;
        }
        guarded([&] { driver.wait(0.2, 0.1); });
        for (const Layer layer : {Layer::_view, Layer::_window, Layer::_border, Layer::_study, Layer::_tips})
            DlgManager::current().cleanUp(layer);
        driver.step();
    }
    EXPECT_GT(refused, 0u) << "screens that need their arguments say so";
}

}  // namespace
}  // namespace tarn::test
