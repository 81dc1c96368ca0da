// The name that role creation suggests.
#pragma once

#include <string>

namespace tarn {

class RandomGenerator;

enum class Gender { Male = 1, Female = 2 };

/// Its two parts are drawn from two rows, each at random.
std::string randomPlayerName(Gender gender, RandomGenerator& random);

}  // namespace tarn
