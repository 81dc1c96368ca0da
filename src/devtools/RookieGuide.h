// The older beginner's guide, whose steps and stages the tutorial's debug panel lists. The live tutorial keeps its
// steps in TAB_Guide; no play sets this guide's state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Table.h"

namespace tarn {

struct TAB_RookieGuide {
    int id;
    int NextID;  ///< 0 ends its stage
};

enum class RookieTrigger { PlayerLevel = 1, StageReached = 2 };

struct RookieStageTrigger {
    RookieTrigger kind = RookieTrigger::PlayerLevel;
    int value = 0;
};

/// The k-th row is stage k.
struct TAB_RookieGuidLv {
    int id;
    std::string_view s_Name;
    RookieStageTrigger u_Trigger;
    int toJumpId;  ///< its first step
    int toOverId;  ///< its last step
};

struct RookieStage {
    std::string name;  ///< with its colon
    bool done = false;
    std::string trigger;  ///< what `value` counts, with its colon
    int value = 0;

    friend bool operator==(const RookieStage&, const RookieStage&) = default;
};

/// A stage k is done when bit k of the marks is set, bit 1 the lowest; unset marks leave every stage undone.
std::vector<RookieStage> rookieStages(std::optional<uint32_t> marks);

}  // namespace tarn
