// What is written over a battle: the combo count, a move's total, the damage to a boss and the notice of a rule.
#pragma once

#include <cstdint>
#include <functional>

#include "battle/stage/ComboReport.h"
#include "engine/scene/Node.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

class Layout;

/// Fills the screen and goes with it: `screen.add<UICombat>(fightType)`. Nothing shows at first.
class UICombat final : public Node {
public:
    /// `fightType` is a row of TAB_FightGround; without one, the overlay stays hidden.
    explicit UICombat(int fightType);

    void playDribbleNum(const ComboReport& hit);
    /// For a mode whose progress earns rewards.
    void showRewardsButton(std::function<void()> onTap, RedDot dot);

private:
    struct Banner;

    void showCombo(int count, float timescale);
    void startBanner(const Banner& banner, int64_t total, float timescale);

    int m_fightType;
    int64_t m_bosshurt = 0;
    Handle<Layout> m_layout;
    const Banner* m_revealed = nullptr;
};

}  // namespace tarn
