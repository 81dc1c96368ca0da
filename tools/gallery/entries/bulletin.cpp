#include "screens/routes/framework.h"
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

}  // namespace
}  // namespace tarn
