#include "screens/routes/island.h"

#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

const GalleryEntry menu{route::UIIsland, Setting::Veteran, [](Driver& driver) {
                            driver.tap("UICity/Button_vestiges");
                            driver.until("UIIsland/ListView_island/3/ListView_item");
                        }};

}  // namespace
}  // namespace tarn
