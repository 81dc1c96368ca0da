/*
 * Advances a 64-bit counter and scrambles it into each output, from which the ranged draws are
 * derived.
 */
#include "base/Random.h"

namespace tarn {

uint64_t RandomGenerator::next() {
    uint64_t value = m_state += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

int RandomGenerator::between(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the span of the full int range does not fit an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(next() % span));
}

double RandomGenerator::real(double low, double high) {
    // The top 53 bits fit a double exactly, so the factor stays below 1.
    return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
}

}  // namespace tarn
