/*
 * Hosts two pages on one screen, of which one is visible at a time, and draws the parts they
 * share: tabs, currencies, background and the summoner effect. Opening wires the buttons, creates
 * both page objects and then selects the crystal page through the same changeType that the tabs
 * use. Changing the page switches the panels first and then tells the chosen page to show itself.
 * Cache changes redraw the currency amounts, and hero changes are passed to the exchange page only
 * while it is in front.
 */
#include "summon/UIHighCall.h"

#include <array>

#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "runtime/AudioUtils.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "summon/CrystalPage.h"
#include "summon/ExchangePage.h"
#include "widgets/ItemTips.h"

namespace tarn {
namespace {
// Indexed by page number minus one, so the order must follow the Page enumerators, which start at
// 1.
constexpr std::array kPageNames{TextId{4418}, TextId{4419}};
constexpr TextId kCards{4424};
constexpr TextId kRaceShop{4425};
constexpr TextId kGiftShop{4426};
constexpr RuleId kSummonRules{38};
constexpr RuleId kExchangeRules{39};

// The position decides the slot: the first entry goes to Image_money_1 and Text_money_1. Icons and
// amounts both read this array, so they stay in step; a further entry needs a further pair of
// widgets in the layout.
constexpr std::array kCurrencies{1008, 1009, 8020};

constexpr int kSummonerEffect = 1;
// The summoning circle is drawn for the summon hall's stage; here it lies flat, seen from above the crystals.
constexpr Vec2 kSummonerScale{0.62f, 0.26f};
constexpr int kPlaceholderEffect = 87;

std::string pageTab(int page) {
    return fmt::format("Button_page_{}", page);
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the two
// pages, and the unique_ptr members need the complete types to delete them.
UIHighCall::UIHighCall() = default;
UIHighCall::~UIHighCall() = default;

void UIHighCall::onInit() {
    createNode();
    addTouchEventListenerWithType("Button_back", [this] { close(); });
    addTouchEventListenerWithType("Button_rule", [] { g_openDlgWithName(route::UIRule, {.rule = kSummonRules}); });
    addTouchEventListenerWithType("Button_help", [] { g_openDlgWithName(route::UIRule, {.rule = kExchangeRules}); });
    addTouchEventListenerWithType(
        "Button_shop", [] { g_openDlgWithName(route::UIShopRetail, {._type = 1}, Layer::_view); }, {.text = kRaceShop});
    addTouchEventListenerWithType(
        "Button_gift", [] { g_openDlgWithName(route::UIShopRetail, {._type = 2}, Layer::_view); }, {.text = kGiftShop});
    addTouchEventListenerWithType("Button_card", [] { g_openDlgWithName(route::UIHighCallCard); }, {.text = kCards});
    for (const Page page : {Page::Crystals, Page::Exchange}) {
        const auto number = static_cast<int>(page);
        addTouchEventListenerWithType(pageTab(number), [this, page] { changeType(page); },
                                      {.text = kPageNames[static_cast<size_t>(number) - 1]});
    }
    for (size_t slot = 1; slot <= kCurrencies.size(); ++slot) {
        const int item = kCurrencies[slot - 1];
        widget<Image>(fmt::format("Image_money_{}", slot)).setPicture(fmt::format("res/icon/Item/item_{}.png", item));
        g_showItemTips(widget(fmt::format("Image_money_{}", slot)), {.configid = item});
    }

    // introPage plays first, and holdon, queued behind it below, then loops for as long as the
    // effect lives.
    GameEffect& summoner =
        GameEffect::createEffect(EffectKind::uieffect, kSummonerEffect, {.animation = "introPage", .isRemove = false});
    summoner.setScale(kSummonerScale);
    summoner.centerIn(widget("Panel_figure"));
    summoner.queue("holdon", Loop::Forever);
    for (const char* placeholder : {"Panel_left_placeholder", "Panel_right_placeholder"}) {
        GameEffect::createEffect(EffectKind::uieffect, kPlaceholderEffect,
                                 {.animation = "animation", .loop = Loop::Forever})
            .centerIn(widget(placeholder));
    }

    // Both pages must exist before changeType, which calls show() on one of them, and before the
    // hero callback below, which reaches through m_exchange.
    m_crystals = std::make_unique<CrystalPage>(*this);
    m_exchange = std::make_unique<ExchangePage>(*this);
    changeType(Page::Crystals);
    AudioUtils::playEffect("highcallcharacter");
    redrawOn<ItemCache, PlayerCache>(&UIHighCall::drawMoney);  // 8020 is a field of the player
    // While the crystals are in front, hero changes are not passed on; the exchange page gets its
    // show() call when its tab is chosen.
    redrawOn<HeroCache>([this] {
        if (m_page == Page::Exchange) m_exchange->followHeroes();
    });
}

void UIHighCall::drawMoney() {
    for (size_t slot = 1; slot <= kCurrencies.size(); ++slot) {
        widget<Label>(fmt::format("Text_money_{}", slot))
            .setText(g_getBigNumString(ItemCache::getItemCount(kCurrencies[slot - 1])));
    }
}

// m_page starts at 0, which matches no enumerator, so the first call from onInit passes the check
// and draws everything. After that, a tap on the current tab does nothing.
void UIHighCall::changeType(Page page) {
    if (m_page == page) return;
    m_page = page;
    for (const Page each : {Page::Crystals, Page::Exchange})
        drawTab(widget(pageTab(static_cast<int>(each))), each == page);
    const bool crystals = page == Page::Crystals;
    widget("Panel_page_1").setVisible(crystals);
    widget("Panel_page_2").setVisible(!crystals);
    widget("Button_card").setVisible(crystals);
    widget("Image_front").setVisible(crystals);
    widget("Panel_figure").setVisible(crystals);
    // The page number picks the background: call_high_1.png for the crystals and call_high_2.png
    // for the exchange.
    widget<Image>("Image_bg").setPicture(fmt::format("res/images/UIHighCall/call_high_{}.png", static_cast<int>(page)));
    if (crystals) return m_crystals->show();
    m_exchange->show();
}

namespace {
const RegisterScreen<UIHighCall> registration;
}  // namespace
}  // namespace tarn
