// What a new player does while the tutorial runs: touches what its finger points at, and between its steps, which wait
// for the player's level, plays the next stage, raising heroes after a stage lost, filling the lineup's empty places,
// and after losses in a row leaving the game for a night and claiming the idle chest in the morning.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Random.h"

namespace tarn {

class Node;

/// The speed button shows while a battle plays, the skip where the battle may be skipped.
inline constexpr std::string_view kBattlePlays = "UILine/Button_ff";
inline constexpr std::string_view kBattleSkip = "UILine/Button_skip";

class Newcomer {
public:
    /// A widget to touch, by its drive path, or a line to play as it stands.
    struct Move {
        std::string touch;
        std::string line;
    };

    /// Whether the tutorial still has steps ahead.
    static bool isUnderway();
    /// What the tutorial's finger points at, if it shows.
    static const Node* pointedAt();

    /// The next move towards the next level, if one is in reach: `canTouch` tells whether a widget is shown and in
    /// reach, `shows` whether it is shown.
    std::optional<Move> next(const std::function<bool(std::string_view)>& canTouch,
                             const std::function<bool(std::string_view)>& shows, RandomGenerator& random);

private:
    /// Level-ups still to press after a stage lost, and those of the hero shown.
    int m_raisesDue = 0;
    int m_raisesOfThisHero = 0;
    int m_lossesInARow = 0;
    /// Whether the last move pressed a level-up or a breakthrough, and whether one has found the means short since
    /// the last stage played.
    bool m_raised = false;
    bool m_cannotPay = false;
    /// Whether the idle chest waits to be claimed after a night away.
    bool m_chestDue = false;
    /// Heroes put in the lineup since its last challenge.
    int m_filled = 0;
};

}  // namespace tarn
