// Damages a valid input a little, so that a reader gets far into it before it meets the damage.
#pragma once

#include <string>

#include "base/Random.h"

namespace tarn {

std::string mutate(std::string bytes, RandomGenerator& random);

}  // namespace tarn
