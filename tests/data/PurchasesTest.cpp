/*
 * Checks the arithmetic behind a purchase dialog: how many pieces can be bought, what a price
 * ladder charges, and how a slider, the plus and minus steps and typed text turn into a quantity.
 * The quantity functions are given the maximum as a plain number, and 0 means that nothing can be
 * bought. Everything works on values passed in, so the tests set up no tables.
 */
#include <vector>

#include <gmock/gmock.h>

#include "data/rules/Purchases.h"

namespace tarn::test {
namespace {

TEST(Purchases, TheMaximumIsWhatThePlayerCanPayWithinWhatIsLeft) {
    struct Case {
        PurchaseLimits limits;
        int64_t maximum;
    };
    // The result is the smaller of holding / price, rounded down, and what is left of maxBuy, or
    // cap where there is no limit: 300 / 30 pays 10, but 5 - 3 leaves 2. Neither bound may pull
    // the result below 0, and at price 0 the division has to be left out.
    const Case cases[] = {
        {{.holding = 1000, .price = 30, .cap = 999}, 33},              // no limit: what the holding pays
        {{.holding = 1000, .price = 30, .cap = 20}, 20},               // no limit: the cap
        {{.holding = 300, .price = 30, .maxBuy = 5, .bought = 3}, 2},  // what is left of the limit
        {{.holding = 300, .price = 30, .maxBuy = 5, .bought = 5}, 0},  // sold out
        {{.holding = 300, .price = 30, .maxBuy = 5, .bought = 7}, 0},  // more bought than the limit
        {{.holding = 29, .price = 30, .cap = 999}, 0},                 // not one piece
        {{.holding = 60, .price = 30, .maxBuy = 5, .bought = 0}, 2},   // the holding is the bound
        {{.holding = 0, .price = 0, .maxBuy = 5, .bought = 1}, 4},     // free: the limit alone
        {{.holding = 0, .price = 0, .cap = 999}, 999},                 // free and unlimited: the cap
        {{.holding = -5, .price = 30, .cap = 999}, 0},                 // a negative holding buys nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(purchaseMaximum(c.limits), c.maximum)
            << c.limits.holding << " held at " << c.limits.price << ", limit " << c.limits.maxBuy << " with "
            << c.limits.bought << " bought, cap " << c.limits.cap;
    }
    EXPECT_EQ(firstQuantity(0), 0);
    EXPECT_EQ(firstQuantity(7), 1);
}

// A ladder's pieces are counted on from those bought before: the sum of the next steps, the last step past its end.
TEST(Purchases, ALadderCostsTheStepsAfterThoseBoughtAndBoundsWhatIsAffordable) {
    const std::vector<int64_t> ladder{20, 30, 30, 40, 40, 50};
    struct Case {
        int64_t bought;
        int64_t quantity;
        int64_t cost;
    };
    // {2, 2} takes the third and fourth steps, 30 + 40 = 70. {5, 3} runs off the end: the sixth
    // step costs 50 and the two after it repeat that, giving 150.
    const Case cases[] = {
        {0, 1, 20}, {0, 3, 80}, {2, 2, 70}, {5, 1, 50}, {5, 3, 150}, {9, 2, 100}, {0, 0, 0}, {0, 6, 210},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ladderCost(ladder, c.bought, c.quantity), c.cost) << c.quantity << " after " << c.bought;
    }
    EXPECT_EQ(ladderCost({}, 0, 3), 0);
    // 100 diamonds after one bought: 30 + 30 + 40 = 100 pays three; the limit of 6 leaves five.
    EXPECT_EQ(purchaseMaximum({.holding = 100, .price = 20, .maxBuy = 6, .bought = 1, .ladder = ladder}), 3);
    // The ladder takes the place of the flat price: 99 / 20 would pay 4, but 30 + 30 leaves 39,
    // too little for the next step of 40.
    EXPECT_EQ(purchaseMaximum({.holding = 99, .price = 20, .maxBuy = 6, .bought = 1, .ladder = ladder}), 2);
    EXPECT_EQ(purchaseMaximum({.holding = 9999, .price = 20, .maxBuy = 6, .bought = 4, .ladder = ladder}), 2);
    EXPECT_EQ(purchaseMaximum({.holding = 19, .price = 20, .maxBuy = 6, .ladder = ladder}), 0);
}

TEST(Purchases, TheSliderNeverGoesBelowOnePieceAndSnapsToWholeQuantities) {
    struct Case {
        double x;
        int64_t maximum;
        int64_t quantity;
    };
    constexpr double kTrack = 400;
    // The quantity is x / track * maximum, rounded down and then held between 1 and the maximum:
    // 79 gives 1.975, so 1, and 80 gives 2. A maximum of 0 outranks the lower bound of 1.
    const Case cases[] = {
        {-50, 10, 1}, {0, 10, 1},    {39, 10, 1},   {40, 10, 1}, {79, 10, 1}, {80, 10, 2},
        {399, 10, 9}, {400, 10, 10}, {900, 10, 10}, {200, 1, 1}, {200, 0, 0}, {200, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quantityAtOffset(c.x, kTrack, c.maximum), c.quantity) << c.x << " of " << c.maximum;
    }
    // 400 / 3 comes out as a whole offset, 133.
    EXPECT_EQ(offsetOfQuantity(1, 3, kTrack), 133);
    EXPECT_EQ(offsetOfQuantity(3, 3, kTrack), 400);
    EXPECT_EQ(offsetOfQuantity(0, 0, kTrack), 0);
}

TEST(Purchases, ADialogThatTellsItsBoundsKeepsBetweenOneAndTheMaximumAndSaysWhenItStops) {
    using enum QuantityNote;
    struct Step {
        const char* what;
        QuantityChange made;
        QuantityChange expected;
    };
    // The bounds are reported at different moments: minus notes AtLeastOne on arriving at 1, while
    // plus notes AtMost only on trying to pass the maximum. Typed text that is not all digits
    // keeps the current quantity, the second argument. Empty text gives 0 without a note, and
    // digits beyond any integer count as too many, not as NotANumber.
    const Step steps[] = {
        {"minus from 5", reducedQuantity(5, 10), {4}},
        {"minus to 1 says so", reducedQuantity(2, 10), {1, AtLeastOne}},
        {"minus at 1 stays", reducedQuantity(1, 10), {1, AtLeastOne}},
        {"minus with nothing affordable", reducedQuantity(0, 0), {0}},
        {"plus from 4", addedQuantity(4, 10), {5}},
        {"plus onto the maximum", addedQuantity(9, 10), {10}},
        {"plus past the maximum", addedQuantity(10, 10), {10, AtMost}},
        {"plus with nothing affordable", addedQuantity(0, 0), {0}},
        {"plus from none typed", addedQuantity(0, 10), {1}},
        {"typed 7", typedQuantity("7", 3, 10), {7}},
        {"typed past the maximum", typedQuantity("12", 3, 10), {10, AtMost}},
        {"typed 0", typedQuantity("0", 3, 10), {1, AtLeastOne}},
        {"typed 000", typedQuantity("000", 3, 10), {1, AtLeastOne}},
        {"typed with a leading zero", typedQuantity("07", 3, 10), {7}},
        {"typed a letter keeps the quantity", typedQuantity("3a", 5, 10), {5, NotANumber}},
        {"typed a sign", typedQuantity("-2", 5, 10), {5, NotANumber}},
        {"typed a fraction", typedQuantity("2.5", 5, 10), {5, NotANumber}},
        {"typed nothing", typedQuantity("", 5, 10), {0}},
        {"typed beyond any number", typedQuantity("99999999999999999999999", 5, 10), {10, AtMost}},
        {"typed with nothing affordable", typedQuantity("4", 0, 0), {0, AtMost}},
        {"typed 0 with nothing affordable", typedQuantity("0", 0, 0), {1, AtLeastOne}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.made.quantity, step.expected.quantity) << step.what;
        EXPECT_EQ(step.made.note, step.expected.note) << step.what;
    }
}

}  // namespace
}  // namespace tarn::test
