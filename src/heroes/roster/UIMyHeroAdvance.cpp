// A breakthrough: what the next break level adds, the skill it opens and its price; then what it made of the hero.
#include "base/Log.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/rules/Items.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "proto/hero.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "screens/routes/skills.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {
// Two popups share one breakthrough. The first asks the server for a preview as it opens, and
// turns the reply into before-and-after lines, a price and perhaps a skill. Its button checks the
// price against what the player holds, copies the hero and sends the break. On success it hands
// the copy, the lines and the skill to the second popup, then closes. The second sets the copy
// against the hero as the cache now has it, and leads on to the skill popup when a skill was
// passed.
constexpr TextId kBreakthrough{2720};
constexpr Color kShort{255, 96, 96};
constexpr Color kEnough{49, 218, 104};
constexpr int kPips = 6;
constexpr int kResultEffect = 11;
constexpr int kPipEffect = 22;
/// The rows of the result come in one after another: the value before, the arrow, the value after.
constexpr float kRevealNow = 0.1f, kRevealNowStep = 0.01f;
constexpr float kRevealArrow = 0.3f, kRevealArrowStep = 0.015f;
constexpr float kRevealNext = 0.5f, kRevealNextStep = 0.02f;

// The timer sits on the row, and the callback keeps a bare reference to the part, so the part has
// to exist when the delay ends. Callers pass a child of that same row.
void revealAfter(Node& row, Node& part, float seconds) {
    part.setVisible(false);
    row.after(seconds, [&part] { part.setVisible(true); });
}

// The result can be empty, for instance when a level past the last row is asked for, so callers
// test it before reading it.
RowRef<TAB_BreakThrough> breakRow(const hero::Hero& hero, int level) {
    return LocalData::getHeroBreakInfo(g_tab<TAB_Hero>(hero.configid())->BreakID, level);
}

/// A price of a break level: its gold, and the one item beside it.
struct BreakPrice {
    // With a count of 0, a row that asks no gold draws as affordable, since no holding is below 0.
    ItemCount gold{itemId::kGold, 0};
    ItemCount item{0, 0};
};
BreakPrice priceOf(const TAB_BreakThrough& row) {
    BreakPrice price;
    // Anything that is not gold lands in the one item field, and a later entry replaces an earlier
    // one. This serves the display only; advance() goes through the full cost list itself.
    for (const ItemCount& cost : row.u_NeedItem) (cost.id == itemId::kGold ? price.gold : price.item) = cost;
    return price;
}

void drawHolding(Label& label, int64_t held, int64_t cost) {
    label.setText(fmt::format("{}/{}", g_getBigNumString(held), g_getBigNumString(cost)));
    // The raw numbers are compared, not the formatted texts. Holding exactly the cost is enough:
    // 20 of 20 is green, 19 of 20 is red.
    label.setTextColor(held < cost ? kShort : kEnough);
}

class UIMyHeroAdvance final : public Screen<route::UIMyHeroAdvance> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_advance", [this] { advance(); }, {.text = kBreakthrough});
        widget("Panel_lock_skill").setVisible(false);
        // Both prices read 0 until the preview arrives, and stay so when the hero's break level
        // has no row.
        widget<Label>("Text_coin_num").setText("0");
        widget<Label>("Text_item_num").setText("0");
        hero::MSG_HERO_PREBREAK_REQ request;
        request.set_heroid(args().heroId);
        send(request, [self = whileOpen(*this)](const hero::MSG_HERO_PREBREAK_RESP& reply) {
            // The reply can come after the popup has closed, so self is tested before anything is
            // drawn through it.
            if (self && succeeded(reply)) self->drawPreview(reply);
        });
    }

    void drawPreview(const hero::MSG_HERO_PREBREAK_RESP& reply) {
        const hero::Hero& hero = heroOf(HeroId{args().heroId});
        const int breaklv = static_cast<int>(hero.breaklv());
        m_lines.clear();
        for (const hero::Attribute& pair : reply.attribute()) {
            const int id = static_cast<int>(pair.id());
            // The value before comes from the cached hero, the value after from the server's
            // reply.
            m_lines.push_back({id, HeroCache::getHeroAttValue(hero, id), pair.value()});
        }
        // A row holds the level cap of its own break level and the price of leaving it. At break
        // level 2, row 2 gives the current cap and the price, while row 3 gives the next cap and
        // the skill it unlocks.
        const auto now = breakRow(hero, breaklv);
        const auto next = breakRow(hero, breaklv + 1);
        // The level cap is not among the reply's attributes, so it is added as a last line under
        // an id of its own. The result popup has to treat that id apart.
        m_lines.push_back({attribute::kLevelCap, now ? now->MaxLevel : 0, next ? next->MaxLevel : 0});
        auto& list = widget<ListView>("ListView_att");
        list.removeAllItems();
        for (const route::BreakLine& line : m_lines) {
            Node& row = list.addClone(widget("Panel_attribute"));
            row.get<Image>("Image_attribute_icon").setPicture(attributeIconPath(line.id));
            row.get<Label>("Text_attribute_name").setText(attributeName(line.id));
            row.get<Label>("Text_attribute_num_now").setText(line.now);
            row.get<Label>("Text_attribute_num_next").setText(line.next);
        }
        drawSkill(hero, next);
        if (now) {
            const BreakPrice price = priceOf(*now);
            drawHolding(widget<Label>("Text_coin_num"), g_player.gold, price.gold.count);
            drawHolding(widget<Label>("Text_item_num"), ItemCache::getItemCount(price.item.id), price.item.count);
        }
    }

    /// The skill that the next break level opens, if the tables and the hero agree on one.
    void drawSkill(const hero::Hero& hero, const RowRef<TAB_BreakThrough>& next) {
        // The panel is put in its no-skill state first, so each early return below leaves a
        // consistent picture and m_skillGroup untouched.
        widget("Panel_lock_skill").setVisible(false);
        widget("Text_no_lock").setVisible(true);
        if (!next || next->Unlock == 0) return;
        const TAB_Hero& kind = *g_tab<TAB_Hero>(hero.configid());
        const int slot = next->Unlock;
        // Slots count from one. An Unlock of 3 needs a third skill in the hero table and at least
        // three fixed skills on the hero, whose own list counts from zero and is read at index 2.
        if (!kind.u_SkillID.hasNth(slot) || hero.fixed_skill_size() < slot) return;
        const int group = kind.u_SkillID.nth(slot);
        // A skill still at level 0 is looked up and shown at level 1.
        const int lv = std::max(1, static_cast<int>(hero.fixed_skill(slot - 1).lv()));
        const auto skill = LocalData::skillModel(group, lv);
        if (!skill) {
            logWarning("no skill of group {} at level {} for break slot {}", group, lv, slot);
            return;
        }
        Skill& icon = create<Skill>(group, lv, true);
        placeInSlot(widget("Image_icon"), icon);
        // Not the hero's yet: told as a skill that the break will open.
        addTouchEventListenerWithType(icon, [group, lv] {
            g_openDlgWithName(route::UITipsSkill, {.skillId = group, .lv = lv, .wording = route::SkillWording::Locked},
                              Layer::_tips);
        });
        widget<Label>("Text_lv").setText(fmt::format("Lv.{}", lv));
        widget<Label>("Text_skill_name").setText(skill->s_Name);
        widget("Panel_lock_skill").setVisible(true);
        widget("Text_no_lock").setVisible(false);
        // Noted only once every check has passed, so a group other than 0 means that the preview
        // did show a skill.
        m_skillGroup = group;
        m_skillLv = lv;
    }

    void advance() {
        // The hero is looked up again at the tap, as it may have left the roster since the popup
        // opened; then nothing is sent.
        const hero::Hero* hero = findHero(HeroId{args().heroId});
        if (!hero) return;
        const auto now = breakRow(*hero, static_cast<int>(hero->breaklv()));
        if (!now) return;
        for (const ItemCount& cost : now->u_NeedItem) {
            // The first cost that falls short, in table order, is the one reported, and no request
            // goes out.
            if (ItemCache::getItemCount(cost.id) < cost.count) return g_showItemNotEnough(cost.id);
        }
        hero::MSG_HERO_BREAK_REQ request;
        request.set_hero_id(hero->id());
        // A copy, not a pointer into the cache: the result popup needs the values from before the
        // break, and the cached hero changes with it. The callback and the popup's arguments share
        // it.
        auto last = std::make_shared<const hero::Hero>(*hero);
        // Gold and stones: a second tap before the reply would pay twice.
        sendOnce(request, [self = whileOpen(*this), last](const hero::MSG_HERO_BREAK_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            // The arguments are read from this popup's fields, so the result opens before close().
            g_openDlgWithName(route::UIMyHeroAdvanceSuccess, {.heroId = last->id(),
                                                              .lastHeroData = last,
                                                              .breakinfo = self->m_lines,
                                                              .skillGroup = self->m_skillGroup,
                                                              .skillLv = self->m_skillLv});
            self->close();
        });
    }

    // Filled by the preview and passed on to the result, which takes its values after the break
    // from here.
    std::vector<route::BreakLine> m_lines;
    int m_skillGroup = 0;
    int m_skillLv = 0;
};

// Works from its arguments and the cached hero without a request of its own. It must be given the
// hero as it was, and fails without it.
class UIMyHeroAdvanceSuccess final : public Screen<route::UIMyHeroAdvanceSuccess> {
    void onInit() override {
        createNode();
        const auto& last = args().lastHeroData;
        if (!last) fail("the breakthrough result needs the hero as it was");
        const hero::Hero& now = heroOf(HeroId{args().heroId});
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        showIcon(widget("Panel_hero"), iconOf(*last));
        const auto step =
            LocalData::getElevateStarInfo(g_tab<TAB_Hero>(last->configid())->StarID, static_cast<int>(last->star()));
        // The star decides how many pips are shown, the new break level how many are lit. With a
        // MaxBreakLv of 4 and a break level of 3, pips 1 to 4 show, 1 to 3 are lit, and 5 and 6
        // are hidden. Without a star row all are hidden.
        const int open = step ? step->MaxBreakLv : 0;
        for (int i = 1; i <= kPips; ++i) {
            Widget& light = widget(fmt::format("Image_advance_star_light_{}", i));
            widget(fmt::format("Image_advance_star_{}", i)).setVisible(i <= open);
            light.setVisible(i <= open && std::cmp_less_equal(i, now.breaklv()));
            if (i <= open && light.parent())
                GameEffect::createEffect(EffectKind::uieffect, kPipEffect, {.animation = "animation"})
                    .centerIn(*light.parent());
        }
        auto& list = widget<ListView>("ListView_att");
        // Counts rows from one to stagger them. Row 1 shows its parts at 0.11, 0.315 and 0.52
        // seconds, row 5 at 0.15, 0.375 and 0.6.
        float i = 1;
        for (const route::BreakLine& line : args().breakinfo) {
            Node& row = list.addClone(widget("Panel_att"));
            row.get<Image>("Image_icon").setPicture(attributeIconPath(line.id));
            row.get<Label>("Text_att").setText(attributeName(line.id));
            // The level cap comes from the break tables, so its old value is taken from the line;
            // the other attributes are read from the copy of the hero.
            const int64_t before =
                line.id == attribute::kLevelCap ? line.now : HeroCache::getHeroAttValue(*last, line.id);
            row.get<Label>("Text_att_now").setText(before);
            row.get<Label>("Text_att_next").setText(line.next);
            revealAfter(row, row.get("Text_att_now"), kRevealNow + kRevealNowStep * i);
            revealAfter(row, row.get("Image_arrow_4"), kRevealArrow + kRevealArrowStep * i);
            revealAfter(row, row.get("Text_att_next"), kRevealNext + kRevealNextStep * i);
            ++i;
        }
        widget<Label>("Text_fight_now").setText(last->fight());
        widget<Label>("Text_fight_next").setText(now.fight());
        // Behind the hero; it holds its last pose until the popup goes.
        Node& behind = widget("Panel_advup_effect");
        m_effect = GameEffect::createEffect(EffectKind::uieffect, kResultEffect,
                                            {.animation = "animation_1", .isRemove = false})
                       .addTo(behind, behind.size().at(kAnchorCenter), -1);
        AudioUtils::playEffect("ui_getgoodsmall");
    }

    /// The skill that the break opened is celebrated next.
    void closeUI() override {
        // Group 0 means that the preview showed no skill. Otherwise group and level are turned
        // into the id of one skill row, and when there is none the popup just closes.
        if (args().skillGroup != 0) {
            if (const auto skill = LocalData::skillModel(args().skillGroup, args().skillLv))
                g_openDlgWithName(route::UISkillActivate, {.skillId = skill->id});
        }
        widget<ListView>("ListView_att").removeAllItems();
        if (m_effect) m_effect->removeFromParent();
        g_realease_heroup_uieffect();
        close();
    }

    // Kept because the effect does not remove itself when its animation ends; closeUI() takes it
    // down.
    Handle<GameEffect> m_effect;
};

// Both classes are local to this file, so other code opens them by route, not by class.
const RegisterScreen<UIMyHeroAdvance> advance;
const RegisterScreen<UIMyHeroAdvanceSuccess> success;
}  // namespace
}  // namespace tarn
