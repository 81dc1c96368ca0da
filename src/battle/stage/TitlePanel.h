// What hangs over a unit's head: hit points, level, race and buff icons.
#pragma once

#include <span>

#include "battle/playback/BattleRecord.h"
#include "engine/scene/Node.h"

namespace tarn {

class Label;
class ProgressBar;

class TitlePanel {
public:
    /// Finds its widgets in a unit's layout. It begins hidden, with empty bars.
    explicit TitlePanel(Node& layout);

    void setVisible(bool visible);
    /// Fades out, as its figure falls.
    void fall();
    /// Puts it on a head that is that high over the feet.
    void standOver(float headHeight);
    void setScale(float scale) { m_panel->setScale(scale); }
    /// Narrower than its layout: the bars keep their ends, and the row's icons stand closer.
    void setWidth(float width);
    /// How high over the feet it ends.
    float top() const;
    /// Where the plate stands over the feet, in the same space as `top`.
    float bottom() const;
    void setLevel(int level);
    void setRace(int race);
    /// The front bar jumps there and the one behind it follows.
    void setHp(int64_t current, int64_t maximum);
    /// One icon a buff type that has one, with the number of buffs of that type, in the order of their first buffs:
    /// five at most.
    void setBuffs(std::span<const BattleBuff> buffs);

private:
    void playPercent(float percent);

    Handle<Node> m_panel;
    Handle<ProgressBar> m_bar;
    Handle<ProgressBar> m_trailingBar;
    Handle<Node> m_icons;
    Handle<Node> m_iconTemplate;
    float m_iconPitch;
};

}  // namespace tarn
