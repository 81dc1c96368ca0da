/*
 * Drives the client to each screen of the arena ladder and registers the result as a gallery
 * entry: a name, the veteran's setting and a function that brings the screen up. Apart from the
 * menu, which is reached from the town, every entry goes through openHub, which sets the clock,
 * asks for the ladder and waits for the hub. From there the entries tap their way on as a player
 * would. Clock and ZoneCache outlive an entry when a client is shared, so the helpers check the
 * state they find before changing it.
 */
#include "screens/routes/ladder.h"

#include "arena/martial/MartialWindow.h"
#include "arena/model/ZoneCache.h"
#include "battle/Battles.h"
#include "net/NetWorkManager.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// Moves the clock on, a day at a time, until the arena is open or closed as asked; entries that share a client find
/// it where the one before left it.
void moveToWindow(Driver& driver, bool open) {
    while (martialWindow(driver.clock.nowSeconds(), driver.clock).open != open) driver.clock.advance(86400);
}

/// The hub with the ladder as the local server holds it and its opponents offered: on a weekend, or on a Wednesday.
void openHub(Driver& driver, bool weekend = true) {
    // The clock is set first, so the request and the dialog both see the day asked for. Steps of
    // 86400 seconds keep the time of day, and the loop ends only if some later day at that same
    // hour has the state wanted; from a closed Wednesday to a window open on Saturday it takes
    // three.
    moveToWindow(driver, weekend);
    driver.step();
    NetWorkManager::sendMsg(msg::MSGID_ZONE_ARENA_INIT_REQ);
    driver.step();
    g_openDlgWithName(route::UIMartialArts, {}, Layer::_view);
    // The panel awaited must agree with the flag given to moveToWindow, since the fifth opponent's
    // place shows a different child when the arena is closed.
    driver.until(weekend ? "UIMartialArts/Panel_hero_5/Panel_show" : "UIMartialArts/Panel_hero_5/Panel_no_open");
}

// The lambda is needed because a default argument is not part of a function's type: openHub itself
// cannot be called with the driver alone through a function object.
const GalleryEntry hub{route::UIMartialArts, Setting::Veteran, [](Driver& driver) { openHub(driver); }};
const GalleryEntry closedHub{"UIMartialArts.closed", Setting::Veteran, [](Driver& driver) { openHub(driver, false); }};

const GalleryEntry detail{route::UIMartialArtsChallenge, Setting::Veteran, [](Driver& driver) {
                              openHub(driver);
                              driver.tap("UIMartialArts/Panel_hero_2/Panel_hero_hold");
                              driver.until("UIMartialArtsChallenge/ListView_hero/1");
                          }};

const GalleryEntry result{route::UIMartialArtsWin, Setting::Veteran, [](Driver& driver) {
                              openHub(driver);
                              driver.tap("UIMartialArts/Panel_hero_5/Button_fight");
                              driver.until("UILine");
                              // The fight is not watched to its end. The screen can be closed only
                              // once UILine is up, and the type given must be that of the fight
                              // just started.
                              closeBattleScreen(FightType::MartialArena);
                              driver.until("UIMartialArtsWin/Panel_player/Text_player_rank", 300);
                          }};

const GalleryEntry menu{
    route::UISeverFightMain, Setting::Veteran, [](Driver& driver) {
        driver.drag("UICity/Panel_scenery", {450, 0});  // the building stands on the left of the town
        // The tap comes a second after the drag, so that it does not fall while the scenery is
        // still being moved.
        driver.wait(1);
        driver.tap("UICity/Button_violent");
        driver.until("UISeverFightMain/ListView_fightmain/2/ListView_item");
    }};

const GalleryEntry ranking{route::UIMartialArtsRank, Setting::Veteran, [](Driver& driver) {
                               openHub(driver);
                               driver.tap("UIMartialArts/Button_rank");
                               // Waiting for a text inside a row, not for the dialog, keeps the
                               // picture from being taken over an empty list.
                               driver.until("UIMartialArtsRank/ListView_rank/6/Text_guild");
                           }};

const GalleryEntry rewards{route::UIMartialArtsReward, Setting::Veteran, [](Driver& driver) {
                               openHub(driver);
                               driver.tap("UIMartialArts/Button_rewards");
                           }};

const GalleryEntry top{route::UIMartialArtsTop, Setting::Veteran, [](Driver& driver) {
                           openHub(driver);
                           driver.tap("UIMartialArts/Button_king");
                           driver.tap("UIMartialArtsTop/Panel_top_2/Button_click");
                           driver.settle();
                       }};

const GalleryEntry automatic{route::UIMartialArtsBuy, Setting::Veteran, [](Driver& driver) {
                                 openHub(driver);
                                 driver.tap("UIMartialArts/Button_challenge");
                                 driver.tap("UIMartialArtsBuy/Button_add");
                             }};

const GalleryEntry purchase{route::UIMartialArtsSure, Setting::Veteran, [](Driver& driver) {
                                openHub(driver);
                                driver.tap("UIMartialArts/Button_coins_add");
                                driver.tap("UIMartialArtsSure/Button_add");
                            }};

/// The reports after one challenge: the player's own, and then the strongest's.
void openReports(Driver& driver) {
    openHub(driver);
    // A challenge is fought only when the log is empty. If both report entries run on one client,
    // the first fights and the second finds its report and goes straight to the log button.
    if (ZoneCache::current().myLogData.empty()) {
        driver.tap("UIMartialArts/Panel_hero_4/Button_fight");
        driver.until("UILine");
        closeBattleScreen(FightType::MartialArena);
        driver.until("UIMartialArtsWin/Button_sure", 300);
        driver.tap("UIMartialArtsWin/Button_sure");
        // The result dialog must be gone before the hub's log button beneath it is tapped.
        driver.untilGone("UIMartialArtsWin");
    }
    driver.tap("UIMartialArts/Button_log");
}

const GalleryEntry reports{route::UIMartialArtsReport, Setting::Veteran, [](Driver& driver) {
                               openReports(driver);
                               driver.until("UIMartialArtsReport/ListView_myreport/Cell_1/Button_share");
                           }};

const GalleryEntry strongest{"UIMartialArtsReport.strongest", Setting::Veteran, [](Driver& driver) {
                                 openReports(driver);
                                 // The dialog opens on the player's own reports; this button turns
                                 // to the other list, whose rows are recognised by Button_look.
                                 driver.tap("UIMartialArtsReport/Button_hero");
                                 driver.until("UIMartialArtsReport/ListView_other/Cell_1/Button_look");
                             }};

const GalleryEntry shop{route::UIMartialArtsShop, Setting::Veteran, [](Driver& driver) {
                            openHub(driver);
                            driver.tap("UIMartialArts/Button_shop");
                            driver.until("UIMartialArtsShop/ListView_rank/Cell_8/Text_price");
                        }};

}  // namespace
}  // namespace tarn
