// The id of a text of TAB_Describe.
#pragma once

namespace tarn {

/// Give an id a name where it is used: `constexpr TextId kNoUsesLeft{1731};`. A column may have this type too.
enum class TextId : int {};

}  // namespace tarn
