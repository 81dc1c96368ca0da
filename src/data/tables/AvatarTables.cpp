/*
 * Checks the tables of heads, frames, figures and titles, and looks up heads and frames with a
 * fallback. The lookups return references and so need a row in every case, which is why the
 * default rows are required when the data is checked.
 */
#include "data/tables/AvatarTables.h"

#include "base/Log.h"
#include "data/TableDefinition.h"
#include "data/tables/ItemTables.h"

namespace tarn {

TARN_TABLE(TAB_RoleHead) {}

TARN_TABLE(TAB_RoleModel) {
    table.check([](const TAB_RoleModel& row, DataCheck& check) {
        check.require(row.Modelid == row.id, row, "Modelid", "a figure is drawn by its own id");
    });
}

TARN_TABLE(TAB_RoleTitle) {
    table.refers(&TAB_RoleTitle::Sourse, "TAB_Source");
}

TARN_TABLE(TAB_RoleHeadFrame) {
    table.check([](const TAB_RoleHeadFrame& row, DataCheck& check) {
        // Frames without a rule pass, and so do those unlocked by VIP level, whose `value` is a
        // level and not an item id.
        if (!row.u_Rule || row.u_Rule->kind != FrameUnlock::Kind::Item) return;
        check.require(bool(g_tab<TAB_Item>(row.u_Rule->value)), row, "u_Rule", "the item is not in TAB_Item");
    });
}

static const DataRule kDefaultsExist([](DataCheck& check) {
    check.requireRow<TAB_RoleHead>(kDefaultHead, "the default head");
    check.requireRow<TAB_RoleHeadFrame>(kDefaultFrame, "the default frame");
});

const TAB_RoleHead& headOrDefault(int64_t headId) {
    if (const auto head = g_tab<TAB_RoleHead>(headId)) return *head;
    logInfo("TAB_RoleHead has no row {}", headId);
    // Dereferenced without a test; `kDefaultsExist` requires this row, and the default frame's
    // too.
    return *g_tab<TAB_RoleHead>(kDefaultHead);
}

const TAB_RoleHeadFrame& frameOrDefault(int64_t frameId) {
    const auto frame = g_tab<TAB_RoleHeadFrame>(frameId);
    return frame ? *frame : *g_tab<TAB_RoleHeadFrame>(kDefaultFrame);
}

}  // namespace tarn
