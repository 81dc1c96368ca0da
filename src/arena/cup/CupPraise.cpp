#include "arena/cup/CupPraise.h"

#include "arena/model/TournamentCache.h"
#include "data/Texts.h"
#include "data/tables/ArenaTables.h"
#include "data/tables/ItemTables.h"
#include "screens/Toasts.h"
#include "screens/text/Markup.h"

namespace tarn {
namespace {
constexpr TextId kAward{1564};
constexpr TextId kNoPraiseLeft{1611};
constexpr TextId kPastPraisedPlaces{1840};
}  // namespace

bool mayPraiseCup(bool crossServer, uint32_t rank, bool checkPlaces) {
    return mayPraise(crossServer ? TAB_Thumbsup::kCrossServerCup : TAB_Thumbsup::kChampionCup,
                     tournamentOf(crossServer).praisednum, rank, checkPlaces);
}

bool mayPraise(int board, uint32_t praisedToday, uint32_t rank, bool checkPlaces) {
    const auto limits = g_tab<TAB_Thumbsup>(board);
    if (!limits) return true;
    if (static_cast<int64_t>(praisedToday) >= limits->Limit) {
        g_showTipsById(kNoPraiseLeft);
        return false;
    }
    if (checkPlaces && static_cast<int64_t>(rank) > limits->TopNum) {
        g_showTipsById(kPastPraisedPlaces, {limits->TopNum});
        return false;
    }
    return true;
}

void showPraiseAwards(const PraiseAwards& awards) {
    for (const item::Award& award : awards) {
        const auto row = g_tab<TAB_Item>(static_cast<int>(award.configid()));
        const std::string name = row ? std::string(row->s_Name) : std::to_string(award.configid());
        g_showListTips({.text = formatText(g_getStrById(kAward), literalText(name), award.count()), .rich = true});
    }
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
