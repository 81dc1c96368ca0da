// What each boss of the earlier board holds in its three chests, the bosses not yet reached unnamed.
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "data/rules/Guild.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/guildbattles.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
// Two hidden template widgets are cloned, one for each boss in the left-hand choice and one for
// each chest of the chosen boss. Boss cells are built once on opening, and the first is selected
// straight away. Each selection moves the highlight and rebuilds the chest list from the boss's
// table row. Nothing is requested from the server here; how far the guild has come is read from
// the cache while the boss cells are drawn.
constexpr TextId kBossNumber{7681};  // 990 is the cup's semi-final
constexpr TextId kChestNumber{961};
constexpr TextId kShare{960};
// Chest thresholds are percentages of the boss's hit points, so 100 means the boss has to be
// killed.
constexpr int kKill = 100;
// The number of item holders looked up in a chest row; goods beyond the third are not shown.
constexpr int kGoods = 3;

class UIGuildReward final : public Screen<route::UIGuildReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        m_bossModel = widget("Panel_hero_item");
        // The templates stay hidden, so each clone is made visible explicitly.
        m_bossModel->setVisible(false);
        m_chestModel = widget("Panel_goods_item");
        m_chestModel->setVisible(false);
        auto& bosses = widget<ListView>("ListView_hero");
        // Stops at the first number without a table row, so the cells stand for consecutive bosses
        // from 1 on and every number passed to select has a row.
        for (int number = 1; number <= kEarlierBosses && g_tab<TAB_GuildLevel>(number); ++number) {
            Widget& cell = bosses.addClone(*m_bossModel);
            cell.setVisible(true);
            drawBoss(cell, number);
            m_cells.emplace_back(cell);
            addTouchEventListenerWithType(cell, [this, number] { select(number); });
        }
        // With no cells there is no row for boss 1, and select would dereference a missing one.
        if (!m_cells.empty()) select(1);
    }

    // With the guild at boss 3, bosses 1 to 3 show their names, while boss 4 shows its number and
    // the not-reached panel.
    void drawBoss(Widget& cell, int number) {
        const bool reached = static_cast<uint32_t>(number) <= GuildCache::bossLevel();
        cell.get<Image>("Image_head").setPicture(fmt::format("res/icon/UIGuildHead/guildhead_{}.png", number));
        cell.get<Image>("Image_man").setPicture(fmt::format("res/icon/UIGuildHead/guildhead_mask_{}.png", number));
        cell.get<Label>("Text_name")
            .setText(reached ? std::string(g_tab<TAB_GuildLevel>(number)->s_Name)
                             : formatText(g_getStrById(kBossNumber), number));
        cell.get("Panel_hero_item_not").setVisible(!reached);
        cell.get("Image_select").setVisible(false);
    }

    // Needs a number whose table row exists, as the row is dereferenced unchecked.
    void select(int number) {
        for (size_t i = 0; i < m_cells.size(); ++i) {
            // Cells count from zero and bosses from one: choosing boss 2 highlights the cell at
            // index 1 and clears the others.
            m_cells[i]->get("Image_select").setVisible(static_cast<int>(i) + 1 == number);
        }
        auto& list = widget<ListView>("ListView_goods");
        list.removeAllItems();
        const std::vector<EarlierChest> chests = earlierBossChests(*g_tab<TAB_GuildLevel>(number));
        for (size_t i = 0; i < chests.size(); ++i) {
            Widget& row = list.addClone(*m_chestModel);
            row.setVisible(true);
            row.get<Label>("Text_order").setText(formatText(g_getStrById(kChestNumber), i + 1));
            // A chest at 100 shows the kill text in place of the share panel; one at 50 shows the
            // panel with its share.
            const bool kill = chests[i].threshold == kKill;
            row.get("Panel_blood").setVisible(!kill);
            row.get("Text_blood_kill").setVisible(kill);
            row.get<Label>("Text_blood_num").setText(formatText(g_getStrById(kShare), chests[i].threshold));
            for (int slot = 1; slot <= kGoods; ++slot) {
                Widget& holder = row.get<Widget>(fmt::format("Image_head_bg{}", slot));
                // With two goods, holders 1 and 2 are filled and holder 3 is hidden; the check
                // also keeps the index below within the goods.
                const bool has = static_cast<size_t>(slot) <= chests[i].goods.size();
                holder.setVisible(has);
                if (has) showItem(holder, iconOf(chests[i].goods[static_cast<size_t>(slot) - 1]));
            }
        }
    }

    // Kept as members because select clones the chest template again on each choice, long after
    // onInit has ended.
    Handle<Widget> m_bossModel;
    Handle<Widget> m_chestModel;
    // In boss order, so boss n sits at index n - 1; select depends on this to place the highlight.
    std::vector<Handle<Widget>> m_cells;
};

const RegisterScreen<UIGuildReward> registration;
}  // namespace
}  // namespace tarn
