// What the detail popups offer, by the item and by the screens open beneath them.
#include <gmock/gmock.h>

#include "items/rules/TipRules.h"

namespace tarn::test {
namespace {

// The defaults leave the item with no price and no jump, so a row that passes just a tab and a
// type shows what the type alone brings. The braces zero the fields that are not set here.
TAB_Item itemOf(ItemTab tab, int itemType, int64_t sellPrice = 0, int useId = 0) {
    TAB_Item item{};
    item.ButtonType = tab;
    item.ItemType = itemType;
    item.SellPrice = sellPrice;
    item.UseID = useId;
    return item;
}

// Both flags are needed for a sale: .bag alone stands for a popup over the bag that has no stack
// behind it, and the rows without a record expect no sale from it.
constexpr ItemTipContext kInBag{.bag = true, .bagRecord = true};

TEST(TipRules, TheItemPopupOffersTheBagsActionsOnlyInTheBag) {
    struct Case {
        const char* what;
        TAB_Item item;
        ItemTipContext context;
        ItemPanel panel;
    };
    // Rows are meant to be read against their neighbours. Type 1001 with price 20 and use 54 gives
    // SellAndUse, and taking the price away leaves Use. Type 9001 gives SellAndUse with a price
    // and no use id, where 1001 priced at 25 gives Sell, so there the type supplies the use. The
    // flags forge, shop and elsewhere each turn a popup in the bag to None.
    const Case cases[] = {
        {"a material that neither jumps nor sells", itemOf(ItemTab::Props, 1001), kInBag, ItemPanel::None},
        {"a jump and a price", itemOf(ItemTab::Props, 1001, 20, 54), kInBag, ItemPanel::SellAndUse},
        {"a jump alone", itemOf(ItemTab::Props, 1001, 0, 54), kInBag, ItemPanel::Use},
        {"a skill book with a price", itemOf(ItemTab::Props, 9001, 50), kInBag, ItemPanel::SellAndUse},
        {"a sweet without a use does nothing when used", itemOf(ItemTab::Props, 10001), kInBag, ItemPanel::Use},
        {"a box", itemOf(ItemTab::Props, 3001), kInBag, ItemPanel::Use},
        {"a priced material", itemOf(ItemTab::Props, 1001, 25), kInBag, ItemPanel::Sell},
        {"a priced material beside the forge",
         itemOf(ItemTab::Props, 1001, 25),
         {.bag = true, .bagRecord = true, .forge = true},
         ItemPanel::None},
        {"anything outside the bag", itemOf(ItemTab::Props, 1001, 20, 54), {}, ItemPanel::None},
        {"the bag under a hero screen",
         itemOf(ItemTab::Props, 1001, 20, 54),
         {.bag = true, .bagRecord = true, .elsewhere = true},
         ItemPanel::None},
        {"a shop", itemOf(ItemTab::Props, 3001), {.bag = true, .bagRecord = true, .shop = true}, ItemPanel::None},
        // Opened from a reward list over the bag: nothing names a stack.
        {"no record: no sale", itemOf(ItemTab::Props, 1001, 25), {.bag = true}, ItemPanel::None},
        {"no record: the jump stays", itemOf(ItemTab::Props, 1001, 20, 54), {.bag = true}, ItemPanel::Use},
        {"no record: no box is opened", itemOf(ItemTab::Props, 3002), {.bag = true}, ItemPanel::None},
        {"a fragment in the bag", itemOf(ItemTab::Fragments, 6001), {.bag = true}, ItemPanel::Compose},
        {"a fragment elsewhere", itemOf(ItemTab::Fragments, 6001), {}, ItemPanel::FragmentNote},
        {"a fragment that does not compose here", itemOf(ItemTab::Fragments, 6100), kInBag, ItemPanel::FragmentNote},
        {"a fragment in a shop", itemOf(ItemTab::Fragments, 6001), {.bag = true, .shop = true}, ItemPanel::None},
    };
    // An EXPECT lets the remaining rows run after a failure, and the text streamed in tells which
    // row it was.
    for (const Case& c : cases) EXPECT_EQ(itemPanelOf(c.item, c.context), c.panel) << c.what;
}

TEST(TipRules, EquipmentIsSoldOnlyWithARecordOfTheBag) {
    struct Case {
        EquipTipContext context;
        EquipButtons buttons;
    };
    // Flags left out are false. Rows two and three differ from the first by one flag: without the
    // record the sale goes but put stays, and readOnly takes both away. In the same way picker
    // clears the two buttons that worn alone gives.
    const Case cases[] = {
        {{.bag = true, .bagRecord = true}, {.sell = true, .put = true}},
        {{.bag = true}, {.put = true}},
        {{.readOnly = true, .bag = true, .bagRecord = true}, {}},
        {{.worn = true}, {.change = true, .unload = true}},
        {{.worn = true, .picker = true}, {}},
        {{}, {}},
    };
    // The button sets are compared whole, so a button too many fails as well as one missing.
    for (const Case& c : cases) EXPECT_EQ(equipButtonsOf(c.context), c.buttons);
}

TEST(TipRules, RunesActInTheBagOrOnTheirHero) {
    EXPECT_EQ(runePanelOf({.bag = true}), RunePanel::Bag);
    EXPECT_EQ(runePanelOf({.readOnly = true, .bag = true}), RunePanel::None);
    EXPECT_EQ(runePanelOf({.heroScreen = true, .worn = true}), RunePanel::Hero);
    // The hero screen alone is not enough; the rune must also be worn there.
    EXPECT_EQ(runePanelOf({.heroScreen = true}), RunePanel::None);
}

TEST(TipRules, TheSkillConditionDependsOnTheWordingAndTheLevel) {
    struct Case {
        int wording, level, breakLevel, next;
        SkillCondition line;
    };
    // The columns are wording, level, break level, next and the expected line. Text 208 carries
    // the break level: 7 in the first row, and 0 in the fourth although next is 105. Where text
    // 1596 is expected, a next of 105 is shown as 5, while a next of 4 with wording 1 stays 4
    // under text 207.
    const Case cases[] = {
        {0, 5, 7, 0, {TextId{208}, 7}},   {0, 4, 0, 105, {TextId{1596}, 5}}, {0, 4, 0, 0, {TextId{206}, {}}},
        {0, 3, 0, 105, {TextId{208}, 0}}, {999, 1, 7, 4, {TextId{206}, {}}}, {1, 3, 0, 105, {TextId{1596}, 5}},
        {1, 2, 0, 0, {TextId{206}, {}}},  {1, 2, 0, 4, {TextId{207}, 4}},    {1, 3, 0, 0, {TextId{206}, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skillConditionOf(c.wording, c.level, c.breakLevel, c.next), c.line) << c.wording << " at " << c.level;
}

TEST(TipRules, RoughWidthsAndTheLinesTheyMake) {
    // Two one-byte characters at size 20 make 8, so 4 apiece, a fifth of the size.
    EXPECT_FLOAT_EQ(roughTextWidth("ab", 20), 8);
    // Two characters are six bytes in UTF-8: two lead bytes at 20 and four further ones at 4 make
    // 56.
    EXPECT_FLOAT_EQ(roughTextWidth("金币", 20), 20 * 2 + 4 * 4);  // a lead byte and two more each
    // Ten characters of 20 at a width of 100 make 2; just below one width counts 2, exactly one 1, none 0.
    const std::string ten(10, 'x');
    // The text is 10 x 4 = 40 wide, so a width of 40 is met exactly and a width of 41 is not quite
    // filled. The shorter fit expects the larger count, so plain rounding up would fail the next
    // check.
    EXPECT_EQ(describedLines(ten, 20, 40), 1);
    EXPECT_EQ(describedLines(ten, 20, 41), 2);
    // The text on either side of the break is two widths of 20 long, which gives the four lines.
    EXPECT_EQ(describedLines(ten + "\n" + ten, 20, 20), 4);
    EXPECT_EQ(describedLines("", 20, 20), 0);
}

TEST(TipRules, TheItemPopupGrowsLessBeyondItsFirstRoom) {
    // Up to 350 the popup is 200 taller than its content.
    EXPECT_FLOAT_EQ(itemPopupHeight(100), 300);
    EXPECT_FLOAT_EQ(itemPopupHeight(350), 550);
    // One unit past 350 costs 35 at once, so the popup drops from 550 to 516. At 551 the cut is
    // 105 and the height 646. The cut does not grow in proportion to the excess.
    EXPECT_FLOAT_EQ(itemPopupHeight(351), 551 - 35);
    EXPECT_FLOAT_EQ(itemPopupHeight(551), 751 - 105);
}

}  // namespace
}  // namespace tarn::test
