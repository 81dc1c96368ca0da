// The sentence of one battle of the war log, in the words of the own guild's side.
#pragma once

#include <string>

#include "proto/factionwar.pb.h"

namespace tarn {

/// `prefix` leads the own guild's attacks. Player, fort and guild names go in as literal text, whatever they hold.
std::string warLogSentence(const factionwar::FactionwarLog& entry, uint32_t ownGuildId, std::string_view prefix);

}  // namespace tarn
