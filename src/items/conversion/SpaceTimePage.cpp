/*
 * Shows what a chosen hero becomes and gives back in a space-time return, and opens the
 * confirmation for it. Choosing another hero discards the old preview, redraws, and then asks the
 * server for a new one. The item row therefore has three states: default items with no hero, empty
 * while the preview is on its way, and the preview once it is there. draw() drops a hero that can
 * no longer be returned together with its preview, so a preview never outlasts its hero.
 */
#include "items/conversion/SpaceTimePage.h"

#include <algorithm>

#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Conversion.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "items/conversion/HeroViews.h"
#include "items/conversion/UIBackOff.h"
#include "proto/hero.pb.h"
#include "screens/Toasts.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Stars.h"

namespace tarn {
namespace {
constexpr TextId kNoHeroChosen{1421};
constexpr TextId kReturnCaption{5547};
constexpr TextId kLevel{5555};
constexpr int kConversionToken = 1021;
constexpr int kSpaceTimeReturn = 1;
// The star of the hero's own entry at the head of the preview.
constexpr int kStarAfterReturn = 9;
constexpr int kPlainStar = 5;
/// What such a return gives, before a hero is chosen.
constexpr int kDefaultReturns[] = {10031, 1001, 8005};

// A count of 0 leaves the icon without a number, as the default items are shown; an item without a
// row gets no stars.
IconSpec itemWithItsStars(int configid, int64_t count = 0) {
    const auto row = g_tab<TAB_Item>(configid);
    IconSpec spec{.configid = configid, .star = row ? std::optional(row->Star) : std::nullopt};
    if (count > 0) spec.count = count;
    return spec;
}

}  // namespace

SpaceTimePage::SpaceTimePage(UIBackOff& host, Node& panel) : m_host(host), m_panel(panel) {
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Panel_space_slot"), [this] { openPicker(); });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_space_add"), [this] { openPicker(); });
    // The slot is hidden once a hero is chosen, so the figure opens the picker too and lets the
    // player change the choice.
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Panel_space_figure"), [this] { openPicker(); });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_space_buy"),
                                         [] { g_showItemNotEnough(kConversionToken); });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_space"), [this] { confirm(); },
                                         {.text = kReturnCaption});
    m_host.redrawOn<ItemCache, HeroCache>([this] { draw(); });
}

void SpaceTimePage::clear() {
    // An empty choice also discards the preview, which brings the default items back.
    choose(std::nullopt);
}

void SpaceTimePage::openPicker() {
    std::vector<uint64_t> chosen;
    if (m_hero) chosen.push_back(raw(*m_hero));
    g_openDlgWithName(route::UIBackOffChoice,
                      {.tab = 3, .chosen = chosen, .onChosen = [self = whileOpen(m_host), this](auto ids) {
                           if (!self) return;
                           choose(ids.empty() ? std::nullopt : std::optional(HeroId{ids.front()}));
                       }});
}

void SpaceTimePage::choose(std::optional<HeroId> hero) {
    // Compared before the assignment. Picking the same hero again keeps its preview and sends no
    // second request.
    const bool changed = hero != m_hero;
    m_hero = hero;
    if (changed) m_preview.reset();
    draw();
    // draw() may just have dropped the hero, so m_hero is tested again after it; requestPreview()
    // reads it unchecked.
    if (changed && m_hero) requestPreview();
}

void SpaceTimePage::requestPreview() {
    hero::MSG_HERO_BEREBORN_PREVIEW_REQ request;
    request.set_heroid(raw(*m_hero));
    m_host.send(request, [self = whileOpen(m_host), this](const hero::MSG_HERO_BEREBORN_PREVIEW_RESP& reply) {
        // Only for the hero still chosen: the player may have chosen another on the way.
        if (!self || !succeeded(reply) || !m_hero || raw(*m_hero) != reply.heroid()) return;
        // The id can still be the chosen one while the hero itself has left the cache.
        const hero::Hero* hero = findHero(*m_hero);
        if (!hero) return;
        // Ids and counts are matched by position, so a difference in length has to stop here,
        // before the loop.
        if (reply.itemid_size() != reply.itemnum_size())
            fail("a return preview of {} ids and {} counts", reply.itemid_size(), reply.itemnum_size());
        // The returned hero heads the list. Its level is capped and not set: one below
        // kLevelAfterReturn keeps its own.
        std::vector<IconSpec> list{{.configid = static_cast<int>(hero->configid()),
                                    .count = 1,
                                    .star = kStarAfterReturn,
                                    .lv = std::min(static_cast<int>(hero->lv()), kLevelAfterReturn)}};
        for (int i = 0; i < reply.itemid_size(); ++i) {
            IconSpec entry = itemWithItsStars(static_cast<int>(reply.itemid(i)), reply.itemnum(i));
            // Only an entry of 5 stars shows them.
            if (entry.star != kPlainStar) entry.star.reset();
            list.push_back(entry);
        }
        m_preview = std::move(list);
        // Only the item row depends on the preview, so the rest of the page is not drawn again.
        drawList();
    });
}

void SpaceTimePage::draw() {
    const hero::Hero* hero = m_hero ? findHero(*m_hero) : nullptr;
    const auto rule = hero ? findReturnRule(raceOf(static_cast<int>(hero->configid())), static_cast<int>(hero->star()))
                           : RowRef<TAB_Return>{};
    // A rule whose ReturnStar is 0 offers no return of this kind, so its hero is refused like one
    // without a rule. The rule is tested first because the star is read from it.
    if (!rule || rule->ReturnStar == 0) {
        m_hero.reset();
        m_preview.reset();
    }
    // A hero still set here has both a record and a rule, which the branch below relies on.
    const bool chosen = m_hero.has_value();
    m_panel.get("Panel_space_slot").setVisible(!chosen);
    m_panel.get("Text_space_choose").setVisible(!chosen);
    m_panel.get("Text_space_name").setVisible(chosen);
    m_panel.get("Image_space_race").setVisible(chosen);
    m_panel.get("Panel_space_levels").setVisible(chosen);
    Node& figure = m_panel.get("Panel_space_figure");
    int64_t cost = 0;
    if (chosen) {
        const int configid = static_cast<int>(hero->configid());
        const int star = static_cast<int>(hero->star());
        const int lv = static_cast<int>(hero->lv());
        showHeroFigure(figure, configid, star);
        const auto kind = g_tab<TAB_Hero>(configid);
        m_panel.get<Label>("Text_space_name").setText(kind ? std::string(kind->s_Name) : std::string());
        m_panel.get<Image>("Image_space_race").setPicture(raceBadgeOf(raceOf(configid)));
        cost = rule->u_Cost.count;
        Node& levels = m_panel.get("Panel_space_levels");
        g_setStar(levels.get("Panel_space_star_now"), star);
        g_setStar(levels.get("Panel_space_star_after"), rule->ReturnStar);
        levels.get<Label>("Text_space_lv_now").setText(formatText(g_getStrById(kLevel), lv));
        levels.get<Label>("Text_space_lv_after")
            .setText(formatText(g_getStrById(kLevel), std::min(lv, kLevelAfterReturn)));
    } else {
        clearHeroFigure(figure);
    }
    m_panel.get<Label>("Text_space_cost").setText(g_getBigNumString(cost));
    m_panel.get<Label>("Text_space_own").setText(g_getBigNumString(ItemCache::getItemCount(kConversionToken)));
    // Last, because the choice and the preview may have been reset above, and the row depends on
    // both.
    drawList();
}

void SpaceTimePage::drawList() {
    std::vector<IconSpec> list;
    if (m_preview) {
        // A preview wins; a hero without one leaves the list empty until the reply, so the default
        // items are not mistaken for its returns.
        list = *m_preview;
    } else if (!m_hero) {
        for (const int configid : kDefaultReturns) list.push_back(itemWithItsStars(configid));
    }
    showIconRow(m_panel.get("ListView_space"), list, {.centered = false});
}

void SpaceTimePage::confirm() {
    const hero::Hero* hero = m_hero ? findHero(*m_hero) : nullptr;
    // Needs the preview as well as the hero, since the dialog lists the preview's entries; until
    // the reply is in, no dialog opens.
    if (!hero || !m_preview) return g_showTipsById(kNoHeroChosen);
    const auto rule = findReturnRule(raceOf(static_cast<int>(hero->configid())), static_cast<int>(hero->star()));
    // draw() keeps only heroes with a rule, so this is an error and not a player's mistake.
    if (!rule) fail("no return rule for hero {}", hero->configid());
    route::HeroReturnPreview preview{
        .kind = kSpaceTimeReturn, .heroId = hero->id(), .costItem = rule->u_Cost.id, .costCount = rule->u_Cost.count};
    // The dialog gets the entries with the stars and levels worked out for the row, so both show
    // the same.
    for (const IconSpec& entry : *m_preview)
        preview.returns.push_back(
            {.configid = entry.configid, .count = entry.count.value_or(1), .star = entry.star, .lv = entry.lv});
    g_openDlgWithName(route::UITipsResolve, {.heroReturn = preview});
}

}  // namespace tarn
