// Damages a valid message in one to a few of its fields, found by reflection, so that a reader gets far into it
// before it meets the damage. A field that is added to a message is damaged as well, with no change here.
#pragma once

#include <string>
#include <vector>

#include "base/Random.h"
#include "proto/Payload.h"

namespace tarn {

/// Makes `changes` changes, each to a value or to a list: zero, negative, huge, unknown, absent, one off, a value
/// that the same field holds elsewhere, another row of the table that a value names; a list emptied, doubled, made
/// long, or with an element dropped, repeated or moved. Returns one line a change, such as
/// "round[2].action[5].position: 14 -> 0".
std::vector<std::string> damageFields(ProtoMessage& message, RandomGenerator& random, int changes);

}  // namespace tarn
