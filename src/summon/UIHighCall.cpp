// The dimension summon: a crystal of a race summoned with item 1008, the exchange of an owned 4- or 5-star hero for
// another of its race and star (kept by the server until it is saved or cancelled), and the doors to its card popup
// and its two shops.
#include <array>

#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/conversion/HeroViews.h"
#include "proto/hero.pb.h"
#include "proto/prophet.pb.h"
#include "runtime/AudioUtils.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/summon.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "summon/rules/Dimension.h"
#include "widgets/ItemTips.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {
constexpr TextId kChooseFirst{4412};
constexpr TextId kHeroLocked{4413};
constexpr TextId kTakenFromLineup{1660};
constexpr std::array kPageNames{TextId{4418}, TextId{4419}};
constexpr TextId kSummon{4420};
constexpr TextId kExchange{4421};
constexpr TextId kSave{4422};
constexpr TextId kCancel{4423};
constexpr TextId kCards{4424};
constexpr TextId kRaceShop{4425};
constexpr TextId kGiftShop{4426};
constexpr RuleId kSummonRules{38};
constexpr RuleId kExchangeRules{39};

constexpr int kCrystalItem = 1008;
constexpr std::array kCurrencies{kCrystalItem, 1009, 8020};
constexpr int kCrystals = 4;
constexpr int kStars = 5;

constexpr int kSummonerEffect = 1;
// The summoning circle is drawn for the summon hall's stage; here it lies flat, seen from above the crystals.
constexpr Vec2 kSummonerScale{0.62f, 0.26f};
constexpr int kArrowEffect = 51;
constexpr int kPlaceholderEffect = 87;
constexpr int kChosenCrystalEffect = 89;
constexpr int kSummonEffect = 98;

enum class Page { Crystals = 1, Exchange = 2 };

/// The device remembers which of the player's heroes a pending result replaces, since the server names only the
/// rolled one.
std::string exchangeKey() {
    return fmt::format("{}highCall", g_player.id);
}

void rememberExchangedHero(uint64_t heroId) {
    GameUserDefault::setString(exchangeKey(), std::to_string(heroId));
}

/// A rolled hero that no table knows is reported, and the page stays as it was.
void requireKnownHero(int configid) {
    if (!g_tab<TAB_Hero>(configid)) fail("the exchange offers hero {}, which TAB_Hero does not have", configid);
}

/// A rolled hero, shown at the star of the hero it would replace.
struct ExchangeResult {
    int configid = 0;
    int star = 0;
};

class UIHighCall final : public Screen<route::UIHighCall> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_rule", [] { g_openDlgWithName(route::UIRule, {.rule = kSummonRules}); });
        addTouchEventListenerWithType("Button_help",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kExchangeRules}); });
        addTouchEventListenerWithType("Button_shop",
                                      [] { g_openDlgWithName(route::UIShopRetail, {._type = 1}, Layer::_view); },
                                      {.text = kRaceShop});
        addTouchEventListenerWithType("Button_gift",
                                      [] { g_openDlgWithName(route::UIShopRetail, {._type = 2}, Layer::_view); },
                                      {.text = kGiftShop});
        addTouchEventListenerWithType("Button_card", [] { g_openDlgWithName(route::UIHighCallCard); },
                                      {.text = kCards});
        for (const Page page : {Page::Crystals, Page::Exchange}) {
            addTouchEventListenerWithType(pageTab(page), [this, page] { changeType(page); },
                                          {.text = kPageNames[static_cast<size_t>(page) - 1]});
        }
        for (size_t slot = 1; slot <= kCurrencies.size(); ++slot) {
            const int item = kCurrencies[slot - 1];
            widget<Image>(fmt::format("Image_money_{}", slot))
                .setPicture(fmt::format("res/icon/Item/item_{}.png", item));
            g_showItemTips(widget(fmt::format("Image_money_{}", slot)), {.configid = item});
        }

        for (int crystal = 1; crystal <= kCrystals; ++crystal) {
            addTouchEventListenerWithType(fmt::format("Panel_crystal_{}", crystal),
                                          [this, crystal] { selectCard(crystal); });
            addTouchEventListenerWithType(fmt::format("Panel_des_{}", crystal), [crystal] {
                g_openDlgWithName(route::UICallShowTips, route::CrystalContents{crystal});
            });
        }
        addTouchEventListenerWithType("Button_call", [this] { callHero(); }, {.text = kSummon});

        for (int race = 1; race <= kAllExchangeRaces; ++race)
            addTouchEventListenerWithType(fmt::format("Button_race_{}", race), [this, race] { selectType(race); });
        addTouchEventListenerWithType("Button_change", [this] { change(); }, {.text = kExchange});
        addTouchEventListenerWithType("Button_save", [this] { saveChangeHero(); }, {.text = kSave});
        addTouchEventListenerWithType("Button_cancel", [this] { cancelsChangeHero(); }, {.text = kCancel});
        widget("Button_change").setVisible(false);
        widget("Button_save").setVisible(false);
        widget("Button_cancel").setVisible(false);

        GameEffect& summoner = GameEffect::createEffect(EffectKind::uieffect, kSummonerEffect,
                                                        {.animation = "introPage", .isRemove = false});
        summoner.setScale(kSummonerScale);
        summoner.centerIn(widget("Panel_figure"));
        summoner.queue("holdon", Loop::Forever);
        GameEffect::createEffect(EffectKind::uieffect, kPlaceholderEffect,
                                 {.animation = "animation", .loop = Loop::Forever})
            .centerIn(widget("Panel_left_placeholder"));
        GameEffect::createEffect(EffectKind::uieffect, kPlaceholderEffect,
                                 {.animation = "animation", .loop = Loop::Forever})
            .centerIn(widget("Panel_right_placeholder"));

        updateTypeBtns();
        changeType(Page::Crystals);
        AudioUtils::playEffect("highcallcharacter");
        redrawOn<ItemCache, PlayerCache>(&UIHighCall::drawMoney);  // 8020 is a field of the player
        redrawOn<HeroCache>(&UIHighCall::followHeroes);
    }

    static std::string pageTab(Page page) { return fmt::format("Button_page_{}", static_cast<int>(page)); }

    void drawMoney() {
        for (size_t slot = 1; slot <= kCurrencies.size(); ++slot) {
            widget<Label>(fmt::format("Text_money_{}", slot))
                .setText(g_getBigNumString(ItemCache::getItemCount(kCurrencies[slot - 1])));
        }
    }

    // ---- Pages

    void changeType(Page page) {
        if (m_page == page) return;
        m_page = page;
        for (const Page each : {Page::Crystals, Page::Exchange}) {
            drawTab(widget(pageTab(each)), each == page);
        }
        const bool crystals = page == Page::Crystals;
        widget("Panel_page_1").setVisible(crystals);
        widget("Panel_page_2").setVisible(!crystals);
        widget("Button_card").setVisible(crystals);
        widget("Image_front").setVisible(crystals);
        widget("Panel_figure").setVisible(crystals);
        widget<Image>("Image_bg")
            .setPicture(fmt::format("res/images/UIHighCall/call_high_{}.png", static_cast<int>(page)));
        if (crystals) return drawCallUI();
        drawChangeUI();
        askPending();
    }

    // ---- Crystal summon

    void drawCallUI() {
        for (int crystal = 1; crystal <= kCrystals; ++crystal) {
            const bool chosen = m_crystal == crystal;
            widget(fmt::format("Image_crystal_{}", crystal)).setVisible(!chosen);
            widget(fmt::format("Panel_des_{}", crystal)).setVisible(!chosen);
            Widget& glow = widget(fmt::format("Panel_glow_{}", crystal));
            glow.removeAllChildren();
            if (chosen) {
                GameEffect::createEffect(EffectKind::uieffect, kChosenCrystalEffect,
                                         {.animation = fmt::format("animation_{}", crystal), .loop = Loop::Forever})
                    .centerIn(glow);
            }
        }
    }

    void selectCard(int crystal) {
        m_crystal = crystal;
        drawCallUI();
        if (isScreenOpen(route::UIGuildTask)) Tutorial::current().g_checkLearnTaskEnd(true);
    }

    void callHero() {
        if (m_calling) return;
        if (!m_crystal) return g_showTipsById(kChooseFirst);
        if (ItemCache::getItemCount(kCrystalItem) < 1) return g_showItemNotEnough(kCrystalItem);
        m_calling = true;
        AudioUtils::playEffect("highfirst");
        const int crystal = *m_crystal;
        GameEffect::createEffect(EffectKind::uieffect, kSummonEffect,
                                 {.animation = "lotteryStart2",
                                  .onEnd =
                                      [self = whileOpen(*this), crystal] {
                                          if (self) self->sendCrystal(crystal);
                                      }})
            .centerIn(widget("Panel_summon"));
    }

    void sendCrystal(int crystal) {
        m_calling = false;
        prophet::MSG_PROPHET_CRYSTAL_REQ request;
        request.set_configid(static_cast<uint32_t>(crystal));
        sendOnce(request, [](const prophet::MSG_PROPHET_CRYSTAL_RESP& reply) {
            if (succeeded(reply)) g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
        });
    }

    // ---- Hero exchange

    const hero::Hero* chosenHero() const { return m_hero ? HeroCache::getHeroInfo(*m_hero) : nullptr; }

    void askPending() {
        send(msg::MSGID_PROPHET_INIT_REQ, [self = whileOpen(*this)](const prophet::MSG_PROPHET_INIT_RESP& reply) {
            if (self && succeeded(reply)) self->restorePending(reply.heroid());
        });
    }

    /// Without a result kept for one of the player's heroes, the page shows no hero, so that an exchange always
    /// names the hero on the left.
    void restorePending(uint32_t rolled) {
        m_hero.reset();
        m_result.reset();
        m_saving = false;
        const auto offered = pendingExchangeHero(rolled, GameUserDefault::getString(exchangeKey()),
                                                 [](uint64_t id) { return HeroCache::getHeroInfo(id) != nullptr; });
        if (offered) {
            requireKnownHero(static_cast<int>(rolled));
            m_hero = offered;
            m_result = ExchangeResult{static_cast<int>(rolled), static_cast<int>(chosenHero()->star())};
        }
        drawSides();
    }

    void drawChangeUI() {
        m_result.reset();
        m_saving = false;
        widget("Panel_left").setVisible(false);
        widget("Panel_right").setVisible(false);
        drawList();
        myHero();
    }

    void selectType(int race) {
        if (m_race == race) return;
        m_race = race;
        updateTypeBtns();
        drawList();
    }

    void updateTypeBtns() {
        for (int race = 1; race <= kAllExchangeRaces; ++race)
            widget(fmt::format("Button_race_{}", race)).get("Image_select").setVisible(race == m_race);
    }

    void followHeroes() {
        if (m_page == Page::Exchange) drawList();
    }

    void drawList() {
        std::vector<ExchangeHero> owned;
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            const auto row = g_tab<TAB_Hero>(static_cast<int>(hero.configid()));
            if (!row) continue;
            owned.push_back({.id = hero.id(),
                             .race = row->HeroRace,
                             .star = static_cast<int>(hero.star()),
                             .lv = static_cast<int>(hero.lv()),
                             .locked = hero.lock() == 1});
        }
        m_listed = exchangeList(owned, m_race);
        auto& list = widget<ListView>("ListView_heroes");
        list.removeAllItems();
        m_cells = {};
        if (m_listed.empty()) return;
        m_cells =
            g_createListViewItemWidth(list, {.model = widget("Panel_hero_cell"),
                                             .count = m_listed.size(),
                                             .fill = [this](Widget& cell, size_t index) { updateHero(cell, index); }});
    }

    void updateHero(Widget& cell, size_t index) {
        if (index >= m_listed.size()) return;
        const ExchangeHero& listed = m_listed[index];
        const hero::Hero* hero = HeroCache::getHeroInfo(listed.id);
        cell.setVisible(hero != nullptr);
        if (!hero) return;
        ItemIcon& icon = showIcon(cell.get("Panel_icon"), iconOf(*hero));
        icon.setMark(ItemIcon::Mark::Locked, hero->lock() == 1 || HeroCache::isInLineup(hero->id()).has_value());
        icon.setSelect(m_hero == listed.id);
        addTouchEventListenerWithType(cell, [this, id = listed.id] { tapHero(id); });
    }

    void refreshMarks() {
        if (m_cells) m_cells->refresh();
    }

    void tapHero(uint64_t id) {
        const hero::Hero* hero = HeroCache::getHeroInfo(id);
        if (!hero) return;
        if (hero->lock() == 1) return g_showListTips({.text = std::string(g_getStrById(kHeroLocked))});
        if (HeroCache::isInLineup(id)) {
            g_openDlgWithName(route::UISureAgainUnloads,
                              {.heroids = {id},
                               .callfun =
                                   [self = whileOpen(*this), id] {
                                       if (!self) return;
                                       self->chooseHero(id);
                                       g_showTipsById(kTakenFromLineup);
                                   }},
                              Layer::_tips);
            return;
        }
        chooseHero(id);
    }

    void chooseHero(uint64_t id) {
        m_hero = id;
        m_result.reset();
        m_saving = false;
        drawSides();
    }

    void drawSides() {
        refreshMarks();
        myHero();
        changeHero();
    }

    void drawHeroHead(Widget& side, const hero::Hero& hero) {
        const int star = static_cast<int>(hero.star());
        for (int i = 1; i <= kStars; ++i) side.get(fmt::format("Image_star_{}", i)).setVisible(i <= star);
        const auto row = g_tab<TAB_Hero>(static_cast<int>(hero.configid()));
        side.get<Image>("Image_race").setPicture(raceBadgeOf(row->HeroRace));
        side.get<Label>("Text_lv").setText(fmt::format("Lv.{}", hero.lv()));
    }

    void myHero() {
        const hero::Hero* hero = chosenHero();
        widget("Panel_left").setVisible(hero != nullptr);
        widget("Panel_left_placeholder").setVisible(hero == nullptr);
        if (!hero) return;
        Widget& left = widget("Panel_left");
        drawHeroHead(left, *hero);
        showHeroFigure(left.get("Panel_model"), static_cast<int>(hero->configid()), static_cast<int>(hero->star()));
        left.get<Label>("Text_name").setText(g_tab<TAB_Hero>(static_cast<int>(hero->configid()))->s_Name);
    }

    void changeHero() {
        const hero::Hero* hero = chosenHero();
        Widget& right = widget("Panel_right");
        right.setVisible(hero != nullptr);
        widget("Button_change").setVisible(false);
        widget("Button_save").setVisible(false);
        widget("Button_cancel").setVisible(false);
        if (!hero) return;
        drawHeroHead(right, *hero);
        const bool shown = m_result.has_value();
        widget("Panel_right_placeholder").setVisible(!shown);
        right.get("Image_query").setVisible(!shown);
        Node& model = right.get("Panel_model");
        if (shown) {
            showHeroFigure(model, m_result->configid, m_result->star);
            right.get<Label>("Text_name").setText(g_tab<TAB_Hero>(m_result->configid)->s_Name);
        } else {
            clearHeroFigure(model);
            right.get<Label>("Text_name").setText("???");
        }
        right.get("Image_cover").setVisible(!shown || m_saving);
        widget("Button_change").setVisible(!shown || m_saving);
        widget("Button_save").setVisible(shown && !m_saving);
        widget("Button_cancel").setVisible(shown && !m_saving);

        const auto row = g_tab<TAB_Hero>(static_cast<int>(hero->configid()));
        const std::optional<ItemCount> price = exchangePrice(row->HeroRace, static_cast<int>(hero->star()));
        widget("Panel_change_cost").setVisible(price.has_value());
        if (price) {
            widget<Image>("Image_change_cost").setPicture("res/icon/Item/item_1009.png");
            widget<Label>("Text_change_cost").setText(price->count);
        }
    }

    void change() {
        const hero::Hero* hero = chosenHero();
        if (!hero) return;
        const auto row = g_tab<TAB_Hero>(static_cast<int>(hero->configid()));
        const int star = static_cast<int>(hero->star());
        const std::optional<ItemCount> price = exchangePrice(row->HeroRace, star);
        if (!price) return;
        if (ItemCache::getItemCount(price->id) < price->count) return g_showItemNotEnough(price->id);
        prophet::MSG_PROPHET_EXCHANGE_REQ request;
        request.set_heroid(hero->id());
        // The reply belongs to the hero named here, whichever hero the player has chosen by the time it comes.
        sendOnce(request, [self = whileOpen(*this), offered = hero->id(),
                           star](const prophet::MSG_PROPHET_EXCHANGE_RESP& reply) {
            if (!succeeded(reply)) return;
            rememberExchangedHero(offered);
            if (self) self->showExchanged(offered, {static_cast<int>(reply.heroid()), star});
        });
    }

    void showExchanged(uint64_t offered, ExchangeResult result) {
        requireKnownHero(result.configid);
        const bool sameHero = m_hero == offered;
        m_hero = offered;
        m_result = result;
        m_saving = false;
        if (!sameHero) {
            refreshMarks();
            myHero();
        }
        widget("Panel_right").get("Image_cover").setVisible(false);
        GameEffect::createEffect(EffectKind::uieffect, kArrowEffect,
                                 {.animation = "animation",
                                  .onEnd =
                                      [self = whileOpen(*this)] {
                                          if (self) self->changeHero();
                                      }})
            .centerIn(widget("Panel_arrow"));
    }

    void cancelsChangeHero() {
        send(msg::MSGID_PROPHET_EXCHANGE_CANCEL_REQ, [](const prophet::MSG_PROPHET_EXCHANGE_CANCEL_RESP&) {});
        m_result.reset();
        m_saving = false;
        changeHero();
    }

    void saveChangeHero() {
        m_saving = true;
        changeHero();
        sendOnce(msg::MSGID_PROPHET_EXCHANGE_SURE_REQ,
                 [self = whileOpen(*this)](const prophet::MSG_PROPHET_EXCHANGE_SURE_RESP& reply) {
                     if (!succeeded(reply)) return;
                     rememberExchangedHero(reply.heroid());
                     if (self) self->showSaved(reply.heroid());
                 });
    }

    void showSaved(uint64_t heroId) {
        m_hero.reset();
        if (HeroCache::getHeroInfo(heroId)) m_hero = heroId;
        m_result.reset();
        m_saving = false;
        drawList();
        myHero();
        changeHero();
    }

    Page m_page{};  ///< none before the first drawing, which always runs
    std::optional<int> m_crystal;
    bool m_calling = false;
    int m_race = kAllExchangeRaces;
    std::optional<uint64_t> m_hero;
    std::optional<ExchangeResult> m_result;
    bool m_saving = false;  ///< the save has been sent and its reply has not come
    std::vector<ExchangeHero> m_listed;
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UIHighCall> registration;
}  // namespace
}  // namespace tarn
