/*
 * Keeps the latest mini-game state by copying it whole out of whichever of four replies succeeded
 * and carries one, and reports through onMessage() whether anything was stored.
 */
#include "guild/game/ZappetCache.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_ZAPPET_INFO_RESP,
    msg::MSGID_ZAPPET_FIND_RESP,
    msg::MSGID_ZAPPET_REFRESH_RESP,
    msg::MSGID_ZAPPET_AWARD_RESP,
};
const RegisterCache<ZappetCache> registration{ReceiverRank::OtherCaches, kReads};

// Null for another type of message, a refused reply or one without info, so onMessage() can try
// the types in turn.
template <class Reply>
const zappet::ZappetInfo* infoOf(const Inbound& message) {
    const Reply* reply = message.success<Reply>();
    return reply && reply->has_info() ? &reply->info() : nullptr;
}
}  // namespace

bool ZappetCache::onMessage(const Inbound& message) {
    const zappet::ZappetInfo* info = infoOf<zappet::MSG_ZAPPET_INFO_RESP>(message);
    if (!info) info = infoOf<zappet::MSG_ZAPPET_FIND_RESP>(message);
    if (!info) info = infoOf<zappet::MSG_ZAPPET_REFRESH_RESP>(message);
    if (!info) info = infoOf<zappet::MSG_ZAPPET_AWARD_RESP>(message);
    if (!info) return false;
    m_info = *info;
    return true;
}

}  // namespace tarn
