// The scripted prologue battles, the story around a stage, and the milestone gifts.
#pragma once

#include "data/Table.h"

namespace tarn {

/// A unit of a prologue battle.
struct TAB_FirstFightHero {
    static constexpr int kOwnArtifact = 0;
    static constexpr int kEnemyArtifact = 100;

    int id;
    int BattleId;
    int ConfigId;  ///< a hero, monster or artifact
    int Position;  ///< 1 to 9 the player's side, 10 to 18 the enemy's
    int64_t HeroHp;
    int HeroLv;
    bool Isinit;  ///< on the field from the start; otherwise it runs in

    bool isArtifact() const { return Position == kOwnArtifact || Position == kEnemyArtifact; }
};

/// A beat of the prologue. Its lists have one entry for each unit but the artifacts, by ascending position.
struct TAB_FirstFightPlay {
    int id;
    int Battle_id;
    int Round;
    int Qipao_id;       ///< the taunt before the action; 0 for none
    int StoryGroup_id;  ///< the scene played instead of an action; 0 for none
    int Position;
    int Skill_id;
    int Effect_id;
    List<int64_t> u_Hp;  ///< after the beat
    List<int> u_Strike;  ///< 1 for a critical hit
    List<List<int>> u_BuffId;
    List<List<std::string_view>> u_BuffShow;
};

struct TAB_FirstFightBubble {
    int id;
    std::string_view s_Content;
};

enum class PortraitSide { Left = 1, Right = 2 };
/// The `RoleDrawing` that stands for the player's own portrait.
inline constexpr int kPlayerPortrait = 1;

struct TAB_FirstFightDialogue {
    int id;
    int StoryGroup;  ///< the scene
    std::string_view s_Des;
    bool Isbig;  ///< shouted, in the large font
    std::string_view s_RoleName;
    int RoleDrawing;
    PortraitSide DrawingDir;
};

struct TAB_MainStory {
    int id;
    int StoryLevel;  ///< the stage; only that of row 1 counts
    int StoryGroup;  ///< 1 before the battle, 2 after it
    std::string_view s_Des;
    std::string_view s_RoleName;
    int RoleDrawing;
    PortraitSide DrawingDir;
};

struct TAB_LevelPrice {
    int id;
    int StoryGroup;           ///< the milestone's stage
    std::string_view s_Des1;  ///< title; its marker takes a colour
    std::string_view s_Des2;  ///< hint; its marker takes the stages still to clear
    int Picture1;
};

}  // namespace tarn
