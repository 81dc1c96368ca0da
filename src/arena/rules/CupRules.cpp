/*
 * Decides from its arguments alone what the cup's screens show, so nothing depends on the order of
 * calls. matchDrawing goes from the strongest reason to the weakest: a result already shown in the
 * bracket, then the section, then a last check that a winner is named. The three functions for
 * brackets all read stage 0 as everything decided. Stakes stay in units until returnText turns
 * them into coins.
 */
#include "arena/rules/CupRules.h"

#include <fmt/format.h>

#include "base/Utf8.h"

namespace tarn {
namespace {
constexpr size_t kCommentLength = 40;
}  // namespace

MatchDrawing matchDrawing(const MatchDrawingInput& input) {
    // What the bracket showed as decided is decided here too, in every section.
    if (input.decidedInBracket) return {MatchLook::Result, false};
    if (input.tab != CupTab::Guessing && input.matchStage != input.stage && input.matchRound != input.round)
        return {MatchLook::Result, false};
    MatchDrawing drawing;
    switch (input.section) {
        case 1:
        case 2: drawing = {MatchLook::Versus, false}; break;
        case 3: drawing = {MatchLook::Result, input.playArmed}; break;
        default: break;
    }
    // In section 0 the switch leaves the panel as it was; a held guessing match shows its result
    // instead.
    if (input.tab == CupTab::Guessing && input.guessHeld && input.section == 0)
        drawing = {MatchLook::Result, input.playArmed};
    // The replay waits, still asked for, until the record that names the winner has come.
    if (drawing.look == MatchLook::Result && !input.resultNamed) return {MatchLook::Versus, false};
    return drawing;
}

size_t groupResultsShown(uint32_t stage, size_t matches) {
    switch (stage) {
        case 0:
        case 3: return matches;
        case 2:
            // The final is held back: of 7 matches 6 show, and of 5 or 6 only the first round's 4.
            if (matches >= 7) return 6;
            if (matches >= 5) return 4;
            return 0;
        default: return 0;
    }
}

size_t localTopResultsShown(uint32_t stage, uint32_t round, uint32_t section) {
    if (stage == 0) return 3;
    if (stage != 3 || round < 2) return 0;
    return section < 3 ? 2 : 3;
}

bool crossTopShowsResult(uint32_t matchRound, uint32_t stage, uint32_t round, uint32_t section) {
    if (stage == 0) return true;
    if (stage != 3) return false;
    return matchRound < round || (matchRound == round && section >= 3);
}

std::string oddsText(uint32_t odds) {
    return fmt::format("{:.14g}", odds / 10000.0);
}

namespace stake {

int64_t reduced(int64_t units, int64_t maximum) {
    const int64_t less = units - 1;
    if (less <= 0) return maximum > 0 ? 1 : 0;
    return less;
}

int64_t added(int64_t units, int64_t maximum) {
    const int64_t more = units + 1;
    // At a maximum of 5, 4 becomes 5 and 5 stays; at a maximum of 0 the opening unit drops to 0.
    return more >= maximum ? maximum : more;
}

std::string returnText(int64_t units, uint32_t odds) {
    // 3 units at odds of 15500 are 30 * 1.55, shown as "46.5".
    return fmt::format("{:.14g}", static_cast<double>(units * kUnit) * odds / 10000.0);
}

}  // namespace stake

bool isSendableComment(std::string_view text) {
    const size_t characters = static_cast<size_t>(g_strRellen(text).all);
    return characters >= 1 && characters <= kCommentLength;
}

}  // namespace tarn
