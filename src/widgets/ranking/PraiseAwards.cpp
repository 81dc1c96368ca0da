/*
 * Writes one toast line for each award, with the id standing in for the name of an item that has
 * no row.
 */
#include "widgets/ranking/PraiseAwards.h"

#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "screens/Toasts.h"
#include "screens/text/Markup.h"

namespace tarn {
namespace {
constexpr TextId kAward{1564};
}  // namespace

void showPraiseAwards(const PraiseAwards& awards) {
    for (const item::Award& award : awards) {
        const auto row = g_tab<TAB_Item>(static_cast<int>(award.configid()));
        const std::string name = row ? std::string(row->s_Name) : std::to_string(award.configid());
        // The line is rich text, so the name goes through `literalText` to be shown as written.
        g_showListTips({.text = formatText(g_getStrById(kAward), literalText(name), award.count()), .rich = true});
    }
}

}  // namespace tarn
