// The portrait that sweeps across the screen when a unit casts a darkening skill.
#pragma once

#include "engine/layout/Layout.h"

namespace tarn {

/// The stage owns one, so it comes and goes with its battle. It is hidden between casts.
class UIBigMove : public Node {
public:
    UIBigMove();

    /// Ignored while a portrait is showing.
    void showBigheroByid(int portrait, float timescale);

private:
    void playEffect(std::string_view holderName, int effect, float timescale);

    Handle<Layout> m_layout;
};

}  // namespace tarn
