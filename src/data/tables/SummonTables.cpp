#include "data/tables/SummonTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_WildCatch) {
    table.check([](const TAB_WildCatch& row, DataCheck& check) {
        constexpr int kReadByTheTutorial = 3;
        const auto senior = g_tab<TAB_WildCatch>(TAB_WildCatch::kSeniorSingle);
        check.require(row.id != kReadByTheTutorial || (senior && senior->FreeGive == row.FreeGive), row, "FreeGive",
                      "the tutorial takes this for the senior pool's interval");
    });
}

}  // namespace tarn
