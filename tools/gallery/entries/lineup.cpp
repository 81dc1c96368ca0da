#include "screens/routes/lineup.h"

#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

const GalleryEntry formations{"UILineArray", Setting::InGame, [](Driver& driver) {
                                  driver.server().command("set lv 45");
                                  driver.step();
                                  g_openDlgWithName(route::UILineArray, {.formationid = 2});
                              }};

const GalleryEntry auras{"UIMyHeroRestraint", Setting::Blank, [](Driver&) {
                             g_openDlgWithName(route::UIMyHeroRestraint, {{1, 1, 1, 4, 2}});
                         }};

}  // namespace
}  // namespace tarn
