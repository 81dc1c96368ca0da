#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

const GalleryEntry veteran{route::UIMap, Setting::Veteran, [](Driver&) { g_openDlgWithName(route::UIMap); }};
const GalleryEntry beginner{"UIMap.start", Setting::FirstDay, [](Driver&) { g_openDlgWithName(route::UIMap); }};
const GalleryEntry midway{"UIMap.midway", Setting::Veteran, [](Driver& driver) {
                              driver.server().command("set levelid 250");
                              driver.wait(0.3);
                              g_openDlgWithName(route::UIMap);
                          }};
const GalleryEntry world{route::UIWorldLv, Setting::Veteran,
                         [](Driver&) { g_openDlgWithName(route::UIWorldLv, {}, Layer::_tips); }};

}  // namespace
}  // namespace tarn
