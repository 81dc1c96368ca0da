/*
 * Lists the equipment of one type and composes the chosen piece from the lower item that its
 * recipe names. A change of type rebuilds the list and goes back to its first piece; a change of
 * piece or of the bag works out the batch limit afresh, and the stepper moves within it. Composing
 * checks count and price here, plays an effect and sends the request when that ends. One-key
 * composing only asks for a preview, which returns through previewCame().
 */
#include "items/forge/EquipPage.h"

#include "cache/ItemCache.h"
#include "data/rules/Items.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "items/forge/ForgeRedDots.h"
#include "items/forge/LiveButton.h"
#include "items/forge/UIEquip.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "screens/ShownInTurn.h"
#include "screens/Toasts.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/ItemTips.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kNothingToCompose{812};
constexpr TextId kNothingForOneKey{1887};
constexpr TextId kCompose{6112};
constexpr TextId kOneKey{6111};
constexpr int kComposeEffect = 50;
constexpr size_t kColumns = 5;
}  // namespace

EquipPage::EquipPage(UIEquip& host, Node& panel) : m_host(host), m_panel(panel) {
    // Tabs count from 1 and kForgeItemTypes from 0. The captions follow the tab as well: tab 1
    // takes text 6107.
    for (int tab = 1; tab <= std::ssize(kForgeItemTypes); ++tab) {
        Widget& button = m_panel.get<Widget>(fmt::format("Button_equip_{}", tab));
        m_host.addTouchEventListenerWithType(button, [this, tab] { chooseType(tab); }, {.text = TextId{6106 + tab}});
        const int itemType = kForgeItemTypes[static_cast<size_t>(tab - 1)];
        // The item type is captured by value, so each dot goes on answering for its own tab
        // whichever one is chosen.
        m_host.addReddot(button, {.predicate = [itemType] { return reddotEquipTabs(itemType); }});
    }
    Node& compose = m_panel.get("Panel_compose");
    m_host.addTouchEventListenerWithType(compose.get<Widget>("Button_compose"), [this] { this->compose(); },
                                         {.text = kCompose});
    m_host.addTouchEventListenerWithType(compose.get<Widget>("Button_onebond"), [this] { askOneKey(); },
                                         {.text = kOneKey});
    m_host.addTouchEventListenerWithType(compose.get<Widget>("Button_minus"), [this] {
        m_count = m_count.reduced();
        drawCount();
    });
    m_host.addTouchEventListenerWithType(compose.get<Widget>("Button_add"), [this] {
        m_count = m_count.added();
        drawCount();
    });
}

void EquipPage::show() {
    // Later visits stop here, which keeps the type, the piece and the count as they were and the
    // bag listener from being registered again.
    if (m_built) return;
    m_built = true;
    buildList();
    // The counts follow the bag: a compose, a one-key compose, a push.
    m_host.redrawOn<ItemCache>([this] {
        drawCompose();
        m_host.showReddot();
    });
}

void EquipPage::rebuild() {
    // Before the first build there is nothing to replace, and the build to come reads the tables
    // itself.
    if (m_built) buildList();
}

void EquipPage::chooseType(int tab) {
    // A tap on the current tab is ignored only once its list exists.
    if (tab == m_tab && m_built) return;
    m_tab = tab;
    m_built = true;
    buildList();
}

void EquipPage::buildList() {
    for (int tab = 1; tab <= std::ssize(kForgeItemTypes); ++tab) {
        drawTab(m_panel.get<Widget>(fmt::format("Button_equip_{}", tab)), tab == m_tab);
    }
    m_entries = forgeEntries(kForgeItemTypes[static_cast<size_t>(m_tab - 1)]);
    // Reset before the cells are made, since their filling compares each index with m_chosen.
    m_chosen = 0;
    m_panel.get<ListView>("ListView_equip").removeAllItems();
    // A new list replaces the cells of the last, and its unfinished filling with them.
    StagedCells& cells = g_createListViewItem(
        m_panel.get<ListView>("ListView_equip"),
        {.model = m_host.widget("Panel_equip_cell"),
         .count = m_entries.size(),
         .fill =
             [this](Widget& cell, size_t index) {
                 // Cells may be filled after this method has returned, so the entry is looked up
                 // by index at that time. That holds because m_entries is replaced only in
                 // buildList(), together with the cells.
                 const ForgeEntry& entry = m_entries[index];
                 showIcon(cell.get("Panel_icon"), {.configid = entry.configid, .star = entry.star});
                 // Reads the choice at filling time, so a cell that appears after the player has
                 // chosen another piece is still marked correctly.
                 cell.get("Image_select").setVisible(index == m_chosen);
                 m_host.addTouchEventListenerWithType(cell, [this, index] { choose(index); });
                 m_host.addReddot(cell, {.predicate = [id = entry.configid] { return reddotEquipCompose(id); },
                                         .clickarg = std::to_string(entry.configid)});
                 // Dots are refreshed once, with the last cell, instead of after each one. An
                 // empty list has no last cell and does not get here.
                 if (index + 1 == m_entries.size()) m_host.showReddot();
             },
         .columns = kColumns});
    // A handle and not a reference, because the next build removes these cells.
    m_cells = Handle<StagedCells>(cells);
    drawCompose();
}

void EquipPage::choose(size_t index) {
    if (index >= m_entries.size()) return;
    m_chosen = index;
    // The cells may be gone, and some may not have been filled yet. Those are skipped here and
    // take their mark from m_chosen when they are filled.
    if (m_cells) {
        for (size_t i = 0; i < m_cells->count(); ++i) {
            if (const Handle<Widget> cell = m_cells->cell(i)) cell->get("Image_select").setVisible(i == index);
        }
    }
    drawCompose();
}

// Null for an empty list, where index 0 is already past the end. The pointer goes into m_entries
// and is valid only until the next buildList().
const ForgeEntry* EquipPage::chosen() const {
    return m_chosen < m_entries.size() ? &m_entries[m_chosen] : nullptr;
}

void EquipPage::drawCompose() {
    Node& panel = m_panel.get("Panel_compose");
    const ForgeEntry* entry = chosen();
    panel.setVisible(entry != nullptr);
    if (!entry) return;
    const TAB_EquipComp& recipe = *g_tab<TAB_EquipComp>(entry->configid);

    Widget& result = panel.get<Widget>("Panel_result_icon");
    showIcon(result, {.configid = entry->configid, .star = entry->star});
    g_showItemTips(result, {.configid = entry->configid, .score = 0});
    Widget& lower = panel.get<Widget>("Panel_need_icon");
    const auto lowerRow = g_tab<TAB_Item>(recipe.NeeditemId);
    // A lower item without a table row is drawn with no stars.
    showIcon(lower, {.configid = recipe.NeeditemId, .star = lowerRow ? lowerRow->Star : 0});
    g_showItemTips(lower, {.configid = recipe.NeeditemId, .score = 0});

    const ComposeFigures figures = composeFigures(recipe, ItemCache::getItemCount(recipe.NeeditemId));
    // The fill is a fraction and the bar wants percent: 0.5 becomes 50.
    panel.get<ProgressBar>("LoadingBar_need").setPercent(100 * figures.fill);
    panel.get<Label>("Text_need").setText(fmt::format("{}/{}", figures.owned, figures.needed));
    // The count is made anew from the limit alone, so a number set with the stepper is lost on any
    // redraw of this panel, a change in the bag included.
    m_count = composeCountUpTo(figures.largest);
    drawCount();
}

void EquipPage::drawCount() {
    const ForgeEntry* entry = chosen();
    if (!entry) return;
    Node& panel = m_panel.get("Panel_compose");
    const std::optional<ItemCount> cost = composeCost(*g_tab<TAB_EquipComp>(entry->configid));
    panel.get<Label>("Text_num").setText(g_getBigNumString(m_count.value));
    panel.get("Text_cost").setVisible(cost.has_value());
    panel.get("Image_cost").setVisible(cost.has_value());
    if (cost) {
        // The table gives the price of one piece: at 200 each, a count of 3 shows 600.
        panel.get<Label>("Text_cost").setText(g_getBigNumString(cost->count * m_count.value));
        panel.get<Image>("Image_cost").setPicture(itemIconPath(*g_tab<TAB_Item>(cost->id)));
    }
    setLive(panel.get<Widget>("Button_minus"), m_count.canReduce());
    setLive(panel.get<Widget>("Button_add"), m_count.canAdd());
}

void EquipPage::compose() {
    const ForgeEntry* entry = chosen();
    if (!entry) return;
    // The count can be 0 when the bag lacks the lower items for even one piece.
    if (m_count.value <= 0) return g_showTipsById(kNothingToCompose);
    const std::optional<ItemCount> cost = composeCost(*g_tab<TAB_EquipComp>(entry->configid));
    // drawCount() merely hides a missing price, but composing without one would skip the funds
    // check below, so it stops here.
    if (!cost) fail("the recipe of equipment {} names no price", entry->configid);
    // Compares the price of the whole batch. Owning exactly that much is enough.
    if (cost->count * m_count.value > ItemCache::getItemCount(cost->id)) return g_showItemNotEnough(cost->id);

    // Filled in before the effect and captured by value, so choosing another piece or count while
    // it plays does not alter what is sent.
    item::MSG_ITEM_COMPOSE_EQUIPMENT_REQ request;
    request.set_configid(static_cast<uint32_t>(entry->configid));
    request.set_num(static_cast<uint32_t>(m_count.value));
    // The effect plays out, drawn or not, and its end sends the request.
    GameEffect::createEffect(
        EffectKind::uieffect, kComposeEffect,
        {.animation = "animation",
         .onEnd =
             [request, self = whileOpen(m_host)] {
                 // If the forge was closed during the effect, nothing is sent and nothing is
                 // spent.
                 if (!self) return;
                 // Each press plays its own effect and sends its own request.
                 UIEquip::send(request, [](const item::MSG_ITEM_COMPOSE_EQUIPMENT_RESP& reply) {
                     if (!succeeded(reply) || reply.award().empty()) return;
                     // Only the last award is shown. It is copied into the queued popup because
                     // the reply may be gone by the time that opens.
                     const item::Award& made = *reply.award().rbegin();
                     // A second press's award waits until the first one's popup has closed.
                     g_openInTurn(route::UIReward, [made = ItemCount{static_cast<int>(made.configid()), made.count()}] {
                         g_openDlgWithName(route::UIReward, {toRewards(std::vector{made})}, Layer::_tips);
                     });
                 });
             }})
        .centerIn(m_panel.get("Panel_equip_effect"));
}

/// The forge takes the reply as it takes every preview.
void EquipPage::askOneKey() {
    // Sent without a reply handler, for the item type of the current tab. The answer gets to this
    // page through previewCame().
    item::MSG_ITEM_AUTO_COMPOSE_PRE_REQ request;
    request.set_itemtype(static_cast<uint32_t>(kForgeItemTypes[static_cast<size_t>(m_tab - 1)]));
    NetWorkManager::sendMsg(request);
}

// The popup is given the item type of the tab in view, not the preview itself.
void EquipPage::previewCame(const ComposePreview& preview) {
    if (!preview.worthShowing()) return g_showTipsById(kNothingForOneKey);
    // An open popup is only brought forward.
    g_openDlgWithName(route::UIEquipSynthesizes, {.itemType = kForgeItemTypes[static_cast<size_t>(m_tab - 1)]});
}

}  // namespace tarn
