/*
 * Keeps one optional record of the dimension boss and brings it up to date from the server's
 * replies. The open reply creates or replaces the record whole; the purchase, raid and battle
 * replies only adjust one that exists. onMessage returns true when it changed the record and false
 * when the message left it alone. Readers get the record through state() and must allow for its
 * being empty.
 */
#include "island/boss/BossCache.h"

#include <limits>

#include "base/Error.h"
#include "data/tables/IslandTables.h"
#include "net/Inbound.h"
#include "proto/dimensional.pb.h"

namespace tarn {
namespace {
constexpr MessageId kReads[] = {
    msg::MSGID_DIMENSIONAL_OPEN_RESP,
};
const RegisterCache<BossCache> registration{ReceiverRank::OtherCaches, kReads};

/// The wire holds the total unsigned; past what a signed count holds it is a fault, not a total.
int64_t totalOf(uint64_t total) {
    if (total > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        fail("the dimension boss's total damage {} is past any count", total);
    return static_cast<int64_t>(total);
}
}  // namespace

const std::optional<BossState>& BossCache::state() {
    return current().m_state;
}

bool BossCache::onMessage(const Inbound& message) {
    if (const auto* open = message.success<dimensional::MSG_DIMENSIONAL_OPEN_RESP>()) {
        // The index is checked before the record is written, so screens can look up the held
        // boss's row.
        if (!g_tab<TAB_BossLevel>(static_cast<int>(open->bossindex())))
            fail("the dimension boss names an unknown boss {}", open->bossindex());
        m_state = BossState{.bossindex = static_cast<int>(open->bossindex()),
                            .serversumhurt = totalOf(open->serversumhurt()),
                            .fightnum = open->fightnum(),
                            .buynum = open->buynum(),
                            .lasthust = open->lasthust()};
        return true;
    }
    // Without a record there are no counts to adjust; the next open reply brings them complete.
    if (!m_state) return false;
    if (message.success<dimensional::MSG_DIMENSIONAL_BUY_RESP>()) {
        // The reply's contents are not read: one purchase is taken as one attempt, as UIReverse
        // asks for one at a time. With 2 bought and 0 left, it becomes 3 and 1.
        ++m_state->buynum;
        ++m_state->fightnum;
        return true;
    }
    if (const auto* raid = message.success<dimensional::MSG_DIMENSIONAL_AUTO_RESP>()) {
        m_state->serversumhurt = raid->serversumhurt();
        m_state->fightnum = raid->fightnum();
        m_state->lasthust = raid->lasthust();
        return true;
    }
    if (const auto* fought = message.success<dimensional::MSG_DIMENSIONAL_ACK_RESP>()) {
        m_state->serversumhurt = fought->serversumhurt();
        m_state->lasthust = fought->sumhurt();
        // This reply's attempts are counted here rather than read from it, and never go below 0.
        m_state->fightnum = std::max<int64_t>(m_state->fightnum - 1, 0);
        return true;
    }
    return false;
}

}  // namespace tarn
