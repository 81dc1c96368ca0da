#include "activities/model/ActivityCache.h"
#include "net/NetWorkManager.h"
#include "proto/activity.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// Opens the page of a published activity once its detail has come, with the role's counts set first.
auto openPage(const route::ActivityPageRoute& page, uint32_t gmid, std::vector<std::string> commands = {}) {
    return [&page, gmid, commands](Driver& driver) {
        for (const std::string& command : commands) driver.server().command(command);
        // The detail that came at login counted before the commands.
        driver.server().command(fmt::format("push ACTIVITY_NOTICECNANGE_RESP changelist {{ gmid: {} }}", gmid));
        driver.wait(0.5);
        driver.settle();
        driver.waitFor("the activity's detail", [gmid] { return ActivityCache::record(gmid) != nullptr; });
        // As the activity bar opens it: the centre of its slot, under whose band of tabs the page stands.
        g_openDlgWithName(route::UIActivityTitle, {.outside = ActivityCache::record(gmid)->outside(), .gmid = gmid},
                          {Layer::_view, 9999});
        driver.until(page.className());
    };
}

/// Summon points 10: the first task reached, the others not.
const GalleryEntry summonMall{route::UIActivityPoten, Setting::InGame,
                              openPage(route::UIActivityPoten, 211, {"set catch_score 10"})};
/// 6 yuan recharged: the first step reached, the others to come.
const GalleryEntry cumulative{route::UIActivityTitleCumRecharge, Setting::InGame,
                              openPage(route::UIActivityTitleCumRecharge, 212, {"set vipexp 60"})};
/// A player of the level that the gift opens at, with a day of recharges behind: the gift of one day due, the others
/// still to come.
const GalleryEntry accumulated{route::UIActivityTitleHaoCum, Setting::Veteran,
                               openPage(route::UIActivityTitleHaoCum, 217, {"set vipexp 3000", "recharge-days 1"})};
const GalleryEntry rally{route::UIActivityTitleRally, Setting::InGame, openPage(route::UIActivityTitleRally, 214)};

// The newcomer's level opens the rankings, and his ten stages are the first stage task's target.
const GalleryEntry exp{route::UIActivityTitleExp, Setting::InGame, openPage(route::UIActivityTitleExp, 222)};
const GalleryEntry gold{route::UIActivityTitleGold, Setting::InGame, openPage(route::UIActivityTitleGold, 221)};
const GalleryEntry speed{route::UIActivityTitleSpeed, Setting::InGame, openPage(route::UIActivityTitleSpeed, 223)};
const GalleryEntry risk{route::UIActivityTitleRisk, Setting::InGame, openPage(route::UIActivityTitleRisk, 224)};
const GalleryEntry rift{route::UIActivityTitleMaze, Setting::InGame, openPage(route::UIActivityTitleMaze, 225)};

auto afterTapping(const route::ActivityPageRoute& page, uint32_t gmid, const char* button) {
    return [&page, gmid, button](Driver& driver) {
        openPage(page, gmid)(driver);
        driver.wait(0.5);
        driver.tap(fmt::format("{}/{}", page.className(), button));
    };
}
const GalleryEntry ranking{route::UIActivityTitleGoldRank, Setting::InGame,
                           afterTapping(route::UIActivityTitleExp, 222, "Button_rank")};
const GalleryEntry bands{route::UIActivityTitleGoldReward, Setting::InGame,
                         afterTapping(route::UIActivityTitleExp, 222, "Button_rewards")};

const GalleryEntry prefer{route::UIActivityTitlePrefer, Setting::InGame, openPage(route::UIActivityTitlePrefer, 231)};
const GalleryEntry rush{route::UIActivityTitleGif, Setting::InGame, openPage(route::UIActivityTitleGif, 232)};
const GalleryEntry growth{route::UIActivityTitleGrow, Setting::InGame, openPage(route::UIActivityTitleGrow, 233)};

/// 30 yuan and the 50 stones that a beginner holds: the first milestone of each of those kinds reached, the stages
/// still short of the first.
const std::vector<std::string> kNoted{"set vipexp 300"};
const GalleryEntry box{route::UIActivityBox, Setting::InGame, openPage(route::UIActivityBox, 215, kNoted)};
const GalleryEntry notes{route::UIActivityNote, Setting::InGame, openPage(route::UIActivityNote, 216, kNoted)};
const GalleryEntry milestones{route::UIActivityTip, Setting::InGame, [](Driver& driver) {
                                  openPage(route::UIActivityNote, 216, kNoted)(driver);
                                  driver.wait(0.5);
                                  driver.tap("UIActivityNote/Button_charge_det");
                              }};

const GalleryEntry hammer{route::UIActivityTitleHang, Setting::InGame,
                          openPage(route::UIActivityTitleHang, 104, {"set active_money_1 160"})};
/// The gold offer, three of three exchanged, is sold out.
const GalleryEntry exchangeShop{route::UIActivityShop, Setting::InGame, [](Driver& driver) {
                                    driver.server().command("set active_money_1 190");
                                    activity::MSG_ACTIVITY_ONREWARD_REQ exchange;
                                    exchange.set_gmid(104);
                                    exchange.set_index(3);
                                    exchange.set_count(3);
                                    NetWorkManager::sendMsg(exchange);
                                    driver.until("UIReward");
                                    g_closeDlgWithName(route::UIReward);
                                    holdTheNewcomersPurse(driver);
                                    openPage(route::UIActivityTitleHang, 104)(driver);
                                    driver.wait(0.5);
                                    driver.tap("UIActivityTitleHang/Button_exchange");
                                }};

}  // namespace
}  // namespace tarn
