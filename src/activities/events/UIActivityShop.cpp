// The shop of every exchange activity: a tab each, the currency held, and a grid of offers that open the quantity
// dialog. It takes its exchanges once, as it opens: one published later waits for its next opening. Each exchange
// answered while it is open counts a unit on its offer's record, until the activity is fetched again.
#include "activities/events/ExchangeCurrency.h"
#include "activities/model/ActivityCache.h"
#include "activities/rules/RuleStates.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "cache/PlayerCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kExchangeTime{1383};
constexpr TextId kDiscount{3624};
constexpr TextId kLimit{3625};
// The badge goes by place alone: the offers at positions 0 to 4 carry it, whatever their price.
constexpr size_t kDiscounted = 5;

// m_shops is fixed at opening, and m_chosen is an index into it, so a tab number names the same
// activity for as long as the shop is open. Records are looked up in the cache at each use and
// never kept. Choosing a tab rebuilds the grid, a tap on an offer opens the quantity dialog, and
// the reply comes back through onMessage, which refreshes the one cell concerned.
class UIActivityShop final : public Screen<route::UIActivityShop> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        drawShops();
        redrawOn<PlayerCache>(&UIActivityShop::drawDeposit);  // the activity currencies are fields of the player
    }

    /// Any exchange answered, from this shop's dialog or not: a unit more on its offer, and on its cell when shown.
    void onMessage(const Inbound& message) override {
        const auto* reply = message.success<activity::MSG_ACTIVITY_ONREWARD_RESP>();
        if (!reply || std::ranges::find(m_shops, reply->gmid()) == m_shops.end()) return;
        // Count first: fillOffer reads the bought number from the record, so filling the cell
        // earlier would show the old one.
        ActivityCache::countExchange(reply->gmid(), reply->index());
        const ActivityRecord* record = chosen();
        // Only the chosen shop has cells on screen. For another tab the count stays in the record
        // and shows when that tab is chosen.
        const auto position =
            record && record->gmid() == reply->gmid() ? record->findRule(reply->index()) : std::nullopt;
        if (position && m_cells) {
            // A cell that is not there needs no refresh, as fillOffer reads the new count whenever
            // it is built.
            if (const Handle<Widget> cell = m_cells->cell(*position)) fillOffer(*cell, *position);
        }
        drawDeposit();
    }

    /// Every stored record whose first rule is an exchange, in the order of publishing.
    static std::vector<uint32_t> exchangeShops() {
        std::vector<uint32_t> shops;
        for (const auto& [gmid, record] : ActivityCache::records()) {
            // The first rule decides for the whole record; one without rules is left out.
            const activity::ActivityRule* first = record.rule(0);
            if (first && isOfType(*first, RuleType::Exchange)) shops.push_back(gmid);
        }
        return shops;  // the cache keeps them by key, which grows as they are published
    }

    /// The tabs of the exchanges held now, the first chosen.
    void drawShops() {
        m_shops = exchangeShops();
        // All tabs are built in one go, so the step is their number, raised to 1 when there are
        // none. Nothing is chosen yet, so the tabs start unmarked until choose(0) marks the first.
        m_tabs = g_createListViewItemWidth(widget<ListView>("ListView_tab"),
                                           {.model = widget("Panel_tab"),
                                            .count = m_shops.size(),
                                            .fill = [this](Widget& tab, size_t n) { fillTab(tab, n); },
                                            .cellsPerFrame = std::max<size_t>(m_shops.size(), 1),
                                            .entrance = CellEntrance::None});
        if (!m_shops.empty()) choose(0);
    }

    // Null before a tab is chosen or when the cache no longer has the record; callers have to test
    // it.
    const ActivityRecord* chosen() const { return m_chosen ? ActivityCache::record(m_shops[*m_chosen]) : nullptr; }

    void fillTab(Widget& tab, size_t n) {
        const ActivityRecord* record = ActivityCache::record(m_shops[n]);
        auto& button = tab.get<Widget>("Button_tab");
        addTouchEventListenerWithType(button, [this, n] { choose(n); });
        setCaption(button, record ? record->name() : std::string_view());
        drawTab(button, m_chosen == n);
    }

    // Runs for the first tab at opening and for each tab pressed.
    void choose(size_t n) {
        // Set before anything is drawn, because drawDeposit and fillOffer find their record
        // through it.
        m_chosen = n;
        for (size_t other = 0; other < m_shops.size(); ++other) {
            if (const auto tab = m_tabs ? m_tabs->cell(other) : Handle<Widget>()) {
                drawTab(tab->get<Widget>("Button_tab"), other == n);
            }
        }
        // The old grid goes before the checks below, so a shop without a record or a currency
        // picture shows an empty list and not the offers of the previous tab.
        m_cells = {};
        widget<ListView>("ListView_goods").removeAllItems();
        const ActivityRecord* record = chosen();
        if (!record) return;
        const int currency = currencyOf(*record);
        const auto picture = currencyPicture(currency);
        if (!picture) return;
        widget<Image>("Image_diamond").setPicture(*picture);
        drawDeposit();
        m_cells = g_createListViewItem(widget<ListView>("ListView_goods"),
                                       {.model = widget("Panel_goods"),
                                        .count = static_cast<size_t>(record->rules().size()),
                                        .fill = [this](Widget& cell, size_t position) { fillOffer(cell, position); },
                                        .columns = 2});
    }

    // The first cost of the first rule stands for the whole shop in the header; 0 when there is
    // none. Each offer still shows and charges its own cost.
    static int currencyOf(const ActivityRecord& record) {
        const activity::ActivityRule* first = record.rule(0);
        return first && first->cost_size() > 0 ? static_cast<int>(first->cost(0).configid()) : 0;
    }

    // Also called on player changes and exchange replies, so it must cope with no shop being
    // chosen.
    void drawDeposit() {
        if (const ActivityRecord* record = chosen())
            widget<Label>("Text_deposit").setText(ownedCurrency(currencyOf(*record)));
    }

    // Fills a new cell and refreshes one already shown. A rule that does not read as an exchange
    // offer hides its cell, which keeps the other cells in step with the rule positions.
    void fillOffer(Widget& cell, size_t position) {
        const ActivityRecord* record = chosen();
        const activity::ActivityRule* rule = record ? record->rule(position) : nullptr;
        const auto offer = rule ? exchangeOfferOf(*rule) : std::nullopt;
        if (!offer) return cell.setVisible(false);
        const bool discounted = position < kDiscounted;
        cell.get("Image_discount").setVisible(discounted);
        if (discounted) cell.get<Label>("Text_discount").setText(g_getStrById(kDiscount));
        cell.get<Label>("Text_race").setText(offer->cost.count);
        if (const auto picture = currencyPicture(offer->cost.id)) cell.get<Image>("Image_diamond").setPicture(*picture);
        showItem(cell.get<Widget>("Panel_item"), iconOf(offer->goods));
        const auto goods = g_tab<TAB_Item>(offer->goods.id);
        cell.get<Label>("Text_name").setText(goods ? goods->s_Name : std::string_view());
        // With a limit of 3 and 2 bought, the label gets 2/3 and the offer is open; one more makes
        // 3 >= 3, which shows the mask and turns touch off.
        const int64_t bought = rule->progress();
        cell.get<Label>("Text_lock")
            .setText(formatText(g_getStrById(kLimit), fmt::format("{}/{}", bought, offer->limit)));
        // A limit of 0 allows nothing.
        const bool soldOut = bought >= offer->limit;
        cell.get("Image_mask").setVisible(soldOut);
        // Only the position is captured, so buyOffer reads the offer as it stands at the press.
        addTouchEventListenerWithType(cell, [this, position] { buyOffer(position); });
        cell.setTouchEnabled(!soldOut);
    }

    void buyOffer(size_t position) {
        const ActivityRecord* record = chosen();
        const activity::ActivityRule* rule = record ? record->rule(position) : nullptr;
        const auto offer = rule ? exchangeOfferOf(*rule) : std::nullopt;
        if (!offer) return;
        // This tests the price of a single unit: with 40 held and a price of 50 the shortage
        // notice comes up and the dialog does not open.
        if (ownedCurrency(offer->cost.id) < offer->cost.count) return g_showItemNotEnough(offer->cost.id);
        const auto goods = g_tab<TAB_Item>(offer->goods.id);
        // The dialog gets the full limit and the number bought separately, not the difference: 5
        // and 2, not 3.
        g_openDlgWithName(route::UIShopBuy, {.from = route::ShopBuyRoute::Activity,
                                             .costid = offer->cost.id,
                                             .price = offer->cost.count,
                                             .max_buy = offer->limit,
                                             .buy_count = rule->progress(),
                                             .itemId = offer->goods.id,
                                             .num = offer->goods.count,
                                             .s_Name = goods ? std::string(goods->s_Name) : std::string(),
                                             .gmid = record->gmid(),
                                             .index = rule->index()});
    }

    void update(float) override {
        const ActivityRecord* record = chosen();
        if (!record) return;
        // The shop closes at a time worked out from the end time and the delay days. Once no
        // seconds are left, the caption stands without a time.
        const int64_t left = secondsLeft(closingTime(record->endTime(), record->delayDays()), g_server_time());
        widget<Label>("Text_lasttime")
            .setText(
                std::string(g_getStrById(kExchangeTime)) +
                (left > 0 ? g_getTimeLoadString(closingTime(record->endTime(), record->delayDays())) : std::string()));
    }

    // Activity ids in tab order.
    std::vector<uint32_t> m_shops;
    std::optional<size_t> m_chosen;
    Handle<StagedCells> m_tabs;
    // The cells of the chosen shop's grid; empty while no grid is built.
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UIActivityShop> registration;
}  // namespace
}  // namespace tarn
