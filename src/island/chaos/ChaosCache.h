// The chaos realm's progress as the server last told it: the highest level cleared in each of the five realms. Every
// successful init reply brings the races it lists; a race it leaves out keeps what an earlier reply said.
#pragma once

#include <map>
#include <optional>

#include "cache/Cache.h"

namespace tarn {

class ChaosCache final : public Cache<ChaosCache> {
public:
    /// None until an init reply of this login has named the race.
    static std::optional<int> cleared(int race);
    /// Whether any init reply has come in this login.
    static bool known();

    bool onMessage(const Inbound& message) override;

private:
    std::map<int, int> m_cleared;
    bool m_known = false;
};

/// The levels of each realm.
inline constexpr int kChaosLevels = 10;
inline constexpr int kChaosRealms = 5;

}  // namespace tarn
