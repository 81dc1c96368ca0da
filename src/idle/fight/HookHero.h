// One figure of the idle fight. It has no hit points: the last hit of an attack always kills.
#pragma once

#include <string>
#include <vector>

#include "battle/stage/Figure.h"
#include "battle/stage/Hit.h"
#include "data/tables/SkillTables.h"

namespace tarn {

class IdleFight;

class HookHero final : public Node {
public:
    /// It begins walking. `position` is its slot on the fight's field, which also decides the way it faces.
    HookHero(IdleFight& fightUI, int position, const UnitLook& look);

    int slotNumber() const { return m_position; }
    int configid() const { return m_configid; }
    void play(Pose pose) { m_figure.play(pose); }
    /// A monster walks in from the right and then calls `onArrival`; an own unit neither moves nor calls it.
    void moveToFight(std::function<void()> onArrival);
    /// Its normal attack. `IdleFight::checkNextFight` follows when it is back in its slot.
    void playAttack(HookHero& target);
    /// The effect files that the normal attack of a hero or monster of this kind plays: its start, orb and hit.
    static std::vector<std::string> attackEffects(int configid);

private:
    Facing facing() const;
    Node& slot() const;
    void eventfunc(std::string_view name);
    void endfunc(std::string_view animation);

    // From the attack's animation to the target.
    void effectBegin(Hit hit);
    void startEffect(const EffectCue& cue);
    void orbEffect(Hit hit);
    void hitEffect(Hit hit, HookHero& target);
    void updateHp(Hit hit);
    void backFunc();

    IdleFight& m_fightUI;
    int m_position;
    int m_configid;
    Figure& m_figure;
    const TAB_EffectPerfor* m_performance = nullptr;
    Handle<HookHero> m_target;
};

}  // namespace tarn
