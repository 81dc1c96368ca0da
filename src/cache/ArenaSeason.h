// The start of the qualifying arena's season, the local midnight from which the arena week counts its days; the
// calendar of the daily missions lists the season's modes by it. The arena's model knows it and answers here.
#pragma once

#include <cstdint>
#include <functional>
#include <source_location>

namespace tarn {

/// 0 while no one answers, or the season's start is not known yet.
int64_t arenaSeasonStart();

/// Declared once, by the arena.
struct AnswerArenaSeasonStart {
    explicit AnswerArenaSeasonStart(std::function<int64_t()> source,
                                    std::source_location where = std::source_location::current());
};

}  // namespace tarn
