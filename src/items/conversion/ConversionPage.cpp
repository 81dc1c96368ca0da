/*
 * Lets the player choose a source hero from a grid, pick the heroes to give up in a dialog, and
 * confirm their exchange for a new kind. The page keeps only ids and kinds and looks the heroes up
 * again on each use, because the hero cache can change in between. Taps and picker results change
 * the source and the sacrifices, and draw() then discards what no longer holds and shows the rest.
 * Sacrifices belong to one source, so choosing or dropping a source clears them. A cache change
 * refreshes the grid first and then redraws.
 */
#include "items/conversion/ConversionPage.h"

#include <algorithm>

#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Conversion.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/conversion/HeroViews.h"
#include "items/conversion/UIBackOff.h"
#include "proto/hero.pb.h"
#include "screens/Toasts.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kFreed{1660};
constexpr TextId kTooFewGivenUp{1561};
constexpr TextId kNoSourceChosen{1672};
constexpr TextId kPayForConversion{1674};
constexpr TextId kConvertCaption{5546};
constexpr int kConversionToken = 1021;
// Both the number of race tabs and the filter value that stands for every race.
constexpr int kAllRaces = 6;

// Empty when no rule fits the hero's race and star, which callers take to mean that it cannot be
// converted.
RowRef<TAB_Exchange> ruleOf(const hero::Hero& hero) {
    return findConversionRule(raceOf(static_cast<int>(hero.configid())), static_cast<int>(hero.star()));
}

std::string nameOf(int configid) {
    const auto kind = g_tab<TAB_Hero>(configid);
    return kind ? std::string(kind->s_Name) : std::string();
}

}  // namespace

ConversionPage::ConversionPage(UIBackOff& host, Node& panel) : m_host(host), m_panel(panel) {
    for (int race = 1; race <= kAllRaces; ++race)
        m_host.addTouchEventListenerWithType(m_panel.get<Widget>(fmt::format("Button_race_{}", race)),
                                             [this, race] { filter(race); });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Panel_change_slot"), [this] { openPicker(); });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_change_add"), [this] { openPicker(); });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_change_buy"),
                                         [] { g_showItemNotEnough(kConversionToken); });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_change"), [this] { convert(); },
                                         {.text = kConvertCaption});
    if (const auto token = g_tab<TAB_Item>(kConversionToken))
        m_panel.get<Image>("Image_change_cost").setPicture(itemIconPath(*token));
    // Builds the first grid and draws the page, before any cache change arrives.
    filter(kAllRaces);
    // The sources go first: refreshSources() may drop the choice, and draw() then shows what is
    // left.
    m_host.redrawOn<ItemCache, HeroCache>([this] {
        refreshSources();
        draw();
    });
}

void ConversionPage::redrawMarks() {
    // The constructor's first filter() comes here through dropChoice() before a grid exists.
    if (m_grid) m_grid->redraw();
}

void ConversionPage::filter(int race) {
    m_filter = race;
    for (int tab = 1; tab <= kAllRaces; ++tab)
        m_panel.get(fmt::format("Button_race_{}", tab)).get("Image_select").setVisible(tab == race);
    // The chosen source may not be in the new list, so each tap on a tab drops it, even on the tab
    // already open.
    dropChoice();
    buildSources();
}

void ConversionPage::refreshSources() {
    std::vector<uint64_t> now;
    for (const ConversionHero& hero : conversionSources(ownedConversionHeroes(), m_filter)) now.push_back(hero.id);
    // Cache changes that leave the same ids in the same order do not rebuild the grid.
    if (now == m_offered) return;
    // A source that has changed its star or gone takes its choice with it.
    if (m_source && std::ranges::find(now, raw(*m_source)) == now.end()) dropChoice();
    buildSources();
}

void ConversionPage::buildSources() {
    std::vector<PickerOffer> offers;
    // Filled along with the offers, so that refreshSources() compares against exactly what the
    // grid was built from.
    m_offered.clear();
    for (const ConversionHero& hero : conversionSources(ownedConversionHeroes(), m_filter)) {
        m_offered.push_back(hero.id);
        offers.push_back({.candidate = {.pick = StarUpPick::hero(hero.id),
                                        .configid = hero.configid,
                                        .locked = hero.locked,
                                        .heldElsewhere = isHeldElsewhere(HeroId{hero.id}),
                                        .inLineup = hero.inLineup},
                          .icon = iconOf(heroOf(HeroId{hero.id})),
                          .name = nameOf(hero.configid)});
    }
    m_panel.get("Image_change_empty").setVisible(offers.empty());
    // The grid's own rule: a locked hero is only told so, and one held in a lineup that must keep it is freed first.
    m_grid.emplace(m_panel.get<ListView>("ListView_change"), std::move(offers),
                   HeroPicker::Options{
                       .model = m_host.widget("Panel_source_cell"),
                       .isChosen = [this](const StarUpPick& pick) { return m_source && pick.id == raw(*m_source); },
                       .onTap = [this](const PickerOffer& offer) { tapSource(offer); },
                       .tapsOnceFreed = true});
}

void ConversionPage::tapSource(const PickerOffer& offer) {
    const uint64_t id = offer.candidate.pick.id;
    // The offer keeps the flag it was built with, so insert() decides whether the tip is due: it
    // reports true only for the first tap on this hero.
    if (offer.candidate.heldElsewhere && m_freed.insert(id).second) g_showTipsById(kFreed);
    // A tap on the chosen source takes it back.
    if (m_source && raw(*m_source) == id) {
        dropChoice();
    } else {
        const hero::Hero* hero = findHero(HeroId{id});
        // A hero that is gone or has no rule leaves the earlier choice as it was.
        if (!hero || !ruleOf(*hero)) return;
        m_source = HeroId{id};
        // These were picked for the previous source.
        m_sacrifices.clear();
        draw();
    }
    redrawMarks();
}

void ConversionPage::dropChoice() {
    m_source.reset();
    m_sacrifices.clear();
    draw();
    redrawMarks();
}

void ConversionPage::openPicker() {
    if (!m_source) return g_showTipsById(kNoSourceChosen);
    std::vector<uint64_t> chosen;
    for (const Sacrifice& given : m_sacrifices) chosen.push_back(given.id);
    // The dialog is handed the current sacrifices, and its answer replaces the whole list. The
    // callback uses the page only while the host screen is open.
    g_openDlgWithName(route::UIBackOffChoice,
                      {.tab = 2,
                       .sourceHeroId = raw(*m_source),
                       .chosen = chosen,
                       .onChosen = [self = whileOpen(m_host), this](const std::vector<uint64_t>& ids) {
                           if (self) takeSacrifices(ids);
                       }});
}

void ConversionPage::takeSacrifices(const std::vector<uint64_t>& ids) {
    m_sacrifices.clear();
    for (const uint64_t id : ids) {
        // Ids no longer owned are left out; the kind is stored because the result is shown as that
        // kind.
        if (const hero::Hero* hero = findHero(HeroId{id}))
            m_sacrifices.push_back({id, static_cast<int>(hero->configid())});
    }
    draw();
}

void ConversionPage::draw() {
    const hero::Hero* source = m_source ? findHero(*m_source) : nullptr;
    const auto rule = source ? ruleOf(*source) : RowRef<TAB_Exchange>{};
    // Covers a missing source as well as one whose race and star have no rule. Past this point a
    // rule means that the source exists too.
    if (!rule) {
        m_source.reset();
        m_sacrifices.clear();
    }
    // Has to run before the list is tested below: the first sacrifice is then one the player still
    // owns, and a list that has lost them all counts as empty.
    std::erase_if(m_sacrifices, [](const Sacrifice& given) { return !findHero(HeroId{given.id}); });

    Node& left = m_panel.get("Panel_change_left");
    Node& right = m_panel.get("Panel_change_right");
    Node& slot = m_panel.get("Panel_change_slot");
    if (source && rule) {
        showHeroFigure(left, static_cast<int>(source->configid()), static_cast<int>(source->star()));
    } else {
        clearHeroFigure(left);
    }
    const bool given = rule && !m_sacrifices.empty();
    m_panel.get("Button_change_add").setVisible(!given);
    if (given) {
        const hero::Hero& first = heroOf(HeroId{m_sacrifices.front().id});
        IconSpec icon = iconOf(first);
        // The slot shows the given-up hero without its level.
        icon.lv.reset();
        showIcon(slot.get("Panel_change_icon"), icon);
        // The outcome is the kind given up at the source's star: a 10-star source and a 5-star
        // sacrifice show the sacrifice's kind with 10 stars.
        showHeroFigure(right, m_sacrifices.front().configid, static_cast<int>(source->star()));
    } else {
        clearIcon(slot.get("Panel_change_icon"));
        clearHeroFigure(right);
    }
    Label& counter = m_panel.get<Label>("Text_change_num");
    counter.setVisible(static_cast<bool>(rule));
    // With one hero picked of two needed this reads 1/2.
    if (rule) counter.setText(fmt::format("{}/{}", m_sacrifices.size(), rule->HeroNumber));
    m_panel.get<Label>("Text_change_cost").setText(g_getBigNumString(rule ? rule->u_Cost.count : 0));
    m_panel.get<Label>("Text_change_own").setText(g_getBigNumString(ItemCache::getItemCount(kConversionToken)));
}

void ConversionPage::convert() {
    const hero::Hero* source = m_source ? findHero(*m_source) : nullptr;
    const auto rule = source ? ruleOf(*source) : RowRef<TAB_Exchange>{};
    // The missing rule is tested first, as the count is read from it. cmp_less compares the
    // unsigned size with the table's number without a sign conversion.
    if (!rule || std::cmp_less(m_sacrifices.size(), rule->HeroNumber)) return g_showTipsById(kTooFewGivenUp);
    const auto price = g_tab<TAB_Item>(rule->u_Cost.id);
    const std::string question =
        formatText(g_getStrById(kPayForConversion), price ? price->s_Name : std::string_view{}, rule->u_Cost.count);
    hero::MSG_HERO_CHANGE_REQ request;
    request.set_heroid(source->id());
    for (const Sacrifice& given : m_sacrifices) request.add_changeid(given.id);
    // What the player is shown: the hero as it comes out, the kind given up at the source's star and level.
    const Reward converted{.configid = m_sacrifices.front().configid,
                           .count = 1,
                           .star = static_cast<int>(source->star()),
                           .lv = static_cast<int>(source->lv())};
    // Request and shown reward are copied, so the confirmation sends what the question was asked
    // about, whatever is chosen by then.
    const auto send = [self = whileOpen(m_host), this, request, converted] {
        // Tokens and heroes: a second confirmation before the reply would pay twice.
        UIBackOff::sendOnce(request, [self, this, converted](const hero::MSG_HERO_CHANGE_RESP& reply) {
            if (!succeeded(reply)) return;
            g_award(reply.award());
            // The rewards are shown even if the screen has closed meanwhile; only the page's own
            // reset below needs it open.
            g_openDlgWithName(route::UIReward, {{converted}}, Layer::_tips);
            if (self) filter(kAllRaces);
        });
    };
    g_openDlgWithName(route::UISureAgain, {.text = question, .onOk = send});
}

}  // namespace tarn
