// The treasure street's wheels apart from their drawing: the light's walk towards a result, the odds list, and what
// the result screen's again button repeats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

inline constexpr int kWheelCells = 8;

/// The steps of a spin that lands on `cell` (1 to 8): five whole turns from cell 1, and the way on to the cell.
int spinSteps(int cell);
/// The seconds that step `step` (from 1) of a spin of `steps` waits before it lights its cell: slow at both ends,
/// quickening evenly in between, and a longer hold on the last.
double stepDelay(int step, int steps);
/// The cell that step `step` lights.
int cellOfStep(int step);

struct Odds {
    std::string prize;
    std::string chance;
    friend bool operator==(const Odds&, const Odds&) = default;
};
/// The odds text of a wheel: prizes and chances alternating, joined by "|"; a prize without its chance is dropped.
std::vector<Odds> oddsOf(std::string_view showPro);

/// A wheel's refresh is free when the server says it is due now (0), or once its time has passed.
bool refreshIsFree(int64_t refreshTime, int64_t serverNow);

/// A draw as the again button repeats it.
struct Repeat {
    int draws = 1;
    int64_t tickets = 1;
    friend bool operator==(const Repeat&, const Repeat&) = default;
};
/// The result screen tells a single draw from a multi draw by its awards alone: on the ordinary wheel a single draw
/// may give two awards (a prize and a bonus), on the high wheel only one.
Repeat repeatOf(uint32_t wheelType, size_t awards, Repeat multi);

}  // namespace tarn
