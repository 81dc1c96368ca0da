/*
 * Shows the sanctum pages of the roster with their popups, and a few hero screens that need a
 * particular hero. openSanctumPage brings up the page of one race, and the popups are then opened
 * over it directly with arguments that match that page, so no step is paid for or sent. The other
 * entries look up a fitting hero or handbook record first and fail with a message when the veteran
 * has none.
 */
#include "base/Format.h"
#include "cache/HandbookCache.h"
#include "cache/HeroCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SacristyTables.h"
#include "heroes/HeroId.h"
#include "heroes/cache/SacristyCache.h"
#include "net/NetWorkManager.h"
#include "proto/hallow.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The sanctum of race 1 as the veteran has raised it: a press short of its next level and a step short of its next
/// advancement level. Every entry shows it so, and the popups of a step tell the step that brought it there.
const hallow::Hallow& firstSanctum() {
    // The record is null when there is none for that race, and the popups of a step read their
    // numbers from it, so the entry stops here with a message.
    const hallow::Hallow* held = SacristyCache::recordOf(1);
    if (!held) fail("the veteran has not raised the sanctum of race 1");
    return *held;
}

void openSanctumPage(Driver& driver, int race) {
    throughTheBar(driver, route::UIMyHeroBag);
    driver.tap("UIMyHeroBag/Button_other");
    // The page opens with a race already chosen, and the default arguments of the route tell
    // which. Only another race needs a tap: if the default is 1, race 1 is left alone and race 5
    // taps Button_type_5.
    if (race != route::MyHeroBagArgs().selectRaceTypeSacristy)
        driver.tap(fmt::format("UIMyHeroBag/Button_type_{}", race));
    driver.wait(0.5);
}

const GalleryEntry levelView{"UIMyHeroBag.sanctum", Setting::Veteran,
                             [](Driver& driver) { openSanctumPage(driver, 1); }};
const GalleryEntry advanceView{"UIMyHeroBag.sanctumAdvance", Setting::Veteran, [](Driver& driver) {
                                   openSanctumPage(driver, 1);
                                   driver.tap("UIMyHeroBag/Button_advance");
                               }};
const GalleryEntry lockedView{"UIMyHeroBag.sanctumLocked", Setting::Veteran,
                              [](Driver& driver) { openSanctumPage(driver, 5); }};

// The popups of a sanctum stand over its page of the roster, whose slots and buttons open them.
const GalleryEntry picker{route::UIMyHeroSacristySelect, Setting::Veteran, [](Driver& driver) {
                              // The page and the popup must name the same race, or the popup would
                              // stand over another sanctum's page.
                              openSanctumPage(driver, 2);
                              g_openDlgWithName(route::UIMyHeroSacristySelect, {.race = 2});
                          }};
const GalleryEntry unlocked{route::UIMyHeroSacristy, Setting::Veteran, [](Driver& driver) {
                                openSanctumPage(driver, 1);
                                g_openDlgWithName(route::UIMyHeroSacristy, {1}, Layer::_tips);
                            }};
const GalleryEntry levelUp{
    route::UIMyHeroSacristyUp, Setting::Veteran, [](Driver& driver) {
        openSanctumPage(driver, 1);
        // The level reached is the one the sanctum holds now, so the popup tells of a step already
        // taken and agrees with the page under it. At level 30 it is given 30, not 31.
        g_openDlgWithName(
            route::UIMyHeroSacristyUp,
            {.race = 1, .step = route::SacristyUpArgs::Step::Level, .reached = static_cast<int>(firstSanctum().lv())},
            Layer::_border);
    }};
const GalleryEntry advanceUp{"UIMyHeroSacristyUp.advance", Setting::Veteran, [](Driver& driver) {
                                 openSanctumPage(driver, 1);
                                 // The page is switched to its advancement side first, to match
                                 // the popup, which takes its number from advlv and not from lv.
                                 driver.tap("UIMyHeroBag/Button_advance");
                                 g_openDlgWithName(route::UIMyHeroSacristyUp,
                                                   {.race = 1,
                                                    .step = route::SacristyUpArgs::Step::Advance,
                                                    .reached = static_cast<int>(firstSanctum().advlv())},
                                                   Layer::_border);
                             }};
const GalleryEntry tips{route::UIMyHeroSacristyTips, Setting::Veteran, [](Driver& driver) {
                            openSanctumPage(driver, 1);
                            g_openDlgWithName(route::UIMyHeroSacristyTips, {1}, Layer::_tips);
                        }};
const GalleryEntry resetting{route::UIMyHeroSacristyReset, Setting::Veteran, [](Driver& driver) {
                                 openSanctumPage(driver, 1);
                                 // The popup is only opened, never confirmed, so the sanctum keeps
                                 // its levels.
                                 g_openDlgWithName(route::UIMyHeroSacristyReset, {1}, Layer::_border);
                             }};

/// The price of a slot of the tower of resonance, over the tower, whose locked slot asks it.
const GalleryEntry cost{route::UISureAgainCost, Setting::Veteran, [](Driver& driver) {
                            g_openDlgWithName(route::UIResonance, {}, Layer::_view);
                            // The tower has to stand before the price is opened, so that the price
                            // ends up on top of it.
                            driver.until("UIResonance");
                            // The 1014 and the 1 are written both into the text and into the cost
                            // below. Change them together, or the sentence and the price will
                            // disagree.
                            const std::string text = formatText(g_getStrById(TextId{1404}), 1014, 1, 2);
                            g_openDlgWithName(route::UISureAgainCost, {.cost = {1014, 1}, .text = text});
                        }};

/// A hero whose next star raises no skill, so that the star tab has no skill row.
uint64_t heroWithoutSkillRise() {
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const auto kind = g_tab<TAB_Hero>(hero.configid());
        const int star = static_cast<int>(hero.star());
        // The kind is tested first because the calls after it read its StarID. The next star must
        // have a row of its own, as a hero at his last star would otherwise pass for one whose
        // next star raises nothing. At star 5, there must be a row for star 6 and no skill that
        // rises from 5.
        if (kind && star <= 10 && LocalData::getElevateStarInfo(kind->StarID, star + 1) &&
            skillRisesOfStarUp(kind->StarID, star).empty())
            return hero.id();
    }
    fail("every hero's next star raises a skill");
}

const GalleryEntry compactStarTab{"UIMyHero.starWithoutSkill", Setting::Veteran, [](Driver& driver) {
                                      const uint64_t id = heroWithoutSkillRise();
                                      throughTheBar(driver, route::UIMyHeroBag);
                                      // The hero's screen is opened directly over the roster, with
                                      // him as the only hero in its list, so this entry does not
                                      // depend on finding his cell there.
                                      g_openDlgWithName(route::UIMyHero, {.allDatas = {id}, .heroId = id},
                                                        Layer::_view);
                                      driver.wait(0.5);
                                      driver.tap("UIMyHero/Button_star");
                                  }};

/// A hero of the veteran's whose biography's reward still waits.
int heroWithStoryReward() {
    for (const hero::HandBook& book : HandbookCache::bookinfo()) {
        // Both conditions matter: a book whose reward is untaken but whose kind has no biography
        // row is passed over. The number returned is the configid, not a hero's id, and the caller
        // uses it as a key to the tables.
        if (book.getreward() == 0 && g_tab<TAB_Biography>(book.configid())) return static_cast<int>(book.configid());
    }
    fail("no biography reward waits");
}

const GalleryEntry story{
    std::string(route::UIHandbookStory.className()),
    Setting::VeteranDayAhead,
    [](Driver& driver) {
        // The handbook is asked for first and given a pause to arrive, because heroWithStoryReward
        // reads the cached books. Searching before the reply could find none and fail.
        NetWorkManager::sendMsg(msg::MSGID_HERO_HANDBOOK_REQ);
        driver.wait(0.3);
        // Over the biography of the handbook, which the roster's book opens.
        const int kind = heroWithStoryReward();
        throughTheBar(driver, route::UIMyHeroBag);
        driver.tap("UIMyHeroBag/Button_item");
        const int star = g_tab<TAB_Hero>(kind)->InitialStar;
        // The handbook opens on this kind at its initial star, and the same pair is also the only
        // one in the list, so the biography under the story belongs to the same kind.
        g_openDlgWithName(route::UIHandbook, {{kind, star}, {{kind, star}}}, Layer::_view);
        driver.until("UIHandbook/Button_daily");
        driver.tap("UIHandbook/Button_daily");
        g_openDlgWithName(route::UIHandbookStory, {kind});
    },
    {{kReached, "UIHandbookStory",
      "no screen of the game opens the biography's story: it stands over the handbook's biography"}}};

}  // namespace
}  // namespace tarn
