/*
 * Looks up the animations and events that playback relies on, and gathers a line of text for each
 * one that is absent. rigFaults first collects the shapes and the companions' performances, then
 * feeds the table rows to a single RigCheck, whose set of faults grows until it is read out at the
 * end. A fault does not stop the checks, so one run can report many.
 */
#include "battle/stage/RigCheck.h"

#include <set>

#include "base/Error.h"
#include "battle/stage/Figure.h"
#include "battle/stage/Hit.h"
#include "data/LocalData.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/CompanionTables.h"
#include "data/tables/HeroTables.h"
#include "engine/skeleton/Skeletons.h"
#include "screens/effects/SkeletonCache.h"

namespace tarn {
namespace {

using Animation = SkeletonData::Animation;

constexpr std::array kPoses{Pose::Holdon, Pose::Move,  Pose::WindUp, Pose::Dash, Pose::DashBack,
                            Pose::Land,   Pose::Behit, Pose::Death,  Pose::Black};
constexpr std::array kActions{ActionKind::Att, ActionKind::Skill, ActionKind::UltimateSkill, ActionKind::SuperSkill,
                              ActionKind::SuperSkill2};

// The keyword may stand anywhere in the event name, as in the handlers of Performer, so a longer
// name that includes it counts.
bool sends(const Animation& animation, std::string_view keyword) {
    return std::ranges::any_of(animation.cues.events,
                               [&](const Cues::Event& event) { return AnimationEvent(event.name).contains(keyword); });
}

// Has to build the same name as playOnce in Performer.cpp: a cue with animation 2 gives
// "animation_2".
std::string nameOf(const EffectCue& cue) {
    return fmt::format("animation_{}", cue.animation);
}

// Follows each companion to its skills, their effects and the performances of those. Effects
// without a row are passed over, and ids that several skills share go in once.
std::set<int> companionPerformances() {
    std::set<int> ids;
    for (const TAB_Hearten& companion : g_tabSrc<TAB_Hearten>()) {
        for (const auto& skill : LocalData::skillModel(companion.Skill)) {
            for (const int id : skill->effects()) {
                if (const auto effect = g_tab<TAB_Effect>(id)) ids.insert(effect->PerforID);
            }
        }
    }
    return ids;
}

class RigCheck {
public:
    void checkUnit(int shape) {
        for (const Pose pose : kPoses) find(EffectKind::sanim, shape, animationOf(pose));
        for (const ActionKind action : kActions) checkAction(EffectKind::sanim, shape, animationOf(action));
    }

    void checkArtifact(int shape) {
        find(EffectKind::sanim, shape, animationOf(Pose::Holdon));
        checkAction(EffectKind::sanim, shape, animationOf(ActionKind::Att));
    }

    // A companion's performance is checked through its first start effect alone, which has to act
    // like a figure: its animation_0 must launch the action and end it. For other performances
    // each start effect needs a release event.
    void checkPerformance(const TAB_EffectPerfor& row, bool byCompanion) {
        if (!byCompanion) {
            for (const EffectCue& cue : row.u_StartEffect) checkEvent(cue, AnimationEvent::kRelease);
        } else if (!row.u_StartEffect.empty()) {
            checkAction(EffectKind::seffect, row.u_StartEffect.front().effect, "animation_0");
        }
        // An OrbEffect of 0 means no orb, as in sendVolley.
        if (row.OrbEffect != 0) find(EffectKind::seffect, row.OrbEffect, "animation");
        if (row.u_HitEffect) checkEvent(*row.u_HitEffect, AnimationEvent::kHit);
        for (const EffectCue& cue : row.u_AuxiliaryEffect) find(EffectKind::seffect, cue.effect, nameOf(cue));
    }

    void checkBuff(const TAB_Buffer& row) {
        for (const BuffLook& look : row.u_BuffEffect) {
            if (look.effect != 0) find(EffectKind::sbuff, look.effect, "animation");
        }
    }

    std::vector<std::string> faults() const { return {m_faults.begin(), m_faults.end()}; }

private:
    /// Null, and a fault, when it is missing. The cache keeps it alive.
    const Animation* find(EffectKind kind, int64_t id, std::string_view name) {
        // The error of a failed load becomes a fault, so the remaining rows are still checked.
        try {
            const Animation* animation = Skeletons::current().load(effectPath(kind, id))->findAnimation(name);
            if (!animation) m_faults.insert(fmt::format("{}: no animation '{}'", effectPath(kind, id), name));
            return animation;
        } catch (const Error& error) {
            m_faults.insert(error.what());
            return nullptr;
        }
    }

    void lacks(EffectKind kind, int64_t id, const Animation& animation, std::string_view event) {
        m_faults.insert(fmt::format("{}: '{}' needs the event '{}'", effectPath(kind, id), animation.name, event));
    }

    void checkEvent(const EffectCue& cue, std::string_view keyword) {
        const Animation* animation = find(EffectKind::seffect, cue.effect, nameOf(cue));
        if (animation && !sends(*animation, keyword)) lacks(EffectKind::seffect, cue.effect, *animation, keyword);
    }

    // An animation with the kTransform event is exempt. Any other needs a launch or a series
    // event, and its last event must be exactly "back": a "hit_1" that follows "back" is a fault.
    // An animation without events gets two faults, one for the launch and one for the end.
    void checkAction(EffectKind kind, int64_t id, std::string_view name) {
        const Animation* animation = find(kind, id, name);
        if (!animation || sends(*animation, AnimationEvent::kTransform)) return;
        if (!sends(*animation, AnimationEvent::kLaunch) && !sends(*animation, AnimationEvent::kSeries)) {
            lacks(kind, id, *animation, AnimationEvent::kLaunch);
        }
        const auto& events = animation->cues.events;
        if (events.empty() || events.back().name != AnimationEvent::kBack) {
            lacks(kind, id, *animation, AnimationEvent::kBack);
        }
    }

    // A set, since the same fault can come from several rows; it also puts the lines in order.
    std::set<std::string> m_faults;
};

}  // namespace

std::vector<std::string> rigFaults() {
    // kUnknownShape is checked even when no row names it.
    std::set<int> shapes{kUnknownShape};
    for (const TAB_StarModel& row : g_tabSrc<TAB_StarModel>()) shapes.insert(row.RoleShapesID);
    for (const TAB_Monster& row : g_tabSrc<TAB_Monster>()) shapes.insert(row.RoleShapesID);

    RigCheck check;
    for (const int shape : shapes) check.checkUnit(shape);
    for (const TAB_Artifact& row : g_tabSrc<TAB_Artifact>()) check.checkArtifact(row.RoleShapesID);
    const std::set<int> songs = companionPerformances();
    for (const TAB_EffectPerfor& row : g_tabSrc<TAB_EffectPerfor>())
        check.checkPerformance(row, songs.contains(row.id));
    for (const TAB_Buffer& row : g_tabSrc<TAB_Buffer>()) check.checkBuff(row);
    return check.faults();
}

}  // namespace tarn
