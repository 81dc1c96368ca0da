/*
 * Composes one rune out of several unworn ones and shows the smelting points in a gauge. The
 * selection is the state the rest follows: auto fill, the picker and a finished compose replace
 * it, and each time the slots are redrawn and then the recipe with its chance and price. The
 * stepper's count only tells auto fill how many runes to take, so changing it leaves the slots
 * alone. Composing plays an effect first and sends the request at its end.
 */
#include "items/forge/RunePage.h"

#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "items/forge/LiveButton.h"
#include "items/forge/UIEquip.h"
#include "items/rules/Forge.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "screens/Toasts.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/widgets.h"
#include "widgets/ItemTips.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kLevelNeeded{7};
constexpr TextId kChance{347};
constexpr TextId kComposed{461};
constexpr TextId kFailed{462};
constexpr TextId kNoRunesToFill{364};
constexpr TextId kTooFewRunes{871};
constexpr TextId kFailedWith{1641};
constexpr TextId kAutoFill{6115};
constexpr TextId kCompose{6112};
constexpr int kComposeEffect = 48;
constexpr int kGaugeEffect = 34;

// Slots count from 1, as in the layout, while m_selection counts from 0.
std::string slotName(int slot) {
    return fmt::format("Panel_rune_{}", slot);
}
}  // namespace

RunePage::RunePage(UIEquip& host, Node& panel) : m_host(host), m_panel(panel) {
    for (int slot = 1; slot <= kMostRunesInACompose; ++slot) {
        Node& holder = m_panel.get(slotName(slot));
        // The slot itself takes taps as well as its add button, because that button is hidden once
        // a rune lies there.
        m_host.addTouchEventListenerWithType(static_cast<Widget&>(holder), [this] { openPicker(); });
        m_host.addTouchEventListenerWithType(holder.get<Widget>("Button_add"), [this] { openPicker(); });
    }
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_compose"), [this] { autoFill(); },
                                         {.text = kAutoFill});
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_oneclick"), [this] { compose(); },
                                         {.text = kCompose});
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_rune_minus"), [this] {
        // Clamped in addition to the button being grayed, so the count cannot leave the range that
        // a compose accepts.
        m_count = std::max(m_count - 1, kFewestRunesInACompose);
        drawCount();
    });
    m_host.addTouchEventListenerWithType(m_panel.get<Widget>("Button_rune_add"), [this] {
        m_count = std::min(m_count + 1, kMostRunesInACompose);
        drawCount();
    });

    // The gauge rests a whole height below its window and rises into it as the points come.
    Node& gauge = m_panel.get("Panel_melting_effect");
    // Read once, before drawSmelting() first moves the gauge. With y at 100 and a height of 80 the
    // rest is 20; half full then stands at 60, and full is back at 100.
    m_gaugeRest = gauge.position().y - gauge.size().height;
    GameEffect::createEffect(EffectKind::uieffect, kGaugeEffect, {.animation = "animation", .loop = Loop::Forever})
        .addTo(gauge, {gauge.size().width / 2, 0});
}

void RunePage::show() {
    drawCount();
    drawSlots();
    // The count and the slots are redrawn on every visit, but the player listener must be
    // registered just once.
    if (m_shown) return;
    m_shown = true;
    m_host.redrawOn<PlayerCache>([this] { drawSmelting(); });
}

void RunePage::drawCount() {
    m_panel.get<Label>("Text_rune_num").setText(m_count);
    setLive(m_panel.get<Widget>("Button_rune_minus"), m_count > kFewestRunesInACompose);
    setLive(m_panel.get<Widget>("Button_rune_add"), m_count < kMostRunesInACompose);
}

void RunePage::drawSmelting() {
    const int64_t threshold = tunable(Tunable::SmeltRewardPoints);
    m_panel.get<Label>("Text_melting_num").setText(g_player.smelt);
    Node& gauge = m_panel.get("Panel_melting_effect");
    // Always worked out from the rest position, not from where the gauge stands now, so repeated
    // redraws do not add up.
    gauge.setPositionY(m_gaugeRest + gauge.size().height * static_cast<float>(smeltGauge(g_player.smelt, threshold)));
}

// Accepts ids and looks each one up again, since the bag may have changed since they were picked.
// Runes that are gone or worn by now are dropped, and so are those beyond the last slot. An empty
// list clears the slots.
void RunePage::fillSlots(const std::vector<uint64_t>& runeIds) {
    m_selection.clear();
    for (const uint64_t id : runeIds) {
        const item::Item* record = ItemCache::getItemInfo(id);
        if (!record) continue;
        // The filter works on a list, so the single record is passed as a span of one; an empty
        // result means that the rune does not qualify.
        const std::vector<RuneChoice> rune = unwornRunes(std::span(record, 1));
        if (!rune.empty() && std::ssize(m_selection) < kMostRunesInACompose) m_selection.push_back(rune.front());
    }
    drawSlots();
}

void RunePage::emptySlots() {
    m_selection.clear();
    drawSlots();
}

void RunePage::drawSlots() {
    for (int slot = 1; slot <= kMostRunesInACompose; ++slot) {
        Node& holder = m_panel.get(slotName(slot));
        // Runes fill the slots from the first one without gaps: with three chosen, slots 1 to 3
        // show icons and the rest show their add button.
        const bool filled = slot <= std::ssize(m_selection);
        Node& icon = holder.get("Panel_icon");
        if (filled) {
            showIcon(icon, {.configid = m_selection[static_cast<size_t>(slot - 1)].configid});
        } else {
            clearIcon(icon);
        }
        holder.get("Button_add").setVisible(!filled);
    }
    drawRecipe();
}

void RunePage::drawRecipe() {
    Widget& result = m_panel.get<Widget>("Panel_rune_high");
    // Cleared first, because both early returns below would otherwise leave the icon and the touch
    // of the previous recipe in place.
    clearIcon(result);
    result.setTouchEnabled(false);
    // Below the minimum no recipe is looked up, and the hint takes the place of the chance.
    const auto recipe = std::ssize(m_selection) >= kFewestRunesInACompose ? runeRecipeFor(m_selection) : std::nullopt;
    m_panel.get("Text_rune_tips").setVisible(!recipe);
    m_panel.get("Panel_success").setVisible(recipe.has_value());
    if (!recipe) return;

    const ItemCount cost = recipe->row->cost();
    // An id of 0 stands for no price; the label and the icon are hidden together.
    m_panel.get("Text_rune_cost").setVisible(cost.id != 0);
    m_panel.get("Image_rune_cost").setVisible(cost.id != 0);
    if (cost.id != 0) {
        m_panel.get<Label>("Text_rune_cost").setText(cost.count);
        m_panel.get<Image>("Image_rune_cost").setPicture(fmt::format("res/icon/Item/item_{}.png", cost.id));
    }
    m_panel.get<Label>("Text_success")
        .setText(std::string(g_getStrById(kChance)) + chanceText(recipe->row->Probability));
    // A recipe without a result still shows its chance, only with no icon. compose() refuses it.
    if (recipe->row->result() == 0) return;
    showIcon(result, {.configid = recipe->row->result()});
    g_showItemTips(result, {.configid = recipe->row->result()});
}

// Chooses from the whole bag and replaces the selection instead of topping it up. When nothing
// fits, the slots end up empty and a toast says so.
void RunePage::autoFill() {
    m_selection = autoFillRunes(unwornRunes(ItemCache::getItemAllInfo()), m_count);
    if (m_selection.empty()) g_showTipsById(kNoRunesToFill);
    drawSlots();
}

// Hands over the current ids so that the picker opens with them selected. The answer may come
// after the forge has closed, so the page is reached through the guarded host and not through a
// captured this.
void RunePage::openPicker() {
    std::vector<uint64_t> ids;
    for (const RuneChoice& rune : m_selection) ids.push_back(rune.id);
    g_openDlgWithName(route::UIEquipRuneSelect,
                      {.selected = ids, .onChosen = [self = whileOpen(m_host)](std::vector<uint64_t> chosen) {
                           if (self) self->runePage().fillSlots(chosen);
                       }});
}

// The checks run from the selection to the recipe, the player's level and the price, and the first
// to fail ends the attempt. Only a selection without a recipe also empties the slots; after a
// level or price toast the runes stay for another try.
void RunePage::compose() {
    const auto recipe = std::ssize(m_selection) >= kFewestRunesInACompose ? runeRecipeFor(m_selection) : std::nullopt;
    if (!recipe) {
        g_showTipsById(kTooFewRunes);
        return emptySlots();
    }
    if (!namesPriceAndResult(*recipe->row)) fail("rune recipe {} names no price or no result", recipe->row->id);
    if (const auto level = recipeLevelShort(*recipe, static_cast<int>(g_player.lv))) {
        return g_showTipsById(kLevelNeeded, {*level});
    }
    const ItemCount cost = recipe->row->cost();
    if (ItemCache::getItemCount(cost.id) < cost.count) return g_showItemNotEnough(cost.id);

    item::MSG_ITEM_COMPOSE_RUNE_REQ request;
    // The server is sent the recipe's position, not the row id that the failure message above
    // prints.
    request.set_configid(static_cast<uint32_t>(recipe->position));
    // The rune ids are fixed here, so changing the slots during the effect does not change the
    // request.
    for (const RuneChoice& rune : m_selection) request.add_itemid(rune.id);
    // The effect plays out, drawn or not, and its end sends the request.
    GameEffect::createEffect(
        EffectKind::uieffect, kComposeEffect,
        {.animation = "animation_1",
         .onEnd =
             [request, self = whileOpen(m_host)] {
                 // Closing the forge during the effect cancels the compose, as the request has not
                 // been sent yet.
                 if (!self) return;
                 // The runes go either way: a second press before the reply would offer them twice.
                 UIEquip::sendOnce(request, [self](const item::MSG_ITEM_COMPOSE_RUNE_RESP& reply) {
                     // A refused request leaves the slots filled. A compose that merely failed its
                     // chance is a successful reply with succ at 0, and may still bring awards,
                     // which are listed in a toast.
                     if (!succeeded(reply)) return;
                     if (reply.succ() == 0) {
                         g_showTipsById(kFailed);
                         const std::vector<item::Award> awards(reply.award().begin(), reply.award().end());
                         if (const auto text = failedComposeText(g_getStrById(kFailedWith), awards)) {
                             g_showListTips({.text = *text, .rich = true});
                         }
                     } else {
                         g_showTipsById(kComposed);
                         g_award(reply.award());
                     }
                     // Checked again, because the forge may have closed between sending and the
                     // reply. The toasts and awards above do not need the page; only emptying its
                     // slots does.
                     if (self) self->runePage().fillSlots({});
                 });
             }})
        .centerIn(m_panel.get("Panel_rune_effect"));
}

}  // namespace tarn
