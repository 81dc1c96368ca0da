// The requests that fill the caches: all of them on entering the scene, and some again when the server's day begins.
#pragma once

#include <cstdint>

namespace tarn {

void sendLoginBurst(int64_t playerLevel);
void midnightRefresh();

}  // namespace tarn
