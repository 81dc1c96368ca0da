// A battle that the server has decided and whose result the player has not seen yet.
#pragma once

#include <memory>
#include <vector>

#include "battle/playback/BattleRecord.h"
#include "proto/item.pb.h"

namespace tarn {

class BattleMode;

struct BattleOutcome {
    BattleRecordPtr record;
    std::vector<item::Award> award;

    /// Of a reply with `data` and `award`.
    template <class Reply>
    static BattleOutcome of(const Reply& reply) {
        return {getBattleData(reply.data()), {reply.award().begin(), reply.award().end()}};
    }
};

struct Battle : BattleOutcome {
    /// Whatever else the result needs is kept in the mode, which lives as long as its battle.
    std::shared_ptr<BattleMode> mode;
};

using BattlePtr = std::shared_ptr<const Battle>;

}  // namespace tarn
