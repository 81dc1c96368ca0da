#include "screens/routes/heroes.h"

#include "cache/PlayerRecord.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// A hero of the main lineup.
const GalleryEntry unloads{route::UISureAgainUnloads, Setting::Veteran, [](Driver&) {
                               const auto& cells = g_player.lineupOf().heroid;
                               const auto hero = std::ranges::find_if(cells, [](uint64_t id) { return id != 0; });
                               if (hero == cells.end()) fail("the main lineup is empty");
                               g_openDlgWithName(route::UISureAgainUnloads, {.heroids = {*hero}}, Layer::_tips);
                           }};

}  // namespace
}  // namespace tarn
