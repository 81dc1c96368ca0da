// How the guild's member lists write a member: rank titles and how long ago a member was seen.
#pragma once

#include <string>

#include "base/Color.h"
#include "guild/rules/Members.h"

namespace tarn {

/// `s_AuthName` of the rank's row; empty for a rank that the table lacks.
std::string rankTitle(uint32_t authority);

struct StatusText {
    std::string text;
    Color color;
};
/// `now` is the server's time.
StatusText statusText(const MemberStatus& status, int64_t offTime, int64_t now);

}  // namespace tarn
