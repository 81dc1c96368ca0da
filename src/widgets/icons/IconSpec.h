// What an icon is to show: an item, a hero or a monster, with what is known of it beside its table row.
#pragma once

#include <cstdint>
#include <optional>

#include "data/Pairs.h"

namespace hero {
class Hero;
}
namespace item {
class Award;
class Item;
}  // namespace item

namespace tarn {

struct IconSpec {
    struct Tally {
        int64_t haveNum = 0;
        int64_t needNum = 0;
    };

    /// A row of TAB_Item, where a hero has the id of its card; or of TAB_Monster.
    int configid = 0;
    std::optional<int64_t> count;  ///< items only
    std::optional<int> star;       ///< for a hero it also picks the picture and the frame
    std::optional<int> lv;         ///< heroes and monsters only
    /// Of one of the player's heroes: its level is blue while it resonates.
    uint64_t heroId = 0;
    std::optional<Tally> tally;  ///< heroes only: "1/3"
    /// Some monsters share their ids with items, so say when one is meant.
    bool monster = false;
};

inline IconSpec iconOf(const IconSpec& spec) {
    return spec;
}
/// A hero card among these is drawn as its hero's first grade, with no stars.
IconSpec iconOf(const ItemCount& goods);
IconSpec iconOf(const item::Award& award);
IconSpec iconOf(const item::Item& item);
IconSpec iconOf(const hero::Hero& hero);
/// With the level and the stars of its row.
IconSpec iconOfMonster(int monsterId);

}  // namespace tarn
