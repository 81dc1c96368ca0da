/*
 * Brings up the screens that come before play: the logo, loading and update screens, the login
 * screen with what its buttons open, and the choice of a role. Entries on the blank setting mostly
 * open their dialog directly, while the offline ones start the client or sign in first.
 * afterTapping builds the shared path of signing in and tapping one button.
 */
#include "screens/routes/login.h"

#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// Shows what a button of the login screen opens.
auto afterTapping(const char* button) {
    // The closure keeps only the pointer and runs later, so the name must outlive it, as the
    // string literals passed below do.
    return [button](Driver& driver) {
        driver.signIn();
        driver.tap(fmt::format("UILoginMain/{}", button));
    };
}

const GalleryEntry logo{route::Logo, Setting::Blank, [](Driver& driver) {
                            driver.start();
                            // Actions are stopped before the opacity is set; one still running
                            // could change it again.
                            findScreen(route::Logo)->root().stopAllActions();
                            findScreen(route::Logo)->root().setOpacity(255);
                        }};

// Left running, it would be gone within two frames.
const GalleryEntry preparing{route::UILoadResouse, Setting::Blank,
                             [](Driver&) { g_openDlgWithName(route::UILoadResouse)->setPaused(true); }};

const GalleryEntry update{
    route::UIUpdate, Setting::Offline, [](Driver& driver) {
        // The server has to offer the new version before the client starts, so that the start
        // finds it.
        driver.server().command(R"(version-next {"up_gn": 1, "up_packages": [{"size": 2516582}]})");
        driver.start();
        driver.until(route::UISureAgain);
    }};

const GalleryEntry loading{route::UILoading, Setting::Blank, [](Driver&) { g_openDlgWithName(route::UILoading); }};
const GalleryEntry login{route::UILoginMain, Setting::Offline, [](Driver& driver) { driver.signIn(); }};
const GalleryEntry account{route::UILogin, Setting::Offline, afterTapping("Button_change_login")};
const GalleryEntry servers{route::UILoginServer, Setting::Offline, afterTapping("Text_change_server")};
const GalleryEntry notices{route::UILoginNotice, Setting::Offline, afterTapping("Button_announcement")};
const GalleryEntry agreement{route::UILoginAgree, Setting::Offline, afterTapping("Text_help_4")};
const GalleryEntry role{route::UIRole, Setting::Offline, [](Driver& driver) {
                            // afterTapping returns a function, called here at once because the
                            // prologue has still to be skipped after the tap.
                            afterTapping("Button_enter_game")(driver);
                            driver.skipPrologue();
                        }};

}  // namespace
}  // namespace tarn
