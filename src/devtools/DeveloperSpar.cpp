// The battle that the developer key I asks the server for: it plays at once, wherever the player is, as an arena
// challenge in which nothing is won or lost.
#include "battle/BattleMode.h"
#include "battle/Battles.h"
#include "battle/playback/BattleRecord.h"
#include "cache/Cache.h"
#include "proto/nfriend.pb.h"

namespace tarn {
namespace {

class DeveloperSparMode final : public BattleMode {
public:
    FightType type() const override { return FightType::Arena; }

    std::string description(const Battle& battle, BattleEnding ending) const override {
        return ending == BattleEnding::InBackground ? enemyName(battle) : std::string();
    }
};

const RegisterMessageReaction<nfriend::MSG_NFRIEND_CONSULT_RESP> spar{
    [](const nfriend::MSG_NFRIEND_CONSULT_RESP& reply) {
        playBattle(std::make_shared<DeveloperSparMode>(), {getBattleData(reply.data())});
    }};

}  // namespace
}  // namespace tarn
