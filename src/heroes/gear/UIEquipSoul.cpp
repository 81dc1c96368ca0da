// The equipment soul of a hero: each of the four slots raises the fixed skill of its number. A slot's soul opens for
// a sacrificed hero of the race, rises a level for items, and resets for a refund. Everything shown is read from the
// hero's record in the cache.
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/EquipmentSets.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "heroes/gear/GearRedDots.h"
#include "heroes/gear/rules/Soul.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/ItemTips.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {
// Shows one hero's four soul slots and, for the slot selected in m_slot, one of three views:
// locked, still raisable or at the top. redraw runs on changes of the hero and item caches and
// ends in drawSlotView, which looks up m_levelRow; the cost, the requirement check, raise and
// reset all read that row. The buttons send requests, and the replies mostly clear m_sacrifice and
// leave the new state to the caches. Reply and picker callbacks hold a handle to the screen and
// test it before touching its members.
constexpr TextId kClosed{169};
constexpr TextId kSoulLevel{1319};
constexpr TextId kNeedsPiece{1320};
constexpr TextId kSkillAt{1321};
constexpr TextId kNextSkillAt{1322};
constexpr TextId kResetAsk{1326};
constexpr TextId kOpenHint{1560};
constexpr TextId kNoSacrifice{1561};
constexpr TextId kNoGoodPiece{1562};
constexpr TextId kNotAwake{1593};
constexpr TextId kAwakens{1594};
constexpr TextId kNeedsStars{1598};
constexpr TextId kNeedsQuality{1599};
constexpr TextId kOpen{2916};
constexpr TextId kRaise{2911};
constexpr TextId kReset{2917};
// Indexed by quality - 1, so quality 1 takes the first name; testRequirement clamps to 1..5 to
// stay inside.
constexpr TextId kQualityNames[] = {TextId{77}, TextId{78}, TextId{79}, TextId{80}, TextId{81}};
constexpr RuleId kSoulRules{36};
constexpr int kSlots = 4;
constexpr int kResetWait = 3;
constexpr Color kEnough{49, 218, 104};
constexpr Color kShort{255, 96, 96};

// Races 1 to 5 pick their own icon, any other value the first one: race 3 gives common_35.png,
// race 6 gives common_32.png.
std::string raceIcon(int race) {
    constexpr std::string_view kIcons[] = {"common_32.png", "common_33.png", "common_34.png",
                                           "common_35.png", "common_36.png", "common_37.png"};
    return std::string(kIcons[race >= 1 && race <= 5 ? race : 0]);
}

class UIEquipSoul final : public Screen<route::UIEquipSoul> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_details", [] { g_openDlgWithName(route::UIRule, {.rule = kSoulRules}); });
        addTouchEventListenerWithType("Button_preview", [this] { preview(); });
        addTouchEventListenerWithType("Button_level", [this] { raise(); }, {.text = kRaise});
        addTouchEventListenerWithType("Button_reset", [this] { reset(); }, {.text = kReset});
        addTouchEventListenerWithType("Button_lock", [this] { open(); }, {.text = kOpen});
        addTouchEventListenerWithType("Panel_addbg", [this] { pickSacrifice(); });
        // The chosen hero's icon opens the picker too, so that the choice can still be changed.
        addTouchEventListenerWithType("Panel_heroitem", [this] { pickSacrifice(); });
        for (int slot = 1; slot <= kSlots; ++slot) {
            addTouchEventListenerWithType(fmt::format("Panel_equip_{}", slot), [this, slot] { tapSlot(slot); });
        }
        // Name, race and portrait are written once here; redraw does not touch them.
        const hero::Hero& hero = heroOf(id());
        const TAB_Hero& row = *g_tab<TAB_Hero>(hero.configid());
        widget<Label>("Text_name").setText(row.s_Name);
        widget<Image>("Image_race").setPicture(raceIcon(row.HeroRace));
        widget<Image>("Image_draw")
            .setPicture(fmt::format("res/icon/HeroDraw/herodraw_{}.png",
                                    LocalData::getHeroBaseInfo(row.id, static_cast<int>(hero.star()))->PictureID));
        redrawOn<HeroCache, ItemCache>(&UIEquipSoul::redraw);
    }

    HeroId id() const { return HeroId{args().heroId}; }
    // Worked out from the cache at each call and not stored, so a tap after an update acts on the
    // present record.
    SoulSlot state() const { return soulSlotOf(heroOf(id()), m_slot); }

    void redraw() {
        // The hero may vanish from the cache while the screen is open; the code below needs it, so
        // the screen closes instead.
        if (!findHero(id())) return close();
        const hero::Hero& hero = heroOf(id());
        for (int slot = 1; slot <= kSlots; ++slot) {
            Widget& holder = widget(fmt::format("Panel_equip_{}", slot));
            const SoulSlot soul = soulSlotOf(hero, slot);
            Widget& icon = holder.get<Widget>("Panel_equip");
            clearIcon(icon);
            holder.get("Button_add").setVisible(soul.worn == 0);
            holder.get("Image_select").setVisible(slot == m_slot);
            // The level badge needs both a worn piece and a soul of at least level 1; a soul that
            // is open but still at 0 shows none.
            holder.get("Image_soul_bg").setVisible(soul.worn != 0 && soul.soul >= 1);
            if (soul.worn == 0) continue;
            showIcon(icon, {.configid = soul.worn, .star = g_tab<TAB_Item>(soul.worn)->Star});
            holder.get<Label>("Text_soul_lv").setText(formatText(g_getStrById(kSoulLevel), soul.soul));
        }
        drawSlotView();
    }

    // The first tap on a slot selects it, a second one acts on it: the picker for an empty slot,
    // the popup for a worn piece.
    void tapSlot(int slot) {
        if (slot == m_slot) {
            const SoulSlot soul = state();
            if (soul.worn == 0) {
                g_openDlgWithName(route::UIMyHeroEquip, {.equipIndex = slot, .heroId = args().heroId});
            } else {
                g_openDlgWithName(route::UITipsEquip,
                                  {.configid = soul.worn,
                                   .worn = route::WornSlot{slot, std::make_shared<hero::Hero>(heroOf(id()))},
                                   .score = 0});
            }
            return;
        }
        m_slot = slot;
        // Each slot has its own opening row, so a hero chosen for one slot may not suit the next.
        m_sacrifice = 0;
        redraw();
    }

    void setRich(std::string_view name, std::string text) { widget<Label>(name).setText(std::move(text)); }

    // Hides the parts of all views first and then shows those of the one that applies, so nothing
    // stays from the slot or level before. The order matters: m_levelRow must be set before
    // testRequirement and drawCost read it.
    void drawSlotView() {
        const SoulSlot soul = state();
        const std::string skillName(soul.skillName());
        for (const char* name :
             {"Panel_locked", "Panel_cost", "Panel_skill_up", "Text_max", "Text_lock", "Text_tips", "Text_caste_skill",
              "Text_next_skill", "Panel_max_skill", "Text_casting", "Button_level"})
            widget(name).setVisible(false);
        remReddot(widget("Button_level"));
        clearIcon(widget("Panel_max_skill"));
        clearIcon(widget("Panel_now_skill"));
        clearIcon(widget("Panel_next_skill"));
        // Looked up by the present soul level, and replaced whenever the slot or the level
        // changes.
        m_levelRow = soulLevelRow(m_slot, soul.soul);
        if (soul.atTop()) {
            widget("Panel_max_skill").setVisible(true);
            placeInSlot(widget("Panel_max_skill"), create<Skill>(soul.group, soul.skill));
            widget("Text_max").setVisible(true);
            widget<Label>("Text_lv").setText(formatText(g_getStrById(kSoulLevel), soul.soul));
            widget("Text_casting").setVisible(true);
            setRich("Text_casting", formatText(g_getStrById(kSkillAt), skillName, soul.soul + soul.skill));
            // The level button is hidden in this view, so only the reset button may be greyed.
            testRequirement(soul, false);
        } else if (soul.soul < 0) {
            // A negative soul level means that the slot has not been opened; 0 means opened but
            // not yet raised.
            widget("Panel_locked").setVisible(true);
            widget("Panel_max_skill").setVisible(true);
            placeInSlot(widget("Panel_max_skill"), create<Skill>(soul.group, soul.skill));
            const TAB_Hero& row = *g_tab<TAB_Hero>(heroOf(id()).configid());
            widget<Image>("Image_race_type").setPicture(raceIcon(row.HeroRace));
            const auto opening = soulOpeningRow(row.HeroRace, m_slot);
            widget<Label>("Text_star_need")
                .setText(opening && !opening->u_Cost.empty() ? fmt::format("{}★", opening->u_Cost.front().star)
                                                             : std::string());
            widget<Label>("Text_lv").setText(g_getStrById(kClosed));
            widget("Text_casting").setVisible(true);
            setRich("Text_casting", std::string(g_getStrById(kOpenHint)));
            drawOpening();
        } else {
            widget("Panel_cost").setVisible(true);
            widget("Panel_skill_up").setVisible(true);
            // The soul level adds to the skill's own level. With skill 1 and soul 2, the icons
            // show levels 3 and 4, and the texts below name the same levels.
            placeInSlot(widget("Panel_now_skill"), create<Skill>(soul.group, soul.skill + std::max(soul.soul, 0)));
            placeInSlot(widget("Panel_next_skill"), create<Skill>(soul.group, soul.skill + soul.soul + 1));
            if (soul.soul == 0) {
                widget<Label>("Text_lv").setText(g_getStrById(kNotAwake));
                widget("Text_casting").setVisible(true);
                setRich("Text_casting", formatText(g_getStrById(kAwakens), skillName, soul.skill + 1));
            } else {
                widget<Label>("Text_lv").setText(formatText(g_getStrById(kSoulLevel), soul.soul));
                widget("Text_caste_skill").setVisible(true);
                widget("Text_next_skill").setVisible(true);
                setRich("Text_caste_skill", formatText(g_getStrById(kSkillAt), skillName, soul.soul + soul.skill));
                // The text stops at the top level even if the sum goes past it.
                setRich("Text_next_skill", formatText(g_getStrById(kNextSkillAt), skillName,
                                                      std::min(soul.soul + soul.skill + 1, soul.top)));
            }
            widget("Button_level").setVisible(true);
            // The grey of an earlier draw is taken off first, because testRequirement only ever
            // greys this button.
            g_disGray(widget("Button_level"));
            // The dot is placed only when the piece worn meets the star need; its predicate keeps
            // hero and slot by value, so it stays tied to the slot drawn here.
            if (testRequirement(soul, true)) {
                addReddot(widget("Button_level"),
                          {.predicate = [hero = args().heroId, slot = m_slot] { return reddotDoSoul(hero, slot); }});
                showReddot();
            }
            drawCost();
        }
        // There is something to reset only from level 1 on.
        widget("Button_reset").setVisible(soul.soul >= 1);
    }

    // The first cost entry goes to the diamond place and the second to the coin place, whatever
    // the items are, since picture and tip come from the entry itself. With fewer entries, or no
    // level row, the spare places are hidden.
    void drawCost() {
        const std::pair<const char*, const char*> places[] = {{"Image_diamond", "Text_diamond"},
                                                              {"Image_coin", "Text_coin"}};
        for (size_t i = 0; i < std::size(places); ++i) {
            auto& image = widget<Image>(places[i].first);
            auto& text = widget<Label>(places[i].second);
            const bool shown = m_levelRow && i < m_levelRow->u_Cost.size();
            image.setVisible(shown);
            text.setVisible(shown);
            if (!shown) continue;
            const ItemCount& need = m_levelRow->u_Cost[i];
            image.setPicture(fmt::format("res/icon/Item/item_{}.png", g_tab<TAB_Item>(need.id)->Icon));
            g_showItemTips(image, {.configid = need.id});
            const int64_t owned = ItemCache::getItemCount(need.id);
            text.setText(fmt::format("{}/{}", g_getBigNumString(owned), g_getBigNumString(need.count)));
            // Owning exactly the amount is enough: 100 of 100 takes the kEnough colour, 99 of 100
            // the kShort one.
            text.setTextColor(owned < need.count ? kShort : kEnough);
            // The light green reads on the cost's light box only with an outline.
            text.setOutline(Color{0x3a, 0x22, 0x14}, 2);
        }
    }

    /// Whether the piece worn suits the slot's level; when not, the note says why and the buttons grey.
    bool testRequirement(const SoulSlot& soul, bool upgrade) {
        Widget& reset = widget("Button_reset");
        // Only the star decides here: with EffStar 4, a piece of star 4 passes and one of star 3
        // fails, as does an empty slot.
        const bool met = soul.worn != 0 && m_levelRow && g_tab<TAB_Item>(soul.worn)->Star >= m_levelRow->EffStar;
        widget("Text_lock").setVisible(!met && m_levelRow);
        widget("Text_tips").setVisible(!met && m_levelRow);
        // Without a level row there is no need to explain, so the notes stay hidden and the result
        // is false with the reset button left ungreyed.
        if (met || !m_levelRow) {
            g_disGray(reset);
            return met;
        }
        const int quality = std::clamp(m_levelRow->EffQuality, 1, 5);
        widget<Label>("Text_lock")
            .setText(
                formatText(g_getStrById(kNeedsPiece), g_getStrById(kQualityNames[quality - 1]), m_levelRow->EffStar));
        // Picks the reason to name: a piece of too low quality, or none at all, gets the quality
        // note, and a good one the star note.
        const bool goodQuality = soul.worn != 0 && g_tab<TAB_Item>(soul.worn)->Quality >= kSoulQuality;
        widget<Label>("Text_tips")
            .setText(goodQuality ? formatText(g_getStrById(kNeedsStars), m_levelRow->EffStar)
                                 : std::string(g_getStrById(kNeedsQuality)));
        g_gray(reset);
        if (upgrade) g_gray(widget("Button_level"));
        return false;
    }

    /// A fixed dot points at what is left to do: choose the hero, then open.
    void drawOpening() {
        // The chosen hero is looked up again on each draw, since it may have left the cache after
        // being picked.
        const bool chosen = m_sacrifice != 0 && findHero(HeroId{m_sacrifice});
        // Both dots are removed before one is set, so the hint moves from the hero place to the
        // button and does not show on both.
        remReddot(widget("Button_lock"));
        remReddot(widget("Panel_addbg"));
        addReddot(widget(chosen ? "Button_lock" : "Panel_addbg"), {});
        widget("Panel_addbg").setVisible(!chosen);
        Widget& holder = widget("Panel_heroitem");
        holder.setVisible(chosen);
        clearIcon(holder);
        if (chosen) showIcon(holder, iconOf(heroOf(HeroId{m_sacrifice})));
    }

    void pickSacrifice() {
        const hero::Hero& hero = heroOf(id());
        const TAB_Hero& row = *g_tab<TAB_Hero>(hero.configid());
        const auto opening = soulOpeningRow(row.HeroRace, m_slot);
        // Stands before front(), which must not be called on an empty list.
        if (!opening || opening->u_Cost.empty()) fail("slot {} of race {} has no opening row", m_slot, row.HeroRace);
        const HeroNeed& need = opening->u_Cost.front();
        g_openDlgWithName(route::UIEquilSoulSelect,
                          {.race = need.race,
                           .star = need.star,
                           .chosen = m_sacrifice,
                           .heroId = hero.id(),
                           .onChosen =
                               [self = whileOpen(*this)](uint64_t chosen) {
                                   // The picker may answer after this screen has closed. A choice
                                   // changes nothing in the cache, so redrawing the opening panel
                                   // is enough.
                                   if (!self) return;
                                   auto& screen = static_cast<UIEquipSoul&>(*self);
                                   screen.m_sacrifice = chosen;
                                   screen.drawOpening();
                               }},
                          Layer::_border);
    }

    void preview() {
        const SoulSlot soul = state();
        g_openDlgWithName(route::UIEquipSoulTip, {soul.group, soul.soul}, Layer::_border);
    }

    void open() {
        const SoulSlot soul = state();
        // Besides a missing choice, this catches a hero that was chosen but has since left the
        // cache.
        if (m_sacrifice == 0 || !findHero(HeroId{m_sacrifice})) return g_showTipsById(kNoSacrifice);
        if (soul.worn == 0 || g_tab<TAB_Item>(soul.worn)->Quality < kSoulQuality) return g_showTipsById(kNoGoodPiece);
        hero::MSG_HERO_OPEN_SOUL_REQ request;
        request.set_heroid(args().heroId);
        request.set_position(m_slot);
        hero::CostData& cost = *request.add_cost()->add_costdata();
        cost.set_ctype(1);
        cost.set_id(m_sacrifice);
        const int slot = m_slot;
        // A hero is consumed: a second tap before the reply must send nothing.
        sendOnce(request, [self = whileOpen(*this), slot](const hero::MSG_HERO_OPEN_SOUL_RESP& reply) {
            if (!succeeded(reply) || !self) return;
            auto& screen = static_cast<UIEquipSoul&>(*self);
            // The hero has been consumed, so the choice is dropped before redraw would look for
            // it.
            screen.m_sacrifice = 0;
            screen.redraw();
            const SoulSlot now = screen.state();
            const auto levels = LocalData::skillModel(now.group);
            const TAB_Hero& row = *g_tab<TAB_Hero>(heroOf(screen.id()).configid());
            const auto opening = soulOpeningRow(row.HeroRace, slot);
            if (levels.empty() || !opening) return;
            std::vector<std::pair<int, int64_t>> gains;
            // Attribute pairs are turned into the plain id and value pairs that the popup's route
            // takes.
            for (const AttributeValue& pair : opening->u_ClearAttr) gains.emplace_back(pair.id, pair.value);
            g_openDlgWithName(route::UISkillActivate,
                              {.skillId = levels.nthOrLast(now.soul + 1)->id, .attributes = std::move(gains)});
        });
    }

    // Repeats the quality and star checks behind the notes, so that a tap on the greyed button
    // says what is lacking and sends nothing.
    void raise() {
        const SoulSlot soul = state();
        if (soul.worn == 0 || g_tab<TAB_Item>(soul.worn)->Quality < kSoulQuality) return g_showTipsById(kNeedsQuality);
        if (m_levelRow && g_tab<TAB_Item>(soul.worn)->Star < m_levelRow->EffStar)
            return g_showTipsById(kNeedsStars, {m_levelRow->EffStar});
        hero::MSG_HERO_UPLEVEL_SOUL_REQ request;
        request.set_heroid(args().heroId);
        request.set_position(m_slot);
        sendOnce(request, [self = whileOpen(*this), hero = args().heroId,
                           slot = m_slot](const hero::MSG_HERO_UPLEVEL_SOUL_RESP& reply) {
            if (!succeeded(reply)) return;
            // Opens even if this screen has been closed meanwhile, which is why hero and slot are
            // captured by value; only the member below needs the handle.
            g_openDlgWithName(route::UIEquipSoulUp, {hero, slot}, Layer::_border);
            if (self) static_cast<UIEquipSoul&>(*self).m_sacrifice = 0;
        });
    }

    void reset() {
        const SoulSlot soul = state();
        if (soul.soul < 0) return g_showTipsById(kClosed);
        // A level whose row carries no reset price leaves the tap without effect.
        if (!m_levelRow || !m_levelRow->u_Recast) return;
        // Copied, because m_levelRow can be replaced by a redraw while the question is still open.
        const ItemCount price = *m_levelRow->u_Recast;
        const auto ask = formatText(g_getStrById(kResetAsk), g_tab<TAB_Item>(price.id)->s_Name, price.count);
        g_openDlgWithName(route::UISureAgain,
                          {.text = ask,
                           .onOk =
                               [self = whileOpen(*this), price, hero = args().heroId, slot = m_slot] {
                                   // Counted at the confirmation and not when asking, as the bag
                                   // may change in between.
                                   if (ItemCache::getItemCount(price.id) < price.count)
                                       return g_showItemNotEnough(price.id);
                                   hero::MSG_HERO_RESET_SOUL_REQ request;
                                   request.set_heroid(hero);
                                   request.set_position(slot);
                                   sendOnce(request, [self](const hero::MSG_HERO_RESET_SOUL_RESP& reply) {
                                       if (!succeeded(reply)) return;
                                       if (self) static_cast<UIEquipSoul&>(*self).m_sacrifice = 0;
                                       // The refund is shown whether or not the screen is still
                                       // open.
                                       g_award(reply.award());
                                   });
                               },
                           .countdown = kResetWait});
    }

    // Counts from 1, like the slot widgets and the position sent in requests.
    int m_slot = 1;
    // Id of the hero chosen to be consumed, 0 for none; changing the slot or a successful request
    // clears it.
    uint64_t m_sacrifice = 0;
    // Row for the selected slot's present level; it can be empty, so each reader tests it first.
    RowRef<TAB_ForgeLevel> m_levelRow;
};

const RegisterScreen<UIEquipSoul> registration;
}  // namespace
}  // namespace tarn
