/*
 * Copies a lineup into a save request, sends it, and shows the confirmation when the reply reports
 * success.
 */
#include "battle/lineup/LineupSaving.h"

#include "cache/PlayerRecord.h"
#include "net/NetWorkManager.h"
#include "proto/lineup.pb.h"
#include "screens/Toasts.h"

namespace tarn {

void saveLineup(const Lineup& lineup, std::string confirmation) {
    // Checked before the cast, which would let any number through.
    if (!lineup::LINEUPTYPE_IsValid(lineup.lineuptype)) fail("{} is no lineup type", lineup.lineuptype);
    lineup::MSG_LINEUP_SAVE_REQ request;
    request.set_lineuptype(static_cast<lineup::LINEUPTYPE>(lineup.lineuptype));
    request.set_index(0);
    request.set_formationid(lineup.formationid);
    request.set_weaponid(lineup.weaponid);
    request.set_heartenid(lineup.heartenid);
    // Empty slots are sent as 0, so that an id's place in the list still tells its slot.
    for (const uint64_t id : lineup.heroid) request.add_heroid(id);

    NetWorkManager::sendMsg(request, [confirmation = std::move(confirmation)](const Inbound& reply) {
        if (reply.succeeded() && !confirmation.empty()) g_showListTips({.text = confirmation});
    }).detach();
}

}  // namespace tarn
