#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// With diamonds to spare, one slot bought out and one free refresh used.
const GalleryEntry itemShop{route::UIShop, Setting::InGame, [](Driver& driver) {
                                driver.server().command("grant 8002 5000");
                                driver.step();
                                g_openDlgWithName(route::UIShop, {}, Layer::_view);
                                driver.wait(0.5);
                                driver.tap("UIShop/Button_refresh_free");
                                driver.wait(0.5);
                                driver.tap("UIShop/Panel_goods_3");
                                driver.until("UISureAgain");
                                driver.tap("UISureAgain/Button_Sure");
                                driver.until("UIReward");
                                g_closeDlgWithName(route::UIReward);
                                driver.wait(0.5);
                            }};

}  // namespace
}  // namespace tarn
