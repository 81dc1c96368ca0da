// The rules of the champion cup's own screen and its dialogs: how a match is drawn in each tab and section, which
// matches of a bracket show their results, the support that an odds pair stands for, the stake of a bet with its
// return, and which comments may be sent. Plain functions of the cup's values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarn {

/// The tabs of the cup's screen.
enum class CupTab { MyMatch = 1, Guessing = 2, Bracket = 3, Ranking = 4 };

enum class MatchLook {
    Versus,    ///< not fought yet
    Result,    ///< the winner marked, with its replay
    AsBefore,  ///< between evenings: the panel keeps what it showed
};
struct MatchDrawing {
    MatchLook look = MatchLook::AsBefore;
    /// The replay of the match is asked for, once after each section's push.
    bool replay = false;
    friend bool operator==(const MatchDrawing&, const MatchDrawing&) = default;
};
struct MatchDrawingInput {
    CupTab tab = CupTab::MyMatch;
    /// Where the cup stood when the match's pairings came.
    uint32_t matchStage = 0;
    uint32_t matchRound = 0;
    /// Where it stands now.
    uint32_t stage = 0;
    uint32_t round = 0;
    uint32_t section = 0;
    /// A push armed the one replay of the round's fight.
    bool playArmed = false;
    /// The bracket showed this match's result when it was opened from there.
    bool decidedInBracket = false;
    /// The guessing tab holds a match open for betting.
    bool guessHeld = false;
    /// A record names the match's winner. Until one does, a match that would show its result shows no winner.
    bool resultNamed = true;
};
MatchDrawing matchDrawing(const MatchDrawingInput& input);

/// How many of a group's first matches show their results in the group view, by the cup's stage and the group's
/// count of matches (four of the first round, two of the second, the group's final).
size_t groupResultsShown(uint32_t stage, size_t matches);
/// How many of the local cup's three final matches (two semifinals, the final) show their results.
size_t localTopResultsShown(uint32_t stage, uint32_t round, uint32_t section);
/// Whether a match of round `matchRound` of the cross-server cup's finals shows its result.
bool crossTopShowsResult(uint32_t matchRound, uint32_t stage, uint32_t round, uint32_t section);

/// Odds per 10000 as a plain number: 15000 reads "1.5".
std::string oddsText(uint32_t odds);

/// A stake in units of ten guess coins, between one unit and the most the coins held pay for; with less than one unit
/// held it opens at one unit and every change makes it none (the server refuses what is not covered).
namespace stake {
inline constexpr int64_t kUnit = 10;
inline int64_t maximum(int64_t coins) {
    return coins > 0 ? coins / kUnit : 0;
}
int64_t reduced(int64_t units, int64_t maximum);
int64_t added(int64_t units, int64_t maximum);
/// What a stake brings back at the side's odds, as a plain number without trailing zeros: "46.5".
std::string returnText(int64_t units, uint32_t odds);
}  // namespace stake

/// A comment may be sent with 1 to 40 characters, of whatever length in bytes.
bool isSendableComment(std::string_view text);

}  // namespace tarn
