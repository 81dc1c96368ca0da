// The power guide's page that scores each hero of the main lineup in every way it can grow.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace player {
class MSG_PLAYER_STRONG_RESP;
}

namespace tarn {

class HeroAnalysis {
public:
    explicit HeroAnalysis(Node& layout) : m_layout(layout) {}

    /// Lists the heroes and selects the first.
    void show();
    /// Until the scores have come, every score reads as 0.
    void setScores(std::shared_ptr<const player::MSG_PLAYER_STRONG_RESP> scores);

private:
    void select(uint64_t heroId);

    Node& m_layout;
    std::shared_ptr<const player::MSG_PLAYER_STRONG_RESP> m_scores;
    uint64_t m_selected = 0;
};

}  // namespace tarn
