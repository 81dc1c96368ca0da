// The endless trial's panel over its battle: the level reached, the run's skill, what the run has earned so far, the
// line's next first-clear reward with its claim, and the way out of the run.
#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace tarn {

class TrialRunPanel final : public Node {
public:
    TrialRunPanel();
    /// From the trial's state and the player's plans.
    void refresh();

private:
    void drawRewards(int line, int level, int threshold);
    void drawPassReward(int line);
    void leave();
    void claim();

    Handle<Layout> m_layout;
    bool m_claimable = false;
};

}  // namespace tarn
