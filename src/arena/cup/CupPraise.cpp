/*
 * Draws ranking rows and keeps the limits on praise. A praise goes through mayPraise or
 * mayPraiseCup before it is requested, and through takeCupPraise once it is accepted. The latter
 * notes the new counts in the model of the right cup, where the next check and the next drawing
 * read them.
 */
#include "arena/cup/CupPraise.h"

#include "arena/model/Briefs.h"
#include "arena/model/TournamentCache.h"
#include "data/Texts.h"
#include "data/tables/ArenaTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Toasts.h"
#include "screens/text/Markup.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kNoPraiseLeft{1611};
constexpr TextId kPastPraisedPlaces{1840};
constexpr TextId kNotRanked{660};
constexpr TextId kScore{1823};
constexpr int kMedals = 3;
}  // namespace

void showRank(Widget& row, std::string_view suffix, uint32_t rank) {
    auto& medal = row.get<Image>(fmt::format("Image_rank_all{}", suffix));
    auto& number = row.get<Label>(fmt::format("Text_rank_all{}", suffix));
    // Rank 2 shows the picture number_2.png and hides the number, rank 4 shows "4", and rank 0 is
    // no medal either but reads as not ranked.
    const bool isMedal = rank >= 1 && rank <= kMedals;
    medal.setVisible(isMedal);
    number.setVisible(!isMedal);
    if (isMedal) medal.setPicture(fmt::format("res/images/ranking/number_{}.png", rank));
    number.setText(rank == 0 ? std::string(g_getStrById(kNotRanked)) : std::to_string(rank));
}

std::string scoreText(uint32_t score) {
    return fmt::format("{}{}", g_getStrById(kScore), score);
}

void drawRankedPlayer(Widget& row, const PlayerBrief& entry, std::string_view scoreLabel) {
    row.get<Label>("Text_rank_name").setText(entry.name);
    row.get<Label>("Text_rankpower_num").setText(entry.power);
    row.get<Label>(scoreLabel).setText(scoreText(entry.score));
    showRank(row, "", entry.rankid);
    row.get<Label>("Text_clickit").setText(entry.praise);
    auto& praise = row.get<Widget>("Button_clickit");
    const bool praisable = entry.isCanPraise != 0;
    praise.setBright(praisable);
    praise.setGrey(!praisable);
    // Touch is switched off along with the look, so a greyed button sends nothing.
    praise.setTouchEnabled(praisable);
    g_setPlayerIcon(row.get<Image>("Image_rankhead"), entry.headid, entry.frameid, entry.lv);
}

bool mayPraiseCup(bool crossServer, uint32_t rank, bool checkPlaces) {
    return mayPraise(crossServer ? TAB_Thumbsup::kCrossServerCup : TAB_Thumbsup::kChampionCup,
                     tournamentOf(crossServer).praisednum, rank, checkPlaces);
}

bool mayPraise(int board, uint32_t praisedToday, uint32_t rank, bool checkPlaces) {
    const auto limits = g_tab<TAB_Thumbsup>(board);
    // A board without a row has no limits at all.
    if (!limits) return true;
    // With a Limit of 5, the fifth praise passes at 4 given and the next is refused at 5. Both
    // sides are widened to 64 bits, so signed and unsigned values compare correctly.
    if (static_cast<int64_t>(praisedToday) >= limits->Limit) {
        g_showTipsById(kNoPraiseLeft);
        return false;
    }
    // TopNum itself may still be praised; only places after it are refused.
    if (checkPlaces && static_cast<int64_t>(rank) > limits->TopNum) {
        g_showTipsById(kPastPraisedPlaces, {limits->TopNum});
        return false;
    }
    return true;
}

void takeCupPraise(bool crossServer, uint32_t rank, const PraiseAwards& awards, uint32_t praisedToday) {
    showPraiseAwards(awards);
    if (crossServer) {
        ZoneChampion::notePraised(rank, praisedToday);
    } else {
        ArenaHighCache::notePraised(rank, praisedToday);
    }
}

}  // namespace tarn
