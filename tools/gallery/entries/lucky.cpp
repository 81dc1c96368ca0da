/*
 * Shows the lucky wheels and the gold dialog as a newcomer sees them, before and after use. The
 * wheel entries all begin with openStreet, which prepares the account through server commands and
 * spins twice, and then tap on to their own state. The gold entries open their dialog directly.
 * Where spins or purchases have changed the purse, holdTheNewcomersPurse is called after the last
 * of them.
 */
#include "screens/routes/activities.h"
#include "screens/routes/home.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The newcomer at VIP 3 with keys to both wheels, who has spun the ordinary one twenty times: its first box
/// waits, and his own wins follow those of other players in the log; what they won is in his purse already.
void openStreet(Driver& driver) {
    for (const char* command : {"set vipexp 1200", "grant 1014 36", "grant 1015 7"}) {
        driver.server().command(command);
    }
    // Level and keys are granted, and a step is run, before the dialog opens on them.
    driver.step();
    g_openDlgWithName(route::UILucky, {}, Layer::_view);
    driver.until("UILucky/Button_ten");
    // Two rounds of ten make the twenty spins.
    for (int spins = 0; spins < 2; ++spins) {
        driver.tap("UILucky/Button_ten");
        driver.until("UILuckyReward/Button_sure");
        driver.tap("UILuckyReward/Button_sure");
        // Without this wait the second round could take the first round's dialog, still standing,
        // for its own reward.
        driver.untilGone("UILuckyReward");
    }
    holdTheNewcomersPurse(driver);
}

const GalleryEntry ordinary{route::UILucky, Setting::InGame, [](Driver& driver) { openStreet(driver); }};
const GalleryEntry high{"UILucky.high", Setting::InGame, [](Driver& driver) {
                            openStreet(driver);
                            driver.tap("UILucky/Button_tab_2");
                        }};
const GalleryEntry odds{"UILucky.odds", Setting::InGame, [](Driver& driver) {
                            openStreet(driver);
                            driver.tap("UILucky/Button_odds");
                        }};
// After the day's free refresh: the next one's countdown and price stand in its place.
const GalleryEntry paidRefresh{"UILucky.paid", Setting::InGame, [](Driver& driver) {
                                   openStreet(driver);
                                   driver.tap("UILucky/Button_refresh");
                                   // The paid panel appearing is the sign that the free refresh
                                   // has been used.
                                   driver.until("UILucky/Panel_wheel/Panel_paid_refresh");
                               }};
// The closing 0 adds no settling time, so the picture falls 1.2 seconds after the tap, while the
// wheel still turns.
const GalleryEntry spinning{"UILucky.spinning", Setting::InGame,
                            [](Driver& driver) {
                                openStreet(driver);
                                driver.tap("UILucky/Button_one");
                                driver.wait(1.2);
                            },
                            0};
const GalleryEntry result{route::UILuckyReward, Setting::InGame, [](Driver& driver) {
                              openStreet(driver);
                              driver.tap("UILucky/Button_ten");
                              driver.until("UILuckyReward/Button_again");
                              // This is the third round of ten, thirty spins in all. Its win came
                              // after the hold in openStreet, so the purse is held once more.
                              holdTheNewcomersPurse(driver);
                          }};
const GalleryEntry gold{route::UIGold, Setting::InGame, [](Driver& driver) {
                            driver.server().command("set vipexp 1200");
                            driver.step();
                            g_openDlgWithName(route::UIGold);
                            driver.until("UIGold/Button_free_1");
                        }};
const GalleryEntry goldUsed{"UIGold.used", Setting::InGame, [](Driver& driver) {
                                g_openDlgWithName(route::UIGold);
                                driver.until("UIGold/Button_free_1");
                                driver.tap("UIGold/Button_free_1");
                                driver.tap("UIGold/Button_price_2");
                                // Both the free and the priced button have been used by now; the
                                // screen settles before the purse is held.
                                driver.settle();
                                holdTheNewcomersPurse(driver);
                            }};

}  // namespace
}  // namespace tarn
