/*
 * Registers the gallery's pictures of the ranking boards and their reward dialogs. An entry first
 * brings up the hub through the shared helper, then opens its own dialog over it and holds until a
 * text deep in the list can be found, so that the rows are there before the picture. The arena's
 * board also has its list requested beforehand, and the last entry reaches its dialog by a tap
 * instead of opening it by route.
 */
#include "screens/routes/boards.h"

#include "net/NetWorkManager.h"
#include "screens/routes/arena.h"
#include "screens/routes/idle.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The boards' hub, whose rows open the boards and whose chests their rewards.
void openHub(Driver& driver) {
    g_openDlgWithName(route::UIRank, {}, Layer::_view);
    // Returns only once this row has its name, so callers can open the next dialog over a filled
    // hub.
    driver.until("UIRank/ListView_rank/Cell_4/Text_name");
}

const GalleryEntry hub{route::UIRank, Setting::Veteran, [](Driver& driver) { openHub(driver); }};

const GalleryEntry power{route::UIFightRank, Setting::Veteran, [](Driver& driver) {
                             openHub(driver);
                             g_openDlgWithName(route::UIFightRank, {4});
                             driver.until("UIFightRank/ListView_rank/Cell_6/Text_score");
                         }};
const GalleryEntry stage{route::UILevelRank, Setting::Veteran, [](Driver& driver) {
                             openHub(driver);
                             g_openDlgWithName(route::UILevelRank, {3});
                             driver.until("UILevelRank/ListView_rank/Cell_6/Text_score");
                         }};
const GalleryEntry tower{route::UITowerRank, Setting::Veteran, [](Driver& driver) {
                             openHub(driver);
                             g_openDlgWithName(route::UITowerRank, {5});
                             driver.until("UITowerRank/ListView_rank/Cell_6/Text_score");
                         }};
const GalleryEntry arena{route::UIArenaRank, Setting::Veteran, [](Driver& driver) {
                             // This board is opened without an argument, and its list is requested
                             // here by hand. The request goes out before the hub opens, and the
                             // half second leaves time for an answer.
                             NetWorkManager::sendMsg(msg::MSGID_ARENA_RANK_LIST_REQ);
                             driver.wait(0.5);
                             openHub(driver);
                             g_openDlgWithName(route::UIArenaRank);
                             driver.until("UIArenaRank/ListView_rank/Cell_6/Text_score");
                         }};

const GalleryEntry boxes{route::UIRankReward, Setting::VeteranDayAhead, [](Driver& driver) {
                             openHub(driver);
                             g_openDlgWithName(route::UIRankReward, {3});
                             driver.until("UIRankReward/ListView_reward/3/Text_des");
                             driver.wait(0.3);
                         }};

// Named for UIRankShow but opens UIRankReward: the tap on row 1's button is what leads on to the
// dialog pictured. The wait before the tap is needed because the button exists only once the list
// has built that row.
const GalleryEntry achievers{route::UIRankShow, Setting::VeteranDayAhead, [](Driver& driver) {
                                 openHub(driver);
                                 g_openDlgWithName(route::UIRankReward, {3});
                                 driver.until("UIRankReward/ListView_reward/1/Button_look");
                                 driver.tap("UIRankReward/ListView_reward/1/Button_look");
                                 driver.until("UIRankShow/ListView_show/Cell_4/Text_time");
                             }};

}  // namespace
}  // namespace tarn
