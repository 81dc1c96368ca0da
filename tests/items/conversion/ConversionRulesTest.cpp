// What the conversion building offers on each tab, in which order, and how a tap changes what is given up.
#include <gmock/gmock.h>

#include "items/rules/ConversionPicks.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

// Keeps the order of the heroes, so ElementsAre on the result checks the sorting along with the
// selection.
std::vector<uint64_t> idsOf(const std::vector<ConversionHero>& heroes) {
    std::vector<uint64_t> ids;
    for (const ConversionHero& hero : heroes) ids.push_back(hero.id);
    return ids;
}

// The heroes differ by the one property that should let them in or keep them out, so changing an
// entry can empty a case of its meaning. Hero 7 has level 3 where its fellows 5 and 6 have 1,
// which shows that being free counts before level.
const std::vector<ConversionHero> kRoster{
    {.id = 1, .configid = 41501, .race = 4, .star = 13, .lv = 220, .maxLevel = 999},
    {.id = 2, .configid = 22512, .race = 2, .star = 12, .lv = 230, .maxLevel = 999},
    {.id = 3, .configid = 22512, .race = 2, .star = 10, .lv = 100, .maxLevel = 999},
    {.id = 4, .configid = 12516, .race = 1, .star = 9, .lv = 150, .maxLevel = 999},
    {.id = 5, .configid = 52510, .race = 5, .star = 5, .lv = 1, .locked = true, .maxLevel = 999},
    {.id = 6, .configid = 52510, .race = 5, .star = 5, .lv = 1, .inLineup = true, .maxLevel = 999},
    {.id = 7, .configid = 52510, .race = 5, .star = 5, .lv = 3, .maxLevel = 999},
    {.id = 8, .configid = 44505, .race = 4, .star = 5, .lv = 1, .maxLevel = 999},
    {.id = 9, .configid = 41501, .race = 4, .star = 5, .lv = 1, .maxLevel = 999},   // the source's own kind
    {.id = 10, .configid = 43401, .race = 4, .star = 5, .lv = 1, .maxLevel = 200},  // stops at 200
    {.id = 11, .configid = 11513, .race = 1, .star = 5, .lv = 1, .maxLevel = 999},  // outside the races
    {.id = 12, .configid = 52510, .race = 5, .star = 6, .lv = 1, .maxLevel = 999},  // not 5 stars
    {.id = 13, .configid = 12516, .race = 1, .star = 7, .lv = 80, .locked = true, .maxLevel = 999},
};

TEST(ConversionPicks, SourcesAreTenToThirteenStarsOfTheFilteredRaceByRaceKindAndLevel) {
    // Filter 6 lets both races through. Race 2 comes before race 4, and within one kind level 100
    // comes before 230, hence 3, 2, 1. Hero 4 misses the range by one star.
    EXPECT_THAT(idsOf(conversionSources(kRoster, 6)), ElementsAre(3, 2, 1));
    EXPECT_THAT(idsOf(conversionSources(kRoster, 2)), ElementsAre(3, 2));
    // Race 5 has heroes, but with 5 and 6 stars, so the list is empty.
    EXPECT_THAT(idsOf(conversionSources(kRoster, 5)), ElementsAre());
}

TEST(ConversionPicks, EachTabOffersItsStarsWithTheLockedAndThoseInLineupsLast) {
    // Hero 13 is locked and still offered, behind the free one.
    EXPECT_THAT(idsOf(pickerOffers(kRoster, ConversionTab::Return)), ElementsAre(4, 13));
    EXPECT_THAT(idsOf(pickerOffers(kRoster, ConversionTab::SpaceTime)), ElementsAre(3, 2, 1));
    const ConversionTarget lion{.configid = 41501, .races = {4, 5}};
    // Heroes 8 and 7 are free and sorted by race, followed by 6 from a lineup and 5, which is
    // locked. Left out are 9 for its kind, 10 for its level cap, 11 for its race and 12 for its
    // sixth star.
    EXPECT_THAT(idsOf(pickerOffers(kRoster, ConversionTab::Conversion, lion)), ElementsAre(8, 7, 6, 5));
    // Nothing to give up for, nothing offered.
    EXPECT_THAT(idsOf(pickerOffers(kRoster, ConversionTab::Conversion)), ElementsAre());
}

TEST(ConversionPicks, HeroesGivenUpAreOneKindUpToTheNumberNeeded) {
    // The choice lives through the whole loop, so a row starts from what the row before it left;
    // the rows cannot be reordered or run singly.
    std::vector<Sacrifice> chosen;
    struct Case {
        Sacrifice tap;
        SacrificeTap result;
        std::vector<uint64_t> after;
    };
    // With two needed, 7 goes in, 8 is refused for its kind, 6 fills the second place and 5 finds
    // no room. Tapping 7 and then 6 again empties the list, after which 8 is accepted.
    const Case cases[] = {
        {{7, 52510}, SacrificeTap::Added, {7}},    {{8, 44505}, SacrificeTap::OtherKind, {7}},
        {{6, 52510}, SacrificeTap::Added, {7, 6}}, {{5, 52510}, SacrificeTap::Full, {7, 6}},  // two needed
        {{7, 52510}, SacrificeTap::Removed, {6}},  {{6, 52510}, SacrificeTap::Removed, {}},
        {{8, 44505}, SacrificeTap::Added, {8}},  // an empty list takes any kind again
    };
    for (const Case& step : cases) {
        EXPECT_EQ(tapSacrifice(chosen, step.tap, 2), step.result) << "tap on " << step.tap.id;
        std::vector<uint64_t> ids;
        for (const Sacrifice& given : chosen) ids.push_back(given.id);
        // A refused tap must leave the list as it was, which the result alone would not show.
        EXPECT_EQ(ids, step.after) << "after " << step.tap.id;
    }
}

}  // namespace
}  // namespace tarn::test
