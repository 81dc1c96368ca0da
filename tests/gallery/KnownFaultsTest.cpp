/*
 * Writes short lists of known faults into a temporary folder and reads them back, to pin down how
 * a line is split, numbered, matched to a finding and refused. The last test needs no file: it
 * checks which widget paths an exemption covers.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "platform/TempDirectory.h"
#include "tests/support/Errors.h"
#include "tools/gallery/Findings.h"

namespace tarn {
namespace {
using testing::HasSubstr;

std::filesystem::path listOf(const TempDirectory& folder, std::string_view text) {
    const std::filesystem::path file = folder.path() / "known-faults.txt";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is handed to a reader. A second call with the same folder overwrites the first list.
    std::ofstream(file) << text;
    return file;
}

TEST(KnownFaults, NamesAFindingByEntrySizeRuleAndWidgetWhateverItMeasured) {
    const TempDirectory folder;
    const KnownFaults known = KnownFaults::read(listOf(folder, R"(# a comment
UIBag 720x1280 faint UIBag/Panel_root/Text_count | the count is grey on grey

UIBag   720x1560  cut  UIBag/ListView_items/Cell_5 |  the fifth cell is cut
)"));
    ASSERT_EQ(known.lines().size(), 2);
    // Comments and blank lines count: the second fault is the fourth line of the text.
    EXPECT_EQ(known.lines()[1].number, 4);
    EXPECT_EQ(known.lines()[1].fault, "the fifth cell is cut");

    const Finding faint{"UIBag", "720x1280", "faint", "UIBag/Panel_root/Text_count", "70% of its glyphs"};
    EXPECT_EQ(known.find(faint), &known.lines()[0]);
    // Spoils one field at a time, so a look-up that ignored any of the four would still find the
    // line and fail here.
    for (std::string Finding::*field : {&Finding::entry, &Finding::size, &Finding::rule, &Finding::widget}) {
        Finding other = faint;
        other.*field += "x";
        EXPECT_EQ(known.find(other), nullptr) << other.describe();
    }
    EXPECT_EQ(known.of("UIBag", "720x1560").size(), 1);
    EXPECT_TRUE(known.of("UIBag", "1080x1920").empty());
}

TEST(KnownFaults, ALineWithoutItsFaultOrAFieldFailsWithItsNumber) {
    const TempDirectory folder;
    for (const char* line : {"UIBag 720x1280 faint UIBag/Text_count", "UIBag 720x1280 UIBag/Text_count | grey",
                             "UIBag 720x1280 faint UIBag/Text_count |"}) {
        // The heading puts the broken line second, hence the 2 in the message.
        EXPECT_THAT(test::failureOf([&] { KnownFaults::read(listOf(folder, std::string("# head\n") + line)); }),
                    HasSubstr("known-faults.txt:2: a known fault is"))
            << line;
    }
}

TEST(Exemption, CoversItsRuleForTheWidgetAndAllInsideIt) {
    const Exemption drops{"outside", "UISpace/Panel_root/Panel_list", "it drops down below the form"};
    EXPECT_TRUE(drops.covers("outside", "UISpace/Panel_root/Panel_list"));
    EXPECT_TRUE(drops.covers("outside", "UISpace/Panel_root/Panel_list/Cell_2/(Label)"));
    EXPECT_FALSE(drops.covers("faint", "UISpace/Panel_root/Panel_list"));
    // `Panel_list_2` begins with the exempted path but is a sibling, so comparing prefixes without
    // regard to the '/' would wrongly cover it.
    EXPECT_FALSE(drops.covers("outside", "UISpace/Panel_root/Panel_list_2"));
    EXPECT_FALSE(drops.covers("outside", "UISpace/Panel_root"));
}

}  // namespace
}  // namespace tarn
