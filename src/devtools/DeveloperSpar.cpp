// The battle that the developer key I asks the server for: it plays at once, wherever the player is, as an arena
// challenge in which nothing is won or lost.
#include "battle/Battles.h"
#include "battle/playback/BattleRecord.h"
#include "cache/Cache.h"
#include "home/card/SparMode.h"
#include "proto/nfriend.pb.h"

namespace tarn {
namespace {

const RegisterMessageReaction<nfriend::MSG_NFRIEND_CONSULT_RESP> spar{
    [](const nfriend::MSG_NFRIEND_CONSULT_RESP& reply) {
        playBattle(std::make_shared<SparMode>(FightType::Arena), {getBattleData(reply.data())});
    }};

}  // namespace
}  // namespace tarn
