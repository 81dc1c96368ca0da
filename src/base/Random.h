// Seeded random numbers for presentation and stand-in rules; not for keys.
#pragma once

#include <cstdint>
#include <iterator>

#include "base/Service.h"

namespace tarn {

/// A small generator (SplitMix64) that gives the same sequence on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) : m_state(seed) {}

    void seed(uint64_t seed) { m_state = seed; }
    uint64_t next();
    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// From `low` up to `high`, which is excluded.
    double real(double low = 0, double high = 1);
    bool chance(double probability) { return real() < probability; }

    template <class Range>
    decltype(auto) pick(const Range& range) {
        if (std::empty(range)) fail("cannot pick from an empty list");
        return *std::next(std::begin(range), between(0, static_cast<int>(std::size(range)) - 1));
    }

private:
    uint64_t m_state;
};

/// The generator that the client shares.
class Random final : public RandomGenerator, public Service<Random> {
public:
    using RandomGenerator::RandomGenerator;
};

}  // namespace tarn
