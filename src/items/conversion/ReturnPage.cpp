/*
 * Lets the player pick one hero, shows what its return gives and costs, and asks the server for
 * the exact list before the resolve dialog opens. The choice is a single id that choose() sets and
 * draw() checks: a hero that is gone or has no return rule is dropped there, on a new choice as
 * well as on a cache change. Nothing is given up on this page itself; its request is only for a
 * preview, which it passes on to the dialog.
 */
#include "items/conversion/ReturnPage.h"

#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Conversion.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "items/conversion/HeroViews.h"
#include "items/conversion/UIBackOff.h"
#include "proto/hero.pb.h"
#include "screens/Toasts.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kNoHeroChosen{1421};
constexpr TextId kReturnsNothingYet{1671};
constexpr TextId kReturnCaption{5545};
constexpr int kReturnToken = 1020;
// The star at which the returned copies and shards are shown.
constexpr int kCopiesStar = 5;
// The kind of return passed to the resolve dialog; the space-time page passes another.
constexpr int kHeroReturn = 3;
}  // namespace

ReturnPage::ReturnPage(UIBackOff& host, Node& panel) : m_host(host), m_panel(panel) {
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Panel_return_slot"), [this] { openPicker(); });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_return_add"), [this] { openPicker(); });
    // The buy button opens the same dialog that a lack of tokens does.
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_return_buy"),
                                         [] { g_showItemNotEnough(kReturnToken); });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_return"), [this] { requestPreview(); },
                                         {.text = kReturnCaption});
    // Without a table row for the token the picture is left as it is.
    if (const auto token = g_tab<TAB_Item>(kReturnToken))
        m_panel.get<Image>("Image_return_cost").setPicture(itemIconPath(*token));
    // The tokens follow the bag; a hero that is gone is no longer chosen.
    m_host.redrawOn<ItemCache, HeroCache>([this] { draw(); });
}

void ReturnPage::clear() {
    // Goes through choose(), so the panel is redrawn as well.
    choose(std::nullopt);
}

void ReturnPage::openPicker() {
    // At most one id, since this page holds a single hero.
    std::vector<uint64_t> chosen;
    if (m_hero) chosen.push_back(raw(*m_hero));
    g_openDlgWithName(route::UIBackOffChoice,
                      {.tab = 1, .chosen = chosen, .onChosen = [self = whileOpen(m_host), this](auto ids) {
                           if (!self) return;
                           // Only the first id counts, and an empty answer clears the choice.
                           choose(ids.empty() ? std::nullopt : std::optional(HeroId{ids.front()}));
                       }});
}

void ReturnPage::choose(std::optional<HeroId> hero) {
    m_hero = hero;
    draw();
}

void ReturnPage::draw() {
    const hero::Hero* hero = m_hero ? findHero(*m_hero) : nullptr;
    const auto rule = hero ? findReturnRule(raceOf(static_cast<int>(hero->configid())), static_cast<int>(hero->star()))
                           : RowRef<TAB_Return>{};
    // Clears the choice both when the hero is gone and when its race and star have no rule. From
    // here on a set m_hero means that hero and rule are both there, and the branch below uses them
    // unchecked.
    if (!rule) m_hero.reset();
    const bool chosen = m_hero.has_value();

    Node& slot = m_panel.get("Panel_return_slot");
    m_panel.get("Text_return_choose").setVisible(!chosen);
    m_panel.get("Button_return_add").setVisible(!chosen);
    m_panel.get("Image_return_race").setVisible(chosen);
    m_panel.get("Panel_return_item").setVisible(chosen);
    m_panel.get("Panel_return_self").setVisible(chosen);
    Label& returns = m_panel.get<Label>("Text_return_des");
    // Stays 0 without a hero, so the price label is written in either case.
    int64_t cost = 0;
    if (chosen) {
        showIcon(slot.get("Panel_return_icon"), iconOf(*hero));
        m_panel.get<Image>("Image_return_race").setPicture(raceBadgeOf(raceOf(static_cast<int>(hero->configid()))));
        cost = rule->u_Cost.count;
        if (!rule->u_ItemReturn.empty()) {
            // The page shows only the first returned item; the full list comes with the preview.
            const ItemCount shards = rule->u_ItemReturn.front();
            showItem(m_panel.get<Widget>("Panel_return_item"),
                     {.configid = shards.id, .count = shards.count, .star = kCopiesStar});
            const auto item = g_tab<TAB_Item>(shards.id);
            returns.setText(item ? std::string(item->s_Name) : std::string());
        }
        // A hero's icon shows no count of its own.
        showItem(m_panel.get<Widget>("Panel_return_self"),
                 {.configid = static_cast<int>(hero->configid()), .star = kCopiesStar})
            .countLabel()
            .setText(g_getBigNumString(rule->SelfNum));
    } else {
        clearIcon(slot.get("Panel_return_icon"));
        returns.setText(g_getStrById(kReturnsNothingYet));
    }
    m_panel.get<Label>("Text_return_cost").setText(g_getBigNumString(cost));
    m_panel.get<Label>("Text_return_own").setText(g_getBigNumString(ItemCache::getItemCount(kReturnToken)));
}

void ReturnPage::requestPreview() {
    const hero::Hero* hero = m_hero ? findHero(*m_hero) : nullptr;
    // The hero is looked up again, as it may have left the cache since the last draw.
    if (!hero) return g_showTipsById(kNoHeroChosen);
    const auto rule = findReturnRule(raceOf(static_cast<int>(hero->configid())), static_cast<int>(hero->star()));
    // draw() keeps a hero only with a rule, so a missing one here is an error and not a case for a
    // tip.
    if (!rule) fail("no return rule for hero {}", hero->configid());
    const ItemCount price = rule->u_Cost;
    // Checked against the rule's own item before anything is sent: with a price of 50 and 49 in
    // the bag, the player is told what is short and no request goes out.
    if (ItemCache::getItemCount(price.id) < price.count) return g_showItemNotEnough(price.id);
    hero::MSG_HERO_BEREBORN_PREVIEW_REQ request;
    request.set_heroid(hero->id());
    // Price and kind are copied into the callback, so the reply does not need the hero's record.
    const int configid = static_cast<int>(hero->configid());
    m_host.sendOnce(
        request, [self = whileOpen(m_host), price, configid](const hero::MSG_HERO_BEREBORN_PREVIEW_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            // Ids and counts come as two parallel lists matched by position, so their lengths must
            // agree before the loop indexes both.
            if (reply.itemid_size() != reply.itemnum_size())
                fail("a return preview of {} ids and {} counts", reply.itemid_size(), reply.itemnum_size());
            route::HeroReturnPreview preview{
                .kind = kHeroReturn, .heroId = reply.heroid(), .costItem = price.id, .costCount = price.count};
            for (int i = 0; i < reply.itemid_size(); ++i) {
                Reward back{.configid = static_cast<int>(reply.itemid(i)), .count = reply.itemnum(i)};
                // The copies are recognised by their id being the hero's own kind; other entries
                // keep no star.
                if (back.configid == configid) back.star = kCopiesStar;  // the hero's own copies
                preview.returns.push_back(back);
            }
            g_openDlgWithName(route::UITipsResolve, {.heroReturn = preview});
        });
}

}  // namespace tarn
