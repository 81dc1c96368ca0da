/*
 * Keeps the guild war's state in step with the server's successful replies. An open reply replaces
 * the whole war, and updates and challenges then alter that held copy, so they have no effect
 * before it. The ranking is held apart and needs no open reply.
 */
#include "guild/war/GuildWarCache.h"

#include <algorithm>

#include "net/Inbound.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_FACTIONWAR_OPEN_RESP,
    msg::MSGID_FACTIONWAR_CHANGELL_RESP,
    msg::MSGID_FACTIONWAR_UPDATE_RESP,
    msg::MSGID_FACTIONWAR_RANK_RESP,
};
const RegisterCache<GuildWarCache> registration{ReceiverRank::OtherCaches, kReads};
}  // namespace

// Returns false when nothing held was touched: for a failed or foreign message, and for an update
// or challenge before the first open reply.
bool GuildWarCache::onMessage(const Inbound& message) {
    if (const auto* open = message.success<factionwar::MSG_FACTIONWAR_OPEN_RESP>()) {
        m_open = *open;
        m_side = WarSide::Enemy;
    } else if (const auto* rank = message.success<factionwar::MSG_FACTIONWAR_RANK_RESP>()) {
        m_rank = *rank;
    } else if (const auto* update = message.success<factionwar::MSG_FACTIONWAR_UPDATE_RESP>()) {
        return patch(*update);
    } else if (message.success<factionwar::MSG_FACTIONWAR_CHANGELL_RESP>()) {
        // Every fought challenge spends one of the day's, whether it was won or lost.
        if (!m_open) return false;
        m_open->set_fightcount(m_open->fightcount() + 1);
    } else {
        return false;
    }
    return true;
}

bool GuildWarCache::patch(const factionwar::MSG_FACTIONWAR_UPDATE_RESP& update) {
    if (!m_open) return false;
    m_open->set_mstar(update.mstar());
    m_open->set_tstar(update.tstar());
    m_open->set_bufflevel(update.bufflevel());
    if (!update.has_info()) return true;
    auto& forts = m_side == WarSide::Own ? *m_open->mutable_mine() : *m_open->mutable_targer();
    const auto held = std::ranges::find(forts, update.info().id(), &factionwar::StrongholdInfo::id);
    // A fort whose id is not on the side shown is skipped, yet the result is true, as the stars
    // and buff have been set.
    if (held != forts.end()) *held = update.info();
    return true;
}

}  // namespace tarn
