// The player's daily missions, achievement chains and advanced achievements, answered beside the artifacts' tasks,
// which share their requests.
#pragma once

#include "localserver/role/Role.h"
#include "proto/mission.pb.h"

namespace tarn::server {

/// The missions of one kind from 1 to 3: every daily mission, the current step of each chain, every advanced one.
mission::MSG_MISSION_GET_LIST_RESP listPlayerMissions(Role& role, uint32_t datatype);
/// The reward of a met mission of kind 1 to 3; its new state is pushed before the reply.
mission::MSG_MISSION_GET_REWARD_RESP claimPlayerMission(Role& role, const mission::MSG_MISSION_GET_REWARD_REQ& request);

}  // namespace tarn::server
