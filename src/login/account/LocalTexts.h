// The texts that the login screens read from the local table.
#pragma once

#include "data/tables/TextTables.h"

namespace tarn {

inline constexpr int kPrivacyTitle = 2007;
inline constexpr int kAgreementTitle = 1990;

inline std::string_view localText(int id) {
    return g_tab<TAB_local>(id)->s_Describe_cn;
}

}  // namespace tarn
