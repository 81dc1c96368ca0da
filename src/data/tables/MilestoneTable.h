// The rewards along the progress plans: the main line, the tower and the lines of the endless trial.
#pragma once

#include "data/Table.h"

namespace tarn {

/// A milestone of a plan; see LocalData::getStageClearData.
struct TAB_StageClear {
    int id;
    int Type;         ///< the plan: 1 the main line, 2 the tower, 3 to 7 the trial's lines
    int RewardIndex;  ///< from 1 within the plan
    int64_t Param;    ///< the progress needed
    List<ItemCount> u_Reward;
    std::string_view s_Description;
};

}  // namespace tarn
