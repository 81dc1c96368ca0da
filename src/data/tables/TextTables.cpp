/*
 * Registers the text and colour tables, and checks the form of colours and the numbering of hints.
 */
#include "data/tables/TextTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Describe) {
    table.ownPartsMarked();
}

TARN_TABLE(TAB_local) {
    table.local();
}

TARN_TABLE(TAB_Error) {}

TARN_TABLE(TAB_Color) {
    table.check([](const TAB_Color& row, DataCheck& check) {
        // An empty string passes this test, having no wrong character; the size test below is what
        // rejects it.
        const bool hexadecimal = row.s_Color.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
        check.require(hexadecimal && row.s_Color.size() == 6, row, "s_Color", "expected six hexadecimal digits");
    });
}

TARN_TABLE(TAB_Rule) {
    table.refers(&TAB_Rule::u_describeid, "TAB_Describe");
}

TARN_TABLE(TAB_PaoPao) {
    table.check([](const TAB_PaoPao& row, DataCheck& check) {
        // With distinct ids from 1 up, none above the row count means no gap: of three rows with
        // ids 1, 2 and 4, the last fails.
        check.require(row.id <= g_tab<TAB_PaoPao>().count(), row, "id", "the ids must run from 1 without gaps");
    });
}

TARN_TABLE(TAB_UserAgree) {
    table.local();
}

TARN_TABLE(TAB_Privacy) {
    table.local();
}

}  // namespace tarn
