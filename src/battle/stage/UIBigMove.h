// The portrait that sweeps across the screen when a unit casts a darkening skill.
#pragma once

#include <span>
#include <vector>

#include "engine/layout/Layout.h"
#include "engine/render/Texture.h"

namespace tarn {

/// The stage owns one, so it comes and goes with its battle. It is hidden between casts.
class UIBigMove : public Node {
public:
    UIBigMove();

    /// Ignored while a portrait is showing.
    void showBigheroByid(int portrait, float timescale);
    /// Starts on the pictures of these portraits, one a frame from the next, so that each is in before its first cast;
    /// kept until the next call.
    void warm(std::vector<int> portraits);

private:
    void playEffect(std::string_view holderName, int effect, float timescale);

    Handle<Layout> m_layout;
    std::vector<Picture> m_warm;
    int m_warmings = 0;  // a later call stops the one before
};

}  // namespace tarn
