#include "login/startup/UpdateTexts.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Update) {}

std::string updateText(UpdateText which) {
    return std::string(g_tab<TAB_Update>(static_cast<int>(which))->s_Describe_cn);
}

}  // namespace tarn
