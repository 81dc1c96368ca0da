// Sends the requests that fill the caches: all of them on entering the scene, and some again when the server's day
// begins. Which, and in what order, is in proto/LoginBurst.h.
#pragma once

#include <cstdint>

namespace tarn {

void sendLoginBurst(int64_t playerLevel);
void midnightRefresh();

}  // namespace tarn
