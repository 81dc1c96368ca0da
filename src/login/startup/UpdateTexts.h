// The texts of the screens that prepare and update the game's files.
#pragma once

#include <string>

#include "data/Table.h"

namespace tarn {

struct TAB_Update {
    int id;
    std::string_view s_Describe_cn;
};

enum class UpdateText {
    DownloadPrompt = 1,  ///< "%s" is the size
    ProgressPrefix,
    NewBuildPrompt,
    Preparing,
    CheckFailed,
    CheckRefused,
    PackageDamaged,
    CannotStore,
};

std::string updateText(UpdateText which);

}  // namespace tarn
