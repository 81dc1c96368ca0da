// The leaderboards' milestone boxes: each opens for everybody once some player reaches its milestone.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "cache/Cache.h"
#include "proto/ranking.pb.h"

namespace tarn {

class RankCache final : public Cache<RankCache> {
public:
    /// None for a board that has not been asked for.
    static std::span<const ranking::BoxInfo> boxinfo(uint32_t board);

    static bool reddotBoxType(uint32_t board);
    static bool reddotReward();

    bool onMessage(const Inbound& message) override;

private:
    std::map<uint32_t, std::vector<ranking::BoxInfo>> m_boxinfo;
};

}  // namespace tarn
