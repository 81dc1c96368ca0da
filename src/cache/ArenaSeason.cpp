/*
 * Holds one callback and asks it afresh at each call, so no season start is stored here.
 */
#include "cache/ArenaSeason.h"

#include "base/Registrations.h"

namespace tarn {
namespace {
// Made on first use, so an answer may be declared during static initialisation, whatever the order
// of the files.
std::function<int64_t()>& source() {
    static std::function<int64_t()> answer;
    return answer;
}
}  // namespace

int64_t arenaSeasonStart() {
    return source() ? source()() : 0;
}

AnswerArenaSeasonStart::AnswerArenaSeasonStart(std::function<int64_t()> answer, std::source_location where) {
    claimName("answer", "arena season start", where);
    source() = std::move(answer);
}

}  // namespace tarn
