// The guild log as it is listed: newest first, by kind when a filter is chosen, a header before each new day.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "base/Calendar.h"
#include "proto/faction.pb.h"

namespace tarn {

struct LogDay {
    LocalTime date;
};
struct LogLine {
    const faction::Log* entry = nullptr;
    LocalTime time;
};
using LogRow = std::variant<LogDay, LogLine>;

/// `kind` is a `faction::LogType`; `toLocal` turns a server time into the device's local time.
std::vector<LogRow> logRows(std::span<const faction::Log> entries, std::optional<uint32_t> kind,
                            const std::function<LocalTime(int64_t)>& toLocal);

}  // namespace tarn
