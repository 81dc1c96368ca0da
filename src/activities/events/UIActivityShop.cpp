// The shop of every exchange activity: a tab each, the currency held, and a grid of offers that open the quantity
// dialog. It takes its activities when it opens, and counts its own exchanges until their activity is fetched again.
#include <map>

#include "activities/events/ExchangeCurrency.h"
#include "activities/model/ActivityCache.h"
#include "activities/rules/RuleStates.h"
#include "base/Clock.h"
#include "base/Format.h"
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
constexpr TextId kExchangeTime{3622};
constexpr TextId kDiscount{3624};
constexpr TextId kLimit{3625};
constexpr size_t kDiscounted = 5;

class UIActivityShop final : public Screen<route::UIActivityShop> {
    /// Exchanges that the shop has seen answered, against the progress of the record that it drew them on.
    struct Counted {
        int64_t seenProgress = 0;
        int64_t extra = 0;
    };

    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (const auto& [gmid, record] : ActivityCache::records()) {
            const activity::ActivityRule* first = record.rule(0);
            if (first && isOfType(*first, RuleType::Exchange)) m_shops.push_back(gmid);
        }
        std::ranges::sort(m_shops);  // the cache keeps them by key; tabs follow the order of publishing
        g_createListViewItemWidth(widget<ListView>("ListView_tab"),
                                  {.model = widget("Panel_tab"),
                                   .count = m_shops.size(),
                                   .fill = [this](Widget& tab, size_t n) { fillTab(tab, n); },
                                   .cellsPerFrame = std::max<size_t>(m_shops.size(), 1),
                                   .entrance = CellEntrance::None});
        if (!m_shops.empty()) choose(0);
    }

    const ActivityRecord* chosen() const { return m_chosen ? ActivityCache::record(m_shops[*m_chosen]) : nullptr; }

    void fillTab(Widget& tab, size_t n) {
        const ActivityRecord* record = ActivityCache::record(m_shops[n]);
        auto& button = tab.get<Widget>("Button_tab");
        addTouchEventListenerWithType(button, [this, n] { choose(n); });
        setCaption(button, record ? record->name() : std::string_view());
        drawTab(button, m_chosen == n);
    }

    void choose(size_t n) {
        m_chosen = n;
        if (auto tabs = widget<ListView>("ListView_tab").itemCount(); tabs > 0) {
            for (size_t other = 0; other < m_shops.size(); ++other) {
                if (const auto tab = findTab(other)) drawTab(*tab, other == n);
            }
        }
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

    Handle<Widget> findTab(size_t n) {
        return widget("ListView_tab").find<Widget>(fmt::format("Cell_{}/Button_tab", n + 1));
    }

    static int currencyOf(const ActivityRecord& record) {
        const activity::ActivityRule* first = record.rule(0);
        return first && first->cost_size() > 0 ? static_cast<int>(first->cost(0).configid()) : 0;
    }

    void drawDeposit() {
        if (const ActivityRecord* record = chosen())
            widget<Label>("Text_deposit").setText(ownedCurrency(currencyOf(*record)));
    }

    /// The progress to show: the record's, with the exchanges answered since it was fetched.
    int64_t boughtOf(uint32_t gmid, const activity::ActivityRule& rule) {
        Counted& counted = m_counted[{gmid, rule.index()}];
        if (counted.seenProgress != rule.progress()) counted = {rule.progress(), 0};
        return rule.progress() + counted.extra;
    }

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
        const int64_t bought = boughtOf(record->gmid(), *rule);
        cell.get<Label>("Text_lock")
            .setText(formatText(g_getStrById(kLimit), fmt::format("{}/{}", bought, offer->limit)));
        // A limit of 0 allows nothing.
        const bool soldOut = bought >= offer->limit;
        cell.get("Image_mask").setVisible(soldOut);
        addTouchEventListenerWithType(cell, [this, position] { buyOffer(position); });
        cell.setTouchEnabled(!soldOut);
    }

    void buyOffer(size_t position) {
        const ActivityRecord* record = chosen();
        const activity::ActivityRule* rule = record ? record->rule(position) : nullptr;
        const auto offer = rule ? exchangeOfferOf(*rule) : std::nullopt;
        if (!offer) return;
        if (ownedCurrency(offer->cost.id) < offer->cost.count) return g_showItemNotEnough(offer->cost.id);
        const auto goods = g_tab<TAB_Item>(offer->goods.id);
        g_openDlgWithName(route::UIShopBuy, {.from = route::ShopBuyRoute::Activity,
                                             .costid = offer->cost.id,
                                             .price = offer->cost.count,
                                             .max_buy = offer->limit,
                                             .buy_count = boughtOf(record->gmid(), *rule),
                                             .itemId = offer->goods.id,
                                             .num = offer->goods.count,
                                             .s_Name = goods ? std::string(goods->s_Name) : std::string(),
                                             .gmid = record->gmid(),
                                             .index = rule->index()});
    }

    /// An exchange answered: one unit more on its offer, shown at once on a cell that has been built.
    void onMessage(const Inbound& message) override {
        const auto* claim = message.success<activity::MSG_ACTIVITY_ONREWARD_RESP>();
        if (!claim || std::ranges::find(m_shops, claim->gmid()) == m_shops.end()) return;
        if (const ActivityRecord* record = ActivityCache::record(claim->gmid())) {
            if (const auto position = record->findRule(claim->index())) {
                boughtOf(claim->gmid(), *record->rule(*position));
                ++m_counted[{claim->gmid(), claim->index()}].extra;
                if (chosen() == record && m_cells) {
                    if (const auto cell = m_cells->cell(*position)) fillOffer(*cell, *position);
                }
            }
        }
        drawDeposit();
    }

    void update(float) override {
        const ActivityRecord* record = chosen();
        if (!record) return;
        const int64_t left = secondsLeft(closingTime(record->endTime(), record->delayDays()), g_server_time());
        widget<Label>("Text_lasttime")
            .setText(
                std::string(g_getStrById(kExchangeTime)) +
                (left > 0 ? g_getTimeLoadString(closingTime(record->endTime(), record->delayDays())) : std::string()));
    }

    std::vector<uint32_t> m_shops;
    std::optional<size_t> m_chosen;
    Handle<StagedCells> m_cells;
    std::map<std::pair<uint32_t, uint32_t>, Counted> m_counted;
};

const RegisterScreen<UIActivityShop> registration;
}  // namespace
}  // namespace tarn
