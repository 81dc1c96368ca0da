// Daily missions with their activeness chests, achievement chains and advanced achievements.
#pragma once

#include "data/Table.h"
#include "data/TextId.h"

namespace tarn {

/// How a reported progress meets a target.
enum class GoalComparison {
    AtLeast = 1,
    PlaceWithin = 2,  ///< a rank: lower is better, and 0 is none yet
};

/// `Type` and `u_Param` of the three mission tables are a condition that only the server evaluates.
struct TAB_DailyMission {
    int id;
    int Open;  ///< player level
    int Type;
    std::string_view s_Name;
    List<int64_t> u_Param;
    int64_t Progress;  ///< the target
    int Jumpid;
    int Enliven;  ///< activeness points given
    int Dropid;
    int Order;
};

/// An activeness chest. Its id is its bit in the player's `enliven_award`.
struct TAB_DailyActive {
    int id;
    int Enliven;  ///< points needed, at most 100
    int Dropid;
};

/// One step of an achievement chain.
struct TAB_Achievement {
    int id;
    int Open;
    int Type;
    int Group;  ///< the chain
    int Index;  ///< the step within it, from 1
    std::string_view s_Name;
    List<int64_t> u_Param;
    int64_t Progress;
    int Dropid;
    int Jumpid;
    GoalComparison CompareType;
    int Order;  ///< the same throughout a chain
};

struct TAB_AdvAchievement {
    int id;
    int Open;
    int Type;
    List<int64_t> u_Param;
    int64_t Progress;
    int Dropid;
    int Group;  ///< the page section, 1 to 3
    TextId Share;
    std::string_view s_Name;
    std::string_view s_Des;
    GoalComparison CompareType;
    int Order;
};

}  // namespace tarn
