/*
 * Holds the hallow records, fed by five server replies. The list reply rebuilds everything and the
 * open reply puts in one record. The level, advance and reset replies share `replace`, which
 * overwrites a record already held and announces the step through `stepped`. A reply that changes
 * nothing here makes `onMessage` return false.
 */
#include "heroes/cache/SacristyCache.h"

#include "cache/Records.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_HALLOW_LIST_RESP, msg::MSGID_HALLOW_OPEN_RESP,      msg::MSGID_HALLOW_LEVEL_RESP,
    msg::MSGID_HALLOW_ADV_RESP,  msg::MSGID_HALLOW_ADV_RESET_RESP,
};
const RegisterCache<SacristyCache> registration{ReceiverRank::SacristyCache, kReads};
}  // namespace

const hallow::Hallow* SacristyCache::recordOf(int race) {
    return findRecord(info(), &hallow::Hallow::configid, race);
}

std::optional<HallowStanding> SacristyCache::standingOf(int race) {
    const hallow::Hallow* record = recordOf(race);
    if (!record) return std::nullopt;
    return HallowStanding{static_cast<int>(record->configid()), static_cast<int>(record->lv()), record->exp(),
                          static_cast<int>(record->advlv()), static_cast<int>(record->starlv())};
}

bool SacristyCache::replace(const hallow::Hallow& record, MessageId reply) {
    hallow::Hallow* held = findRecord(m_info, &hallow::Hallow::configid, record.configid());
    if (!held) return false;  // a race that is not unlocked here; the next list brings it
    // Copied before the overwrite, since `held` points at the stored record itself.
    const hallow::Hallow before = *held;
    *held = record;
    // Emitted after the write, so a listener that calls `recordOf` finds the new record and gets
    // the old one as the argument.
    stepped.emit(before, reply);
    return true;
}

bool SacristyCache::onMessage(const Inbound& message) {
    if (const auto* list = message.success<hallow::MSG_HALLOW_LIST_RESP>()) {
        // A list replaces: the one after a reconnection would otherwise hold every race twice.
        m_info.clear();
        for (const hallow::Hallow& record : list->hallow()) putRecord(m_info, &hallow::Hallow::configid, record);
        return true;
    }
    if (const auto* opened = message.success<hallow::MSG_HALLOW_OPEN_RESP>()) {
        // `replace` would turn this record away, as a race just unlocked has none yet. No
        // `stepped` is emitted for it.
        putRecord(m_info, &hallow::Hallow::configid, opened->hallow());
        return true;
    }
    if (const auto* level = message.success<hallow::MSG_HALLOW_LEVEL_RESP>())
        return replace(level->hallow(), message.id());
    if (const auto* advance = message.success<hallow::MSG_HALLOW_ADV_RESP>()) {
        return replace(advance->hallow(), message.id());
    }
    if (const auto* reset = message.success<hallow::MSG_HALLOW_ADV_RESET_RESP>()) {
        return replace(reset->hallow(), message.id());
    }
    return false;
}

}  // namespace tarn
