// The square icon of a skill at a level. A tap on it opens the skill's popup.
//     placeInSlot(widget("Panel_skill"), create<Skill>(group, lv));
#pragma once

#include "engine/widgets/Widget.h"

namespace tarn {

class Skill final : public Widget {
public:
    /// `skillId` is a group of TAB_Skill, whose levels are its rows in order; a level beyond them shows the last.
    /// Without such a row the icon stays empty and takes no touches. `isHide` leaves the level's number out.
    Skill(int skillId, int lv, bool isHide = false);

    int skillId() const { return m_skillId; }
    /// The level shown; 0 when the icon is empty.
    int lv() const { return m_lv; }

protected:
    Node* copy() const override { return new Skill(*this); }

private:
    int m_skillId;
    int m_lv = 0;
};

}  // namespace tarn
