#include "screens/routes/summon.h"

#include "screens/routes/heroes.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// A player with tickets, diamonds and friendship, whose free senior summon has been used an hour ago.
void openHall(Driver& driver) {
    for (const char* command : {"grant 1002 14", "grant 1003 3", "grant 8002 5000", "grant 8027 1500",
                                "set catch_score 640", "set accrued_catch_count 7"}) {
        driver.server().command(command);
    }
    driver.server().command(fmt::format("set senior_free_time {}", driver.clock.nowSeconds() - 3600));
    driver.step();
    g_openDlgWithName(route::UICall, {}, Layer::_view);
}

const GalleryEntry hall{route::UICall, Setting::InGame, [](Driver& driver) {
                            openHall(driver);
                            driver.wait(1);
                        }};
const GalleryEntry normal{"UICall.normal", Setting::InGame, [](Driver& driver) {
                              openHall(driver);
                              driver.until("Button_pool_1");
                              driver.tap("Button_pool_1");
                              driver.wait(1);
                          }};
const GalleryEntry ten{route::UIObtain, Setting::InGame, [](Driver& driver) {
                           openHall(driver);
                           g_openDlgWithName(route::UIObtain, {.index = 2,
                                                               ._type = 10,
                                                               .configid = {11202, 12101, 13101, 13303, 21301, 22203,
                                                                            23302, 32202, 34303, 11202}});
                           driver.wait(8, 0.1);
                       }};
const GalleryEntry showcase{route::UICallNew, Setting::InGame, [](Driver& driver) {
                                g_openDlgWithName(route::UICallNew, {.heroId = 41501});
                                driver.wait(1);
                            }};

const GalleryEntry pointsBox{route::UICallKeep, Setting::InGame, [](Driver& driver) {
                                 driver.server().command("set catch_score 1000");
                                 driver.server().command("set vipexp 300");
                                 openHall(driver);
                                 g_openDlgWithName(route::UICallKeep, {.full = true});
                                 driver.wait(1);
                             }};
const GalleryEntry help{route::UICallTips, Setting::InGame, [](Driver& driver) {
                            openHall(driver);
                            g_openDlgWithName(route::UICallTips);
                            driver.wait(1);
                        }};
const GalleryEntry crystal{route::UICallShowTips, Setting::InGame, [](Driver& driver) {
                               g_openDlgWithName(route::UICallShowTips, route::CrystalContents{4});
                               driver.wait(1);
                           }};
const GalleryEntry pool{"UICallShowTips.pool", Setting::InGame, [](Driver& driver) {
                            openHall(driver);
                            g_openDlgWithName(route::UICallShowTips, 3);
                            driver.wait(2);
                        }};

}  // namespace
}  // namespace tarn
