// What each advancement level of a race's sanctum grants, counting every level up to it; the current one is marked.
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/cache/SacristyCache.h"
#include "heroes/sanctum/SanctumCells.h"
#include "heroes/sanctum/rules/Sanctum.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
constexpr TextId kAdvanceLevel{1365};

// Titles and attribute lines are clones in one flat list, so m_current holds a list item's index
// and not an advancement level. It is optional because index 0 is a valid title.
class UIMyHeroSacristyTips final : public Screen<route::UIMyHeroSacristyTips> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        const int race = args().race;
        const std::optional<HallowStanding> hallow = SacristyCache::standingOf(race);
        auto& list = widget<ListView>("ListView_tips");
        const Widget& head = widget("Panel_head");
        const Widget& pair = widget("Panel_pair");
        for (const int advance : hallowGrantingAdvances(race)) {
            // Without a standing for the race no title is marked and the list is not scrolled. The
            // same holds when the current level grants nothing, since the loop does not visit it.
            const bool current = hallow && hallow->advlv == advance;
            // The current advancement level is the one the player reads first.
            if (current) m_current = list.itemCount();
            // Added only after itemCount() was read, so the stored index is this title's own. In a
            // list that starts empty, a first level with three attributes takes items 0 to 2, and
            // the second title is item 3.
            Widget& title = list.addClone(head);
            title.get<Label>("Text_advance").setText(fmt::format("{}{}", g_getStrById(kAdvanceLevel), advance));
            title.get("Image_now").setVisible(current);
            const AttributeTotals summary = hallowAdvanceSummary(race, advance);
            // Two attributes share a line. With three totals, the pass at i = 2 fills Panel_att_1
            // and hides Panel_att_2, because 2 + 1 is not below 3.
            for (size_t i = 0; i < summary.size(); i += 2) {
                Widget& line = list.addClone(pair);
                for (size_t side = 0; side < 2; ++side) {
                    Widget& cell = line.get<Widget>(fmt::format("Panel_att_{}", side + 1));
                    const bool shown = i + side < summary.size();
                    cell.setVisible(shown);
                    if (shown) drawAttributeCell(cell, {summary[i + side].id, summary[i + side].value});
                }
            }
        }
        if (m_current) list.scrollToItem(*m_current);
    }

    std::optional<size_t> m_current;
};
const RegisterScreen<UIMyHeroSacristyTips> registration;
}  // namespace
}  // namespace tarn
