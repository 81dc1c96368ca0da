#include "screens/routes/lineup.h"

#include "battle/Battles.h"
#include "screens/routes/idle.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

const GalleryEntry formations{route::UILineArray, Setting::InGame,
                              [](Driver&) { g_openDlgWithName(route::UILineArray, {.formationid = 2}); }};

const GalleryEntry saved{"UILine.tabs", Setting::Veteran, [](Driver& driver) {
                             openLineupEditor(1);
                             driver.tap("UILine/Button_sort_6");
                             for (const char* cell : {"Cell_1", "Cell_3", "Cell_4"}) driver.tap(cell);
                         }};

/// The cup's defence, which the veteran has yet to set.
const GalleryEntry defence{"UILine.defence", Setting::Veteran, [](Driver&) { openLineupEditor(7); }};

/// From the enemy's half of the bar over the lineup of the chapter's next stage.
const GalleryEntry auras{route::UIMyHeroRestraint, Setting::InGame, [](Driver& driver) {
                             throughTheBar(driver, route::UIHook);
                             driver.tap("UIHook/Button_challenge");
                             driver.until("UILine/Image_foeline");
                             driver.wait(0.5);
                             driver.tap("UILine/Image_foeline");
                             driver.until("UIMyHeroRestraint");
                         }};

}  // namespace
}  // namespace tarn
