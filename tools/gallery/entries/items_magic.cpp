#include "net/NetWorkManager.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/lineup.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// A player some way in, with every artifact (the morning's claim brought the last) and the material of a few steps;
/// his own gold pays for them.
void richVeteran(Driver& driver) {
    for (const char* command : {"grant 1012 40", "grant 1010 40", "grant 1013 2000"}) driver.server().command(command);
    NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);
    driver.step();
}

auto growthTab(const char* tab) {
    return [tab](Driver& driver) {
        richVeteran(driver);
        throughTheBar(driver, route::UIMagic);
        driver.until(tab);
        driver.tap(tab);
    };
}

/// Two stages passed: the first artifact's stage task reached, its others not.
const GalleryEntry tasks{std::string(route::UIMagic.className()),
                         Setting::FirstDay,
                         [](Driver& driver) {
                             driver.server().command("set levelid 2");
                             driver.step();
                             g_openDlgWithName(route::UIMagic, {}, Layer::_view);
                         },
                         {{kReached, kHomeBarScreen,
                           "the tab opens at level 4, and the first day's tasks are what a level-1 player has: they "
                           "open by name"}}};
const GalleryEntry growth{"UIMagic.growth", Setting::Veteran, growthTab("Button_level_up")};
const GalleryEntry skill{"UIMagic.skill", Setting::Veteran, growthTab("Button_skill")};
const GalleryEntry refine{"UIMagic.refine", Setting::Veteran, growthTab("Button_refine")};
const GalleryEntry levelUp{route::UIMagicLevelUp, Setting::Veteran, [](Driver& driver) {
                               richVeteran(driver);
                               throughTheBar(driver, route::UIMagic);
                               g_openDlgWithName(route::UIMagicLevelUp, {1, 3, 4});
                           }};

/// Over the artifacts, whose figure opens it.
const GalleryEntry tips{route::UITipsMagic, Setting::InGame, [](Driver& driver) {
                            throughTheBar(driver, route::UIMagic);
                            g_openDlgWithName(route::UITipsMagic, {5});
                        }};
/// From the artifact of the lineup of the chapter's next stage, through the sortie.
const GalleryEntry picker{route::UIMagicChange, Setting::Veteran, [](Driver& driver) {
                              fromTheSortiesLineup(driver, "Panel_artifact_effect", route::UIMagicChange);
                          }};

const GalleryEntry seal{route::UIMagicSeal, Setting::Veteran, [](Driver& driver) {
                            driver.server().command("take 1024 " + driver.server().command("count 1024"));
                            for (const char* command : {"grant 1024 3", "artifactlv 5 24"})
                                driver.server().command(command);
                            NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);
                            driver.step();
                            // Over the artifacts, whose growth tab's seal button opens it.
                            throughTheBar(driver, route::UIMagic);
                            g_openDlgWithName(route::UIMagicSeal, {5});
                        }};

/// Over the artifacts, whose activation opens it.
const GalleryEntry activate{route::UIMagicActivate, Setting::InGame, [](Driver& driver) {
                                throughTheBar(driver, route::UIMagic);
                                g_openDlgWithName(route::UIMagicActivate, {2},
                                                  static_cast<Layer>(static_cast<int>(Layer::_tips) + 20));
                            }};
/// Three owned: those lit, the fourth dark but next.
const GalleryEntry showcase{route::UIMagicShow, Setting::InGame, [](Driver& driver) {
                                for (int i = 0; i < 3; ++i) driver.server().command("artifact");
                                NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);
                                driver.step();
                                g_openDlgWithName(route::UIMagicShow, {}, Layer::_view);
                            }};

}  // namespace
}  // namespace tarn
