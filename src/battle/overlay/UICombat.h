// What is written over a battle: the combo count, a move's total, the damage to a boss and the notice of a rule.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

class Layout;

/// Fills the screen and goes with it: `screen.add<UICombat>(fightType)`. Nothing shows at first.
class UICombat final : public Node {
public:
    /// What a unit reports after each hit that it deals.
    struct Hit {
        int dribblenum = 0;     ///< the targets that its move has hit so far
        int64_t bosshurt = 0;   ///< the hit's change of hit points; 0 when the defender dealt it
        int64_t hurtcount = 0;  ///< with the last hit of a move on several targets: the move's total; otherwise 0
        float timescale = 1;
        int round = 1;
    };

    /// `fightType` is a row of TAB_FightGround; without one, the overlay stays hidden.
    explicit UICombat(int fightType);

    void playDribbleNum(const Hit& hit);
    /// For a mode whose progress earns rewards.
    void showRewardsButton(std::function<void()> onTap, RedDot dot);

private:
    struct Banner;

    void showCombo(int count, float timescale);
    void startBanner(const Banner& banner, int64_t total, float timescale);

    int m_fightType;
    int64_t m_bosshurt = 0;
    Handle<Layout> m_layout;
};

}  // namespace tarn
