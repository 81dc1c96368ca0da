/*
 * Shows the city, panned to either side and unpanned, and the bars that surround it. Entries that
 * need no steps share one empty function, while the others tap, drag or send a server command
 * first.
 */
#include "screens/routes/home.h"

#include "cache/TrialSkillChoice.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

// The height of both city drags; they share it so that they differ only in direction.
constexpr float kSky = 1100;

void asItOpens(Driver&) {}

const GalleryEntry city{"UICity",
                        Setting::Veteran,
                        [](Driver& driver) { driver.tap("UICity/Button_action"); },
                        {{"covered", "UICity/Panel_scenery",
                          "the buildings pass under the side lists, which stand still, as the city pans"}}};
// The finger moves 440 to the right, from 100 to 540, which pulls the city's west side into view.
// The east entry makes the same drag backwards.
const GalleryEntry west{"UICity.west", Setting::Veteran, [](Driver& driver) {
                            driver.dragBetween({100, kSky}, {540, kSky});
                            TrialSkillChoice::startSkillNotice();
                        }};
const GalleryEntry east{"UICity.east", Setting::InGame, [](Driver& driver) {
                            driver.dragBetween({540, kSky}, {100, kSky});
                        }};
const GalleryEntry bar{route::UIMainHome, Setting::InGame, asItOpens};
const GalleryEntry title{route::UIMainHomeTitle, Setting::Veteran, asItOpens};
// An announcement along the lower row: the level, the power and the experience beside the portrait.
const GalleryEntry titleUnderNews{
    "UIMainHomeTitle.news", Setting::Veteran, [](Driver& driver) {
        driver.server().command("bulletin #C(#FFE9B0)今晚八点开启公会战，请各位做好准备。");
        // Gives the announcement time to arrive from the server and appear.
        driver.wait(1.5);
    }};
const GalleryEntry chat{route::UIMainHomeChat, Setting::Veteran, [](Driver& driver) {
                            driver.drag("UIMainHomeChat/Button_chat", {40, -120});
                        }};

}  // namespace
}  // namespace tarn
