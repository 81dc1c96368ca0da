/*
 * Runs the hero screen around one shown hero, the list that the arrows walk and the picks for a
 * star-up. Each tab's content is a hosted part that partOf makes and keeps. openTab lets showTab
 * settle which tab can really be shown and switch the panels, then draws it. Changes in the caches
 * redraw the screen, and followRoster has to run before that, because the drawing methods read the
 * hero through m_hero, who may have left the roster.
 */
#include "heroes/roster/UIMyHero.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/HeroTables.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/gear/GearRedDots.h"
#include "heroes/roster/RosterEntries.h"
#include "heroes/roster/RosterRedDots.h"
#include "heroes/rules/Roster.h"
#include "proto/hero.pb.h"
#include "screens/Toasts.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/replays.h"
#include "screens/text/ChatFormat.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/Stars.h"

namespace tarn {
namespace {
constexpr TextId kLocked{1715};
constexpr TextId kUnlocked{1716};
constexpr TextId kNoLevelUpInTower{1509};
constexpr TextId kNoBreakInTower{1510};
constexpr TextId kBreakthrough{133};
constexpr int kTalentStar = 6;
constexpr int kLevelUpEffect = 20;
/// The figure's picture is square: the most it is drawn at, and the least bare share of it below the feet and above
/// the head among the portraits, so that the tallest figure keeps clear of the buttons and none stands in the tabs.
constexpr float kFigureSide = 460;
constexpr float kFigureFoot = 0.10f;
constexpr float kFigureHead = 0.09f;
/// Between the figure's room and the row of buttons above it.
constexpr float kBelowButtons = 8;

struct TabButton {
    HostedPlace place;
    std::string_view button;
    TextId caption;
};
// The order matters: m_tabPlaces is filled in it, and drawBtns deals the places out again in the
// same order.
constexpr TabButton kTabs[] = {{HostedPlace::CultureTab, "Button_cultrue", TextId{2708}},
                               {HostedPlace::EquipmentTab, "Button_equip", TextId{2709}},
                               {HostedPlace::StarTab, "Button_star", TextId{27}},
                               {HostedPlace::TalentTab, "Button_gift", TextId{2710}}};

// SanctumPage is no tab of this screen and ends in fail, as a wrong panel would be harder to
// notice.
std::string_view panelOf(HostedPlace tab) {
    switch (tab) {
        case HostedPlace::CultureTab: return "Panel_culture";
        case HostedPlace::EquipmentTab: return "Panel_equip";
        case HostedPlace::StarTab: return "Panel_star_up";
        case HostedPlace::TalentTab: return "Panel_gift";
        case HostedPlace::SanctumPage: break;
    }
    fail("the hero screen has no tab for that place");
}

std::string_view timelineOf(HostedPlace tab) {
    switch (tab) {
        case HostedPlace::CultureTab: return "windows_action_0";
        case HostedPlace::EquipmentTab: return "windows_action_1";
        case HostedPlace::TalentTab: return "windows_action_2";
        default: return "windows_action_3";
    }
}

/// What each tab shows on the root beside its panel; every other tab hides them.
const std::map<HostedPlace, std::vector<std::string_view>> kTabWidgets{
    {HostedPlace::CultureTab, {"Button_lv_up", "Panel_money"}},
    {HostedPlace::EquipmentTab, {"Button_equip_up", "Button_soul"}},
    {HostedPlace::StarTab, {"Panel_star_cost"}},
    {HostedPlace::TalentTab, {"Button_previewing", "Button_skillshop"}},
};

int raceOf(const hero::Hero& hero) {
    return g_tab<TAB_Hero>(hero.configid())->HeroRace;
}

/// Stars 11 to 13 open with the player's level or the world's.
bool starGateOpen(int star) {
    // The star is the one the hero has now, not the one he would reach. At 10 he passes at once,
    // at 11 either of the two Star11 levels is enough, and from 14 on nothing opens the tab.
    if (star <= 10) return true;
    const auto gate = [](Tunable player, Tunable world) {
        return g_player.lv >= tunable(player) || g_player.worldLv >= tunable(world);
    };
    if (star == 11) return gate(Tunable::Star11PlayerLevel, Tunable::Star11WorldLevel);
    if (star == 12) return gate(Tunable::Star12PlayerLevel, Tunable::Star12WorldLevel);
    if (star == 13) return gate(Tunable::Star13PlayerLevel, Tunable::Star13WorldLevel);
    return false;
}
}  // namespace

// Looked up by id at each call instead of kept as a reference, since the cache changes while the
// screen is open.
const hero::Hero& UIMyHero::hero() const {
    return heroOf(m_hero);
}

void UIMyHero::onInit() {
    createNode();
    const route::MyHeroArgs& given = args();
    // With sourceWay the screen takes the whole roster and starts at its first hero. Otherwise the
    // caller gives the list, the hero and the race filter.
    if (given.sourceWay) {
        for (const RosterEntry& entry : rosterEntries(kAllRaces)) m_list.push_back(entry.id);
        if (m_list.empty()) fail("the hero screen was asked for with no hero");
        m_hero = HeroId{m_list.front()};
        m_selectRaceType = kAllRaces;
    } else {
        m_list = given.allDatas;
        m_hero = HeroId{given.heroId};
        m_selectRaceType = given.selectRaceType;
        // The arrows find their place by searching the list for the shown hero, so he has to be in
        // it.
        if (std::ranges::find(m_list, given.heroId) == m_list.end()) m_list.insert(m_list.begin(), given.heroId);
    }
    // drawPower celebrates whatever exceeds this value, so it starts at the present power and
    // opening the screen stays quiet.
    m_fight = hero().fight();
    standFigure();
    // Read before drawBtns moves a button, as nothing else remembers where the layout put them.
    for (const TabButton& tab : kTabs) m_tabPlaces.push_back(widget(tab.button).position());
    widget("Image_level_over").setVisible(false);
    widget("Button_goto_star").setVisible(false);

    addTouchEventListenerWithType("Button_back", [this] { closeUI(); });
    addTouchEventListenerWithType("Button_left", [this] { changeHero(-1); });
    addTouchEventListenerWithType("Button_right", [this] { changeHero(1); });
    for (const TabButton& tab : kTabs) {
        addTouchEventListenerWithType(tab.button, [this, place = tab.place] { openTab(place); }, {.text = tab.caption});
        partOf(tab.place);
    }
    addTouchEventListenerWithType("Button_lock", [this] { heroLock(); });
    addTouchEventListenerWithType("Button_comment", [this] {
        g_openDlgWithName(route::UIComment, {.configid = static_cast<int>(hero().configid()), .heroId = raw(m_hero)});
    });
    addTouchEventListenerWithType("Button_share", [this] {
        g_openDlgWithName(route::UIVideoShareTips, {.data = writeShare(HeroShare{hero()}), .type = route::kShareHero});
    });
    addTouchEventListenerWithType("Button_rebirth",
                                  [this] { g_openDlgWithName(route::UIMyHeroRebirth, {raw(m_hero)}, Layer::_border); });
    addTouchEventListenerWithType("Button_culture_mark", [this] {
        const hero::Hero& shownHero = hero();
        route::HeroAttributeArgs detail{.configid = static_cast<int>(shownHero.configid()), .heroId = shownHero.id()};
        for (const auto& pair : shownHero.attribute())
            detail.attribute.push_back({static_cast<int>(pair.id()), pair.value()});
        g_openDlgWithName(route::UIMyHeroAttribute, detail, Layer::_tips);
    });
    layout().play("button_action");

    // The culture tab is the starting point, and a wish for another is tried after it; if both are
    // set, the talent tab is tried last. showTab only switches panels here, and the content is
    // drawn by the redraw registered below.
    showTab(HostedPlace::CultureTab);
    if (given.sourceWay && given.equipWay) showTab(HostedPlace::EquipmentTab);
    if (given.sourceWay && given.giftWay) showTab(HostedPlace::TalentTab);
    // The first drawing, and again after each reply: every growth reply comes after the pushes that changed the
    // hero, the bag and the player.
    redrawOn<HeroCache, PlayerCache, ItemCache, ResonanceCache>([this] {
        // A false answer means that the screen has closed or has already drawn another hero, so
        // nothing is left to do here.
        if (!followRoster()) return;
        drawBaseInfo();
        drawShownTab();
    });
}

void UIMyHero::playLevelUp() {
    Node& holder = widget("Panel_effect_levelup");
    // An earlier effect is taken off first, so quick level-ups don't pile up.
    holder.removeAllChildren();
    GameEffect::createEffect(EffectKind::uieffect, kLevelUpEffect, {.animation = "animation"})
        .addTo(holder, {holder.size().width / 2, 0});
}

void UIMyHero::update(float) {
    if (m_onFrame) m_onFrame();
}

void UIMyHero::actionsCallBackEventBase(std::string_view event) {
    // The buttons are settled again on this event, so they end in the places and the visibility
    // that drawBtns gives them.
    if (event == "button_action") drawBtns();
    UIBase::actionsCallBackEventBase(event);
}

/// Made once; a tab whose part is not built is not offered.
HostedPart* UIMyHero::partOf(HostedPlace tab) {
    // An empty result is stored as well, so makeHostedPart is asked once for each tab and callers
    // have to test for null.
    auto found = m_parts.find(tab);
    if (found == m_parts.end()) found = m_parts.emplace(tab, makeHostedPart(tab, *this, widget(panelOf(tab)))).first;
    return found->second.get();
}

// Two things must hold: the hero's kind has base data for the next star, and the gate of the
// present star is open.
bool UIMyHero::offersStarTab() const {
    const hero::Hero& shownHero = hero();
    const int star = static_cast<int>(shownHero.star());
    return LocalData::getHeroBaseInfo(static_cast<int>(shownHero.configid()), star + 1) && starGateOpen(star);
}

void UIMyHero::openTab(HostedPlace tab) {
    // The answer is the tab that is really shown, which may differ from the one asked for. For the
    // culture tab drawBaseInfo does all the drawing, its part included.
    if (showTab(tab) == HostedPlace::CultureTab) return drawBaseInfo();
    setResonateState();
    drawShownTab();
}

HostedPlace UIMyHero::showTab(HostedPlace tab) {
    if (tab == HostedPlace::StarTab && !offersStarTab()) tab = HostedPlace::CultureTab;
    // The button's visibility stands for the whole talent rule in drawBtns, so the rule isn't
    // written twice.
    if (tab == HostedPlace::TalentTab && !widget("Button_gift").isVisible()) tab = HostedPlace::CultureTab;
    // This fallback comes last and covers every tab whose part could not be made.
    if (!partOf(tab)) tab = HostedPlace::CultureTab;
    m_tab = tab;
    layout().play(timelineOf(tab));
    for (const TabButton& each : kTabs) {
        const bool shown = each.place == tab;
        widget(panelOf(each.place)).setVisible(shown);
        // The map's at throws for a place it lacks, so a new entry in kTabs also needs one in
        // kTabWidgets and a case in panelOf.
        for (const std::string_view name : kTabWidgets.at(each.place)) widget(name).setVisible(shown);
        drawTab(widget(each.button), shown);
    }
    // Notices left from the last tab or hero are cleared; setResonateState brings Text_no_up back
    // where it applies.
    widget("Image_level_over").setVisible(false);
    widget("Text_no_up").setVisible(false);
    widget("Button_goto_star").setVisible(false);
    return tab;
}

void UIMyHero::drawShownTab() {
    // Its part is drawn by drawBaseInfo, so drawing it here too would be double work.
    if (m_tab == HostedPlace::CultureTab) return;
    if (HostedPart* part = partOf(m_tab)) part->show(m_hero);
}

void UIMyHero::drawBaseInfo() {
    const hero::Hero& shownHero = hero();
    widget("Button_lock").setBright(shownHero.lock() == 1);
    drawHeader();
    drawPower();
    // The culture tab draws its numbers and the level-up control whichever tab is shown.
    if (HostedPart* culture = partOf(HostedPlace::CultureTab)) culture->show(m_hero);
    widget("Button_rebirth").setVisible(shownHero.lv() > 1 && m_tab != HostedPlace::EquipmentTab);
    const uint64_t id = shownHero.id();
    // The predicates hold the id and not the record, so each one looks the hero up when it is
    // asked.
    addReddot(widget("Button_lv_up"), {.predicate = [id] { return reddotHeroUpper(id); }});
    addReddot(widget("Button_cultrue"), {.predicate = [id] { return reddotHeroUpper(id); }});
    addReddot(widget("Button_equip"), {.predicate = [id] { return reddotHeroEquip(id); }});
    showReddot(0);
    drawBtns();
    if (m_tab == HostedPlace::CultureTab) setResonateState();
}

void UIMyHero::drawHeader() {
    const hero::Hero& shownHero = hero();
    const auto kind = g_tab<TAB_Hero>(shownHero.configid());
    widget<Label>("Text_heroname").setText(kind->s_Name);
    g_setStar(widget("Panel_main_star"), widget("Panel_main_star_high"), static_cast<int>(shownHero.star()));
    widget<Image>("Image_camp").setPicture(raceBadgePicture(kind->HeroRace));
    const auto look = LocalData::getHeroBaseInfo(kind->id, static_cast<int>(shownHero.star()));
    widget<Image>("Image_draw").setPicture(fmt::format("res/icon/HeroDraw/herodraw_{}.png", look->PictureID));
}

/// The figure stands on the tab row whatever the screen's height, and is as large as the room below the header allows.
void UIMyHero::standFigure() {
    const Node& tabs = widget("Panel_tabs");
    const float floor = tabs.position().y + tabs.size().height;
    // The room ends under the row of buttons below the header, wherever the layout puts it.
    const Rect screen = root().worldBounds(), buttons = widget("Button_lock").worldBounds();
    // Converts from world units into the root's own: with a screen 1600 high for a root of 800, a
    // distance of 1000 becomes 500.
    const float buttonsBottom = (buttons.y - screen.y) * root().size().height / screen.height;
    const float room = buttonsBottom - kBelowButtons - floor;
    // The bare shares may reach outside the room, so just 81% of the side has to fit: a room of
    // 324 gives a side of 400. From a room of about 373 on the cap of 460 holds, and a negative
    // room gives 0.
    const float side = std::clamp(room / (1 - kFigureFoot - kFigureHead), 0.f, kFigureSide);
    // Sinks the picture by its bare foot so that the feet touch the floor. With a floor at 100 and
    // a side of 400 the middle is 260, the picture begins at 60 and the feet stand at 100.
    const float middle = floor - kFigureFoot * side + side / 2;
    Node& figure = widget("Image_draw");
    figure.setSize({side, side});
    figure.setPositionY(middle);
    for (const std::string_view beside : {"Panel_effect_levelup", "Button_left", "Button_right"})
        widget(beside).setPositionY(middle);
}

/// A rise is celebrated; a drop only remembered, so that the next rise counts from there.
void UIMyHero::drawPower() {
    const int64_t now = hero().fight();
    // A change from 520 to 480 opens nothing, and a later one to 490 opens the popup with 480 and
    // 490.
    if (m_fight < now) g_openDlgWithName(route::UIFightUp, {m_fight, now}, Layer::_tips);
    m_fight = now;
}

void UIMyHero::drawBtns() {
    const hero::Hero& shownHero = hero();
    widget("Button_star").setVisible(offersStarTab() && partOf(HostedPlace::StarTab));
    const auto kind = g_tab<TAB_Hero>(shownHero.configid());
    widget("Button_gift")
        .setVisible(shownHero.star() >= kTalentStar && !kind->u_Talent.empty() && partOf(HostedPlace::TalentTab));
    widget("Button_equip").setVisible(partOf(HostedPlace::EquipmentTab) != nullptr);
    // The shown tabs close up from the left, as the talent tab takes the star tab's place when there is none.
    size_t place = 0;
    // Visibility must be settled above before the places are dealt out. Without a star tab the
    // talent button takes the third place; with all four shown, each keeps its own.
    for (const TabButton& tab : kTabs) {
        Widget& button = widget(tab.button);
        if (button.isVisible()) button.setPosition(m_tabPlaces[place++]);
    }
    widget("Button_rebirth").setVisible(shownHero.lv() > 1 && m_tab != HostedPlace::EquipmentTab);
    // Has to come last, since it may hide the rebirth button that the line above has just shown.
    setResonateState();
}

/// The tower sets the level of a hero that sits in it: no level-up and no rebirth meanwhile.
void UIMyHero::setResonateState() {
    // Its own marks are undone first, so a hero who has left the tower gets the notice and the
    // grey removed.
    widget("Text_no_up").setVisible(false);
    Widget& levelUp = widget("Button_lv_up");
    g_disGray(levelUp);
    if (ResonanceCache::isResonateHero(raw(m_hero))) {
        widget("Button_rebirth").setVisible(false);
        widget("Panel_money").setVisible(false);
        if (m_tab == HostedPlace::CultureTab) {
            auto& notice = widget<Label>("Text_no_up");
            notice.setVisible(true);
            // Whether a breakthrough comes next is read from the button's caption. The culture
            // part must therefore have drawn this hero already, and must write the caption from
            // the same text.
            const bool breaks = widget<Label>("Text_lv_up").text() == g_getStrById(kBreakthrough);
            notice.setText(g_getStrById(breaks ? kNoBreakInTower : kNoLevelUpInTower));
        }
        g_gray(levelUp);
    }
    // Stands outside the tower test, so a visit from there has no arrows whichever hero is shown.
    if (args().fromResonance) {
        widget("Button_left").setVisible(false);
        widget("Button_right").setVisible(false);
    }
}

void UIMyHero::changeHero(int step) {
    if (!followRoster()) return;
    const auto at = std::ranges::find(m_list, raw(m_hero));
    const auto count = static_cast<int64_t>(m_list.size());
    const int64_t index = at == m_list.end() ? 0 : at - m_list.begin();
    // C++ keeps the sign in a remainder, so the count is added before the second one: among 5
    // heroes, a step of -1 from index 0 gives 4, and a step of 1 from index 4 gives 0.
    switchTo(HeroId{m_list[static_cast<size_t>(((index + step) % count + count) % count)]});
}

void UIMyHero::switchTo(HeroId next) {
    m_hero = next;
    // Set before anything is drawn, or drawPower would announce the difference between two heroes
    // as a gain.
    m_fight = hero().fight();
    // The picks were made for the previous hero's materials and don't carry over.
    m_picks = StarUpNeedHeros(3);
    drawBtns();
    const HostedPlace tab = m_tab;
    drawBaseInfo();
    // The tab that was open is asked for again, and showTab falls back when the new hero doesn't
    // offer it.
    openTab(tab);
}

bool UIMyHero::followRoster() {
    // A roster may hold thousands, and this runs after every change of the caches that the screen draws.
    std::unordered_set<uint64_t> roster;
    for (const hero::Hero& each : HeroCache::heroInfo()) roster.insert(each.id());
    const auto owned = [&roster](uint64_t id) { return roster.contains(id); };
    if (owned(raw(m_hero))) {
        // Only removes heroes who are gone; new ones enter the list through rebuildList.
        std::erase_if(m_list, std::not_fn(owned));
        return true;
    }
    // The shown hero has gone: on to the first one still owned after him, round the list, where the right arrow goes.
    if (const auto at = std::ranges::find(m_list, raw(m_hero)); at != m_list.end()) std::ranges::rotate(m_list, at);
    // Erasing comes after the rotation, as the place of the lost hero would be gone otherwise.
    // From 1 2 3 4 with 3 shown, and 3 and 4 lost, the rotation gives 3 4 1 2, and hero 1 is next.
    std::erase_if(m_list, std::not_fn(owned));
    if (m_list.empty()) {
        closeUI();
    } else {
        switchTo(HeroId{m_list.front()});
    }
    return false;
}

// Reads the list anew under the screen's race filter, in the order of the cache, so heroes gained
// since the opening are walked too.
void UIMyHero::rebuildList() {
    m_list.clear();
    for (const hero::Hero& each : HeroCache::heroInfo()) {
        if (raceAdmits(m_selectRaceType, raceOf(each))) m_list.push_back(each.id());
    }
}

void UIMyHero::heroLock() {
    const uint32_t lock = hero().lock() == 1 ? 0 : 1;
    // The button answers the tap at once, before the reply; drawBaseInfo later sets it from the
    // record.
    widget("Button_lock").setBright(lock == 1);
    hero::MSG_HERO_LOCK_REQ request;
    request.set_heroid(raw(m_hero));
    request.set_lock(lock);
    send(request, [hero = m_hero](const hero::MSG_HERO_LOCK_RESP& reply) {
        if (!succeeded(reply)) return;
        const hero::Hero* now = findHero(hero);
        // The text follows the lock state in the cache at the time of the reply, not the state
        // asked for, and a hero who is gone counts as unlocked.
        g_showListTips({.text = std::string(g_getStrById(now && now->lock() == 1 ? kLocked : kUnlocked))});
    });
}

/// A rebirth is asked for from its own popup; the hero comes back on the culture tab.
void UIMyHero::onMessage(const Inbound& message) {
    // The hero must still be there, because opening the tab draws him.
    if (message.id() == msg::MSGID_HERO_RESET_RESP && message.succeeded() && findHero(m_hero))
        openTab(HostedPlace::CultureTab);
    for (const auto& [place, part] : m_parts) {
        // partOf stores null for a tab without a part.
        if (part) part->onMessage(message);
    }
}

void UIMyHero::closeUI() {
    // Returns to where the player came from: the resonance screen, or the bag with the race filter
    // still set.
    if (args().fromResonance) {
        g_openDlgWithName(route::UIResonance, {}, Layer::_view);
    } else {
        g_openDlgWithName(route::UIMyHeroBag, {.selectPage = 1, .selectRaceTypeHero = m_selectRaceType}, Layer::_view);
    }
    widget("Panel_effect_levelup").removeAllChildren();
    close();
}

const RegisterScreen<UIMyHero> registration;

}  // namespace tarn
