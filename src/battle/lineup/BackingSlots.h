// The slots of a lineup's artifact and companion. Each is there only for a player who owns one.
#pragma once

#include "cache/PlayerRecord.h"
#include "engine/scene/Node.h"

namespace tarn {

class BackingSlots {
public:
    explicit BackingSlots(Node& layout) : m_layout(layout) {}

    void show(const Lineup& lineup);

private:
    void showArtifact(int weaponid);
    void showCompanion(int heartenid);

    Handle<Node> m_layout;
    int m_weaponid = 0;
};

}  // namespace tarn
