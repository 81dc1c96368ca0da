// The requests that fill the caches: all of them when a role enters the scene, and some again when the server's day
// begins, each list in the order that it is sent. The client sends them (cache/LoginBurst.h); the local server answers
// from the same lists whatever none of its features handles, so the two cannot drift apart.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "proto/Payload.h"

namespace tarn {

struct StateRequest {
    MessageId id = 0;
    /// Null for a request that travels with an empty payload.
    std::unique_ptr<ProtoMessage> body;
};

/// For a player of that level, as the enter-scene reply gives it.
std::vector<StateRequest> loginBurst(int64_t playerLevel);
/// When a player record says that the server's day has begun.
std::vector<StateRequest> dayStartRequests();

}  // namespace tarn
