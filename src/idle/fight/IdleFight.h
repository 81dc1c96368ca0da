// The endless fight on the idle screen: waves of three monsters walk in and fall to one blow each. It is only for show.
#pragma once

#include <vector>

#include "battle/stage/Field.h"
#include "idle/fight/HookHero.h"
#include "idle/fight/Landscape.h"

namespace tarn {

class IdleFight final : public Node {
public:
    explicit IdleFight(Node& layout);

    /// Starts over when the main lineup's first heroes are not those on the field.
    void followLineup();
    void drawMap() { m_landscape.drawMap(); }

    // For the units.
    const Field& field() const { return m_field; }
    Aim aimAt(const HookHero& target) const;
    void checkNextFight();
    int64_t getDamage() const;
    /// Loot flies from a slot into the chest.
    void playItemGetAction(const Node& slot);

private:
    void update(float dt) override;

    void drawHeroes(std::vector<uint64_t> heroIds);
    HookHero& place(int position, const UnitLook& look);
    /// Every figure that a wave can bring, and every effect and number of the attacks of its heroes and of those
    /// monsters, has its pictures on hand, so that no wave and no blow waits for them.
    void warmMonsters(std::vector<int> pool);
    void beginWave();
    void fightBegin();
    void endWave();
    void showBubble();
    void hideBubbles();

    Node& m_layout;
    Field m_field;
    Landscape m_landscape;
    std::vector<uint64_t> m_heroIds;
    std::vector<Handle<HookHero>> m_heroes;
    std::vector<Handle<HookHero>> m_monsters;  ///< those that no attack has been aimed at
    std::vector<int> m_warmPool;               ///< and the heroes' kinds after it
    std::vector<Picture> m_warmPictures;
    size_t m_attacks = 0;  ///< in this wave
    bool m_fighting = false;
    float m_untilWave = 0;
    float m_untilBubble = 0;
};

}  // namespace tarn
