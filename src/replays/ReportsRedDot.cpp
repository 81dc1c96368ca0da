// The battle reports' door lights while praise is still to give today.
#include "cache/PlayerRecord.h"
#include "data/tables/SocialTables.h"
#include "screens/routes/replays.h"

namespace tarn {
namespace {

bool reddotVideoPraise() {
    const auto allowed = g_tab<TAB_Video>(TAB_Video::kRow);
    return g_player.known() && allowed && g_player.warreportpraise < allowed->time;
}

const AnswerRedDot reports{kReportsRedDot, reddotVideoPraise};
}  // namespace

}  // namespace tarn
