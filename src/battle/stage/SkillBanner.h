// The strip that names a skill as it is cast.
#pragma once

#include <string_view>

#include "battle/stage/Facing.h"
#include "engine/scene/Node.h"

namespace tarn {

class SkillBanner {
public:
    /// Finds "Panel_skill_show" in a layout, and hides it.
    explicit SkillBanner(Node& layout);

    /// `icon` is the picture of the caster.
    void show(std::string_view skill, std::string_view icon, Facing side);
    void hide() { m_panel->setVisible(false); }

private:
    Handle<Node> m_panel;
    Vec2 m_nameRest;
    Vec2 m_iconRest;
};

}  // namespace tarn
