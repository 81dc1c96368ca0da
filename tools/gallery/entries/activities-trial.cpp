#include "activities/trial/TrainingCache.h"
#include "net/NetWorkManager.h"
#include "proto/lineup.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/home.h"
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

/// The five wins against the first boss that the server keeps, the cast's strongest, each as his profile reads.
const GalleryEntry videos{
    route::UIActivityVideo, Setting::VeteranDayAhead, [](Driver& driver) {
        // Over the trial's page, whose button opens them; the records come after the page has asked for its chapters.
        g_openDlgWithName(route::UIActivityTitleTrial, {.gmid = kTrialGmid}, {Layer::_view, 8888});
        driver.wait(0.5);
        auto logs = std::make_shared<std::string>();
        constexpr uint32_t kWinners[] = {9003, 9005, 9008, 9002, 9001};
        for (const uint32_t member : kWinners) {
            player::MSG_PLAYER_LOOK_REQ look;
            look.set_playerid(member);
            look.set_linetype(lineup::LEVEL);
            NetWorkManager::sendMsg(look, [logs](const Inbound& reply) {
                const auto* seen = reply.success<player::MSG_PLAYER_LOOK_RESP>();
                if (!seen) return;
                *logs += fmt::format("logs {{ playerid: {} name: '{}' lv: {} headid: {} fightpower: {} battleid: 1 }} ",
                                     seen->playerid(), seen->name(), seen->lv(), seen->configid(), seen->fightpower());
            }).detach();
        }
        driver.waitFor("the winners' profiles",
                       [&] { return std::cmp_equal(std::ranges::count(*logs, '{'), std::size(kWinners)); });
        // Each profile opens its card, as a player's look does.
        g_closeDlgWithName(route::UIChatAdd);
        driver.wait(0.3);
        // The chapter ends when the page beneath says it does.
        driver.server().command(
            fmt::format("push ACTIVITY_EXTREMETRAINING_RESP chapterid: 1 bossindex: 2 chapterlist {{ chapterid: 1 "
                        "bossindex: 1 endimte: {} {}}}",
                        TrainingCache::getEndTimeByChapterId(1), *logs));
        driver.wait(0.2);
        g_openDlgWithName(route::UIActivityVideo, {.gmid = kTrialGmid, .boss = 1});
        driver.wait(0.5);
    }};

/// The next milestone of the main line.
const GalleryEntry milestone{std::string(route::UIAdventureTrialGet.className()),
                             Setting::InGame,
                             [](Driver& driver) {
                                 g_openDlgWithName(route::UIAdventureTrialGet, {.tid = 1});
                                 driver.wait(0.5);
                             },
                             {{kReached, "UIAdventureTrialGet", "no screen of the game opens the next milestone"}}};

const GalleryEntry awards{
    std::string(route::UIChampionTips.className()),
    Setting::InGame,
    [](Driver& driver) {
        g_openDlgWithName(route::UIChampionTips, {.award = {{8002, 300}, {1001, 50}, {1600056, 10}}, .kind = 2});
        driver.wait(0.5);
    },
    {{kReached, "UIChampionTips", "no screen of the game opens the trial's awards"}}};

}  // namespace
}  // namespace tarn
