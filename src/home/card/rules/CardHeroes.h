// Which heroes of another player's lineup his card shows, and in which order.
#pragma once

#include <vector>

#include "proto/hero.pb.h"

namespace tarn {

/// Up to `slots` heroes: more stars first, then more power, then the larger config id.
std::vector<const hero::Hero*> cardHeroes(const google::protobuf::RepeatedPtrField<hero::Hero>& heroes, size_t slots);

}  // namespace tarn
