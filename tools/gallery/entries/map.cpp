#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// From the map button of the idle home's frame, through the sortie.
void openMap(Driver& driver) {
    throughTheBar(driver, route::UIHook);
    driver.until("UIHookFunction/Button_map");
    driver.tap("UIHookFunction/Button_map");
    driver.until("UIMap");
}

const GalleryEntry veteran{route::UIMap, Setting::Veteran, openMap};
const GalleryEntry beginner{"UIMap.start", Setting::FirstDay, openMap};
const GalleryEntry midway{"UIMap.midway", Setting::Veteran, [](Driver& driver) {
                              driver.server().command("set levelid 250");
                              driver.wait(0.3);
                              openMap(driver);
                          }};
/// Over the idle home, whose frame's world level opens it.
const GalleryEntry world{route::UIWorldLv, Setting::Veteran, [](Driver& driver) {
                             throughTheBar(driver, route::UIHook);
                             driver.until("UIHookFunction");
                             g_openDlgWithName(route::UIWorldLv, {}, Layer::_tips);
                         }};

}  // namespace
}  // namespace tarn
