// The server's time, held as an offset from the device's clock.
#pragma once

#include <cstdint>
#include <string>

#include "base/Service.h"

namespace tarn {

struct ServerClock final : Service<ServerClock> {
    ServerClock() = default;

    /// Server time less device time, at the last player record.
    int64_t g_sub_time = 0;
};

/// Whole seconds since the epoch.
int64_t g_server_time();

enum class TimeLeft { Full, DaysAndHours };
/// The time until a moment of the server's clock, in its two or three largest units; empty once it has passed.
std::string g_getTimeLoadString(int64_t endTime, TimeLeft form = TimeLeft::Full);
/// The same, appended to `out` in the storage it has, for a countdown that writes it each frame.
void appendTimeLoadString(std::string& out, int64_t endTime, TimeLeft form = TimeLeft::Full);

/// 1 on the day of the opening, by the device's calendar. A later day ends with its last midnight included.
int64_t countSvrOpenday(int64_t openTime);

}  // namespace tarn
