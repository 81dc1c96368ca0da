// The star tab of the hero screen: the next star's level cap and skills, the heroes that each material slot takes,
// copies of the hero itself picked for the player, and the star-up.
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "heroes/roster/UIMyHero.h"
#include "proto/hero.pb.h"
#include "screens/Toasts.h"
#include "screens/routes/skills.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"
#include "widgets/icons/Stars.h"

namespace tarn {
namespace {
constexpr TextId kStarUp{27};
constexpr TextId kMaterialsShort{271};
constexpr int kSlots = 3;

/// The kind of hero that a slot names, if it names one: the hero itself, or another by its id.
/// Between the rows of the star tab's column.
constexpr float kColumnGap = 8;

// A material's kind carries three meanings in one number: the kSameHero mark, a race from 1 to
// kRaceCount, or above that the configid of a hero. A race gives nullopt, so drawStarHeroNum
// leaves such a slot for the player to fill.
std::optional<int> kindOfSlot(const StarMaterial& material, int heroKind) {
    if (material.kind == StarMaterial::kSameHero) return heroKind;
    if (material.kind > kRaceCount) return material.kind;
    return std::nullopt;
}

int raceOfKind(int kind) {
    const auto row = g_tab<TAB_Hero>(kind);
    return row ? row->HeroRace : 0;
}

// The picks live in the host, not here, so they outlast a redraw and a change of tab. The part
// keeps just the hero's id and resolves it again in each method, because the record may change or
// go between two calls.
class StarTab final : public HostedPart {
public:
    // The reference cast throws for a host that isn't UIMyHero, so the part can stand only on the
    // hero screen. Both star-up buttons lead to the same request, as drawCost shows one or the
    // other.
    StarTab(UIBase& host, Node& panel) : m_host(dynamic_cast<UIMyHero&>(host)), m_panel(panel) {
        addTouchEventListenerWithType(m_host.widget("Button_star_lv_up"), [this] { starUpRequest(); });
        addTouchEventListenerWithType(m_host.widget("Button_star_lv_cost"), [this] { starUpRequest(); });
        for (size_t slot = 0; slot < kSlots; ++slot) {
            addTouchEventListenerWithType(slotPanel(slot), [this, slot] { touchStarUpSelect(slot); });
        }
    }

    void show(HeroId id) override {
        m_id = id;
        const hero::Hero& hero = heroOf(id);
        const TAB_Hero& kind = *g_tab<TAB_Hero>(hero.configid());
        const int star = static_cast<int>(hero.star());
        const auto now = LocalData::getElevateStarInfo(kind.StarID, star);
        const auto next = LocalData::getElevateStarInfo(kind.StarID, star + 1);
        // Without a row for this star and for the next there is nothing to compare. Opening the
        // culture tab does not come back here, as openTab then draws the base info instead of the
        // star part.
        if (!now || !next) return m_host.openTab(HostedPlace::CultureTab);
        widget<Label>("Text_star_power").setText(hero.fight());
        g_setStar(widget("Panel_star_now"), widget("Panel_star_now_high"), star);
        g_setStar(widget("Panel_star_next"), widget("Panel_star_next_high"), star + 1);
        widget<Label>("Text_level_now").setText(now->MaxLevel);
        widget<Label>("Text_level_next").setText(next->MaxLevel);
        drawSkills(kind, star);
        // The tables write "0" where the next star brings no gain; it shows as it stands.
        widget<Label>("Text_skill_att").setText(now->s_Explain);
        // showTab hid it already; this keeps it hidden after the culture part was drawn beneath
        // this tab, which drawBaseInfo does.
        m_host.widget("Panel_money").setVisible(false);
        drawCost(*now);
        drawStarHeroNum();
    }

private:
    // Searches this tab's panel alone. Widgets on the screen's root, such as the star-up buttons,
    // are reached through m_host.
    template <class T = Widget>
    T& widget(std::string_view name) const {
        return m_panel.get<T>(name);
    }
    // Slots count from 0 in the code and from 1 in the layout, so slot 0 is Panel_usehero_1.
    Widget& slotPanel(size_t slot) const { return widget(fmt::format("Panel_usehero_{}", slot + 1)); }

    // The row of the star that the hero has now, which holds the price of the next one. It must
    // exist: show leaves for the culture tab before drawing when it doesn't.
    const TAB_ElevateStar& step() const {
        const hero::Hero& hero = heroOf(m_id);
        return *LocalData::getElevateStarInfo(g_tab<TAB_Hero>(hero.configid())->StarID, static_cast<int>(hero.star()));
    }

    void drawSkills(const TAB_Hero& kind, int star) {
        const std::vector<SkillRise> rises = skillRisesOfStarUp(kind.StarID, star);
        // Exactly four rises are told in one common line with the levels of the first. Any other
        // number above zero shows the row, which draws the first rise alone, and none hides both
        // panels.
        const bool all = rises.size() == 4;
        widget("Panel_star_skill").setVisible(!rises.empty() && !all);
        widget("Panel_skill_all_add").setVisible(all);
        layOut(rises.empty() ? SkillLine::None : all ? SkillLine::AllFour : SkillLine::Row);
        if (all) {
            widget<Label>("Text_skilllv_now").setText(fmt::format("Lv.{}", rises.front().from));
            widget<Label>("Text_skilllv_next").setText(fmt::format("Lv.{}", rises.front().to));
        }
        if (rises.empty() || all) return;
        const SkillRise& rise = rises.front();
        // A slot beyond the hero's skill list gives group 0 instead of a read past its end.
        const int group = kind.u_SkillID.hasNth(rise.slot) ? kind.u_SkillID.nth(rise.slot) : 0;
        // The level to come is told as one not reached yet.
        using enum route::SkillWording;
        // Each pass fills the frame whose name ends in its side: a rise from 2 to 3 writes Lv.2
        // into Image_skill_bg_now and Lv.3 into Image_skill_bg_next.
        for (const auto& [side, lv, wording] :
             {std::tuple{"now", rise.from, Unlocked}, std::tuple{"next", rise.to, Locked}}) {
            Node& frame = widget(fmt::format("Image_skill_bg_{}", side));
            Skill& icon = create<Skill>(group, lv, true);
            placeInSlot(frame.get("Image_star_skill_icon"), icon);
            // The values are captured by copy, because the tap comes long after the loop has
            // ended.
            addTouchEventListenerWithType(icon, [group, lv, wording] {
                g_openDlgWithName(route::UITipsSkill, {.skillId = group, .lv = lv, .wording = wording}, Layer::_tips);
            });
            frame.get<Label>("Text_star_skill_lv").setText(fmt::format("Lv.{}", lv));
        }
    }

    enum class SkillLine { Row, AllFour, None };

    /// Without a skill row the bonus text and the materials move up into its room; the line of all four skills,
    /// which is lower than the row, stands at its top and takes only its own height.
    void layOut(SkillLine layout) {
        Node& skills = widget("Panel_star_skill");
        Node& all = widget("Panel_skill_all_add");
        Node& bonus = widget("Text_skill_att");
        Node& materials = widget("Panel_expends");
        // The layout's positions are read once, before the first move. Read again on a later draw,
        // they would already contain a rise, and the column would creep upwards with each redraw.
        if (!m_layoutY) m_layoutY = {all.position().y, bonus.position().y, materials.position().y};
        const float room = skills.parent()->size().height;
        const float allTop = (room - all.size().height) / 2;
        // With the same 100 and 40, no skills lift the rest by 108, the gap included, the common
        // line lifts it by 60, and the row leaves it in place.
        const float rise = layout == SkillLine::None      ? room + kColumnGap
                           : layout == SkillLine::AllFour ? room - all.size().height
                                                          : 0;
        all.setPositionY(m_layoutY->all + (layout == SkillLine::AllFour ? allTop : 0));
        bonus.setPositionY(m_layoutY->bonus + rise);
        materials.setPositionY(m_layoutY->materials + rise);
    }

    /// A step that costs an item shows it beside its own button.
    void drawCost(const TAB_ElevateStar& now) {
        // An empty list and a first entry with id 0 both mean that no item is asked for.
        // starUpRequest makes the same test, so the button shown and the check made agree.
        const bool costs = !now.u_Consume2.empty() && now.u_Consume2.front().id != 0;
        m_host.widget("Panel_star_money").setVisible(costs);
        m_host.widget("Button_star_lv_cost").setVisible(costs);
        m_host.widget("Button_star_lv_up").setVisible(!costs);
        m_host.widget("Text_star_go").setVisible(!costs);
        m_host.widget<Label>("Text_star_lv_up").setText(g_getStrById(kStarUp));
        if (!costs) return;
        // Only the first item is drawn, while starUpRequest checks the whole list.
        const ItemCount& cost = now.u_Consume2.front();
        m_host.widget<Label>("Text_star_lv_cost").setText(g_getStrById(kStarUp));
        m_host.widget<Label>("Text_star_itemexp_num")
            .setText(fmt::format("{}/{}", g_getBigNumString(ItemCache::getItemCount(cost.id)), cost.count));
        m_host.widget<Image>("Image_star_itemexp").setPicture(fmt::format("res/icon/Item/item_{}.png", cost.id));
    }

    /// The heroes at hand for a slot, in the order of the bag, as the auto-pick weighs them.
    std::vector<PickCandidate> offersFor(const StarMaterial& material, int kindWanted) const {
        std::vector<PickCandidate> offers;
        for (const hero::Hero& each : HeroCache::heroInfo()) {
            // The hero being raised can't be his own material, and the others must match both kind
            // and star exactly. The std::cmp functions compare by value across signed and unsigned
            // types.
            if (each.id() == raw(m_id) || std::cmp_not_equal(each.configid(), kindWanted) ||
                std::cmp_not_equal(each.star(), material.star))
                continue;
            // A lock, another use and a lineup don't drop a hero here; they are noted for autoPick
            // to judge.
            offers.push_back({.pick = StarUpPick::hero(each.id()),
                              .configid = static_cast<int>(each.configid()),
                              .locked = each.lock() == 1,
                              .heldElsewhere = isHeldElsewhere(HeroId{each.id()}),
                              .inLineup = HeroCache::isInLineup(each.id()).has_value()});
        }
        return offers;
    }

    // Draws the slots and fills empty ones on the way, so it changes the host's picks. A slot that
    // names its kind and was emptied by the player is therefore filled again at the next draw,
    // while one that holds a choice keeps it.
    void drawStarHeroNum() {
        const hero::Hero& hero = heroOf(m_id);
        const int heroKind = static_cast<int>(hero.configid());
        const auto& materials = step().u_Consume1;
        // A reference, not a copy: what is picked here is what starUpRequest sends. Its slots are
        // indexed up to kSlots, so the host has to hold a set of that size.
        StarUpNeedHeros& picks = m_host.picks();
        for (size_t slot = 0; slot < kSlots; ++slot) {
            Widget& panel = slotPanel(slot);
            // A slot beyond the row's materials, or one that needs 0 heroes, is hidden and picks
            // nothing.
            const bool present = slot < materials.size() && materials[slot].count > 0;
            panel.setVisible(present);
            if (!present) continue;
            const StarMaterial& material = materials[slot];
            auto& name = panel.get<Label>("Text_usehero_name");
            name.setText("");
            panel.get<Image>("Image_expends_bg").setPicture(qualityPlatePicture(material.quality));
            const std::optional<int> kind = kindOfSlot(material, heroKind);
            auto& icon = panel.get<Image>("Image_expends_icon");
            auto& badge = panel.get<Image>("Image_expends_special_lv");
            // These two pictures are the start for every slot. A race slot keeps them, with its
            // race's badge; a slot that names its kind replaces them below.
            icon.setPicture(heroHeadPath(0));
            badge.setPicture(raceBadgePicture(material.kind >= 1 && material.kind <= kRaceCount ? material.kind : 0));
            if (kind) {
                if (const auto look = LocalData::getHeroBaseInfo(*kind, material.star))
                    icon.setPicture(heroHeadPath(look->Icon));
                name.setText(g_tab<TAB_Hero>(*kind)->s_Name);
                badge.setPicture(raceBadgePicture(raceOfKind(*kind)));
                // Copies are picked only for a slot that names its kind, and only while it holds none.
                if (picks.slots[slot].empty())
                    picks.slots[slot] = autoPick(offersFor(material, *kind), picks, slot, {.need = material.count});
            }
            const auto& chosen = picks.slots[slot];
            panel.get<Label>("Text_expends_num").setText(fmt::format("{}/{}", chosen.size(), material.count));
            // Grey means no pick at all. A slot at 1/2 is drawn in colour, and only its label
            // tells that a hero is still wanted.
            if (chosen.empty()) {
                g_gray(icon);
            } else {
                g_disGray(icon);
                drawFirstPick(icon, chosen.front());
            }
            g_setStar(panel.get("Panel_expends_star"), panel.get("Panel_expends_star_high"), material.star);
        }
    }

    // The first pick stands for the whole slot. When its record or table row is not found, the
    // icon keeps the picture it had before the call.
    static void drawFirstPick(Image& icon, const StarUpPick& pick) {
        if (pick.kind == CostKind::ItemUnit) {
            for (const item::Item& record : ItemCache::getItemAllInfo()) {
                // The pick holds the id of one record in the bag, not the item's kind, so the
                // record has to be found before the table can name a picture.
                if (record.id() != pick.id) continue;
                if (const auto row = g_tab<TAB_Item>(record.configid()))
                    icon.setPicture(fmt::format("res/icon/Item/item_{}.png", row->Icon));
            }
            return;
        }
        const hero::Hero* hero = findHero(HeroId{pick.id});
        if (!hero) return;
        // An item row under the hero's configid decides the star that the head is drawn for;
        // without one the hero's own star does.
        const auto card = g_tab<TAB_Item>(hero->configid());
        const auto look = LocalData::getHeroBaseInfo(static_cast<int>(hero->configid()),
                                                     card ? card->Star : static_cast<int>(hero->star()));
        if (look) icon.setPicture(heroHeadPath(look->Icon));
    }

    void touchStarUpSelect(size_t slot) {
        const hero::Hero& hero = heroOf(m_id);
        const auto& materials = step().u_Consume1;
        if (slot >= materials.size()) return;
        const StarMaterial& material = materials[slot];
        // The same-hero mark is replaced by the hero's configid, so needRace carries either a race
        // or a kind of hero.
        const int race = material.kind == StarMaterial::kSameHero ? static_cast<int>(hero.configid()) : material.kind;
        // The picker works on a shared copy of the picks, so the host's own set stays as it is
        // until onChosen hands back another.
        g_openDlgWithName(route::UIMyHeroUp, {.index = slot,
                                              .needRace = race,
                                              .needStar = material.star,
                                              .needNum = material.count,
                                              .selectDatas = std::make_shared<const StarUpNeedHeros>(m_host.picks()),
                                              .heroId = hero.id(),
                                              .configid = static_cast<int>(hero.configid()),
                                              .onChosen = [self = whileOpen(m_host)](const StarUpNeedHeros& chosen) {
                                                  // The hero screen may have closed while the picker
                                                  // was open.
                                                  if (!self) return;
                                                  self->picks() = chosen;
                                                  // Opening the tab again runs show, which draws the
                                                  // slots from the new picks.
                                                  self->openTab(HostedPlace::StarTab);
                                              }});
    }

    // Checks the item cost first, then the materials, and builds the message only when both
    // suffice. A shortage found on the way ends the call with a notice, and nothing is sent.
    void starUpRequest() {
        const TAB_ElevateStar& now = step();
        const bool costs = !now.u_Consume2.empty() && now.u_Consume2.front().id != 0;
        if (costs && !ItemCache::checkItemEnough(now.u_Consume2)) {
            // The check above tells only that something is short; this finds the first such item,
            // to name it.
            for (const ItemCount& cost : now.u_Consume2) {
                if (ItemCache::getItemCount(cost.id) < cost.count) return g_showItemNotEnough(cost.id);
            }
        }
        const StarUpNeedHeros& picks = m_host.picks();
        for (size_t slot = 0; slot < now.u_Consume1.size() && slot < picks.slots.size(); ++slot) {
            // A slot that needs 2 and holds 1 stops the request, and a slot that needs 0 passes
            // whatever it holds.
            const int need = now.u_Consume1[slot].count;
            if (need > 0 && std::cmp_greater(need, picks.slots[slot].size())) return g_showTipsById(kMaterialsShort);
        }
        hero::MSG_HERO_UP_STAR_REQ request;
        request.set_hero_id(raw(m_id));
        for (const CostList& costs : picks.costs()) {
            // Empty lists are left out, so the place of a cost in the request doesn't tell its
            // slot.
            if (!costs.empty()) writeCosts(*request.add_cost(), costs);
        }
        // Copied before sending, because the cached hero has already changed when the reply
        // arrives and the result popup compares the two.
        auto before = snapshotOf(m_id);
        if (!before) return;
        // Heroes are consumed: a second tap before the reply would send them again.
        m_host.requestOnce(
            request, [self = whileOpen(m_host), id = m_id,
                      last = std::make_shared<const hero::Hero>(*before)](const hero::MSG_HERO_UP_STAR_RESP& reply) {
                if (!succeeded(reply)) return;
                const hero::Hero* after = findHero(id);
                // The screen may be closed by now. The result popup and the award don't depend on
                // it and still appear.
                if (self && after) {
                    self->rebuildList();
                    // The picks must be cleared before the tab opens: automatic picking fills
                    // empty slots only, so the ids of the consumed heroes would otherwise stay.
                    self->picks() = StarUpNeedHeros(kSlots);
                    self->drawBaseInfo();
                    // A hero who can't rise further has no star tab any more, so the equipment tab
                    // follows.
                    self->openTab(self->offersStarTab() ? HostedPlace::StarTab : HostedPlace::EquipmentTab);
                }
                if (after) g_openDlgWithName(route::UIMyHeroStarUP, {last, std::make_shared<const hero::Hero>(*after)});
                g_award(reply.award());
            });
    }

    UIMyHero& m_host;
    Node& m_panel;
    /// Where the layout put them.
    struct LayoutY {
        float all, bonus, materials;
    };
    std::optional<LayoutY> m_layoutY;
    HeroId m_id{};
};

// Ties the part to its place, through which UIMyHero::partOf gets it.
const RegisterHostedPart<StarTab> registration{HostedPlace::StarTab};

}  // namespace
}  // namespace tarn
