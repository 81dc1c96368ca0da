/*
 * Converts goods, awards, heroes and monsters into the one description that icons are drawn from.
 * Fields that the source doesn't know stay unset, so an icon can tell a missing value from a zero.
 */
#include "widgets/icons/IconSpec.h"

#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"

namespace tarn {

IconSpec iconOf(const ItemCount& goods) {
    return {.configid = goods.id, .count = goods.count};
}

IconSpec iconOf(const item::Award& award) {
    return iconOf(ItemCount{static_cast<int>(award.configid()), award.count()});
}

IconSpec iconOf(const item::Item& item) {
    return iconOf(ItemCount{static_cast<int>(item.configid()), item.count()});
}

IconSpec iconOf(const hero::Hero& hero) {
    return {.configid = static_cast<int>(hero.configid()), .star = hero.star(), .lv = hero.lv(), .heroId = hero.id()};
}

IconSpec iconOfMonster(int monsterId) {
    IconSpec spec{.configid = monsterId, .monster = true};
    // Without a table row the spec still names a monster, with stars and level unset.
    if (const auto monster = g_tab<TAB_Monster>(monsterId)) {
        spec.star = monster->InitialStar;
        spec.lv = monster->Level;
    }
    return spec;
}

}  // namespace tarn
