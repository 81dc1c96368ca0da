// What a purchase brought shows wherever the player is: the server reports every delivery, paid with money or not.
#include "cache/Cache.h"
#include "proto/recharge.pb.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {

const RegisterMessageReaction<recharge::MSG_RECHARGE_BUY_RESP> purchase{
    [](const recharge::MSG_RECHARGE_BUY_RESP& bought) { g_award(bought.award()); }};

}  // namespace
}  // namespace tarn
