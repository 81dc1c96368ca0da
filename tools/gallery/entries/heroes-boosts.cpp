#include "cache/HeroCache.h"
#include "data/LocalData.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "heroes/cache/ResonanceCache.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "proto/resonate.pb.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/items.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// The veteran's strongest hero.
const hero::Hero& strongest() {
    const auto& heroes = HeroCache::heroInfo();
    if (heroes.empty()) fail("the veteran owns no hero");
    return *std::ranges::max_element(heroes, {}, &hero::Hero::fight);
}

int firstItemOfType(int itemType) {
    for (const TAB_Item& row : g_tabSrc<TAB_Item>()) {
        if (row.ItemType == itemType) return row.id;
    }
    fail("no item of type {}", itemType);
}

/// Another player's hero, grown as far as the veteran's best and at its level and power, dressed in a piece of each
/// kind its slots take and both runes, as a chat card shows it.
route::HeroCardArgs othersHero() {
    auto hero = std::make_shared<hero::Hero>(strongest());
    const auto row = g_tab<TAB_Hero>(hero->configid());
    hero->set_id(hero->id() + 900000);
    hero->clear_equip_hole();
    for (const int type : row->u_Equip) hero->add_equip_hole(static_cast<uint32_t>(firstItemOfType(type)));
    auto items = std::make_shared<std::vector<item::Item>>();
    hero->clear_rune_hole();
    for (const RuneSlot& slot : row->u_Rune) {
        item::Item& rune = items->emplace_back();
        rune.set_id(7000 + items->size());
        rune.set_configid(static_cast<uint32_t>(firstItemOfType(slot.itemType)));
        rune.set_count(1);
        rune.set_score(880);
        hero->add_rune_hole(rune.id());
    }
    return {.heroData = hero, .items = items};
}

/// A hero card among a gift's contents, previewed as the item popup opens it: the kind at five stars, with the power of
/// its four. The first such kind of the veteran's own, by his strongest: the preview of a star that his best heroes
/// have passed stays below what his lineup musters.
const GalleryEntry preview{route::UIHeroMessage, Setting::Veteran, [](Driver& driver) {
                               constexpr int kGiftStar = 5;
                               constexpr int kChoiceBox = 3002;
                               throughTheBar(driver, route::UIBag);
                               // On the layer that the bag's cells open it on, under the preview that it opens.
                               g_openDlgWithName(route::UITipsItem, {.configid = kChoiceBox});
                               driver.until("UITipsItem");
                               std::vector<hero::Hero> heroes = HeroCache::heroInfo();
                               std::ranges::sort(heroes, std::greater{}, &hero::Hero::fight);
                               for (const hero::Hero& hero : heroes) {
                                   const int kind = static_cast<int>(hero.configid());
                                   if (!LocalData::getHeroBaseInfo(kind, kGiftStar - 1)) continue;
                                   g_openDlgWithName(route::UIHeroMessage, {kind, kGiftStar});
                                   return;
                               }
                               fail("no hero of the veteran's has a star below five");
                           }};

/// Over the chat, whose hero cards open it.
const GalleryEntry card{route::UISpaceHeroMessage, Setting::Veteran, [](Driver& driver) {
                            g_openDlgWithName(route::UIChat, {}, {Layer::_window, 99999});
                            driver.until("UIChat");
                            g_openDlgWithName(route::UISpaceHeroMessage, othersHero(), Layer::_tips);
                        }};

/// Every kind of the veteran's strongest hero's race at its initial star, on the biography tab with its reward waiting.
route::HandbookArgs raceBook() {
    const hero::Hero& shown = strongest();
    const int race = g_tab<TAB_Hero>(shown.configid())->HeroRace;
    route::HandbookArgs book{{static_cast<int>(shown.configid()), static_cast<int>(shown.star())}};
    for (const TAB_Hero& row : g_tabSrc<TAB_Hero>()) {
        if (row.HeroRace == race) book.allDatas.push_back({row.id, row.InitialStar});
    }
    book.starMod = book.allDatas.front();
    return book;
}

/// From the roster's page of the book, which the heroes' tab opens.
void openHandbook(Driver& driver) {
    throughTheBar(driver, route::UIMyHeroBag);
    driver.tap("UIMyHeroBag/Button_item");
    g_openDlgWithName(route::UIHandbook, raceBook(), Layer::_view);
}

const GalleryEntry handbook{route::UIHandbook, Setting::Veteran, openHandbook};
const GalleryEntry portrait{"UIHandbook.look", Setting::Veteran, [](Driver& driver) {
                                openHandbook(driver);
                                driver.tap("UIHandbook/Button_look");
                                driver.wait(0.5);
                            }};
const GalleryEntry biography{"UIHandbook.biography", Setting::Veteran, [](Driver& driver) {
                                 openHandbook(driver);
                                 driver.tap("UIHandbook/Button_daily");
                             }};

template <class Request>
void sendAndSettle(Driver& driver, const Request& request) {
    NetWorkManager::sendMsg(request, [](const Inbound&) {}).detach();
    driver.step();
    driver.step();
}

/// A hero that is neither a base hero of the tower nor in a slot.
uint64_t heroForTower(size_t skip) {
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        if (std::ranges::find(ResonanceCache::baseHeroes(), hero.id()) != ResonanceCache::baseHeroes().end()) continue;
        if (ResonanceCache::isResonateHero(hero.id()) || skip-- > 0) continue;
        return hero.id();
    }
    fail("no hero for the tower");
}

/// A tower with a few slots open: one holding a hero, one resting, one free.
void openTower(Driver& driver) {
    driver.server().command("grant 1014 100000");
    driver.step();
    for (uint32_t slot = 2; slot <= 4; ++slot) {
        resonate::MSG_RESONATE_GRID_REQ open;
        open.set_configid(slot);
        sendAndSettle(driver, open);
    }
    for (const uint32_t slot : {2u, 3u}) {
        resonate::MSG_RESONATE_ATTACHE_REQ place;
        place.set_configid(slot);
        place.set_heroid(heroForTower(0));
        sendAndSettle(driver, place);
    }
    resonate::MSG_RESONATE_DEATTACH_REQ leave;
    leave.set_heroid(ResonanceCache::slots().at(3).heroid());
    sendAndSettle(driver, leave);
    g_openDlgWithName(route::UIResonance, {}, Layer::_view);
    driver.wait(0.5);
}

// The slot next to open shows its lock, and its dot once the player holds what opens it: a tap there opens the slot,
// so the dot asks for a tap that the lock does not refuse.
constexpr std::string_view kOpenableLock = "the next slot's lock opens with the item that its dot says is held";
const GalleryEntry tower{std::string(route::UIResonance.className()),
                         Setting::VeteranDayAhead,
                         [](Driver& driver) { openTower(driver); },
                         {{"dot", "UIResonance/Panel_root/ListView_5/Cell_5/Image_lock", kOpenableLock}}};
const GalleryEntry towerPicker{route::UIResonanceSelect, Setting::Veteran, [](Driver& driver) {
                                   openTower(driver);
                                   g_openDlgWithName(route::UIResonanceSelect, {.configid = 2});
                               }};

const GalleryEntry placed{
    route::UIResonanceSuccess, Setting::Veteran, [](Driver& driver) {
        openTower(driver);
        const uint64_t hero = ResonanceCache::slots().at(2).heroid();
        g_openDlgWithName(route::UIResonanceSuccess,
                          {.baseherolv = 20, .rsMaxLv = ResonanceCache::resonanceLevel().value_or(0), .heroId = hero});
    }};
const GalleryEntry leaving{route::UIResonanceUnloads, Setting::Veteran, [](Driver& driver) {
                               openTower(driver);
                               g_openDlgWithName(route::UIResonanceUnloads,
                                                 {.configid = 2, .heroid = ResonanceCache::slots().at(2).heroid()});
                           }};

/// From the comment button of the hero's screen, which the roster opens.
const GalleryEntry comments{route::UIComment, Setting::Veteran, [](Driver& driver) {
                                openHeroFromTheRoster(driver, strongest().id());
                                driver.until("UIMyHero/Button_comment");
                                driver.wait(0.5);
                                driver.tap("UIMyHero/Button_comment");
                                driver.until("UIComment");
                            }};

}  // namespace
}  // namespace tarn
