/*
 * Rebuilds a list of hero cells from scratch and supplies the sort that a caller may apply first.
 * The list shows the heroes in the order it is given, so any sorting has to happen before the
 * call.
 */
#include "adventure/invasion/HeroLives.h"

#include <algorithm>

#include "adventure/invasion/RowCells.h"
#include "base/Format.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "screens/Wiring.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {
constexpr size_t kPerRow = 5;
}  // namespace

void listHeroLives(ListView& list, const Widget& rowModel, const std::vector<InvasionHero>& heroes,
                   const std::function<void(const hero::Hero&)>& tap) {
    list.removeAllItems();
    for (size_t i = 0; i < heroes.size(); ++i) {
        const InvasionHero& hero = heroes[i];
        Widget& cell = cellOfRows(list, rowModel, "Panel_hero_{}", kPerRow, i);
        ItemIcon& icon = showIcon(cell.get("Panel_icon"), iconOf(hero.hero));
        icon.setMark(ItemIcon::Mark::Leased, hero.lease);
        icon.setMark(ItemIcon::Mark::Dead, hero.hp() <= 0);
        // A life below zero is drawn as an empty bar, in step with the dead mark above.
        cell.get<ProgressBar>("LoadingBar_hp").setProgress(std::max<int64_t>(hero.hp(), 0), hero.maxHp());
        // The listener holds its own copies of the callback and the record, so it does not depend
        // on `heroes` outliving this call.
        if (tap)
            addTouchEventListenerWithType(cell.get<Widget>("Panel_icon"), [tap, record = hero.hero] { tap(record); });
    }
}

std::vector<InvasionHero> byStarsThenPower(std::vector<InvasionHero> heroes) {
    // Stable, so heroes equal in stars and power keep their incoming order.
    std::ranges::stable_sort(heroes, [](const InvasionHero& a, const InvasionHero& b) {
        if (a.hero.star() != b.hero.star()) return a.hero.star() > b.hero.star();
        return a.hero.fight() > b.hero.fight();
    });
    return heroes;
}

}  // namespace tarn
