/*
 * Brings a veteran's game to the pictures of the hero roster, a hero's screen and the popups of
 * his growth. Small lookups choose a hero from HeroCache when an entry's lambda runs, openHero
 * reaches his screen through the roster, and openStarTab goes on from there to the star tab. Some
 * popups are then opened by a tap on their real button. Others are opened directly with two states
 * of one hero, one of them an altered copy, so that a step can be shown without being taken.
 */
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/rules/HeroGrowth.h"
#include "heroes/rules/StarUpPicks.h"
#include "screens/routes/heroes.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The strongest of the veteran's heroes, who has grown.
const hero::Hero& strongest() {
    // The lookup may give null and the pointer is dereferenced below, so fail has to leave the
    // function. Callers receive a reference, not a copy: an entry that needs other numbers must
    // copy the hero before it changes them.
    const hero::Hero* hero = HeroCache::getFightMaxHero();
    if (!hero) fail("the veteran has no hero with power");
    return *hero;
}

/// A hero of the veteran's that has not grown: level 1.
const hero::Hero& fresh() {
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        // The first match in the cache's order is taken, whatever his power. A level 1 hero of
        // four stars is passed over, one of five stars is returned.
        if (hero.lv() == 1 && hero.star() >= 5) return hero;
    }
    fail("the veteran has no fresh hero");
}

/// From the roster, which the heroes' tab opens.
void openHero(Driver& driver, const hero::Hero& hero) {
    openHeroFromTheRoster(driver, hero.id());
    // The level button is the sign that the hero's screen stands. Callers tap its buttons or open
    // popups over it right after this, so the wait must stay last.
    driver.until("UIMyHero/Button_lv_up");
}

/// The hero's screen at his star tab, whose slots and button open the star's popups.
void openStarTab(Driver& driver, const hero::Hero& hero) {
    openHero(driver, hero);
    // One pause before the tab is switched and a shorter one after it, so that a popup which the
    // caller opens next comes over the star tab and not over the tab before it.
    driver.wait(0.5);
    driver.tap("UIMyHero/Button_star");
    driver.wait(0.3);
}

// The lambda's body runs when a driver is handed to it, not while this constant is initialised.
// Lookups such as strongest() therefore belong inside the lambda, where the game's data can be
// there to read.
const GalleryEntry roster{route::UIMyHeroBag, Setting::Veteran, [](Driver& driver) {
                              throughTheBar(driver, route::UIMyHeroBag);
                              driver.wait(1);
                          }};
const GalleryEntry book{"UIMyHeroBag.book", Setting::Veteran, [](Driver& driver) {
                            throughTheBar(driver, route::UIMyHeroBag);
                            driver.tap("UIMyHeroBag/Button_item");
                            driver.wait(1);
                        }};
const GalleryEntry detail{route::UIMyHero, Setting::Veteran, [](Driver& driver) { openHero(driver, strongest()); }};
const GalleryEntry detailFresh{"UIMyHero.fresh", Setting::Veteran, [](Driver& driver) { openHero(driver, fresh()); }};
/// The flourish of a level-up, caught as it opens.
const GalleryEntry levelUp{"UIMyHero.levelup",
                           Setting::Veteran,
                           [](Driver& driver) {
                               openHero(driver, fresh());
                               driver.wait(0.5);
                               driver.tap("UIMyHero/Button_lv_up");
                               // The numbers' screen has to be open before it can be closed: a
                               // close sent too early would leave it to appear afterwards and
                               // cover the flourish that this entry shows.
                               driver.waitFor("the level-up", [] { return isScreenOpen(route::UIFightUpNum); });
                               g_closeDlgWithName(route::UIFightUpNum);
                           },
                           {{"notice", "UIFightUp", "the rise of the hero's power is a part of the flourish"}},
                           0.2};
/// Over the hero's screen, whose level button opens it.
const GalleryEntry gains{"UIFightUpNum", Setting::Veteran,
                         [](Driver& driver) {
                             openHero(driver, strongest());
                             // A copy, so that the cached hero keeps his real numbers. Only its
                             // attributes are lowered, by a tenth: a value of 1500 becomes 1350,
                             // and the screen is given 1350 as the earlier state and 1500 as the
                             // later one.
                             hero::Hero before = strongest();
                             for (hero::Attribute& pair : *before.mutable_attribute())
                                 pair.set_value(pair.value() * 9 / 10);
                             g_openDlgWithName(route::UIFightUpNum, {std::make_shared<const hero::Hero>(before),
                                                                     std::make_shared<const hero::Hero>(strongest())});
                         },
                         0.4};
/// The first raised hero of the veteran's, which keeps a copy of itself for its next star.
const hero::Hero& risingHero() {
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        // Five stars alone are not enough, since fresh() accepts those too at level 1; the level
        // tells the two apart. With no such hero the strongest one stands in, so this lookup fails
        // only when he is missing as well.
        if (hero.star() >= 5 && hero.lv() > 1) return hero;
    }
    return strongest();
}

const GalleryEntry starTab{"UIMyHero.star", Setting::Veteran,
                           [](Driver& driver) { openStarTab(driver, risingHero()); }};
// The popups of a hero's growth stand over his screen, whose buttons open them.
const GalleryEntry picker{route::UIMyHeroUp, Setting::Veteran, [](Driver& driver) {
                              openStarTab(driver, risingHero());
                              // The same search as for the tab above, so the popup's heroId and
                              // configid belong to the hero whose star tab lies under it. A change
                              // to one of the two calls must be made to the other.
                              const hero::Hero& hero = risingHero();
                              // The popup is opened with a request written by hand, not with one
                              // read from the hero's next star. The 3 that selectDatas is built
                              // from repeats needNum, so change the two together.
                              g_openDlgWithName(route::UIMyHeroUp,
                                                {.index = 1,
                                                 .needRace = -1,
                                                 .needStar = 4,
                                                 .needNum = 3,
                                                 .selectDatas = std::make_shared<const StarUpNeedHeros>(3),
                                                 .heroId = hero.id(),
                                                 .configid = static_cast<int>(hero.configid())});
                          }};
const GalleryEntry starUp{route::UIMyHeroStarUP, Setting::Veteran, [](Driver& driver) {
                              openStarTab(driver, strongest());
                              // The cached hero is the state after the step, and the state before
                              // it is made up from a copy: one star less and four fifths of the
                              // power and of each attribute. A power of 5000 is shown as rising
                              // from 4000.
                              hero::Hero before = strongest();
                              before.set_star(before.star() - 1);
                              before.set_fight(before.fight() * 8 / 10);
                              for (hero::Attribute& pair : *before.mutable_attribute())
                                  pair.set_value(pair.value() * 8 / 10);
                              g_openDlgWithName(route::UIMyHeroStarUP,
                                                {std::make_shared<const hero::Hero>(before),
                                                 std::make_shared<const hero::Hero>(strongest())});
                          }};
/// A star that raises no skill: the note alone, in a band of its own height.
const GalleryEntry starUpNoSkill{
    "UIMyHeroStarUP.unchanged", Setting::Veteran, [](Driver& driver) {
        const auto unchanged = std::ranges::find_if(HeroCache::heroInfo(), [](const hero::Hero& hero) {
            const int star = static_cast<int>(hero.star());
            return hero.lv() > 1 && LocalData::getElevateStarInfo(hero.configid(), star + 1) &&
                   skillRisesOfStarUp(static_cast<int>(hero.configid()), star).empty();
        });
        if (unchanged == HeroCache::heroInfo().end()) fail("every next star of the veteran's raises a skill");
        openStarTab(driver, *unchanged);
        // Here the cached hero is the earlier state and the copy the later one, the reverse of the
        // entry above, because the search was for a next star that raises no skill. The copy gains
        // one star and a fifth of its numbers: 1500 becomes 1800.
        hero::Hero after = *unchanged;
        after.set_star(after.star() + 1);
        after.set_fight(after.fight() * 12 / 10);
        for (hero::Attribute& pair : *after.mutable_attribute()) pair.set_value(pair.value() * 12 / 10);
        g_openDlgWithName(route::UIMyHeroStarUP,
                          {std::make_shared<const hero::Hero>(*unchanged), std::make_shared<const hero::Hero>(after)});
    }};
/// A new hero of the first five-star kind, at the cap of its first break level.
uint64_t heroAtBreakCap(Driver& driver) {
    constexpr int kKind = 11513;
    // The cap is worked out from the growth rules for this kind at five stars, so the new hero
    // still arrives exactly at his cap if the tables change.
    const int cap = levelCapsOf({.configid = kKind, .star = 5}).ofBreak;
    // The server's reply is read as the new hero's id. std::stoull throws when the reply does not
    // begin with a number, so a refused command ends the entry here.
    const uint64_t id = std::stoull(driver.server().command(fmt::format("hero {} {}", kKind, cap)));
    // The id is known before the client's cache need hold the hero. Callers dereference
    // getHeroInfo(id) without a check and rely on this wait.
    driver.waitFor("the new hero", [id] { return HeroCache::getHeroInfo(id) != nullptr; });
    return id;
}

const GalleryEntry advance{route::UIMyHeroAdvance, Setting::Veteran, [](Driver& driver) {
                               const uint64_t id = heroAtBreakCap(driver);
                               openHero(driver, *HeroCache::getHeroInfo(id));
                               // At his break's cap, the level button asks for the advancement.
                               driver.wait(0.5);
                               // The popup comes from the same button that raises a level in the
                               // level-up entry. It is the hero's level, set by heroAtBreakCap,
                               // that makes the difference.
                               driver.tap("UIMyHero/Button_lv_up");
                               driver.until("UIMyHeroAdvance");
                           }};
const GalleryEntry advanced{std::string(route::UIMyHeroAdvanceSuccess.className()),
                            Setting::Veteran,
                            [](Driver& driver) {
                                openHero(driver, strongest());
                                const hero::Hero& now = strongest();
                                auto before = std::make_shared<hero::Hero>(now);
                                // One break level back for the earlier state, but not below zero:
                                // 3 becomes 2, and 0 stays 0.
                                before->set_breaklv(now.breaklv() > 0 ? now.breaklv() - 1 : 0);
                                before->set_fight(now.fight() * 9 / 10);
                                for (hero::Attribute& pair : *before->mutable_attribute())
                                    pair.set_value(pair.value() * 9 / 10);
                                std::vector<route::BreakLine> lines;
                                for (const hero::Attribute& pair : now.attribute()) {
                                    // Checked before the push, so at most four attributes are
                                    // listed, in the hero's own order. With the line added after
                                    // the loop there are at most five; a hero of two attributes
                                    // gives three.
                                    if (lines.size() == 4) break;
                                    lines.push_back({static_cast<int>(pair.id()), pair.value() * 9 / 10, pair.value()});
                                }
                                lines.push_back({999, 80, 100});
                                g_openDlgWithName(route::UIMyHeroAdvanceSuccess,
                                                  {.heroId = now.id(), .lastHeroData = before, .breakinfo = lines});
                            },
                            {{kReached, "UIMyHeroAdvanceSuccess",
                              "the advancement closes as its reply opens the success, over the hero's screen"}}};
const GalleryEntry rebirth{route::UIMyHeroRebirth, Setting::Veteran, [](Driver& driver) {
                               openHero(driver, strongest());
                               driver.wait(0.5);
                               // The screen opens the popup itself, with arguments of its own
                               // making, so none are built here. The entry ends once the popup is
                               // there and confirms nothing in it.
                               driver.tap("UIMyHero/Button_rebirth");
                               driver.until("UIMyHeroRebirth");
                           }};
const GalleryEntry attributes{route::UIMyHeroAttribute, Setting::Veteran, [](Driver& driver) {
                                  openHero(driver, strongest());
                                  driver.wait(0.5);
                                  driver.tap("UIMyHero/Button_culture_mark");
                                  driver.until("UIMyHeroAttribute");
                              }};
/// The veteran's power has just risen to what his top bar reads.
constexpr int64_t kPowerRise = 1286;
const GalleryEntry power{
    "UIFightUp", Setting::Veteran,
    [](Driver&) {
        // The end of the rise is the player's real power and the start is counted back from it: at
        // 50000 the notice runs from 48714 to 50000. No screen is opened first, so the notice lies
        // over whatever the game shows at that moment.
        g_openDlgWithName(route::UIFightUp, {g_player.fightpower - kPowerRise, g_player.fightpower}, Layer::_tips);
    },
    0.5};

}  // namespace
}  // namespace tarn
