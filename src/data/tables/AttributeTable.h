// The attributes of units and equipment. data/rules/Attributes.h shows and weighs them.
#pragma once

#include "data/Table.h"

namespace tarn {

enum class AttributeDisplay { LevelCap = 0, Plain = 1, Percentage = 2 };

struct TAB_Attribute {
    int id;
    std::string_view s_Describe;  ///< its name
    AttributeDisplay Percent;
    int StartValue;       ///< what every unit starts with
    double f_FightValue;  ///< weight of one unit in the power preview
    int Icon;
    double f_Score;  ///< weight of one unit in the equipment score
};

}  // namespace tarn
