#include "activities/model/ActivityCache.h"
#include "screens/routes/activities.h"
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
        driver.waitFor("the activity's detail", [gmid] { return ActivityCache::record(gmid) != nullptr; });
        g_openDlgWithName(page, {.gmid = gmid}, {Layer::_view, 8888});
    };
}

/// Summon points 40: two tasks reached, two not.
const GalleryEntry summonMall{route::UIActivityPoten, Setting::InGame,
                              openPage(route::UIActivityPoten, 211, {"set catch_score 40"})};
const GalleryEntry cumulative{route::UIActivityTitleCumRecharge, Setting::InGame,
                              openPage(route::UIActivityTitleCumRecharge, 212, {"set vipexp 1000"})};
const GalleryEntry accumulated{route::UIActivityTitleHaoCum, Setting::InGame,
                               openPage(route::UIActivityTitleHaoCum, 213, {"set vipexp 3300"})};
const GalleryEntry rally{route::UIActivityTitleRally, Setting::InGame, openPage(route::UIActivityTitleRally, 214)};

}  // namespace
}  // namespace tarn
