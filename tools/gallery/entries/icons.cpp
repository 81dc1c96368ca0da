/*
 * Lays out two sample sheets on an otherwise blank setting: one of item, hero, skill and player
 * icons, the other of looping effects. Each sheet is loaded from its layout and put on the window
 * layer, then filled by looking up its slots by name. The helpers for the icon sheet write to
 * separate slots, so their order does not matter, but the sheet has to be open before them.
 */
#include <fmt/core.h>

#include "data/rules/Items.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "screens/DlgManager.h"
#include "screens/LayoutLoading.h"
#include "screens/effects/GameEffect.h"
#include "tools/gallery/Gallery.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemCell.h"
#include "widgets/icons/PlayerIcon.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {

using Mark = ItemIcon::Mark;

// Used for the star variants and for the skill row, so it needs a row in TAB_Hero with skills.
constexpr int kHero = 52511;

Node& openSheet(std::string_view layoutPath) {
    Node& sheet = loadLayout(layoutPath);
    g_manager().layer(Layer::_window).addChild(sheet);
    return sheet;
}

// The first row's counts run from 1 to ten digits, which shows how a cell fits short and long
// numbers.
void showGoods(Node& sheet) {
    showItemRow(
        sheet.get<Node>("Row_1"),
        std::vector<ItemCount>{
            {10001, 3}, {1006, 250}, {itemId::kGold, 123456}, {itemId::kDiamond, 9999}, {3038, 1}, {8005, 1234567890}});
    showItemRow(
        sheet.get<Node>("Row_2"),
        std::vector<IconSpec>{{1400103}, {1400210, 12}, {1400317}, {1401101, 1}, {1614406, 30, 4}, {1600055, 50}});
}

void showHeroes(Node& sheet) {
    showItemRow(sheet.get<Node>("Row_3"), std::vector<IconSpec>{{.configid = 21407},
                                                                {.configid = 32407, .star = 4, .lv = 40},
                                                                {.configid = kHero, .star = 5, .lv = 100},
                                                                {.configid = kHero, .star = 8, .lv = 185},
                                                                {.configid = kHero, .star = 13, .lv = 340},
                                                                iconOfMonster(1001)});

    const IconSpec hero{.configid = 32407, .star = 4, .lv = 60};
    // Six copies of one spec, so that the marks are the only difference between the cells. The
    // icons come back in the order of the specs, and the indices below rely on there being six.
    const auto marked = showItemRow(sheet.get<Node>("Row_4"), std::vector(6, hero));
    marked[0]->setSelect(true);
    marked[1]->setMark(Mark::Locked);
    marked[2]->setMark(Mark::Leased);
    marked[3]->setMark(Mark::Padlock);
    marked[4]->setMark(Mark::Dead);
    marked[5]->setGray();
}

void showStates(Node& sheet) {
    const auto icons =
        showItemRow(sheet.get<Node>("Row_5"), std::vector<IconSpec>{{3001, 2},
                                                                    {1012},
                                                                    {itemId::kDiamond, 300},
                                                                    {.configid = kHero, .star = 5, .tally{{1, 3}}},
                                                                    {1018, 5},
                                                                    {.configid = kHero, .star = 10}});
    // Icons 3 and 5 are left as their specs made them: the one shows its tally of 1 and 3, the
    // other a plain hero of ten stars.
    icons[0]->setMark(Mark::Use);
    icons[1]->setCount(15200, 30000);
    icons[2]->setMark(Mark::Received);
    icons[4]->hidBack();
}

void showCellsSkillsAndPlayers(Node& sheet) {
    int place = 0;
    // The counter goes up before each name is built, so the six ids fill Cell_1 to Cell_6.
    for (const int id : {1006, 1018, 1400317, 1631513, 21407, kHero})
        g_creatItem(sheet.get<Widget>(fmt::format("Cell_{}", ++place)), id);

    place = 0;
    for (const int group : g_tab<TAB_Hero>(kHero)->u_SkillID) {
        // Raised on its own line because the call below reads it twice, and the order in which
        // arguments are evaluated is not fixed.
        ++place;
        placeInSlot(sheet.get<Node>(fmt::format("Panel_skill_{}", place)), create<Skill>(group, place));
    }

    place = 0;
    for (const TAB_RoleHeadFrame& frame : g_tabSrc<TAB_RoleHeadFrame>()) {
        // The frame table may have more rows than the sheet has heads, so a missing head is
        // skipped instead of being required.
        const auto head = sheet.find<Image>(fmt::format("Image_head_{}", ++place));
        // Avatars are taken five rows apart to vary the faces: the third head gets avatar row 15
        // and 72 as its last argument. The avatar table has to reach five times the number of
        // heads.
        if (head) g_setPlayerIcon(*head, g_tabSrc<TAB_RoleHead>().nth(place * 5).id, frame.id, place * 24);
    }
}

const GalleryEntry icons{"Icons", Setting::Blank, [](Driver&) {
                             Node& sheet = openSheet("ccs/samples/Icons.xml");
                             showGoods(sheet);
                             showHeroes(sheet);
                             showStates(sheet);
                             showCellsSkillsAndPlayers(sheet);
                         }};

const GalleryEntry effects{"Effects", Setting::Blank, [](Driver&) {
                               Node& sheet = openSheet("ccs/samples/Effects.xml");
                               // Looping keeps an effect on screen however late the sheet is
                               // looked at. The reference returned lets each caller place the
                               // effect in its own way.
                               const auto loop = [](int id) -> GameEffect& {
                                   return g_playUIeffect(id, {.loop = Loop::Forever});
                               };
                               int place = 0;
                               // Twelve ids for Panel_1 to Panel_12, in this order; another id
                               // needs another panel in the layout.
                               for (const int id : {27, 28, 29, 30, 31, 32, 34, 37, 38, 23, 95, 1190}) {
                                   loop(id).centerIn(sheet.get<Node>(fmt::format("Panel_{}", ++place)));
                               }
                               // These three are placed by sheet coordinates instead of in a
                               // panel. Effects 36 and 91 stand only 20 apart, the latter at 0.6
                               // of its size, so they are seen together.
                               loop(33).addTo(sheet, {360, 1200});
                               loop(36).addTo(sheet, {360, 860});
                               loop(91).addTo(sheet, {360, 880}).setScale(0.6f);
                           }};

}  // namespace
}  // namespace tarn
