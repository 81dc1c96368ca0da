/*
 * Sorts the player's appearances into one list per kind, with the server's type number as the
 * index into the array. The list reply and later gains fill these lists, and a loss removes by
 * config id. Type numbers from messages are checked against the array's size before they index it.
 */
#include "cache/HeadCache.h"

#include "cache/Records.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_PLAYER_GET_APPEARANCE_RESP,
    msg::MSGID_PLAYER_APPEARANCE_UPDATE_RESP,
    msg::MSGID_PLAYER_APPEARANCE_DELETE_RESP,
};
const RegisterCache<HeadCache> registration{ReceiverRank::HeadCache, kReads};

constexpr auto kConfigId = &player::AppearanceData::configid;
}  // namespace

// A new kind needs a longer `m_owned` as well: `at` throws for an index past its four lists.
const std::vector<player::AppearanceData>& HeadCache::owned(Appearance kind) {
    return current().m_owned.at(static_cast<size_t>(kind));
}

bool HeadCache::owns(Appearance kind, int64_t configId) {
    return findRecord(owned(kind), kConfigId, configId) != nullptr;
}

void HeadCache::put(const player::AppearanceData& appearance) {
    // Types 0 to 3 have a list; an entry of type 4 or above is dropped, as indexing with it would
    // run past the array.
    if (appearance.appearancetype() < m_owned.size())
        putRecord(m_owned[appearance.appearancetype()], kConfigId, appearance);
}

bool HeadCache::onMessage(const Inbound& message) {
    if (const auto* list = message.success<player::MSG_PLAYER_GET_APPEARANCE_RESP>()) {
        for (const player::AppearanceData& appearance : list->data()) put(appearance);
    } else if (const auto* gained = message.success<player::MSG_PLAYER_APPEARANCE_UPDATE_RESP>()) {
        // Appended as it comes, also beside an entry of the same appearance.
        if (gained->has_data() && gained->data().appearancetype() < m_owned.size())
            m_owned[gained->data().appearancetype()].push_back(gained->data());
    } else if (const auto* lost = message.as<player::MSG_PLAYER_APPEARANCE_DELETE_RESP>()) {
        // A loss is taken whatever its status says.
        if (lost->appearancetype() < m_owned.size())
            removeRecords(m_owned[lost->appearancetype()], kConfigId, lost->configid());
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
