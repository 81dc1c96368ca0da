/*
 * Stages the summoning screens: the hall with its pools and dialogs, and the dimension summon with
 * its exchange, cards and shops. Most entries begin with openHall or openDimension, which first
 * give the player goods by commands to the local server, then step the client and open the screen.
 * From there an entry taps its way on as a player would, or opens a dialog directly with sample
 * arguments. Waits stand between the steps, because a tap needs its target on screen.
 */
#include "screens/routes/summon.h"

#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

// Declared ahead because the fourth crystal's entry calls it above its definition.
void openDimension(Driver& driver);

/// A player with tickets and friendship, whose free senior summon has been used an hour ago.
void openHall(Driver& driver) {
    // Sent before the dialog opens, with a step between, so that the hall is opened on these
    // amounts and not on the newcomer's own.
    for (const char* command :
         {"grant 1002 14", "grant 1003 3", "grant 8027 1500", "set catch_score 640", "set accrued_catch_count 7"}) {
        driver.server().command(command);
    }
    // Counted back from the driver's clock, not written as a fixed time, so the free summon stays
    // an hour old whenever the gallery runs: at 1700000000 the command carries 1699996400.
    driver.server().command(fmt::format("set senior_free_time {}", driver.clock.nowSeconds() - 3600));
    driver.step();
    // Returns without waiting for the hall, unlike openDimension, so a caller that taps something
    // in it must first wait for that, as the normal pool's entry does.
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
                           // The senior pool gives heroes of three stars and more.
                           g_openDlgWithName(route::UIObtain, {.index = 2,
                                                               ._type = 10,
                                                               .configid = {13303, 21301, 11407, 23302, 12408, 34303,
                                                                            22408, 33405, 14511, 41501}});
                           driver.wait(8, 0.1);
                       }};
/// A hero that a mail brought, shown as its claim shows it, over the mailbox.
const GalleryEntry showcase{route::UICallNew, Setting::InGame, [](Driver& driver) {
                                g_openDlgWithName(route::UIMail, {}, Layer::_view);
                                // The mailbox must be up before the showcase is opened, so that
                                // the showcase comes to lie over it and not the other way round.
                                driver.until("UIMail");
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
                            driver.until("UICall/Button_help");
                            driver.tap("UICall/Button_help");
                            driver.until("UICallTips");
                            driver.wait(1);
                        }};
/// From the fourth crystal's words of the dimension summon.
const GalleryEntry crystal{route::UICallShowTips, Setting::InGame, [](Driver& driver) {
                               openDimension(driver);
                               // Needs no wait of its own, since openDimension returns only once
                               // the screen's call button is there.
                               driver.tap("UIHighCall/Panel_des_4");
                               driver.until("UICallShowTips");
                               driver.wait(1);
                           }};
const GalleryEntry pool{"UICallShowTips.pool",
                        Setting::InGame,
                        [](Driver& driver) {
                            openHall(driver);
                            g_openDlgWithName(route::UICallShowTips, 3);
                            driver.wait(2);
                        },
                        {{kReached, "UICallShowTips",
                          "no screen of the game opens a pool's odds by its number: they stand over the hall"}}};

/// The newcomer with crystals, essence and shop coins, and three heroes that the exchange lists.
void openDimension(Driver& driver) {
    // The exchange's entry taps the second cell of the hero list, which these heroes help to fill;
    // taking some away can leave that tap without a target.
    for (const char* command : {"grant 1008 12", "grant 1009 260", "grant 8020 640", "hero 11407 30", "hero 12408 12",
                                "hero 11513 45", "hero 21407 20"}) {
        driver.server().command(command);
    }
    driver.step();
    g_openDlgWithName(route::UIHighCall, {}, Layer::_view);
    driver.until("UIHighCall/Button_call");
}

const GalleryEntry dimension{route::UIHighCall, Setting::InGame, [](Driver& driver) {
                                 openDimension(driver);
                                 driver.tap("UIHighCall/Panel_crystal_2");
                                 driver.wait(1);
                             }};
const GalleryEntry exchange{"UIHighCall.exchange", Setting::InGame, [](Driver& driver) {
                                openDimension(driver);
                                // The order matters: the second page must be up before a hero is
                                // tapped in its list, and the hero chosen before the change is
                                // asked for. Button_save is waited for because it belongs to the
                                // state after the change, which is the one to be drawn.
                                driver.tap("UIHighCall/Button_page_2");
                                driver.wait(0.5);
                                driver.tap("UIHighCall/ListView_heroes/Cell_2");
                                driver.tap("UIHighCall/Button_change");
                                driver.until("UIHighCall/Button_save");
                                driver.wait(0.5);
                            }};
const GalleryEntry cards{route::UIHighCallCard, Setting::InGame, [](Driver& driver) {
                             openDimension(driver);
                             driver.tap("UIHighCall/Button_card");
                             // Waits for the card itself, not just for UIHighCallCard, as the next
                             // tap needs that very card.
                             driver.until("UIHighCallCard/Panel_card_3");
                             driver.tap("UIHighCallCard/Panel_card_3");
                             driver.wait(0.5);
                         }};
const GalleryEntry raceShop{route::UIShopRetail, Setting::InGame, [](Driver& driver) {
                                openDimension(driver);
                                // This button and Button_gift both lead to UIShopRetail, so the
                                // wait that follows is the same in both entries and the tap alone
                                // decides which shop is drawn.
                                driver.tap("UIHighCall/Button_shop");
                                driver.until("UIShopRetail");
                                driver.wait(1);
                            }};
const GalleryEntry giftShop{"UIShopRetail.gift", Setting::InGame, [](Driver& driver) {
                                openDimension(driver);
                                driver.tap("UIHighCall/Button_gift");
                                driver.until("UIShopRetail");
                                driver.wait(1);
                            }};

}  // namespace
}  // namespace tarn
