#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

// The server's news halfway across the strip, a picture of the game's own in it, and a second line waiting.
const GalleryEntry line{"UIBulletin", Setting::InGame,
                        [](Driver& driver) {
                            driver.server().command(
                                "bulletin #C(#FFE9B0)恭喜#C(#7FD8FF)晨星#C(#FFE9B0)获得了五星英雄#C(#FF9F43)钢牙暴龙"
                                "#I(T0)res/icon/UIBulletin/horn.png#C(#FFE9B0)，实力大增！");
                            driver.server().command("bulletin #C(#FFE9B0)今晚八点开启公会战，请各位做好准备。");
                            driver.wait(3.2);
                        },
                        0};

// The client's own line, and a console's notice of a normal day, with a picture of the game's own in it (a run that
// names a file outside the game, shown as written, is the line's tests' to show).
const GalleryEntry lamp{"UIRaceLamp", Setting::InGame,
                        [](Driver& driver) {
                            g_openDlgWithName(route::UIRaceLamp,
                                              {.content = "#C(#FFE9B0)寻宝街的转盘已刷新，快去试试手气吧！"},
                                              Layer::_tips);
                            driver.wait(2.4);
                        },
                        0};
const GalleryEntry console{
    "UIRaceLampConsole", Setting::InGame,
    [](Driver& driver) {
        g_openDlgWithName(
            route::UIRaceLampConsole,
            {.content =
                 "#C(#FF9F43)维护公告#I(T0)res/icon/UIBulletin/bell.png#C(#FFFFFF)：今晚零点停服更新，请提前下线"},
            Layer::_tips);
        driver.wait(2.4);
    },
    0};

}  // namespace
}  // namespace tarn
