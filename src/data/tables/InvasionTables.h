// The otherworld invasion: its cells, rivals, cave boss and relics.
#pragma once

#include "data/Table.h"
#include "data/tables/HeroTables.h"

namespace tarn {

/// By a cell's config id.
struct TAB_ConquerRegister {
    int id;
    int Type;  ///< as the grid's `gtype`
    int Icon;  ///< "res/icon/UIChampion/ui_champion_<n>.png"
};

/// One cell of a layer's road, by its config id.
struct ConquerCell {
    static constexpr std::string_view kRefersTo = "TAB_ConquerRegister";

    int id;
};

/// A road of 19 cells, for one layer.
struct TAB_ConquerMap {
    int id;
    int Layer;  ///< 1 to 4
    List<ConquerCell> u_Content;
    int Weight;
};

/// What the exit of a layer gives, by the layer.
struct TAB_ConquerReward {
    int id;
    int Dropid;
};

/// The heroes that a hire cell offers.
struct TAB_ConquerEmploy {
    int id;
    List<int> u_Employ;  ///< of TAB_Hero
};

/// A rival's cell.
struct TAB_ConquerChallenger {
    int id;
    int Coefficient;  ///< its strength per 10000
    int Dropid;
    List<int> u_DropSkill;  ///< the relics that a server may offer for it
};

struct TAB_ConquerCave {
    int id;
    int Dropid;
};

/// By the cave cell's `monsterlv`.
struct TAB_ConquerCaveMonster {
    int id;
    std::string_view s_Name;
    List<MonsterPlace> u_Monster;  ///< the first is the boss
    int Formationid;
};

/// Whom a relic strengthens.
struct RelicTarget {
    enum class Kind { All = 0, Race = 1, Job = 2 };

    Kind kind;
    std::optional<int> which;  ///< the race or the job
};

/// A relic at one quality.
struct TAB_ConquerSkill {
    int id;
    RelicTarget u_TargetType;
    int Quality;  ///< 2 to 4
    int SkillId;  ///< gives its name and description
    int Weight;
    int64_t Power;
    int ShowPic;  ///< "res/icon/UIChampion/champion_sacred_<n>.png"
};

}  // namespace tarn
