// The guild mini-game's state as the server last told it: which of the six slots hold the creature, and the searches
// and refreshes used.
#pragma once

#include "cache/Cache.h"
#include "proto/zappet.pb.h"

namespace tarn {

class ZappetCache final : public Cache<ZappetCache> {
public:
    static constexpr int kSlots = 6;

    /// Before the first reply of a session, nothing used and nothing uncovered.
    static const zappet::ZappetInfo& info() { return current().m_info; }

    /// A refused reply leaves the state as it was: it may carry none.
    bool onMessage(const Inbound& message) override;

private:
    zappet::ZappetInfo m_info = [] {
        zappet::ZappetInfo empty;
        empty.set_refresh_cost(0);
        empty.set_free_count(0);
        empty.set_find_count(0);
        empty.set_zappet_flag(0);
        return empty;
    }();
};

}  // namespace tarn
