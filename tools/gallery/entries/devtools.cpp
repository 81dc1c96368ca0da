#include "screens/routes/devtools.h"

#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

const GalleryEntry debug{std::string(route::UIDebug.className()),
                         Setting::InGame,
                         [](Driver&) { g_openDlgWithName(route::UIDebug, {}, Layer::_touchLayer); },
                         {{kReached, "UIDebug", "a developer's key opens it over whatever stands in front"}}};

/// The panel lies over the game for as long as the developer keeps it there, and leaves free what it does not cover.
const std::vector<Exemption> kOverTheGame{
    {"unreachable", "UICity", "the developer's panel lies over the town until a key takes it away"},
    {"unreachable", "UICityActivity", "the developer's panel lies over the town until a key takes it away"},
    {"unreachable", "UIMainHomeChat",
     "the developer's panel lies over the town's chat button until a key takes it away"}};

/// The older guide's step and stage marks, which no play sets, filled in so that both marks show.
const GalleryEntry guideDebug{std::string(route::UIGuideDebug.className()), Setting::InGame,
                              [](Driver&) {
                                  g_openDlgWithName(route::UIGuideDebug, {.beginnerGuideId = 202, .stageMarks = 0b1011},
                                                    Layer::_touchLayer);
                              },
                              kOverTheGame};

/// As the developer key shows it in play.
const GalleryEntry guideDebugUnset{"UIGuideDebug.unset", Setting::InGame,
                                   [](Driver&) { g_openDlgWithName(route::UIGuideDebug, {}, Layer::_touchLayer); },
                                   kOverTheGame};

}  // namespace
}  // namespace tarn
