// The dimension boss as the server last told it: the boss of the player's level band, the server's total damage, the
// attempts left and bought today, and the damage that a raid would deal. Each open reply replaces it; a purchase, a
// raid and a battle change it until the next one comes.
#pragma once

#include <cstdint>
#include <optional>

#include "cache/Cache.h"

namespace tarn {

struct BossState {
    int bossindex = 0;  ///< a row of TAB_BossLevel
    int64_t serversumhurt = 0;
    int64_t fightnum = 0;  ///< attempts left
    int64_t buynum = 0;    ///< attempts bought today
    int64_t lasthust = 0;  ///< what the raid's question names
};

class BossCache final : public Cache<BossCache> {
public:
    /// None until the first open reply of this login.
    static const std::optional<BossState>& state();

    bool onMessage(const Inbound& message) override;

private:
    std::optional<BossState> m_state;
};

}  // namespace tarn
