#include "screens/routes/adventure.h"

#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The hub from its tab of the home bar.
void openHub(Driver& driver) {
    driver.tap("UIMainHome/Button_btn_func10");
    driver.until("UIAdventure/Panel_Tran_4");
}

const GalleryEntry hub{route::UIAdventure, Setting::Veteran, openHub};
/// A beginner sees every entry locked.
const GalleryEntry hubLocked{"UIAdventure.locked", Setting::InGame,
                             [](Driver&) { g_openDlgWithName(route::UIAdventure, {}, Layer::_view); }};

}  // namespace
}  // namespace tarn
