/*
 * Stages the research screen and the dialogs over it for the gallery's pictures, as functions that
 * drive a client to the state to be drawn. The steps build on one another: openInstitute brings up
 * the screen, openDismissal goes on from there to its second page, and the entries start from one
 * of the two. main.cpp reaches the entries through GalleryEntry::all() and names each PNG after
 * its entry.
 */
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

void openInstitute(Driver& driver) {
    g_openDlgWithName(route::UIResearch, {}, Layer::_view);
    // Waits for the first row's icon, not just for the screen, so that neither a tap nor the
    // picture comes before the list has rows.
    driver.until("UIResearch/ListView_rows/Cell_1/Panel_icon");
    driver.wait(1);
}

const GalleryEntry starUp{route::UIResearch, Setting::Veteran, openInstitute};
const GalleryEntry dismissal{"UIResearch.dismissal", Setting::Veteran, [](Driver& driver) {
                                 openInstitute(driver);
                                 driver.tap("UIResearch/Button_page_2");
                                 driver.wait(1);
                                 driver.tap("UIResearch/Button_quick");
                             }};
/// The dismissal's page, whose buttons open its preview and its confirmation.
void openDismissal(Driver& driver) {
    openInstitute(driver);
    driver.tap("UIResearch/Button_page_2");
    driver.wait(0.5);
}

const GalleryEntry reward{route::UIResearchReward, Setting::Veteran, [](Driver& driver) {
                              openDismissal(driver);
                              // Opened directly with four fixed pairs, so the picture has rewards
                              // to show although nothing was dismissed.
                              g_openDlgWithName(route::UIResearchReward,
                                                {.reward = {{1001, 6000}, {8015, 275}, {8005, 275}, {1002, 12}}},
                                                Layer::_view);
                          }};
const GalleryEntry automatic{route::UIResearchSure, Setting::Veteran, [](Driver& driver) {
                                 openDismissal(driver);
                                 driver.tap("UIResearch/Button_auto");
                                 driver.until("UIResearchSure");
                             }};
const GalleryEntry nothingToDismiss{"UIResearchSure.empty", Setting::InGame, [](Driver& driver) {
                                        openDismissal(driver);
                                        g_openDlgWithName(route::UIResearchSure, {.automatic = false}, Layer::_border);
                                    }};

}  // namespace
}  // namespace tarn
