/*
 * Brings the item shop and several states of the shop centre on screen for the gallery, all from
 * the InGame setting. Each entry opens its screen, waits for it and then taps its way to the state
 * to be shown. Those of the shop centre share openCentre(), which has the server grant goods
 * first. The two that use a free refresh end with holdTheNewcomersPurse().
 */
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// With diamonds to spare, one slot bought out and one free refresh used.
const GalleryEntry itemShop{route::UIShop, Setting::InGame, [](Driver& driver) {
                                g_openDlgWithName(route::UIShop, {}, Layer::_view);
                                driver.wait(0.5);
                                // The refresh comes before the purchase, since a later one could
                                // replace the slot that is to show as bought out.
                                driver.tap("UIShop/Button_refresh_free");
                                driver.wait(0.5);
                                driver.tap("UIShop/Panel_goods_3");
                                driver.until("UISureAgain");
                                driver.tap("UISureAgain/Button_Sure");
                                driver.until("UIReward");
                                // Left open, the reward window would stand over the shop in the
                                // picture.
                                g_closeDlgWithName(route::UIReward);
                                holdTheNewcomersPurse(driver);
                            }};

// An empty `page` opens the centre's first page, which `centre` and `quantity` rely on.
void openCentre(Driver& driver, route::ShopCentreArgs page) {
    for (const char* command : {"grant 8010 800", "grant 8026 1200"}) driver.server().command(command);
    // Lets the client run once between the grants and the opening of the screen.
    driver.step();
    g_openDlgWithName(route::UIShopCentre, page, Layer::_view);
}

const GalleryEntry centre{route::UIShopCentre, Setting::InGame, [](Driver& driver) {
                              openCentre(driver, {});
                              driver.wait(0.8);
                          }};
/// The arena's shop, after a refusal of the guild's.
const GalleryEntry honour{"UIShopCentre.honour", Setting::InGame, [](Driver& driver) {
                              openCentre(driver, {.page = 3, .subPage = 2});
                              driver.wait(0.8);
                              // This tap is the one refused, so the sub-page chosen at opening
                              // stays in view.
                              driver.tap("UIShopCentre/Button_sub_3");
                              driver.settle();
                          }};
/// Three of a goods of the shop centre's first page, over that page.
const GalleryEntry quantity{route::UIShopBuy, Setting::InGame, [](Driver& driver) {
                                openCentre(driver, {});
                                driver.wait(0.8);
                                driver.tap("UIShopCentre/ListView_goods/Cell_2/Panel_card");
                                driver.until("UIShopBuy");
                                // The count starts at 1, so two taps make it 3.
                                driver.tap("UIShopBuy/Button_add");
                                driver.tap("UIShopBuy/Button_add");
                            }};
/// The skill books, with their free refresh used.
const GalleryEntry skills{"UIShopCentre.skills", Setting::InGame, [](Driver& driver) {
                              openCentre(driver, {.page = 4});
                              driver.wait(0.8);
                              driver.tap("UIShopCentre/Button_refresh_free");
                              driver.wait(0.8);
                              driver.tap("UIShopCentre/Button_refresh_free");
                              driver.wait(0.5);
                              holdTheNewcomersPurse(driver);
                          }};

}  // namespace
}  // namespace tarn
