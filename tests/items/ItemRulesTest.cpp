// The rules of the bag, the count dialogs, the forge's runes and equipment sets, over rows of the tests' own.
#include <gmock/gmock.h>

#include "data/rules/EquipmentSets.h"
#include "items/rules/BagOrder.h"
#include "items/rules/Counts.h"
#include "items/rules/OneClickRun.h"
#include "items/rules/RuneCompose.h"
#include "items/rules/RuneRecast.h"
#include "proto/item.pb.h"
#include "tests/support/TestTables.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

::item::Item record(uint64_t id, int configid, int count = 1, uint64_t heroid = 0) {
    ::item::Item item;
    item.set_id(id);
    item.set_configid(configid);
    item.set_count(count);
    // Zero means that no hero wears the item; the worn records below carry 77 or 9.
    item.set_heroid(heroid);
    return item;
}

// Each test starts from this same small item table and adds its own tables for recipes, recasts or
// sets. The member tables is ready before the constructor's body runs, though it is declared below
// it.
struct ItemRules : testing::Test {
    ItemRules() {
        // A row is the id followed by the columns in the order of the header: 12 has quality 4,
        // star 1 and Sequence 9. Rows may stop early, as equipment does without u_ComposeID;
        // {41,50} says that 50 pieces make one item 41.
        tables.replace(
            "TAB_Item", "Quality, Star, ItemType, ButtonType, Sequence, u_ComposeID",
            {// equipment
             "11: 3, 1, 4001, 1, 5", "12: 4, 1, 4001, 1, 9", "13: 4, 1, 4002, 1, 2",
             // props, a hidden one and one of no tab
             "21: 2, 0, 1001, 2, 1", "22: 2, 0, 10000, 2, 1", "23: 2, 0, 1001, 0, 1",
             // fragments of 10 and of 50
             "31: 3, 0, 6001, 3, 1, {41,10}", "32: 3, 0, 6001, 3, 7, {41,50}", "33: 3, 0, 6001, 3, 3, {41,50}",
             "41: 4, 0, 5001, 5, 1",
             // runes of two kinds at quality 1, one at 2 and one at 5
             "51: 1, 1, 7001, 4, 1", "52: 1, 1, 7002, 4, 1", "53: 2, 2, 7001, 4, 1", "55: 5, 5, 7001, 4, 1",
             // equipment of set tiers
             "302: 3, 2, 4001, 1, 1", "303: 3, 3, 4001, 1, 1", "401: 4, 1, 4001, 1, 1", "402: 4, 2, 4001, 1, 1",
             "403: 4, 3, 4001, 1, 1", "501: 5, 1, 4001, 1, 1", "502: 5, 2, 4001, 1, 1", "201: 2, 1, 4001, 1, 1"});
    }
    TestTables tables;
};

TEST_F(ItemRules, TheBagListsItsOwnUnwornRecordsByTabInTheirOrder) {
    // Records 2, 4 and 5 are the same item with different counts, and 5 is worn. Record 6 has no
    // row in the table. The fragments hold 10 of 10, 49 of 50 and 50 of 50.
    const std::vector<::item::Item> bag = {record(1, 11, 3),   record(2, 12, 1),     record(3, 13, 7),
                                           record(4, 12, 2),   record(5, 12, 9, 77), record(6, 999),
                                           record(7, 21),      record(8, 22),        record(9, 23),
                                           record(10, 31, 10), record(11, 32, 49),   record(12, 33, 50)};
    const auto ids = [](const std::vector<BagEntry>& entries) {
        std::vector<uint64_t> ids;
        for (const BagEntry& entry : entries) ids.push_back(entry.id);
        return ids;
    };

    std::vector<BagEntry> equipment = bagEntriesOf(bag, ItemTab::Equipment);
    EXPECT_THAT(ids(equipment), ElementsAre(1, 2, 3, 4));  // bag order; a worn piece is left out
    sortBagEntries(equipment, ItemTab::Equipment);
    // Item 12 leads with quality 4 and Sequence 9, its count of 2 before 1; item 13 has that
    // quality but Sequence 2.
    EXPECT_THAT(ids(equipment), ElementsAre(4, 2, 3, 1));  // quality, then Sequence, then count
    EXPECT_THAT(ids(bagEntriesOf(bag, ItemTab::Props)), ElementsAre(7));

    std::vector<BagEntry> fragments = bagEntriesOf(bag, ItemTab::Fragments);
    EXPECT_THAT(fragments,
                ElementsAre(testing::Field(&BagEntry::composable, true), testing::Field(&BagEntry::composable, false),
                            testing::Field(&BagEntry::composable, true)));
    sortBagEntries(fragments, ItemTab::Fragments);
    // Record 11 has the highest Sequence, 7, and still comes last because one piece is lacking; 12
    // precedes 10 by 3 to 1.
    EXPECT_THAT(ids(fragments), ElementsAre(12, 10, 11));  // enough to compose, exactly enough too, then Sequence
    sortFragmentsForResolve(fragments);
    // For resolving, the incomplete fragment is no longer held back: the order agrees with
    // Sequence 7, 3, 1.
    EXPECT_THAT(ids(fragments), ElementsAre(11, 12, 10));
}

TEST_F(ItemRules, CountDialogsKeepTheirNumberBetweenOneAndTheLargest) {
    EXPECT_EQ(timesAffordable(150, 50), 3);
    EXPECT_EQ(timesAffordable(7, 3), 2);
    EXPECT_EQ(timesAffordable(2, 3), 0);
    // A price of 0 gives 0 times instead of being divided by.
    EXPECT_EQ(timesAffordable(5, 0), 0);

    // A typed number is cut to a whole one, 2.7 to 2, and held between 1 and the largest. Text
    // that is not wholly a number, 5x included, gives 1 and sets the flag. With a largest of 0 the
    // upper bound wins, so 7 becomes 0.
    const struct {
        std::string_view text;
        int64_t largest;
        int64_t value;
        bool notANumber;
    } typed[] = {{"0", 3, 1, false},   {"-4", 3, 1, false},  {"99", 3, 3, false}, {"2", 3, 2, false},
                 {" 2 ", 3, 2, false}, {"2.7", 3, 2, false}, {"abc", 3, 1, true}, {"", 3, 1, true},
                 {"5x", 40, 1, true},  {"7", 0, 0, false}};
    for (const auto& entry : typed) {
        const TypedCount count = typedCount(entry.text, entry.largest);
        EXPECT_EQ(count.choice.value, entry.value) << entry.text;
        EXPECT_EQ(count.notANumber, entry.notANumber) << entry.text;
    }

    CountChoice choice = countUpTo(3);
    EXPECT_EQ(choice.value, 3);
    EXPECT_EQ(choice.added().value, 3);
    EXPECT_EQ(choice.reduced().reduced().reduced().value, 1);
    // With nothing to choose from, the value is 0 and the lower bound of 1 does not lift it.
    EXPECT_EQ(countUpTo(0).reduced().value, 0);

    // The expected pair is add, then reduce. At 1 of 1 both ends are reached, yet one button stays
    // usable: the order names the one that goes grey.
    const struct {
        int64_t value, largest;
        GreyFirst order;
        CountButtons buttons;
    } buttons[] = {{3, 3, GreyFirst::Add, {false, true}},      {1, 3, GreyFirst::Add, {true, false}},
                   {1, 1, GreyFirst::Add, {false, true}},      {1, 1, GreyFirst::Reduce, {true, false}},
                   {40, 40, GreyFirst::Reduce, {false, true}}, {2, 40, GreyFirst::Reduce, {true, true}}};
    for (const auto& entry : buttons) {
        EXPECT_EQ(countButtons({entry.value, entry.largest}, entry.order), entry.buttons)
            << entry.value << " of " << entry.largest;
    }
}

TEST_F(ItemRules, TheAutoFillTakesOneKindOfTheLowestQualityThatHasTwo) {
    const auto runes = [](std::initializer_list<std::pair<uint64_t, int>> records) {
        std::vector<::item::Item> bag;
        for (const auto& [id, configid] : records) bag.push_back(record(id, configid));
        return unwornRunes(bag);
    };
    const auto ids = [](const std::vector<RuneChoice>& chosen) {
        std::vector<uint64_t> ids;
        for (const RuneChoice& rune : chosen) ids.push_back(rune.id);
        return ids;
    };
    // count is a ceiling, so asking for 5 with four runes of item 53 gives four. Within a kind the
    // bag's order decides. Item 51 with two runes wins over 52 with three, so the larger group has
    // no priority, and runes of quality 5 are left alone.
    const struct {
        std::vector<RuneChoice> bag;
        int count;
        std::vector<uint64_t> taken;
    } cases[] = {
        {runes({{1, 51}, {2, 51}, {3, 51}, {4, 53}, {5, 51}, {6, 51}, {7, 53}}), 3, {1, 2, 3}},
        {runes({{1, 51}, {2, 53}, {3, 53}, {4, 53}, {5, 53}}), 5, {2, 3, 4, 5}},
        {runes({{1, 55}, {2, 55}}), 5, {}},
        {runes({}), 5, {}},
        // Two kinds of one quality never share a compose; a kind with only one rune gives way to the next.
        {runes({{1, 51}, {2, 52}, {3, 51}, {4, 52}, {5, 52}}), 5, {1, 3}},
        {runes({{1, 51}, {2, 52}, {3, 52}}), 5, {2, 3}},
        {runes({{1, 51}, {2, 52}, {3, 53}, {4, 53}}), 4, {3, 4}},
    };
    for (const auto& entry : cases) EXPECT_EQ(ids(autoFillRunes(entry.bag, entry.count)), entry.taken);

    // Record 2 stands ahead of 4 and 5 in the bag but has quality 2, so the picker lists it last.
    std::vector<::item::Item> bag = {record(1, 55), record(2, 53), record(3, 51, 1, 9), record(4, 51), record(5, 52)};
    EXPECT_THAT(ids(runePickerChoices(bag)), ElementsAre(4, 5, 2));  // worn and quality 5 left out
}

TEST_F(ItemRules, ThePickerTakesUpToFiveRunesOfOneKind) {
    std::vector<RuneChoice> selection;
    for (uint64_t id = 1; id <= 5; ++id) EXPECT_EQ(tapRune(selection, {id, 51, 1}), RuneTap::Added);
    EXPECT_EQ(tapRune(selection, {6, 51, 1}), RuneTap::Full);
    // Five are already chosen, yet the answer is not Full, so the kind is checked before the room.
    EXPECT_EQ(tapRune(selection, {7, 52, 1}), RuneTap::OtherKind);
    EXPECT_EQ(tapRune(selection, {3, 51, 1}), RuneTap::Removed);
    EXPECT_EQ(selection.size(), 4u);
    EXPECT_EQ(tapRune(selection, {6, 51, 1}), RuneTap::Added);
}

TEST_F(ItemRules, ARecipeIsNamedByItsPlaceAndAnEarlierRecipesLevelBlocksIt) {
    // Recipes match on item and number: two of item 51 fit row 5, three fit row 9. position counts
    // the rows from 1 and is not the row's id, so row 9 has 2 and row 12 has 3.
    tables.replace("TAB_RuneComp", "Itemid, NeedNum, NeedLv, u_Consume, Probability, u_Success",
                   {"5: 51, 2, 1, {{8001,100}}, 5000, {{53,1}}", "9: 51, 3, 30, {{8001,100}}, 2550, {{53,1}}",
                    "12: 53, 2, 10, {{8001,900}}, 10000, {{55,1}}"});
    const std::vector<RuneChoice> two51 = {{1, 51, 1}, {2, 51, 1}};
    const std::vector<RuneChoice> two53 = {{1, 53, 2}, {2, 53, 2}};
    EXPECT_EQ(runeRecipeFor(std::vector<RuneChoice>{{1, 51, 1}, {2, 51, 1}, {3, 51, 1}})->position, 2);
    EXPECT_EQ(runeRecipeFor(two53)->position, 3);
    EXPECT_EQ(runeRecipeFor(std::vector<RuneChoice>{{1, 51, 1}, {2, 52, 1}}), std::nullopt);
    EXPECT_EQ(runeRecipeFor(std::vector<RuneChoice>{{1, 51, 1}}), std::nullopt);

    EXPECT_EQ(recipeLevelShort(*runeRecipeFor(two51), 1), std::nullopt);
    // Row 12 itself asks for level 10, which 20 meets; row 9 before it asks for 30, and the result
    // is that level to reach.
    EXPECT_EQ(recipeLevelShort(*runeRecipeFor(two53), 20), 30);  // the row before it asks more
    EXPECT_EQ(recipeLevelShort(*runeRecipeFor(two53), 30), std::nullopt);

    EXPECT_EQ(chanceText(5000), "50%");
    EXPECT_EQ(chanceText(2550), "25.5%");
    EXPECT_EQ(chanceText(10000), "100%");
}

TEST_F(ItemRules, TheSmeltingGaugeFillsUpToTheThreshold) {
    // The share is held between 0 and 1. A threshold of 0 is not divided by: the gauge shows full.
    const struct {
        int64_t points, threshold;
        double fill;
    } cases[] = {{0, 1000, 0}, {250, 1000, 0.25}, {1000, 1000, 1}, {4000, 1000, 1}, {-5, 1000, 0}, {3, 0, 1}};
    for (const auto& entry : cases) EXPECT_DOUBLE_EQ(smeltGauge(entry.points, entry.threshold), entry.fill);
}

TEST_F(ItemRules, ARecastIsAPickOnceItsQualityHasCountedEnough) {
    tables.replace("TAB_RuneRecast", "u_Normal, u_Luck, NeedTime, u_Chose1",
                   {"3: {{8028,40},{8001,20000}}, {{}}, 0", "4: {{8028,80},{8001,50000}}, {{8028,1}}, 10",
                    "5: {{8028,150},{8001,100000}}, {{8028,300},{8001,200000},{8002,100}}, 20"});
    // Index 0 is quality 1, so quality 4 has counted 3 of its 10 and quality 5 all of its 20.
    const std::vector<int64_t> counts = {0, 0, 7, 3, 20};  // qualities 1 to 5
    // firstNeed tells which price list was used. Quality 4 stays at its normal 80 even with luck
    // asked for, though its row has a luck entry. Quality 5 becomes a pick and pays the 300 of
    // u_Luck. A NeedTime of 0, as in quality 3, does not make a pick.
    const struct {
        int quality;
        bool luck;
        RecastMode mode;
        int64_t firstNeed;
        int64_t left;
    } cases[] = {{3, true, RecastMode::Normal, 40, 0},
                 {4, true, RecastMode::Normal, 80, 7},
                 {4, false, RecastMode::Normal, 80, 7},
                 {5, true, RecastMode::Pick, 300, 0}};
    for (const auto& entry : cases) {
        const TAB_RuneRecast& row = *g_tab<TAB_RuneRecast>(entry.quality);
        const RecastCounter counter = recastCounter(row, entry.quality, counts);
        EXPECT_EQ(recastMode(counter, entry.luck), entry.mode) << entry.quality;
        EXPECT_EQ(recastPrice(row, counter, entry.luck)[0].count, entry.firstNeed) << entry.quality;
        EXPECT_EQ(counter.left(), entry.left) << entry.quality;
    }
    // One short of 20, the luck flag decides between the two other modes, and the gauge stands at
    // 19 / 20 = 0.95.
    const std::vector<int64_t> belowPick = {0, 0, 0, 0, 19};
    const RecastCounter five = recastCounter(*g_tab<TAB_RuneRecast>(5), 5, belowPick);
    EXPECT_EQ(recastMode(five, true), RecastMode::Luck);
    EXPECT_EQ(recastMode(five, false), RecastMode::Normal);
    EXPECT_DOUBLE_EQ(five.fill(), 0.95);
    EXPECT_EQ(recastCounter(*g_tab<TAB_RuneRecast>(5), 5, {}).counted, 0);  // a record without the list

    const std::vector<ItemCount> price = {{8028, 300}, {8001, 200000}, {8002, 100}};
    // The first entry is judged by the number passed in, not by this function, which would give 99
    // for 8028. With 300 passed, 8001 is exactly covered and 8002 is one short.
    const auto owned = [](int id) { return id == 8001 ? int64_t{200000} : int64_t{99}; };
    EXPECT_EQ(firstShortEntry(price, 299, owned), 8028);
    EXPECT_EQ(firstShortEntry(price, 300, owned), 8002);
    EXPECT_EQ(firstShortEntry(std::vector<ItemCount>(price.begin(), price.begin() + 2), 300, owned), std::nullopt);
}

TEST_F(ItemRules, ASetPreviewShowsThePiecesOwnTierAndAWearerTheTiersWorn) {
    // Rows and equipment ids share a numbering, quality times 100 plus star. An entry starts with
    // the number of pieces and ends with the value. The cases below rely on 201, 302, 403 and 502
    // having no row.
    tables.replace("TAB_EquipSuitet", "Quality, Star, u_Suite",
                   {"303: 3, 3, {{2,10,200},{3,11,300},{4,10,100}}", "401: 4, 1, {{2,10,400},{3,11,500},{4,10,200}}",
                    "402: 4, 2, {{2,10,500},{3,11,700},{4,10,400}}", "404: 4, 4, {{2,10,800},{3,11,1100},{4,10,500}}",
                    "501: 5, 1, {{2,10,1000},{3,11,1300},{4,10,500}}"});
    const auto line = [](int quality, int star, int pieces, int64_t value, bool active) {
        return FieldsAre(quality, star, Optional(FieldsAre(pieces, testing::_, value)), active);
    };
    const auto empty = [](int quality, int star, bool active) {
        return FieldsAre(quality, star, testing::Not(Optional(testing::_)), active);
    };
    // Its own tier, named by its own star; without one, the first tier of the quality above it.
    EXPECT_THAT(setPreviewLines(401),
                ElementsAre(line(4, 1, 2, 400, false), line(4, 1, 3, 500, false), line(4, 1, 4, 200, false)));
    // Tier 403 has no row, so the values are those of 404 while the lines still say star 3.
    EXPECT_THAT(setPreviewLines(403),
                ElementsAre(line(4, 3, 2, 800, false), line(4, 3, 3, 1100, false), line(4, 3, 4, 500, false)));
    EXPECT_THAT(setPreviewLines(303), ElementsAre(line(3, 3, 2, 200, false), testing::_, testing::_));
    // The step up to a higher star does not serve 302, although 303 has a row.
    EXPECT_THAT(setPreviewLines(302), IsEmpty());
    EXPECT_THAT(setPreviewLines(201), IsEmpty());
    EXPECT_THAT(setPreviewLines(502), IsEmpty());  // a set piece of a tier the table lacks

    // Worn (4, 2), (5, 1), (3, 3): the bonus for n pieces comes from the n-th best.
    EXPECT_THAT(setLinesOf(401, std::vector{402, 501, 0, 303}),
                ElementsAre(line(4, 2, 2, 500, true), line(3, 3, 3, 300, true), line(4, 1, 4, 200, false)));
    EXPECT_THAT(setLinesOf(401, std::vector{401, 0, 0, 0}), ElementsAre(line(4, 1, 2, 400, false), testing::_,
                                                                        testing::_));  // one piece: the preview
    // Item 302 does not count towards the set, which leaves two pieces: 502 is the best and 402
    // the second, so its bonus is active. The other lines preview 401.
    EXPECT_THAT(setLinesOf(401, std::vector{402, 502, 302, 0}),
                ElementsAre(line(4, 2, 2, 500, true), line(4, 1, 3, 500, false), line(4, 1, 4, 200, false)));
    // Lines that the worn pieces do not reach take nothing from 404, unlike the preview of 403,
    // and so have no bonus.
    EXPECT_THAT(setLinesOf(403, std::vector{501, 402}),
                ElementsAre(line(4, 2, 2, 500, true), empty(4, 3, false), empty(4, 3, false)));
}

// One step goes effect, request, reply, wait. Each call returns what the caller has to do next,
// and the test plays that caller, so the calls must come in this order.
TEST(OneClick, ARunStepsUntilSomethingEndsItAndAStopHolds) {
    using Next = OneClickRun::Next;
    // Plays one step up to a successful reply with no level gained and hands back what follows:
    // Wait in a run, Nothing after a single press.
    const auto stepOnce = [](OneClickRun& run) {
        EXPECT_EQ(run.effectEnded(), Next::Send);
        return run.replied(true, false);
    };
    OneClickRun run;
    EXPECT_EQ(run.pressOneClick(true), Next::PlayEffect);
    EXPECT_FALSE(run.running());  // the stop button shows once the effect has played
    EXPECT_EQ(stepOnce(run), Next::Wait);
    EXPECT_TRUE(run.running());
    EXPECT_EQ(run.waited(true), Next::PlayEffect);
    EXPECT_EQ(stepOnce(run), Next::Wait);

    // Each way of ending it.
    EXPECT_EQ(run.waited(false), Next::Nothing);  // short of material or gold
    EXPECT_FALSE(run.running());
    run.pressOneClick(true);
    run.effectEnded();
    EXPECT_EQ(run.replied(true, true), Next::Nothing);  // a level gained
    EXPECT_FALSE(run.running());
    run.pressOneClick(true);
    run.effectEnded();
    EXPECT_EQ(run.replied(false, false), Next::Nothing);  // refused
    run.pressOneClick(true);
    stepOnce(run);
    run.stop();  // during the half second
    EXPECT_EQ(run.waited(true), Next::Nothing);
    run.pressOneClick(true);
    stepOnce(run);
    // Pressed during the wait, this ends the run, so the next reply leads to Nothing instead of
    // another Wait.
    EXPECT_EQ(run.pressSingle(true), Next::PlayEffect);  // a single step
    EXPECT_FALSE(run.running());
    EXPECT_EQ(stepOnce(run), Next::Nothing);

    // Stopped while the effect plays: that step's request goes, and the run stays stopped.
    run.pressOneClick(true);
    stepOnce(run);
    run.waited(true);
    // The stop has to hold through three later calls: the end of the effect, the reply and a wait
    // that ends late.
    run.stop();
    EXPECT_EQ(run.effectEnded(), Next::Send);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(run.replied(true, false), Next::Nothing);
    EXPECT_EQ(run.waited(true), Next::Nothing);
    EXPECT_EQ(run.pressOneClick(true), Next::PlayEffect);  // until the button is pressed again
    EXPECT_EQ(stepOnce(run), Next::Wait);
}

}  // namespace
}  // namespace tarn::test
