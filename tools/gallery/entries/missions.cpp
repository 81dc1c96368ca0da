#include "base/Calendar.h"
#include "proto/chat.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The toast shows for a second before it leaves. It takes the taps on what it covers while it stands, so it is shown
/// on no screen of its own; the missions' journey plays it over the chat, as the local server pushes a completion.
constexpr double kToastSettle = 0.5;

auto toastOf(route::DailyCompleteArgs mission) {
    return [mission](Driver&) { g_openDlgWithName(route::UIDailyComplete, mission, Layer::_tips); };
}

const GalleryEntry daily{"UIDailyComplete", Setting::Blank, toastOf({.configid = 2, .datatype = 1}), kToastSettle};
const GalleryEntry achievement{"UIDailyComplete.achievement", Setting::Blank,
                               toastOf({.configid = 1, .datatype = 2, .progress = 15}), kToastSettle};
const GalleryEntry advanced{"UIDailyComplete.advanced", Setting::Blank, toastOf({.configid = 3, .datatype = 3}),
                            kToastSettle};
/// Over the chat, whose shared mission it explains.
const GalleryEntry shared{route::UITipsDaily, Setting::Veteran, [](Driver& driver) {
                              g_openDlgWithName(route::UIChat, {}, {Layer::_window, 99999});
                              driver.until("UIChat");
                              auto message = std::make_shared<chat::ChatInfo>();
                              message->set_name("雾隐猎手");
                              message->set_create_time(static_cast<uint32_t>(toTimestamp(
                                  {.year = 2025, .month = 1, .day = 14, .hour = 9, .minute = 5, .second = 7})));
                              g_openDlgWithName(route::UITipsDaily, {std::move(message), "3"}, Layer::_tips);
                          }};

/// A veteran's day half done: two missions met, one claimed, points for two chests and the first opened; an upset
/// won this morning waits as an advanced achievement to claim.
void halfADay(Driver& driver) {
    for (const char* command : {"daily 2 3", "daily 4 2", "set enliven 60", "set enliven_award 1", "deed 34 1"})
        driver.server().command(command);
    driver.wait(0.3, 0.1);
}

auto missionsOn(int page) {
    return [page](Driver& driver) {
        halfADay(driver);
        g_openDlgWithName(route::UIDaily, {.selectPage = page}, Layer::_view);
    };
}

const GalleryEntry missions{route::UIDaily, Setting::Veteran, missionsOn(1)};
const GalleryEntry achievements{"UIDaily.achievements", Setting::Veteran, missionsOn(2)};
const GalleryEntry advancedPage{"UIDaily.advanced", Setting::Veteran, missionsOn(3)};
const GalleryEntry calendar{"UIDaily.calendar", Setting::Veteran, missionsOn(4)};
/// Over the calendar of the missions, whose activity's cell opens it.
const GalleryEntry details{route::UIDailyDetails, Setting::Veteran, [](Driver& driver) {
                               missionsOn(4)(driver);
                               driver.until("UIDaily");
                               g_openDlgWithName(route::UIDailyDetails, {.type = 1}, Layer::_view);
                           }};

}  // namespace
}  // namespace tarn
