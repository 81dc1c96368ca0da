/*
 * Plays an artifact's part in a battle. `attack` starts the figure's animation, and the events of
 * its skeleton drive the rest of the turn through `eventfunc`: a launch begins the effects of the
 * groups it names, and a back event, after a short linger, returns the figure to its holding pose
 * and moves the fight on. `abandonTurn` takes the figure to the same pose without those steps.
 */
#include "battle/stage/Weapon.h"

#include "base/Log.h"
#include "data/tables/ArtifactTables.h"

namespace tarn {
namespace {

constexpr float kScale = 0.6f;
constexpr int kPips = 3;
constexpr float kLingerSeconds = 0.2f;

// An artifact without a table row gets the unknown shape and a warning, so the unit can still be
// built.
int shapeOfArtifact(int configid) {
    if (const auto artifact = g_tab<TAB_Artifact>(configid)) return artifact->RoleShapesID;
    logWarning("no shape for artifact {}", configid);
    return kUnknownShape;
}

}  // namespace

Weapon::Weapon(UnitHost& host, Facing facing, Node& panel, int configid, int round)
    : Performer(host, facing, kScale),
      m_panel(panel),
      m_figure(add<Figure>(shapeOfArtifact(configid), facing, kScale)) {
    setName("Weapon");
    setSize(panel.get("Panel_artifact_effect").size());
    m_figure->setPosition(size().center());
    m_figure->skeleton().onEvent([this](std::string_view name) { eventfunc(AnimationEvent(name)); });
    setRound(round);
}

void Weapon::setRound(int round) {
    // The remainder cycles through the pips: rounds 1 and 2 show one and two, round 4 shows one
    // again. Round 3 leaves 0, which would show none, so multiples of three are mapped to three.
    showPips(round % kPips == 0 ? kPips : round % kPips);
}

void Weapon::showPips(int count) {
    for (int pip = 1; pip <= kPips; ++pip) m_panel->get(fmt::format("Image_anger_{}", pip)).setVisible(pip <= count);
}

bool Weapon::canPerform(const TAB_EffectPerfor& performance) const {
    return m_figure->canPlay(performance.ActionType);
}

void Weapon::attack(const AttackOrder& order) {
    beginTurn(order);
    m_figure->play(order.actionType);
    m_figure->skeleton().setTimeScale(getScaleSpeed());
}

void Weapon::holdon() {
    m_figure->play(Pose::Holdon);
    m_figure->skeleton().setTimeScale(getScaleSpeed());
}

void Weapon::abandonTurn() {
    Performer::abandonTurn();
    holdon();
}

void Weapon::eventfunc(const AnimationEvent& event) {
    // Stands before the acting check, so an event of the figure puts the pips out even outside a
    // turn; `setRound` lights them again.
    showPips(0);
    if (!isActing()) return;
    if (event.contains(AnimationEvent::kLaunch)) {
        for (const int group : event.groups()) effectPfoBegin(group, {});
    } else if (event.contains(AnimationEvent::kBack)) {
        after(kLingerSeconds, [this] {
            holdon();
            host().camareBack();
            figheBegin();
        });
    }
    checkShakesEvent(event);
}

void Weapon::startEffect(const TAB_EffectPerfor& performance) {
    // Aimed at the centre of the other side's formation, less half of this node's height.
    playStartEffects(performance, host().field().formationCenter(opposite(facing())) - Vec2{0, height() / 2});
}

Vec2 Weapon::launchPointIn(const Node& space) const {
    return m_figure->launchPointIn(space, order().actionType);
}

}  // namespace tarn
