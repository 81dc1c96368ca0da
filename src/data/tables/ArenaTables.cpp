/*
 * Declares the references and checks for the arena, the tournaments, leaderboard boxes, praise and
 * the comments that cross the screen. Most rules look at one row at a time. The rows that are
 * fetched by fixed ids have a separate rule, and the two tournaments share one template for the
 * timing of their rounds.
 */
#include "data/tables/ArenaTables.h"

#include "base/Strings.h"
#include "data/TableDefinition.h"
#include "data/rules/Arena.h"

namespace tarn {

namespace {

// A template, because the two rule tables are separate types that both carry `u_SectionTime`.
template <class Row>
void checkRound(const Row& row, DataCheck& check) {
    const SectionEnds& ends = row.u_SectionTime;
    // The comparisons are strict, so no section has zero length: ends of 60, 120 and 300 pass,
    // while 60, 60 and 300 fail.
    check.require(0 < ends.preparation && ends.preparation < ends.betting && ends.betting < ends.battle, row,
                  "u_SectionTime", "the three ends must rise");
}

// A check on rows can't notice that a row is absent, so the ids that are named as constants are
// required here.
const DataRule kArenaRewardsExist([](DataCheck& check) {
    check.requireRow<TAB_QualifyingReward>(TAB_QualifyingReward::kRow, "the arena's rewards");
    check.requireRow<TAB_Thumbsup>(TAB_Thumbsup::kQualifying, "the arena's praise");
    check.requireRow<TAB_Thumbsup>(TAB_Thumbsup::kChampionCup, "the champion cup's praise");
    check.requireRow<TAB_Thumbsup>(TAB_Thumbsup::kCrossServerCup, "the cross-server cup's praise");
});

}  // namespace

TARN_TABLE(TAB_QualifyingReward) {
    // Drops are matched by the `DropID` column rather than by the row id of TAB_Drop.
    table.refers(&TAB_QualifyingReward::u_WinReward, &WeightedDrop::drop, "TAB_Drop.DropID");
    table.refers(&TAB_QualifyingReward::u_LoseReward, &WeightedDrop::drop, "TAB_Drop.DropID");
    table.refers(&TAB_QualifyingReward::u_TimeReward, &ArenaChest::drop, "TAB_Drop.DropID");
    table.refers(&TAB_QualifyingReward::u_EveryDayReward, &RankDrop::drop, "TAB_Drop.DropID");
    table.refers(&TAB_QualifyingReward::u_EndReward, &RankDrop::drop, "TAB_Drop.DropID");
    table.check([](const TAB_QualifyingReward& row, DataCheck& check) {
        // A chest's position is its bit, so 32 chests use bits 0 to 31 and a 33rd would need bit
        // 32.
        check.require(row.u_TimeReward.size() <= 32, row, "u_TimeReward", "the claim flags hold 32 chests");
    });
}

TARN_TABLE(TAB_RankReward) {
    table.refers(&TAB_RankReward::Dropid, "TAB_Drop.DropID");
    table.check([](const TAB_RankReward& row, DataCheck& check) {
        // The lookup by board and box must return this row; a second row with the same pair gets
        // the first one's id and is reported.
        check.require(findBoardBox(row.RankId, row.Order)->id == row.id, row, "Order",
                      "an earlier row has this board and box");
    });
}

TARN_TABLE(TAB_SeverFight) {
    table.refers(&TAB_SeverFight::OpenLv, "TAB_GlobleValue");
    table.refers(&TAB_SeverFight::u_ItemShow, "TAB_Item");
}

TARN_TABLE(TAB_WarArenaRank) {
    table.refers(&TAB_WarArenaRank::DropId, "TAB_Drop.DropID");
    table.check([](const TAB_WarArenaRank& row, DataCheck& check) {
        // Equal ends are allowed and make a band of a single rank.
        check.require(row.RankMin >= 1 && row.RankMin <= row.RankMax, row, "RankMax",
                      "expected 1 <= RankMin <= RankMax");
    });
}

TARN_TABLE(TAB_ChampionRule) {
    table.check(checkRound<TAB_ChampionRule>);
}

TARN_TABLE(TAB_LadderRule) {
    table.check(checkRound<TAB_LadderRule>);
}

TARN_TABLE(TAB_ChampionGambling) {}

TARN_TABLE(TAB_ChampionReward) {
    table.refers(&TAB_ChampionReward::DropId, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_Thumbsup) {
    table.check([](const TAB_Thumbsup& row, DataCheck& check) {
        // A limit of 0 passes, which leaves a board without praise, but `TopNum` must be at least
        // 1.
        check.require(row.Limit >= 0 && row.TopNum >= 1, row, "TopNum", "a board lets at least its first be praised");
    });
}

TARN_TABLE(TAB_BulletColor) {
    table.check([](const TAB_BulletColor& row, DataCheck& check) {
        // An empty string has no wrong character either and passes this test; the length test
        // below rejects it.
        const bool isHex = row.s_Color.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
        check.require(isHex && row.s_Color.size() == 6, row, "s_Color", "expected six hexadecimal digits");
    });
}

TARN_TABLE(TAB_BulletSpeed) {
    table.check([](const TAB_BulletSpeed& row, DataCheck& check) {
        // Text that doesn't parse counts as 0, so it fails together with zero and negative
        // durations.
        check.require(parseReal(row.s_Speed).value_or(0) > 0, row, "s_Speed", "expected a number of seconds");
    });
}

}  // namespace tarn
