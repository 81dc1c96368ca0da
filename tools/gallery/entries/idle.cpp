#include "screens/routes/idle.h"

#include "data/rules/Items.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"
#include "widgets/LevelUpCheck.h"

namespace tarn {
namespace {

/// The newcomer back after three hours.
void openIdleHome(Driver& driver) {
    driver.server().command("grant 8003 6400");
    driver.server().command(fmt::format("set boxaward_time {}", driver.clock.nowSeconds() - 3 * 3600 - 754));
    driver.settle();
    throughTheBar(driver, route::UIHook);
}

auto afterTapping(std::vector<const char*> paths) {
    return [paths](Driver& driver) {
        openIdleHome(driver);
        for (const char* path : paths) {
            driver.until(path);
            driver.tap(path);
        }
    };
}

constexpr const char* kChest = "UIHook/Panel_offline_effect";
constexpr const char* kGuide = "UIHook/Button_lineup";

const GalleryEntry home{route::UIHook, Setting::InGame, [](Driver& driver) {
                            openIdleHome(driver);
                            driver.wait(1.3);
                        }};
/// The gift's hint, in the moment it shows on entering.
const GalleryEntry hint{"UIHook.hint", Setting::InGame, [](Driver& driver) {
                            openIdleHome(driver);
                            driver.waitFor("the hint", [&] {
                                const auto bubble = driver.find("UIHookFunction/Panel_bubble");
                                return bubble && bubble->isVisible();
                            });
                            driver.wait(0.3);
                        }};
const GalleryEntry hud{route::UIHookFunction, Setting::Veteran,
                       [](Driver& driver) { throughTheBar(driver, route::UIHook); }};
const GalleryEntry chest{route::UIHookReward, Setting::InGame, afterTapping({kChest})};
const GalleryEntry drops{route::UIHookDropShow, Setting::InGame, afterTapping({kChest, "Button_drop_show"})};
const GalleryEntry dropsNow{"UIHookDropShow.now", Setting::InGame,
                            afterTapping({kChest, "Button_drop_show", "Button_now"})};
/// What the chest held, over the idle home: his purse is what it was, the chest's gold put by with the rest.
const GalleryEntry result{route::UIHangUp, Setting::InGame, [](Driver& driver) {
                              afterTapping({kChest, "UIHookReward/Button_get"})(driver);
                              holdTheNewcomersPurse(driver);
                          }};
const GalleryEntry fast{route::UIFastFighting, Setting::InGame, afterTapping({"UIHook/Button_fast"})};
const GalleryEntry milestones{route::UIChapterRewardBox, Setting::InGame, afterTapping({"Button_rewards"})};
const GalleryEntry gifts{route::UILineReward, Setting::InGame, afterTapping({"Panel_gift_time"})};
const GalleryEntry lineups{route::UIStronger, Setting::InGame, afterTapping({kGuide, "Row_1/Button_look"})};
const GalleryEntry scores{"UIStronger.scores", Setting::InGame, afterTapping({kGuide, "Button_stronger_2"})};
const GalleryEntry resources{"UIStronger.resources", Setting::InGame,
                             afterTapping({kGuide, "Button_stronger_3", "Row_1/Button_unfurl"})};
const GalleryEntry questions{"UIStronger.questions", Setting::InGame,
                             afterTapping({kGuide, "Button_stronger_4", "Row_2/Button_lookfor"})};

const GalleryEntry rates{route::UIHookExp, Setting::InGame, [](Driver& driver) {
                             openIdleHome(driver);
                             g_openDlgWithName(route::UIHookExp, {}, Layer::_view);
                         }};

/// A player's first level-up, the first day's, with the first doors that levels open ahead of him. A level-up shows the
/// level that it reached, past the one that the player had. It stands over the idle home, as the victory of the battle
/// that brought it closes.
const GalleryEntry levelUp{std::string(route::UILevelUp.className()),
                           Setting::FirstDay,
                           [](Driver& driver) {
                               throughTheBar(driver, route::UIHook);
                               driver.wait(0.5);
                               driver.server().command(fmt::format("grant {} 400", itemId::kPlayerExp));
                               driver.step();
                               g_checkLevelUp();
                           },
                           {atItsOwnLevel("the popup shows the level that the first level-up reached")}};

}  // namespace
}  // namespace tarn
