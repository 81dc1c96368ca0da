// Whether the player is watching a battle; popups that can wait do so meanwhile.
#pragma once

namespace tarn {

class Node;

/// Says that a battle is on for as long as `screen` is in the scene, or until it is called again with false.
void setFighting(Node& screen, bool fighting);
bool g_isInFighting();

}  // namespace tarn
