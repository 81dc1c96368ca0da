// Wherever the player is: what a redeemed gift code gave.
#include "cache/Cache.h"
#include "proto/activity.pb.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
const RegisterMessageReaction<activity::MSG_ACTIVITY_GETCDK_RESP> giftCode{
    [](const activity::MSG_ACTIVITY_GETCDK_RESP& redeemed) { g_award(redeemed.award()); }};
}  // namespace
}  // namespace tarn
