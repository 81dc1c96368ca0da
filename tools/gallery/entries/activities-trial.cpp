#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {
constexpr uint32_t kTrialGmid = 601;

/// The first chapter, its first boss next.
const GalleryEntry trial{route::UIActivityTitleTrial, Setting::VeteranDayAhead, [](Driver& driver) {
                             g_openDlgWithName(route::UIActivityTitleTrial, {.gmid = kTrialGmid}, {Layer::_view, 8888});
                             driver.wait(0.5);
                         }};

/// The lineup against the chosen boss, after the challenge.
const GalleryEntry line{"UILine.trial", Setting::VeteranDayAhead, [](Driver& driver) {
                            g_openDlgWithName(route::UIActivityTitleTrial, {.gmid = kTrialGmid}, {Layer::_view, 8888});
                            driver.wait(0.5);
                            driver.tap("UIActivityTitleTrial/Button_challenge");
                            driver.wait(1);
                        }};

/// Three wins of others against the first boss.
const GalleryEntry videos{
    route::UIActivityVideo, Setting::VeteranDayAhead, [](Driver& driver) {
        std::string logs;
        const char* names[] = {"镜湖钓客", "青石剑客", "云岭药师"};
        const int heads[] = {114071, 124081, 115131};
        for (int i = 0; i < 3; ++i) {
            logs += fmt::format("logs {{ playerid: {} name: '{}' lv: {} headid: {} fightpower: {} battleid: 1 }} ",
                                101 + i, names[i], 60 - 7 * i, heads[i], 98000 - 15000 * i);
        }
        driver.server().command(
            "push ACTIVITY_EXTREMETRAINING_RESP chapterid: 1 bossindex: 2 chapterlist { chapterid: 1 "
            "bossindex: 1 endimte: 1999999999 " +
            logs + "}");
        driver.wait(0.2);
        g_openDlgWithName(route::UIActivityVideo, {.gmid = kTrialGmid, .boss = 1});
        driver.wait(0.5);
    }};

/// The next milestone of the main line.
const GalleryEntry milestone{route::UIAdventureTrialGet, Setting::InGame, [](Driver& driver) {
                                 g_openDlgWithName(route::UIAdventureTrialGet, {.tid = 1});
                                 driver.wait(0.5);
                             }};

const GalleryEntry awards{
    route::UIChampionTips, Setting::InGame, [](Driver& driver) {
        g_openDlgWithName(route::UIChampionTips, {.award = {{8002, 300}, {1001, 50}, {1600056, 10}}, .kind = 2});
        driver.wait(0.5);
    }};

}  // namespace
}  // namespace tarn
