// The rewards of the server's damage tiers, the highest first, the highest tier that the server's total has passed
// marked.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/IslandTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "island/boss/BossRules.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/island.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kHundredMillion{1578};

// Tiers are kept in table order and turned round only when drawn, so list rows and positions in
// m_tiers run in opposite directions.
class UIReverseHurtReward final : public Screen<route::UIReverseHurtReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // The loop variable must stay a reference: the stored pointers aim at the table's own
        // rows, and a copy would leave them dangling.
        for (const TAB_BossLevelReward& tier : g_tabSrc<TAB_BossLevelReward>()) m_tiers.push_back(&tier);
        std::vector<int64_t> thresholds;
        for (const TAB_BossLevelReward* tier : m_tiers) thresholds.push_back(tier->damage());
        // Worked out before the list is created, because drawTier reads it for each row.
        m_passed = passedTierRow(args().hurtsum, thresholds);
        widget<ListView>("ListView_reward").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_reward"),
                             {.model = widget("Panel_tier"),
                              .count = m_tiers.size(),
                              .fill = [this](Widget& row, size_t index) { drawTier(row, index); }});
    }

    // Row 0 is the highest tier.
    void drawTier(Widget& row, size_t index) {
        // With eight tiers, row 0 reads position 7 and row 7 reads position 0. The highest comes
        // first only if the table lists its tiers in rising order.
        const TAB_BossLevelReward& tier = *m_tiers[m_tiers.size() - 1 - index];
        row.get<Label>("Text_tier").setText(fmt::format("{}{}", tier.id, g_getStrById(kHundredMillion)));
        // An empty m_passed equals no index, so no row is marked then. It is compared with the
        // list row, not with the position in m_tiers.
        row.get("Image_now").setVisible(m_passed == index);
        showItemRow(row.get("ListView_item"), g_getRewardByDropId(tier.Reward), {.centered = false});
    }

    std::vector<const TAB_BossLevelReward*> m_tiers;
    std::optional<size_t> m_passed;
};

const RegisterScreen<UIReverseHurtReward> registration;

}  // namespace
}  // namespace tarn
