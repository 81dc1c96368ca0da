/*
 * Turns one war log entry into a sentence by three questions: was it a fort or a ruin, did the own
 * guild attack, and did the attack succeed. The answers choose a text id, and the entry's names
 * and numbers fill it in.
 */
#include "guild/war/WarSentence.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "data/Texts.h"
#include "screens/text/Markup.h"

namespace tarn {
namespace {
constexpr TextId kRuinTakenByUs{1231};
constexpr TextId kRuinHeldAgainstUs{1232};
constexpr TextId kOurRuinTaken{1233};
constexpr TextId kOurRuinHeld{1234};
/// By the stars taken, 1 to 3.
constexpr TextId kFortTakenByUs[] = {TextId{1235}, TextId{1236}, TextId{1237}};
constexpr TextId kOurFortTaken[] = {TextId{1238}, TextId{1239}, TextId{1240}};
constexpr TextId kFortHeldAgainstUs{1242};
constexpr TextId kOurFortHeld{1243};
constexpr uint32_t kFortBattle = 1;
constexpr uint32_t kSucceeded = 1;
// Has to match the length of the two star tables above, which are indexed by it.
constexpr uint32_t kMostStars = 3;

std::string_view text(TextId id) {
    return g_getStrById(id);
}
}  // namespace

std::string warLogSentence(const factionwar::FactionwarLog& entry, uint32_t ownGuildId, std::string_view prefix) {
    // The entry's rival is read as the attacking side: when it is the own guild, the attacker is
    // one of ours.
    const bool ours = entry.rival() == ownGuildId;
    const bool won = entry.result() == kSucceeded;
    const std::string attacker = literalText(entry.ackname());
    const std::string fort = literalText(entry.name());
    const std::string guild = literalText(entry.factionname());
    const std::string lead(prefix);
    if (entry.ftype() == kFortBattle) {
        // A star count past the texts has no sentence of its own: it is told as the nearest there is.
        if (won && (entry.star() < 1 || entry.star() > kMostStars))
            logWarning("war log entry of {} stars", entry.star());
        // Gives an index from 0 to 2: 2 stars give 1, while 0 gives 0 and 5 gives 2. Lost battles
        // compute it too but do not use it.
        const size_t stars = std::clamp<uint32_t>(entry.star(), 1, kMostStars) - 1;
        if (ours) {
            return won ? formatText(text(kFortTakenByUs[stars]), lead, attacker, fort, entry.record(), guild,
                                    entry.curstar())
                       : formatText(text(kFortHeldAgainstUs), lead, attacker, fort, entry.record());
        }
        // Sentences about attacks on us take no lead, so their arguments stand one place earlier
        // than in our own.
        return won ? formatText(text(kOurFortTaken[stars]), attacker, fort, entry.record(), guild, entry.curstar())
                   : formatText(text(kOurFortHeld), attacker, fort, entry.record());
    }
    if (ours) {
        return won ? formatText(text(kRuinTakenByUs), lead, attacker, fort, entry.addlevel())
                   : formatText(text(kRuinHeldAgainstUs), lead, attacker, fort);
    }
    return won ? formatText(text(kOurRuinTaken), attacker, fort, entry.addlevel())
               : formatText(text(kOurRuinHeld), attacker, fort);
}

}  // namespace tarn
