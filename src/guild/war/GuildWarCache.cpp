#include "guild/war/GuildWarCache.h"

#include "base/Error.h"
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

bool GuildWarCache::onMessage(const Inbound& message) {
    if (const auto* open = message.success<factionwar::MSG_FACTIONWAR_OPEN_RESP>()) {
        m_open = *open;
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

/// A fort of neither side is refused whole: its stars and buff would be another war's.
bool GuildWarCache::patch(const factionwar::MSG_FACTIONWAR_UPDATE_RESP& update) {
    if (!m_open) return false;
    factionwar::StrongholdInfo* held = nullptr;
    if (update.has_info()) {
        for (auto* side : {m_open->mutable_targer(), m_open->mutable_mine()}) {
            for (factionwar::StrongholdInfo& fort : *side) {
                if (fort.id() == update.info().id()) held = &fort;
            }
        }
        if (!held) fail("the war's update names fort {}, which neither side holds", update.info().id());
        *held = update.info();
    }
    m_open->set_mstar(update.mstar());
    m_open->set_tstar(update.tstar());
    m_open->set_bufflevel(update.bufflevel());
    return true;
}

}  // namespace tarn
