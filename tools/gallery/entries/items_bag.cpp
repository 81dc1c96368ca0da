#include "base/Clock.h"
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "proto/hero.pb.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/items.h"
#include "screens/routes/skills.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

constexpr int kStunningSkill = 1140712;
constexpr int kChoiceBox = 3002;
constexpr int kSupplyBox = 3003;
constexpr int kAdvanceStone = 1001;
constexpr int kGoldFrame = 103;

/// The bag through its tab of the home bar, at a page: its cells open the popups of what they hold.
void openBagAt(Driver& driver, int page) {
    throughTheBar(driver, route::UIBag);
    driver.tap(fmt::format("UIBag/Button_type_{}", page));
    driver.wait(0.3);
}
constexpr int kEquipmentPage = 1;
constexpr int kPropsPage = 2;
constexpr int kFragmentsPage = 3;
constexpr int kRunesPage = 4;

/// The screen of the newcomer's strongest hero, from the roster, which the heroes' tab opens: its skill icons and
/// its slots open their popups.
void openStrongestHero(Driver& driver) {
    throughTheBar(driver, route::UIMyHeroBag);
    const hero::Hero* hero = HeroCache::getFightMaxHero();
    if (!hero) fail("the newcomer has no hero");
    g_openDlgWithName(route::UIMyHero, {.allDatas = {hero->id()}, .heroId = hero->id()}, Layer::_view);
    driver.until("UIMyHero/Button_lv_up");
}

const GalleryEntry skill{
    route::UITipsSkill, Setting::InGame, [](Driver& driver) {
        openStrongestHero(driver);
        g_openDlgWithName(route::UITipsSkill,
                          {.skillId = kStunningSkill, .lv = 2, .wording = route::SkillWording::Unlocked}, Layer::_tips);
    }};

const GalleryEntry box{route::UITipsItem, Setting::InGame, [](Driver& driver) {
                           openBagAt(driver, kPropsPage);
                           g_openDlgWithName(route::UITipsItem, {.configid = kSupplyBox}, Layer::_tips);
                       }};
const GalleryEntry gift{"UITipsItem.gift", Setting::InGame, [](Driver& driver) {
                            openBagAt(driver, kPropsPage);
                            g_openDlgWithName(route::UITipsItem, {.configid = kChoiceBox}, Layer::_tips);
                        }};
/// A material: its sources beside its name.
const GalleryEntry sources{"UITipsItem.sources", Setting::InGame, [](Driver& driver) {
                               openBagAt(driver, kPropsPage);
                               g_openDlgWithName(route::UITipsItem, {.configid = kAdvanceStone}, Layer::_tips);
                           }};

/// Over the frames page of his appearance, which his profile opens from the head of the top bar.
const GalleryEntry frame{
    route::UITipsHeadFrame, Setting::InGame, [](Driver& driver) {
        g_openDlgWithName(route::UISpace, {}, Layer::_border);
        driver.until("UISpace");
        g_openDlgWithName(route::UISpaceFigure, {.selectPage = route::AppearancePage::Frame}, Layer::_border);
        driver.until("UISpaceFigure");
        const int64_t inADay = driver.clock.nowSeconds() + 25 * 3600 + 61;
        g_openDlgWithName(route::UITipsHeadFrame, {.frameId = kGoldFrame, .overtime = inADay}, Layer::_tips);
    }};

/// The first record of that kind, once the server has granted it.
std::shared_ptr<const ::item::Item> granted(Driver& driver, int configid, int64_t count) {
    driver.server().command(fmt::format("grant {} {}", configid, count));
    driver.step();
    return std::make_shared<const ::item::Item>(*ItemCache::getItemInfoByConfigid(configid));
}

const GalleryEntry sell{route::UITipsSell, Setting::InGame, [](Driver& driver) {
                            const auto stack = granted(driver, kSupplyBox, 40);
                            openBagAt(driver, kPropsPage);
                            g_openDlgWithName(route::UITipsSell, {.item = {.configid = kSupplyBox, .bagRecord = stack}},
                                              Layer::_tips);
                        }};
const GalleryEntry choose{route::UITipsSelect, Setting::InGame, [](Driver& driver) {
                              const auto box = granted(driver, kChoiceBox, 1);
                              openBagAt(driver, kPropsPage);
                              g_openDlgWithName(route::UITipsSelect, {.configid = kChoiceBox, .bagRecord = box},
                                                Layer::_tips);
                              driver.wait(0.3);
                              driver.tap("UITipsSelect/Cell_2");
                          }};

constexpr int kMoonSword = 1400109;     // quality 4, star 2: a set, previewed
constexpr int kBurningSword = 1400113;  // quality 5, star 2: a soul that wants star 3 at its level 3
constexpr int kWrenchMouse = 11202;

const GalleryEntry equipment{route::UITipsEquip, Setting::InGame, [](Driver& driver) {
                                 openBagAt(driver, kEquipmentPage);
                                 g_openDlgWithName(route::UITipsEquip, {.configid = kMoonSword}, Layer::_tips);
                             }};
/// A piece worn by a hero, over the hero's screen, whose slots open it: there it lists its set's bonuses, those
/// that the hero does not wear greyed.
const GalleryEntry soul{
    "UITipsEquip.soul",
    Setting::InGame,
    [](Driver& driver) {
        openStrongestHero(driver);
        auto hero = std::make_shared<::hero::Hero>();
        hero->set_id(1);
        hero->set_configid(kWrenchMouse);
        for (const int level : {3, 0, 0, 0}) hero->add_soul_hole(level);
        for (const uint32_t piece : {1400113u, 1400209u, 0u, 0u}) hero->add_equip_hole(piece);
        auto& skill = *hero->add_fixed_skill();
        skill.set_unlock(1);
        skill.set_lv(2);
        g_openDlgWithName(route::UITipsEquip, {.configid = kBurningSword, .worn = route::WornSlot{1, hero}});
    },
    {{"faint", "UITipsEquip/Panel_root/Panel_frame/ListView_info/Panel_suit_line",
      "the set's bonuses that the hero does not wear are greyed, as his screen lists them"}}};

/// The resolving of fragments, from the bag's fragment page, whose confirmation is the popup of what they give.
void openFragmentsResolve(Driver& driver) {
    openBagAt(driver, kFragmentsPage);
    driver.tap("UIBag/Button_sell");
    driver.until("UIBagSellHero");
    driver.wait(0.3);
}

constexpr int kMouseFragment = 1611202;  // ten make the hero; each resolves into 100 gold and 5 stones

/// Over the bag's fragments: the fragment's popup closes as it opens the count to compose.
const GalleryEntry compose{std::string(route::UITipsCompose.className()),
                           Setting::InGame,
                           [](Driver& driver) {
                               granted(driver, kMouseFragment, 35);
                               openBagAt(driver, kFragmentsPage);
                               g_openDlgWithName(route::UITipsCompose, {.configid = kMouseFragment}, Layer::_tips);
                           },
                           {{kReached, "UITipsCompose", "the fragment's popup closes as it opens it, over the bag"}}};
/// The resolving's ribbon shows above the confirmation's, as in play.
const Exemption kOverTheResolving{"stacked", "UIBagSellHero/Panel_root/Panel_frame",
                                  "it opens over the resolving, whose ribbon shows above its own as in play"};
const GalleryEntry resolve{std::string(route::UITipsResolve.className()),
                           Setting::InGame,
                           [](Driver& driver) {
                               const auto stack = granted(driver, kMouseFragment, 7);
                               openFragmentsResolve(driver);
                               g_openDlgWithName(route::UITipsResolve,
                                                 {.item = {.configid = kMouseFragment, .bagRecord = stack}, .count = 7},
                                                 Layer::_tips);
                           },
                           {kOverTheResolving}};
const GalleryEntry resolveMany{
    "UITipsResolve.many",
    Setting::InGame,
    [](Driver& driver) {
        constexpr int kTyrantFragment = 1611513;  // four products
        const auto stack = granted(driver, kTyrantFragment, 4);
        openFragmentsResolve(driver);
        g_openDlgWithName(route::UITipsResolve, {.item = {.configid = kTyrantFragment, .bagRecord = stack}, .count = 4},
                          Layer::_tips);
    },
    {kOverTheResolving}};
const GalleryEntry heroReturn{
    "UITipsResolve.return", Setting::InGame, [](Driver& driver) {
        // The return's page of the hall of heroes, whose choice it confirms.
        g_openDlgWithName(route::UIBackOff, {}, Layer::_view);
        driver.until("UIBackOff");
        route::HeroReturnPreview preview{
            .kind = 3,
            .heroId = 1,
            .costItem = 8002,
            .costCount = 200,
            .returns = {{8001, 120000}, {1001, 40}, {1600056, 30}, {8005, 50000}, {11202, 1}, {1003, 5}}};
        g_openDlgWithName(route::UITipsResolve, {.heroReturn = preview});
    }};

constexpr int kFineRune = 1401103;

const GalleryEntry rune{route::UITipsRunes, Setting::InGame, [](Driver& driver) {
                            openBagAt(driver, kRunesPage);
                            auto record = std::make_shared<::item::Item>();
                            record->set_id(77);
                            record->set_configid(kFineRune);
                            record->set_score(2140);
                            for (const auto& [id, value] : {std::pair{3, 320}, {2, 1800}, {104, 250}}) {
                                auto& prop = *record->add_prop();
                                prop.set_id(id);
                                prop.set_value(value);
                            }
                            for (const uint32_t skill : {1140712u, 1120211u}) record->add_skill(skill);
                            g_openDlgWithName(route::UITipsRunes, {.configid = kFineRune, .bagRecord = record});
                        }};

/// A bag with something on every tab.
void fillBag(Driver& driver) {
    for (const char* grant :
         {"1001 40",   "1002 3",     "1003 12",    "3001 2",    "3002 1",    "3003 5",    "1005 1",
          "8005 0",    "1611202 12", "1600056 50", "1400109 2", "1400113 1", "1400205 3", "1400317 1",
          "1401103 1", "1401104 1",  "1402101 1",  "1402102 1", "1402103 2", "1402106 1"})
        driver.server().command(fmt::format("grant {}", grant));
    driver.step();
}

/// The veteran's bag, since its divine tab opens at level 60, past the newcomer's: every tab is one player's.
auto bagOn(int page) {
    return [page](Driver& driver) {
        fillBag(driver);
        // Through the home bar, whose bag tab is lit while the bag is up.
        driver.tap("UIMainHome/Panel_bar/Button_btn_func8");
        driver.until("UIBag");
        driver.tap(fmt::format("UIBag/Button_type_{}", page));
        driver.wait(0.8);
    };
}
const GalleryEntry bag{route::UIBag, Setting::Veteran, bagOn(2)};
const GalleryEntry bagEquipment{"UIBag.equipment", Setting::Veteran, bagOn(1)};
const GalleryEntry bagFragments{"UIBag.fragments", Setting::Veteran, bagOn(3)};
const GalleryEntry bagRunes{"UIBag.runes", Setting::Veteran, bagOn(4)};

const GalleryEntry sellEquipment{route::UIBagSellEquip, Setting::Veteran, [](Driver& driver) {
                                     bagOn(1)(driver);
                                     driver.tap("UIBag/Button_sell");
                                 }};
const GalleryEntry resolveFragments{route::UIBagSellHero, Setting::Veteran, [](Driver& driver) {
                                        bagOn(3)(driver);
                                        driver.tap("UIBag/Button_sell");
                                        driver.wait(0.5);
                                    }};
const GalleryEntry bagDivine{"UIBag.divine", Setting::Veteran, bagOn(6)};

const GalleryEntry sellDivine{route::UIBagSellGod, Setting::Veteran, [](Driver& driver) {
                                  bagOn(6)(driver);
                                  driver.tap("UIBag/Button_sell");
                              }};

}  // namespace
}  // namespace tarn
