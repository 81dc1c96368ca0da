/*
 * Shows the player's items tab by tab and leads from each to its tip, and from some tabs to a
 * selling dialog. Opening lays out the tabs the level allows, settles the first tab and subscribes
 * to the item cache; from then on a tab touch or a cache change runs drawList, which filters and
 * sorts the bag into m_typeData and builds cells over it. Cells, touches and the tutorial's lookup
 * all use indices into m_typeData, so it and m_cells must be replaced together. Results of
 * composing and selling arrive as messages and only open the reward dialog.
 */
#include "items/bag/UIBag.h"

#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/rules/Items.h"
#include "data/tables/GuideTables.h"
#include "data/tables/UnlockTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Progress.h"
#include "items/bag/BagRedDots.h"
#include "net/Inbound.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/Wiring.h"
#include "screens/routes/widgets.h"
#include "widgets/Doors.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kSellEquipment{60};
constexpr TextId kResolveFragments{94};
constexpr int kTabCount = 6;
constexpr int kTabNames = 5520;
constexpr int kGatedTabs[] = {5, 6};
// Runs parallel to kGatedTabs: tab 5 is gated by row 79 and tab 6 by row 80, so both arrays must
// change together.
constexpr int kGateSources[] = {79, 80};
constexpr size_t kColumns = 5;
constexpr std::string_view kItemSlots = "res/images/UIBag/slots.png";
constexpr std::string_view kShardSlots = "res/images/UIBag/slots_shard.png";
constexpr int kHomeBarPage = 2;

std::string tabName(int tab) {
    return "Button_type_" + std::to_string(tab);
}

// A gated tab whose row is missing stays closed; a tab that is not listed as gated is open at any
// level.
bool tabOpens(int tab) {
    for (size_t i = 0; i < std::size(kGatedTabs); ++i) {
        if (kGatedTabs[i] != tab) continue;
        const auto gate = g_tab<TAB_Source>(kGateSources[i]);
        return gate && g_player.lv >= gate->NeedPlayerLv;
    }
    return true;
}

// These tabs must match the branches of sell, or the button would show and do nothing.
bool hasSellButton(int tab) {
    return tab == 1 || tab == 3 || tab == 6;
}

// The tip gets its own copy of the record, so later changes to the bag do not reach it. If the
// record is gone, the tip is left with the table id alone.
route::ItemTipArgs tipOf(const BagEntry& entry) {
    const ::item::Item* record = ItemCache::getItemInfo(entry.id);
    route::ItemTipArgs args{.configid = entry.configid};
    if (record) {
        args.bagRecord = std::make_shared<const ::item::Item>(*record);
        if (record->has_score()) args.score = record->score();
    }
    return args;
}
}  // namespace

void UIBag::onInit() {
    createNode();
    addTouchEventListenerWithType("Button_back", [this] { close(); });
    layOutTabs();
    Widget& sellButton = addTouchEventListenerWithType("Button_sell", [this] { sell(); });
    sellButton.setVisible(false);
    NetWorkManager::sendMsg(msg::MSGID_ITEM_BAG_REQ);
    addReddot(widget(tabName(3)), {.predicate = reddotPieceMain});
    // A page outside 1 to 6 falls back to the first tab, so 0 and 7 both open tab 1.
    m_tab = args().selectPage >= 1 && args().selectPage <= kTabCount ? args().selectPage : 1;
    drawTabs();
    // Every change of the bag redraws the tab shown, whichever message brought it.
    redrawOn<ItemCache>(&UIBag::drawList);
    m_drawn = true;
    showReddot();
}

/// A tab that the player's level has not opened leaves the strip, and those after it close up.
void UIBag::layOutTabs() {
    // All places are read before any button moves, since a later tab may take the place of one
    // that is hidden.
    std::vector<Vec2> places;
    for (int tab = 1; tab <= kTabCount; ++tab) places.push_back(widget(tabName(tab)).position());
    for (int tab = 1; tab <= kTabCount; ++tab) {
        Widget& button = widget(tabName(tab));
        const bool shown = tabOpens(tab);
        button.setVisible(shown);
        if (!shown) continue;
        // The number of tabs kept so far is the next free place: if tab 5 is closed and tab 6
        // open, four are kept when tab 6 is reached, and it moves to places[4], where tab 5 stood.
        button.setPosition(places[m_tabs.size()]);
        m_tabs.push_back(tab);
        addTouchEventListenerWithType(button, [this, tab] { select(tab); }, {.text = TextId{kTabNames + tab}});
    }
}

void UIBag::select(int tab) {
    // Told before the early return, so that the tutorial step can end even when the fragments tab
    // is already the one shown.
    if (tab == 3) Tutorial::current().g_checkLearnTaskEnd(true);
    if (m_drawn && tab == m_tab) return;
    m_tab = tab;
    drawTabs();
    drawList();
}

void UIBag::drawTabs() {
    for (const int tab : m_tabs) drawTab(widget(tabName(tab)), tab == m_tab);
}

// Rebuilds the tab from the cache: sell button, entries, ground and cells. It runs on every tab
// change and every change of the bag.
void UIBag::drawList() {
    auto& list = widget<ListView>("ListView_items");
    list.removeAllItems();
    // Dropped before the return for an empty tab, so that getItemNode cannot answer with cells of
    // the previous list.
    m_cells = {};
    Widget& sellButton = widget("Button_sell");
    sellButton.setVisible(hasSellButton(m_tab));
    setCaption(sellButton, m_tab == 3 ? kResolveFragments : kSellEquipment);

    // The tab's number is used directly as the ItemTab value, so the order of the buttons and the
    // enum must agree.
    m_typeData = bagEntriesOf(ItemCache::getItemAllInfo(), static_cast<ItemTab>(m_tab));
    sortBagEntries(m_typeData, static_cast<ItemTab>(m_tab));
    widget("Image_empty").setVisible(m_typeData.empty());
    const bool shards = m_tab == static_cast<int>(ItemTab::Fragments);
    // The ground's slots lie where this tab's cells stand; an empty tab shows its notice on the bare well.
    auto& ground = widget<Image>("Image_ground");
    ground.setVisible(!m_typeData.empty());
    ground.setPicture(shards ? kShardSlots : kItemSlots);
    if (m_typeData.empty()) return;
    m_cells = g_createListViewItem(list, {.model = widget(shards ? "Panel_shard" : "Panel_cell"),
                                          .count = m_typeData.size(),
                                          .fill = [this](Widget& cell, size_t i) { drawCell(cell, i); },
                                          .columns = kColumns});
}

void UIBag::drawCell(Widget& cell, size_t index) {
    const BagEntry& entry = m_typeData[index];
    if (entry.tab == ItemTab::Fragments) return drawShardCell(cell, entry);
    const ::item::Item* record = ItemCache::getItemInfo(entry.id);
    // The record can be gone by the time its cell is built; the icon is then drawn from the table
    // id alone.
    ItemIcon& icon = showIcon(cell.get("Panel_item"), record ? iconOf(*record) : IconSpec{.configid = entry.configid});
    if (isGiftBox(*g_tab<TAB_Item>(entry.configid))) icon.setMark(ItemIcon::Mark::Use);
    // Entries of these two tabs are only shown; they get no touch, and open has no tip for them
    // either.
    if (entry.tab == ItemTab::Heroes || entry.tab == ItemTab::Divine) return;
    addTouchEventListenerWithType(cell, [this, index] { open(m_typeData[index]); });
}

void UIBag::drawShardCell(Widget& cell, const BagEntry& entry) {
    const TAB_Item& item = *g_tab<TAB_Item>(entry.configid);
    // An item that composes into nothing has a need of 0. Otherwise 12 pieces of 30 read 12/30,
    // and the bar gets the same two numbers.
    const int64_t need = item.u_ComposeID ? item.u_ComposeID->pieces : 0;
    showIcon(cell.get("Panel_item"), {.configid = entry.configid, .star = item.Star});
    cell.get<Label>("Text_num").setText(fmt::format("{}/{}", entry.count, need));
    cell.get<Progress>("LoadingBar_num").setProgress(static_cast<double>(entry.count), static_cast<double>(need));
    // The predicate holds the record's id and asks the bag anew each time it is run, so it follows
    // the count and turns false once the record is gone.
    addReddot(cell.get("Panel_item"), {.predicate = [id = entry.id] { return reddotPieceCompose(id); }});
    addTouchEventListenerWithType(cell, [this, entry] { open(entry); });
    showReddot();
}

void UIBag::open(const BagEntry& entry) const {
    switch (entry.tab) {
        case ItemTab::Equipment: g_openDlgWithName(route::UITipsEquip, tipOf(entry)); return;
        case ItemTab::Props:
        case ItemTab::Fragments: g_openDlgWithName(route::UITipsItem, tipOf(entry)); return;
        case ItemTab::Imprints: g_openDlgWithName(route::UITipsRunes, tipOf(entry)); return;
        default: return;
    }
}

void UIBag::sell() {
    if (m_tab == 1)
        g_openDlgWithName(route::UIBagSellEquip);
    else if (m_tab == 3)
        g_openDlgWithName(route::UIBagSellHero);
    else if (m_tab == 6)
        g_openDlgWithName(route::UIBagSellGod);
}

/// What the player has just made or sold shows here, whichever dialog asked for it.
void UIBag::onMessage(const Inbound& message) {
    // The list is not redrawn here, as the cache subscription does that. A failed reply opens no
    // dialog, and a bag reply only has the red dots shown again.
    if (const auto* composed = message.as<item::MSG_ITEM_COMPOSE_RESP>(); composed && succeeded(*composed)) {
        g_openDlgWithName(route::UIReward, {toRewards(composed->award())});
    } else if (const auto* sold = message.as<item::MSG_ITEM_SELL_RESP>(); sold && succeeded(*sold)) {
        g_openDlgWithName(route::UIReward, {{{.configid = itemId::kGold, .count = sold->gold()}}});
    } else if (message.as<item::MSG_ITEM_BAG_RESP>()) {
        showReddot();
    }
}

// Finds the first entry whose table id equals the integer that opens the tutorial step's script.
// The result is empty if there is no step, no such integer, no cells, or no match on the tab
// shown.
Handle<Widget> UIBag::getItemNode() const {
    const auto step = g_tab<TAB_Guide>(Tutorial::current().g_learn_id);
    if (!step || step->u_ExecuteScript.empty() || !step->u_ExecuteScript.front().isInteger() || !m_cells) return {};
    const int64_t wanted = step->u_ExecuteScript.front().integer();
    for (size_t i = 0; i < m_typeData.size(); ++i) {
        // Cells were built in the order of m_typeData, so the entry's index is also the cell's.
        if (m_typeData[i].configid == wanted) return m_cells->cell(i);
    }
    return {};
}

namespace {
const RegisterScreen<UIBag> registration;
// From the home bar the bag opens on page 2 rather than the default, and the door's dot asks the
// same question as the one on the fragments tab.
const RegisterDoor door{route::UIBag, {.dot = RedDot{reddotPieceMain}, .open = [] {
                                           g_openDlgWithName(route::UIBag, {.selectPage = kHomeBarPage}, Layer::_view);
                                       }}};
}  // namespace

}  // namespace tarn
