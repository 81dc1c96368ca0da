/*
 * Brings up the UISureAgainUnloads popup over the material picker of a raised hero. Both heroes
 * are looked up in the cached player state first, so a veteran without them fails before the first
 * tap. The driver then walks from the roster through the star tab to the picker, and the popup is
 * opened last, on top of it.
 */
#include "screens/routes/heroes.h"

#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// A hero of the main lineup, asked for by the picker of a star's materials, which the star tab of a raised hero's
/// screen opens from its slot.
const GalleryEntry unloads{std::string(route::UISureAgainUnloads.className()),
                           Setting::Veteran,
                           [](Driver& driver) {
                               // A zero id is an empty lineup cell, so cells of 0, 0, 77 yield 77.
                               const auto& cells = g_player.lineupOf().heroid;
                               const auto hero = std::ranges::find_if(cells, [](uint64_t id) { return id != 0; });
                               if (hero == cells.end()) fail("the main lineup is empty");
                               // A hero of five stars still at level 1 is passed over.
                               const auto raised = std::ranges::find_if(
                                   HeroCache::heroInfo(),
                                   [](const hero::Hero& each) { return each.star() >= 5 && each.lv() > 1; });
                               if (raised == HeroCache::heroInfo().end()) fail("the veteran has no raised hero");
                               openHeroFromTheRoster(driver, raised->id());
                               driver.until("UIMyHero/Button_star");
                               driver.wait(0.5);
                               driver.tap("UIMyHero/Button_star");
                               driver.until("UIMyHero/Panel_usehero_1");
                               driver.tap("UIMyHero/Panel_usehero_1");
                               driver.until("UIMyHeroUp");
                               // Opened directly on the tips layer, with the lineup hero as its
                               // argument; the picker has to be open by now, since the "stacked"
                               // note expects its ribbon above.
                               g_openDlgWithName(route::UISureAgainUnloads, {.heroids = {*hero}}, Layer::_tips);
                           },
                           {{"stacked", "UIMyHeroUp/Panel_root/Panel_frame",
                             "it opens over the picker, whose ribbon shows above its own as in play"}}};

}  // namespace
}  // namespace tarn
