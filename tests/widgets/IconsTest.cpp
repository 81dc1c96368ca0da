/*
 * Checks the icons of items, heroes, skills and players, built in several ways: as an `ItemIcon`
 * from a spec, put into a slot or a row, or filled into a cell that a layout already holds. Most
 * checks look up child nodes by name and compare their pictures, texts or number. Many fill the
 * same place twice, because slots, rows, cells and heads are used again and must neither pile up
 * nodes nor keep old state. The ids come from the game's tables, so a change of those rows can
 * change the results.
 */
#include <gmock/gmock.h>

#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/LayoutLoading.h"
#include "tools/drive/Driver.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemCell.h"
#include "widgets/icons/PlayerIcon.h"
#include "widgets/icons/Skill.h"
#include "widgets/icons/Stars.h"

namespace tarn {
namespace {

using Kind = ItemIcon::Kind;
using Mark = ItemIcon::Mark;

constexpr int kHero = 52511;
constexpr int kHeroShard = 1631513;
constexpr int kHelmet = 1400317;
// Both tables have a row with this id, so it shows whether an icon was asked for as an item or as
// a monster.
constexpr int kItemAndMonster = 1001;

class Icons : public testing::Test {
protected:
    static std::string pictureOf(Node& root, std::string_view name) { return root.get<Image>(name).pictureName(); }
    // Counts direct children only. `find` tells that a node is there, but not that it is there
    // twice.
    static int countNamed(const Node& parent, std::string_view name) {
        return static_cast<int>(std::ranges::count(parent.children(), name, &Node::name));
    }
    static Widget& sampleCell() { return loadLayout("ccs/samples/Icons.xml").get<Widget>("Cell_1"); }

    Driver driver{{.withServer = false}};
};

TEST_F(Icons, EveryItemAndMonsterHasItsPictures) {
    // Goes through the whole table, so a new row whose id leads to no icon fails here, with its id
    // in the message.
    for (const TAB_Item& item : g_tabSrc<TAB_Item>()) {
        EXPECT_NE(create<ItemIcon>(iconOf(ItemCount{item.id, 1})).kind(), Kind::Empty) << item.id;
    }
    for (const TAB_Monster& monster : g_tabSrc<TAB_Monster>()) {
        EXPECT_EQ(create<ItemIcon>(iconOfMonster(monster.id)).kind(), Kind::Hero) << monster.id;
    }
}

TEST_F(Icons, AnIdIsAnItemUnlessAMonsterIsMeantOrThereIsNoSuchItem) {
    EXPECT_EQ(pictureOf(create<ItemIcon>(IconSpec{kItemAndMonster}), "Image_icon"), "res/icon/Item/item_1001.png");
    EXPECT_EQ(pictureOf(create<ItemIcon>(iconOfMonster(kItemAndMonster)), "Image_icon"),
              heroHeadPath(g_tab<TAB_Monster>(kItemAndMonster)->Icon));

    // An id that no table knows gives an empty icon. Its setters can still be called, but they add
    // no nodes and the selection stays off.
    auto& unknown = create<ItemIcon>(IconSpec{987654321, 5});
    unknown.setSelect(true);
    unknown.setGray();
    unknown.hidBack();
    EXPECT_FALSE(unknown.getSelect());
    EXPECT_THAT(unknown.children(), testing::IsEmpty());
}

TEST_F(Icons, ShowWhatTheirKindHasAndNoMore) {
    // The count is shown in units of ten thousand: 123456 / 10000 is 12.3 to one decimal. The star
    // and level are given on purpose, to show that gold ignores them.
    auto& gold = create<ItemIcon>(IconSpec{.configid = itemId::kGold, .count = 123456, .star = 3, .lv = 9});
    EXPECT_EQ(gold.get<Label>("Text_num").text(), "12.3万");
    EXPECT_FALSE(gold.find("Image_star") || gold.find("Text_lv"));
    gold.setMark(Mark::Locked);
    EXPECT_FALSE(gold.hasMark(Mark::Locked));

    auto& hero = create<ItemIcon>(IconSpec{.configid = kHero, .count = 2, .star = 7, .lv = 80});
    // A hero icon shows no count, and setting one later must not bring the label into being.
    hero.setCount(1, 2);
    EXPECT_FALSE(hero.find("Text_num"));
    EXPECT_EQ(hero.get<Label>("Text_lv").text(), "80");
    // Seven stars are drawn as two images, since above five only the excess is drawn: 7 - 5 = 2.
    EXPECT_EQ(countNamed(hero, "Image_star"), 2);
    EXPECT_EQ(pictureOf(hero, "Image_race_type"), "common_37.png");
    // Shown, hidden and shown again, the mark must still be a single image, as the count after the
    // loop checks.
    for (const bool shown : {true, false, true}) {
        hero.setMark(Mark::Dead, shown);
        EXPECT_EQ(hero.hasMark(Mark::Dead), shown);
    }
    EXPECT_EQ(countNamed(hero, "Image_dead"), 1);

    // A hero card given no star looks like its hero's first grade but shows no stars and no star number.
    const IconSpec card = iconOf(ItemCount{kHero, 1});
    EXPECT_EQ(card.star, std::nullopt);
    auto& starless = create<ItemIcon>(card);
    EXPECT_FALSE(starless.find("Image_star") || starless.find("Text_star_lv"));
    const int firstGrade = g_tab<TAB_Hero>(g_tab<TAB_Item>(kHero)->HeroID)->InitialStar;
    EXPECT_EQ(pictureOf(starless, "Image_icon"),
              pictureOf(create<ItemIcon>(IconSpec{.configid = kHero, .star = firstGrade}), "Image_icon"));
    EXPECT_EQ(countNamed(create<ItemIcon>(IconSpec{.configid = kHelmet, .star = 4}), "Image_star"), 4);
    // Without a star in the spec the helmet still has a star image, unlike the hero card above.
    EXPECT_EQ(pictureOf(create<ItemIcon>(IconSpec{kHelmet}), "Image_star"), "star_2.png");
}

TEST_F(Icons, ASlotHoldsOneIconAndKeepsItsOwnChildrenEvenWhenCloned) {
    // The slot is not square, so the width of 80 checked at the end shows that the icon is scaled
    // to the shorter side.
    auto& slot = create<Panel>(Size{80, 120});
    slot.add<Label>("new").setName("Text_tag");
    showItem(slot, {itemId::kGold});
    EXPECT_TRUE(slot.isTouchEnabled());
    clearIcon(slot);
    EXPECT_FALSE(slot.isTouchEnabled());

    showIcon(slot, {itemId::kGold});
    // The clone brings along a copy of the gold icon. Showing the hero must replace that copy: two
    // children are left, the icon and then the slot's own label, which stays last.
    Panel& copy = clone(slot);
    const ItemIcon& icon = showIcon(copy, {kHero});
    ASSERT_EQ(copy.children().size(), 2u);
    EXPECT_EQ(copy.children().back()->name(), "Text_tag");
    EXPECT_FLOAT_EQ(icon.boundingBox().size().width, 80);
}

TEST_F(Icons, ARowThatIsTooLongShrinksOrScrolls) {
    const std::vector<ItemCount> goods(8, {itemId::kGold, 1});
    auto& panel = create<Panel>(Size{400, 100});
    showItemRow(panel, goods);
    // The second call replaces the first row, so the panel has one child and not two.
    const auto icons = showItemRow(panel, goods);
    EXPECT_EQ(panel.children().size(), 1u);
    // The right edge of the last icon falls on the panel's edge at 400: the row has shrunk to fit.
    EXPECT_NEAR(icons.back()->toWorld({ItemIcon::kSide, 0}).x, 400, 0.1);

    auto& list = create<ListView>(Size{400, 100});
    showItemRow(list, goods);
    // A list scrolls instead of shrinking. Eight icons at a step of 110, less the gap of 10 after
    // the last, take 870, which is 470 more than the list's 400.
    EXPECT_FLOAT_EQ(list.scrollRange().x, 8 * 110 - 10 - 400);
    // A single icon stands in the middle: its centre is at half of 400.
    EXPECT_FLOAT_EQ(showItemRow(list, std::vector{goods[0]})[0]->toWorld({50, 50}).x, 200);
}

TEST_F(Icons, StarsAreCentredInTheirRowOrBecomeOneWithANumber) {
    Widget& cell = sampleCell();
    Node& row = cell.get<Node>("Panel_star");
    const auto shownSlots = [&](int star) {
        g_setStar(cell, star);
        std::vector<float> slots;
        for (const Node* image : row.children()) {
            // Turns a position into a slot number counted from 1, in widths of a star: an image at
            // 1.5 widths is in slot 2. Halves mean that the row is shifted by half a star.
            if (row.isVisible() && image->isVisible()) slots.push_back(image->position().x / image->width() + 0.5f);
        }
        return slots;
    };
    // Both rows have their middle at slot 3: three stars take 2 to 4, and the four drawn for nine
    // take 1.5 to 4.5.
    EXPECT_THAT(shownSlots(3), testing::ElementsAre(2, 3, 4));
    EXPECT_THAT(shownSlots(9), testing::ElementsAre(1.5, 2.5, 3.5, 4.5));
    EXPECT_EQ(pictureOf(row, "Image_star_1"), "star_2.png");
    // Ten shows neither the row nor a number; from there on the label gives what exceeds ten, so
    // 13 reads 3.
    EXPECT_THAT(shownSlots(10), testing::IsEmpty());
    EXPECT_FALSE(cell.get<Label>("Text_star_lv").isVisible());
    g_setStar(cell, 13);
    EXPECT_TRUE(cell.get<Label>("Text_star_lv").isVisible());
    EXPECT_EQ(cell.get<Label>("Text_star_lv").text(), "3");
}

TEST_F(Icons, ARefilledCellKeepsNothingOfItsLastContent) {
    Widget& cell = sampleCell();
    Node& glows = cell.get<Node>("Panel_Effect_Quality");
    g_creatItem(cell, kHeroShard, {.haveTouch = false});
    EXPECT_TRUE(cell.find("piece"));
    EXPECT_FALSE(cell.isTouchEnabled());

    // Filled without options, the cell must take touches again, although the fill before had
    // turned them off.
    g_creatItem(cell, kHelmet);
    g_creatItem(cell, 987654321);
    EXPECT_FALSE(cell.find("piece"));
    EXPECT_TRUE(cell.isTouchEnabled());
    // Several fills have gone by, yet there is one glow: they do not pile up.
    ASSERT_EQ(glows.children().size(), 1u);
    EXPECT_EQ(glows.get<Skeleton>("quality_glow").animation(), "red");

    // A hero has no glow, so the one that is there must go.
    g_creatItem(cell, kHero);
    EXPECT_THAT(glows.children(), testing::IsEmpty());
    EXPECT_TRUE(cell.get<Node>("Panel_star").isVisible());
}

TEST_F(Icons, ASkillShowsNoLevelBeyondItsGroup) {
    const int group = g_tab<TAB_Hero>(kHero)->u_SkillID.front();
    // Counts the group's rows in the skill table, one a level; the level 99 asked for must be cut
    // down to that.
    const auto levels = std::ranges::count(g_tabSrc<TAB_Skill>(), group, &TAB_Skill::GroupID);
    auto& skill = create<Skill>(group, 99);
    EXPECT_EQ(skill.get<Label>("Text_lv").text(), std::to_string(levels));
    EXPECT_TRUE(create<Skill>(group, 1, true).isTouchEnabled());
    // Level 0 and a group that does not exist still make an icon, but one that takes no touch.
    EXPECT_FALSE(create<Skill>(group, 0).isTouchEnabled());
    EXPECT_FALSE(create<Skill>(-5, 1).isTouchEnabled());
}

TEST_F(Icons, APlayersHeadCanBeSetAgainAndFallsBackOnTheDefaults) {
    auto& holder = create<Panel>(Size{100, 100});
    auto& head = holder.add<Image>();
    head.setSize({95, 95});
    g_setPlayerIcon(head, 134051, 101, 30);
    const std::string defaultHead = head.pictureName();
    // The second call must reuse what the first one made: the holder keeps two children with the
    // head last, and the head keeps its single child, the frame.
    g_setPlayerIcon(head, 7, 7777);

    EXPECT_EQ(head.pictureName(), defaultHead);
    ASSERT_EQ(holder.children().size(), 2u);
    EXPECT_EQ(holder.children().back(), &head);
    EXPECT_EQ(head.children().size(), 1u);
    EXPECT_EQ(pictureOf(head, "Image_head_frame"), "res/icon/HeadFrame/HeadFrame_1.png");
}

}  // namespace
}  // namespace tarn
