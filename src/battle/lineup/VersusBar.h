// The bar over a battlefield: each side's name, power and race aura. A tap on a side explains its aura.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace tarn {

struct BattleSide;

struct SideSummary {
    std::string name;
    /// Shown as unknown when there is none.
    std::optional<int64_t> power;
    /// The config id of each unit; their races make the aura.
    std::vector<int> units;
};

SideSummary summaryOf(const BattleSide& side, std::string name);

/// Fills the screen; it draws just below the home frame's title. It stays up during the battle:
/// `screen.add<VersusBar>()`.
class VersusBar final : public Node {
public:
    VersusBar();

    /// Only heroes count for the own side's aura.
    void showOwn(const SideSummary& side);
    /// The enemy's half is hidden until this is called.
    void showEnemy(const SideSummary& side);
    void setEnemyName(std::string_view name);

    const std::string& ownName() const { return m_ownName; }
    const std::string& enemyName() const { return m_enemyName; }

private:
    std::string m_ownName;
    std::string m_enemyName;
};

}  // namespace tarn
