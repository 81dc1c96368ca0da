// The artifacts, their unlock tasks and their three ladders. A ladder's row prices the step to the next, and has no
// `u_Material` at the top.
#pragma once

#include "data/Table.h"

namespace tarn {

struct TAB_Artifact {
    int id;
    std::string_view s_Name;
    int Icon;
    int RoleShapesID;
    int Skill;     ///< a skill group
    int HolySeal;  ///< the seal item
};

/// An unlock task. Its id is the `configid` of its mission.
struct TAB_ArtifactOpen {
    int id;
    int Groupid;  ///< the artifact
    int Type;     ///< what the server counts
    List<int> u_Param;
    int64_t Progress;  ///< the target
    int Dropid;
    std::string_view s_Des;
    int Jump;
};

/// See LocalData::getArtifactData.
struct TAB_ArtifactUpgrade {
    int id;
    int ArtifactID;
    int Lv;
    std::optional<ItemCount> u_Material;
    List<ItemCount> u_Consume;
    int MaxSkillLv;
    int MaxSealNumber;
    int MaxRefineLv;
    List<int> u_GrowUp;  ///< the least and the most experience of an attempt; only a server reads it
    int64_t Exp;
    List<AttributeValue> u_GrowUpAttribute;
    List<AttributeValue> u_Attribute;
};

struct TAB_ArtifactSkillUp {
    int id;
    int GroupID;
    int Level;
    std::optional<ItemCount> u_Material;
    List<ItemCount> u_Consume;
    int64_t SkillHurt;                 ///< stands for "@s" in the skill's description
    List<AttributeValue> u_Attribute;  ///< the bonus of this level, if it has one
};

struct TAB_ArtifactRefine {
    int id;
    int ArtifactID;
    int Lv;  ///< from 0
    std::optional<ItemCount> u_Material;
    List<ItemCount> u_Consume;
    int64_t Atk;
};

}  // namespace tarn
