#include "cache/HeroCache.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "screens/routes/heroes.h"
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

/// Another player's hero, dressed in a piece of each kind its slots take and both runes, as a chat card shows it.
route::HeroCardArgs othersHero() {
    auto hero = std::make_shared<hero::Hero>(strongest());
    const auto row = g_tab<TAB_Hero>(hero->configid());
    hero->set_id(hero->id() + 900000);
    hero->set_lv(std::max<uint32_t>(hero->lv(), 200));
    hero->set_breaklv(3);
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

const GalleryEntry preview{
    route::UIHeroMessage, Setting::Veteran, [](Driver&) {
        const hero::Hero& hero = strongest();
        g_openDlgWithName(route::UIHeroMessage, {static_cast<int>(hero.configid()), static_cast<int>(hero.star()) + 1});
    }};

const GalleryEntry card{route::UISpaceHeroMessage, Setting::Veteran,
                        [](Driver&) { g_openDlgWithName(route::UISpaceHeroMessage, othersHero()); }};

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

const GalleryEntry handbook{route::UIHandbook, Setting::Veteran,
                            [](Driver&) { g_openDlgWithName(route::UIHandbook, raceBook(), Layer::_view); }};
const GalleryEntry biography{"UIHandbook.biography", Setting::Veteran, [](Driver& driver) {
                                 g_openDlgWithName(route::UIHandbook, raceBook(), Layer::_view);
                                 driver.tap("UIHandbook/Button_daily");
                             }};

}  // namespace
}  // namespace tarn
