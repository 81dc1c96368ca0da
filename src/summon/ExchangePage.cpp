/*
 * Trades one owned hero for a rolled one and lets the player save or cancel the result. Three
 * members decide what shows: m_hero is the hero on the left, m_result the rolled one on the right,
 * and m_saving marks a save under way. Taps and replies set these first and then call the draw
 * methods, which read them afresh. Replies come back through the host, as the page may have closed
 * meanwhile. The id of the hero given up is also kept on the device, so that a later show() can
 * pair it with the result the server still holds.
 */
#include "summon/ExchangePage.h"

#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/conversion/HeroViews.h"
#include "proto/hero.pb.h"
#include "proto/prophet.pb.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"
#include "summon/UIHighCall.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {
constexpr TextId kHeroLocked{4413};
constexpr TextId kTakenFromLineup{1660};
constexpr TextId kExchange{4421};
constexpr TextId kSave{4422};
constexpr TextId kCancel{4423};
constexpr int kStars = 5;
constexpr int kArrowEffect = 51;

/// The device remembers which of the player's heroes a pending result replaces, since the server names only the
/// rolled one.
std::string exchangeKey() {
    // The player's id is part of the key, so players who share a device keep separate entries.
    return fmt::format("{}highCall", g_player.id);
}

void rememberExchangedHero(uint64_t heroId) {
    GameUserDefault::setString(exchangeKey(), std::to_string(heroId));
}

/// A rolled hero that no table knows is reported, and the page stays as it was.
void requireKnownHero(int configid) {
    if (!g_tab<TAB_Hero>(configid)) fail("the exchange offers hero {}, which TAB_Hero does not have", configid);
}

void drawHeroHead(Widget& side, const hero::Hero& hero) {
    const int star = static_cast<int>(hero.star());
    // A hero of 4 stars shows images 1 to 4 and hides image 5.
    for (int i = 1; i <= kStars; ++i) side.get(fmt::format("Image_star_{}", i)).setVisible(i <= star);
    // The row is read without a test, so the hero must be in TAB_Hero; drawList leaves out those
    // that are not.
    const auto row = g_tab<TAB_Hero>(static_cast<int>(hero.configid()));
    side.get<Image>("Image_race").setPicture(raceBadgeOf(row->HeroRace));
    side.get<Label>("Text_lv").setText(fmt::format("Lv.{}", hero.lv()));
}
}  // namespace

ExchangePage::ExchangePage(UIHighCall& host) : m_host(host) {
    // kAllExchangeRaces is both the number of the last button and the choice the page starts with.
    for (int race = 1; race <= kAllExchangeRaces; ++race) {
        addTouchEventListenerWithType(m_host.widget(fmt::format("Button_race_{}", race)),
                                      [this, race] { selectType(race); });
    }
    addTouchEventListenerWithType(m_host.widget("Button_change"), [this] { change(); }, {.text = kExchange});
    addTouchEventListenerWithType(m_host.widget("Button_save"), [this] { saveChangeHero(); }, {.text = kSave});
    addTouchEventListenerWithType(m_host.widget("Button_cancel"), [this] { cancelsChangeHero(); }, {.text = kCancel});
    // They stay hidden until changeHero has a chosen hero to show them for.
    for (const char* button : {"Button_change", "Button_save", "Button_cancel"})
        m_host.widget(button).setVisible(false);
    updateTypeBtns();
}

void ExchangePage::show() {
    m_result.reset();
    m_saving = false;
    m_host.widget("Panel_left").setVisible(false);
    m_host.widget("Panel_right").setVisible(false);
    drawList();
    myHero();
    // Comes last: its reply ends in restorePending, which settles the chosen hero and the result
    // and draws both sides again.
    askPending();
}

void ExchangePage::followHeroes() {
    drawList();
}

const hero::Hero* ExchangePage::chosenHero() const {
    // Only the id is kept and it is looked up on each call, so a hero that has left the cache
    // counts as no choice instead of leaving a dangling pointer.
    return m_hero ? HeroCache::getHeroInfo(*m_hero) : nullptr;
}

void ExchangePage::askPending() {
    m_host.send(msg::MSGID_PROPHET_INIT_REQ, [self = whileOpen(m_host)](const prophet::MSG_PROPHET_INIT_RESP& reply) {
        if (self && succeeded(reply)) self->exchangePage().restorePending(reply.heroid());
    });
}

/// Without a result kept for one of the player's heroes, the page shows no hero, so that an exchange always names the
/// hero on the left.
void ExchangePage::restorePending(uint32_t rolled) {
    m_hero.reset();
    m_result.reset();
    m_saving = false;
    // The rolled hero, the remembered id and the test of ownership together decide whether there
    // is a result to show; without one the page stays cleared.
    const auto offered = pendingExchangeHero(rolled, GameUserDefault::getString(exchangeKey()),
                                             [](uint64_t id) { return HeroCache::getHeroInfo(id) != nullptr; });
    if (offered) {
        requireKnownHero(static_cast<int>(rolled));
        // Must be set before the result, because chosenHero() reads m_hero to give the star. The
        // server sends only the rolled configid, and the result takes the star of the hero it
        // would replace.
        m_hero = offered;
        m_result = Result{static_cast<int>(rolled), static_cast<int>(chosenHero()->star())};
    }
    drawSides();
}

void ExchangePage::selectType(int race) {
    // A tap on the race already shown keeps the list as it is instead of building it again.
    if (m_race == race) return;
    m_race = race;
    updateTypeBtns();
    drawList();
}

void ExchangePage::updateTypeBtns() {
    for (int race = 1; race <= kAllExchangeRaces; ++race)
        m_host.widget(fmt::format("Button_race_{}", race)).get("Image_select").setVisible(race == m_race);
}

void ExchangePage::drawList() {
    std::vector<ExchangeHero> owned;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const auto row = g_tab<TAB_Hero>(static_cast<int>(hero.configid()));
        // The race comes from the table, so a hero without a row cannot be listed.
        if (!row) continue;
        owned.push_back({.id = hero.id(),
                         .race = row->HeroRace,
                         .star = static_cast<int>(hero.star()),
                         .lv = static_cast<int>(hero.lv()),
                         .locked = hero.lock() == 1});
    }
    // The cells refer to this vector by index, so it must be replaced before the list is filled
    // again.
    m_listed = exchangeList(owned, m_race);
    auto& list = m_host.widget<ListView>("ListView_heroes");
    list.removeAllItems();
    // Drops the handle to the cells just removed; for an empty list it stays empty, and
    // refreshMarks then does nothing.
    m_cells = {};
    if (m_listed.empty()) return;
    list.removeAllItems();
    m_cells =
        g_createListViewItemWidth(list, {.model = m_host.widget("Panel_hero_cell"),
                                         .count = m_listed.size(),
                                         .fill = [this](Widget& cell, size_t index) { updateHero(cell, index); }});
}

void ExchangePage::updateHero(Widget& cell, size_t index) {
    if (index >= m_listed.size()) return;
    const ExchangeHero& listed = m_listed[index];
    // Looked up again at each fill, since the hero may have gone after the list was built; its
    // cell is then hidden.
    const hero::Hero* hero = HeroCache::getHeroInfo(listed.id);
    cell.setVisible(hero != nullptr);
    if (!hero) return;
    ItemIcon& icon = showIcon(cell.get("Panel_icon"), iconOf(*hero));
    // One mark stands for two cases that tapHero treats differently: a locked hero is refused,
    // while one in a lineup can be chosen after a confirmation.
    icon.setMark(ItemIcon::Mark::Locked, hero->lock() == 1 || HeroCache::isInLineup(hero->id()).has_value());
    icon.setSelect(m_hero == listed.id);
    // Captures the id and not the index, so the tap still means the same hero after m_listed has
    // changed.
    addTouchEventListenerWithType(cell, [this, id = listed.id] { tapHero(id); });
}

void ExchangePage::refreshMarks() {
    if (m_cells) m_cells->refresh();
}

void ExchangePage::tapHero(uint64_t id) {
    const hero::Hero* hero = HeroCache::getHeroInfo(id);
    if (!hero) return;
    // Tested before the lineup, so a hero that is both locked and in a lineup is refused without a
    // dialog.
    if (hero->lock() == 1) return g_showListTips({.text = std::string(g_getStrById(kHeroLocked))});
    if (HeroCache::isInLineup(id)) {
        g_openDlgWithName(route::UISureAgainUnloads,
                          {.heroids = {id},
                           .callfun =
                               [self = whileOpen(m_host), id] {
                                   // The choice is made only when the dialog calls back; until
                                   // then the page keeps the hero it had.
                                   if (!self) return;
                                   self->exchangePage().chooseHero(id);
                                   g_showTipsById(kTakenFromLineup);
                               }},
                          Layer::_tips);
        return;
    }
    chooseHero(id);
}

void ExchangePage::chooseHero(uint64_t id) {
    m_hero = id;
    // A result belongs to the hero it was rolled for, so a new choice takes it off the page.
    m_result.reset();
    m_saving = false;
    drawSides();
}

void ExchangePage::drawSides() {
    refreshMarks();
    myHero();
    changeHero();
}

void ExchangePage::myHero() {
    const hero::Hero* hero = chosenHero();
    m_host.widget("Panel_left").setVisible(hero != nullptr);
    m_host.widget("Panel_left_placeholder").setVisible(hero == nullptr);
    if (!hero) return;
    Widget& left = m_host.widget("Panel_left");
    drawHeroHead(left, *hero);
    showHeroFigure(left.get("Panel_model"), static_cast<int>(hero->configid()), static_cast<int>(hero->star()));
    left.get<Label>("Text_name").setText(g_tab<TAB_Hero>(static_cast<int>(hero->configid()))->s_Name);
}

void ExchangePage::changeHero() {
    const hero::Hero* hero = chosenHero();
    Widget& right = m_host.widget("Panel_right");
    right.setVisible(hero != nullptr);
    // Hidden before the early return, so that no button is left over from a hero that is gone.
    for (const char* button : {"Button_change", "Button_save", "Button_cancel"})
        m_host.widget(button).setVisible(false);
    if (!hero) return;
    // The head is drawn from the hero on the left, so the race, star and level shown here are that
    // hero's; only the figure and the name come from the result.
    drawHeroHead(right, *hero);
    const bool shown = m_result.has_value();
    m_host.widget("Panel_right_placeholder").setVisible(!shown);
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
    m_host.widget("Button_change").setVisible(!shown || m_saving);
    m_host.widget("Button_save").setVisible(shown && !m_saving);
    m_host.widget("Button_cancel").setVisible(shown && !m_saving);

    const auto row = g_tab<TAB_Hero>(static_cast<int>(hero->configid()));
    // No price means that this race and star cannot be exchanged: the cost is hidden here, and
    // change() returns without sending.
    const std::optional<ItemCount> price = exchangePrice(row->HeroRace, static_cast<int>(hero->star()));
    m_host.widget("Panel_change_cost").setVisible(price.has_value());
    if (price) {
        m_host.widget<Image>("Image_change_cost").setPicture("res/icon/Item/item_1009.png");
        m_host.widget<Label>("Text_change_cost").setText(price->count);
    }
}

void ExchangePage::change() {
    const hero::Hero* hero = chosenHero();
    if (!hero) return;
    const auto row = g_tab<TAB_Hero>(static_cast<int>(hero->configid()));
    const int star = static_cast<int>(hero->star());
    // Worked out by the same call as in changeHero, so the amount checked is the amount shown.
    const std::optional<ItemCount> price = exchangePrice(row->HeroRace, star);
    if (!price) return;
    if (ItemCache::getItemCount(price->id) < price->count) return g_showItemNotEnough(price->id);
    prophet::MSG_PROPHET_EXCHANGE_REQ request;
    request.set_heroid(hero->id());
    // The reply belongs to the hero named here, whichever hero the player has chosen by the time it comes.
    m_host.sendOnce(request, [self = whileOpen(m_host), offered = hero->id(),
                              star](const prophet::MSG_PROPHET_EXCHANGE_RESP& reply) {
        if (!succeeded(reply)) return;
        // Stored before the test of the page, so that a result whose reply comes after closing can
        // still be restored by the next show().
        rememberExchangedHero(offered);
        // In this reply heroid is a configid of TAB_Hero, not the id of an owned hero. The star
        // was captured at the press, since the reply does not give it to the page.
        if (self) self->exchangePage().showExchanged(offered, {static_cast<int>(reply.heroid()), star});
    });
}

void ExchangePage::showExchanged(uint64_t offered, Result result) {
    // Checked before any member changes, because changeHero later reads the row of this configid
    // without a test.
    requireKnownHero(result.configid);
    // Must be read before m_hero is overwritten. If the player tapped another hero while waiting,
    // the page goes back to the one offered, and its mark and left side need drawing again.
    const bool sameHero = m_hero == offered;
    m_hero = offered;
    m_result = result;
    m_saving = false;
    if (!sameHero) {
        refreshMarks();
        myHero();
    }
    m_host.widget("Panel_right").get("Image_cover").setVisible(false);
    GameEffect::createEffect(EffectKind::uieffect, kArrowEffect,
                             {.animation = "animation",
                              .onEnd =
                                  [self = whileOpen(m_host)] {
                                      // The rolled hero appears only when the arrow has played.
                                      // changeHero reads the members at that moment, so a choice
                                      // made during the effect is drawn as it then stands.
                                      if (self) self->exchangePage().changeHero();
                                  }})
        .centerIn(m_host.widget("Panel_arrow"));
}

void ExchangePage::cancelsChangeHero() {
    m_host.send(msg::MSGID_PROPHET_EXCHANGE_CANCEL_REQ, [](const prophet::MSG_PROPHET_EXCHANGE_CANCEL_RESP&) {});
    // Cleared without waiting for the reply, whose handler is empty. The hero on the left stays
    // chosen and can be exchanged again.
    m_result.reset();
    m_saving = false;
    changeHero();
}

void ExchangePage::saveChangeHero() {
    // Set before the redraw, which then takes save and cancel away, so neither can be pressed
    // while the reply is awaited.
    m_saving = true;
    changeHero();
    m_host.sendOnce(msg::MSGID_PROPHET_EXCHANGE_SURE_REQ,
                    [self = whileOpen(m_host)](const prophet::MSG_PROPHET_EXCHANGE_SURE_RESP& reply) {
                        if (!succeeded(reply)) return;
                        // Here heroid is the id of an owned hero, unlike in the exchange reply, so
                        // it can be remembered and looked up in the cache.
                        rememberExchangedHero(reply.heroid());
                        if (self) self->exchangePage().showSaved(reply.heroid());
                    });
}

void ExchangePage::showSaved(uint64_t heroId) {
    m_hero.reset();
    // The hero is chosen only if the cache holds it; otherwise both sides show as empty. This
    // comes before drawList, because the cells compare their ids with m_hero.
    if (HeroCache::getHeroInfo(heroId)) m_hero = heroId;
    m_result.reset();
    m_saving = false;
    drawList();
    myHero();
    changeHero();
}

}  // namespace tarn
