#include "screens/routes/guide.h"

#include "cache/HeroCache.h"
#include "guide/UIGuildTask.h"
#include "screens/Tutorial.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/login.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The mask leaves only its target within reach: that is what it is for.
std::vector<Exemption> underTheMask(std::initializer_list<std::string_view> screens) {
    std::vector<Exemption> exemptions;
    for (const std::string_view screen : screens) {
        exemptions.push_back({"unreachable", screen, "the tutorial's mask lets only its target be touched"});
    }
    return exemptions;
}
const std::vector<Exemption> kMasked =
    underTheMask({"UIMainHome", "UIMainHomeTitle", "UIMainHomeChat", "UICityActivity", "UICity", "UIHook",
                  "UIHookFunction", "UIMyHeroBag", "UILine"});

/// A step that waits for a level past the first day's shows the player at that level, as its row names it.
std::vector<Exemption> atTheStepsLevel(std::vector<Exemption> exemptions = {}) {
    exemptions.push_back(atItsOwnLevel("the step waits for the level that its row names"));
    return exemptions;
}

/// The tutorial at a step, at the level of that step, with its mask dimmed as after the first tap.
auto atStep(int step, int level, std::function<void(Driver&)> before = {}) {
    return [=](Driver& driver) {
        driver.server().command(fmt::format("grow {}", level));
        driver.settle();
        if (before) before(driver);
        Tutorial::current().g_learn_id = step;
        Tutorial::current().g_checkNeedGuildTask();
        driver.waitFor(
            "the mask's target", [] { return static_cast<bool>(guideOverlayTarget()); }, 5);
        driver.wait(1);
        driver.tapAt({40, 640});  // a tap beside the target is swallowed and dims the screen
        driver.wait(1);           // and its ring at the target has spread and faded
    };
}

/// The talk of a step, all its lines shown.
auto talkOf(int step, int level) {
    return [=](Driver& driver) {
        driver.server().command(fmt::format("grow {}", level));
        driver.settle();
        Tutorial::current().g_learn_id = step;
        Tutorial::current().g_checkNeedGuildTask();
        driver.until(route::UIGuide);
        driver.wait(1.2);
    };
}

void openIdle(Driver& driver) {
    g_openDlgWithName(route::UIHook, {}, Layer::_view);
    driver.wait(0.5);
}

void openBattle(Driver& driver) {
    g_openDlgWithName(route::UIHook, {}, Layer::_view);
    driver.step();
    g_openDlgWithNameMore(route::UILine, {}, Layer::_view);
    driver.wait(0.5);
}

// The mask over each kind of target: a building of the city, the home bar, a list cell by the right edge, the idle
// screen's button and panel, and the battle screen's button.
const GalleryEntry city{"UIGuildTask", Setting::FirstDay, atStep(1002, 1), kMasked};
const GalleryEntry homeBar{"UIGuildTask.home_bar", Setting::FirstDay, atStep(1006, 1), kMasked};
const GalleryEntry idle{"UIGuildTask.idle", Setting::FirstDay, atStep(1010, 2, openIdle), atTheStepsLevel(kMasked)};
const GalleryEntry roster{"UIGuildTask.list_cell", Setting::FirstDay,
                          atStep(1019, 2,
                                 [](Driver& driver) {
                                     driver.server().command("grant 31406 1");
                                     driver.step();
                                     g_openDlgWithName(route::UIMyHeroBag, {}, Layer::_view);
                                     driver.wait(0.5);
                                 }),
                          atTheStepsLevel(kMasked)};
const GalleryEntry battleButton{"UIGuildTask.battle", Setting::FirstDay, atStep(1008, 1, openBattle), kMasked};
// The first stage's challenge on the idle screen, the step before the battle screen's own button.
const GalleryEntry challenge{"UIGuildTask.challenge", Setting::FirstDay, atStep(1007, 1, openIdle), kMasked};

/// The tutorial's guide speaks over the city and leaves it bright: what he tells of is in sight.
constexpr std::string_view kSpeaksOverTheCity = "the guide's words stand over the city that they tell of";
const GalleryEntry talk{std::string(route::UIGuide.className()),
                        Setting::FirstDay,
                        talkOf(1001, 1),
                        {{"bare", "UIGuide/Panel_touch_2", kSpeaksOverTheCity}}};
const GalleryEntry farewell{"UIGuide.farewell", Setting::FirstDay, talkOf(1095, 20),
                            atTheStepsLevel({{"bare", "UIGuide/Panel_touch_2", kSpeaksOverTheCity}})};
/// Over the chapter map, as a victory that leads into a new area opens it.
const GalleryEntry mapHint{
    "UIGuide.map",
    Setting::Veteran,
    [](Driver& driver) {
        driver.server().command("set levelid 250");
        driver.wait(0.3);
        g_openDlgWithName(route::UIMap, {.needGuide = true});
        driver.until(route::UIGuide);
        driver.wait(0.5);
    },
    {{"bare", "UIGuide/Panel_touch_2", "the guide's words stand over the map that they tell of"}}};
const GalleryEntry dialogue{route::UIGuideDialogue, Setting::FirstDay, [](Driver&) {
                                Tutorial::current().g_learn_id = 1005;
                                g_openDlgWithName(route::UIGuideDialogue, {}, Layer::_tips);
                            }};

const GalleryEntry chapterStory{route::UIGuideFirst, Setting::FirstDay,
                                [](Driver&) { g_openDlgWithName(route::UIGuideFirst, {.group = 1}, Layer::_window); }};
/// The prologue's first story, told over its battle before the player has a role, at its second line.
const GalleryEntry prologueStory{"UIGuideFirst.prologue", Setting::Blank, [](Driver& driver) {
                                     g_openDlgWithName(route::UITheFirst, {.battleId = 1}, Layer::_tips);
                                     driver.until("UIGuideFirst/Panel_touch_2", 30);
                                     driver.wait(0.5);
                                     driver.tap("UIGuideFirst/Panel_touch_2");
                                     driver.wait(0.3);
                                 }};

}  // namespace
}  // namespace tarn
