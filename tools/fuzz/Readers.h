// Everything that parses bytes from outside, each with a source of valid input.
#pragma once

#include <span>
#include <string_view>

#include "base/Random.h"

namespace tarn {

class Driver;

struct Reader {
    std::string_view name;
    /// Damages one valid input and has it read.
    void (*readDamaged)(Driver& driver, RandomGenerator& random);

    static std::span<const Reader> all();
};

}  // namespace tarn
