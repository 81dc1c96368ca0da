// Skills, the effects that they run, how an effect is performed on the field, and the buffs that it leaves.
#pragma once

#include <vector>

#include "data/Table.h"

namespace tarn {

/// An Active skill shows its name on a banner when it acts.
enum class SkillType { Normal = 1, Active = 2, Passive = 3 };

/// In the two badge lists a first entry n of 2 or more selects badge n - 1.
struct SkillRarity {
    List<int> jobBadge;  ///< not empty for the skills that the skill catalogue lists
    List<int> specialBadge;
    List<int> jobs;  ///< that the skill suits
};

struct SkillRequirement {
    int breakLevel;  ///< that opens the skill's slot
    int next;        ///< the star that gives the next level, or 100 + the soul level that does; 0 at the top
};

/// A skill at one level; see LocalData::skillModel.
struct TAB_Skill {
    int id;
    std::string_view s_Name;
    std::string_view s_Describe;  ///< an artifact's holds "@s" for its SkillHurt
    int Icon;
    int Quality;
    int Level;
    int GroupID;
    SkillType Type;
    std::string_view s_Script;
    List<int> u_EffectShow;
    SkillRarity u_Rarity;
    int64_t FightAdd;
    int CoolDown;  ///< in rounds; 0 for none
    int StartRound;
    SkillRequirement u_NeedHero;

    std::vector<int> effects() const;
    /// The TAB_EffectShow row that the skill's tip explains; 0 for none.
    int status() const { return u_EffectShow.empty() ? 0 : u_EffectShow.front(); }
};

/// The effect ids of a script such as "#101005#103005".
std::vector<int> effectsOfScript(std::string_view script);

/// What an effect does with `ParamRatio`. Only a server acts on it.
enum class EffectType {
    Physical = 0,
    Magic = 1,
    Heal = 2,
    Attack = 3,  ///< this and the next four change the attribute by the ratio while their buff lasts
    Defence = 4,
    Speed = 5,
    CritDamage = 6,
    Life = 7,
    Shield = 8,
    Stun = 9,
    Silence = 10,
    Grant = 43,  ///< nothing but its buff
};

/// Whom an effect reaches. Only a server acts on it.
enum class EffectAim { Front = 1, FrontRow = 2, Column = 3, Random = 4, Enemies = 5, WeakestAllies = 6, Allies = 7 };

/// Its id is the `configid` of a battle action.
struct TAB_Effect {
    int id;
    EffectType Type;
    int HurtType;        ///< 1 physical, 2 magic, 0 true damage
    List<int> u_Params;  ///< the aim and the most targets; empty for one enemy in front
    int ParamType;       ///< 3: the ratio is of attack, 4: of life
    int ParamRatio;      ///< per 10000
    int FixedValue;      ///< the shape that a transformation takes
    int PerforID;        ///< 0 when only numbers and buffs are shown
    int BuffID;
    int EffectOdds;  ///< in percent
    int ColourID;    ///< the digit font of flags that have none of their own

    EffectAim aim() const { return u_Params.empty() ? EffectAim::Front : EffectAim{u_Params.front()}; }
    int mostTargets() const { return u_Params.hasNth(2) ? u_Params.nth(2) : 1; }
};

/// The figure's animation: "att", "skill", "ultimateskill", "superskill", "superskill2".
enum class ActionKind { Att = 1, Skill = 2, UltimateSkill = 3, SuperSkill = 4, SuperSkill2 = 5 };

/// Where the actor dashes before it acts.
enum class DashRule {
    None = 0,
    Target = 1,
    OpposingFront = 2,
    OpposingCentre = 3,
    ScreenCentre = 4,
    OwnCentre = 5,
    TargetColumn = 6,
    TargetRow = 7,
    RowBeforeTarget = 8,
};

enum class CameraMove { None = 0, Zoom = 1, ZoomAndPan = 2, ZoomAndPanAtCentre = 3 };
enum class StartPlace { Origin = 0, LaunchPoint = 1, OwnCentre = 2, OpposingCentre = 3, ScreenCentre = 8, Target = 9 };
enum class OrbFlight { None = 0, Arc = 1, Straight = 2, Chain = 3, Bounce = 4 };

/// An effect animation to play: "animation_" + `animation` of `effect`, at drawing order `order`.
struct EffectCue {
    int64_t effect;
    int order;
    int animation;
};

/// How an effect is shown. Sounds are battle sounds, 0 for none.
struct TAB_EffectPerfor {
    int id;
    ActionKind ActionType;
    DashRule WhetherMove;
    int SkillOffset;
    CameraMove Camera;
    bool Dark;    ///< darkens the field and shows the actor's portrait
    int GroupID;  ///< by which animation events name it
    StartPlace StartEffectType;
    List<EffectCue> u_StartEffect;
    OrbFlight OrbType;
    int64_t OrbEffect;  ///< 0 when the hits follow at once
    int HitEffectType;  ///< see bodyPointOfHit
    std::optional<EffectCue> u_HitEffect;
    int AuxiliaryEffectType;
    List<EffectCue> u_AuxiliaryEffect;
    int64_t StartSound;
    int64_t OrbSound;
    int64_t HitSound;
    int64_t BigSound;
};

/// A status, as buff lists and skill tips explain it.
struct TAB_EffectShow {
    int id;
    std::string_view s_EffectName;
    std::string_view s_Describe;
    std::string_view s_Type;
};

/// Where on a figure an effect sits.
enum class BodyPoint { None = 0, Head = 1, Body = 2, Foot = 3 };

/// Hit effects number the points in another order than buffs do.
constexpr BodyPoint bodyPointOfHit(int effectType) {
    return effectType == 2 ? BodyPoint::Foot : effectType == 3 ? BodyPoint::Head : BodyPoint::Body;
}

enum class BuffTone { Neutral = 0, Gain = 1, Loss = 2 };

struct BuffLook {
    int64_t effect;
    int order;
};

struct TAB_Buffer {
    int id;
    bool IsShow;  ///< whether `s_Show` floats up when it is gained or stacked
    std::string_view s_Show;
    BuffTone Flag;
    int Type;                   ///< buffs of one type share an icon slot and a banner
    int LastTime;               ///< in rounds
    int BuffIcon;               ///< 0 for none
    std::string_view s_Script;  ///< see effectsOfScript
    List<BuffLook> u_BuffEffect;
    BodyPoint BuffPoint;
    int Flagshow;  ///< its tab in the buff panel: 1 helpful, 2 harmful, 0 not listed
    int EffectShow;
};

}  // namespace tarn
