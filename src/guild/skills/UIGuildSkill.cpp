// The guild skills of one profession at a time: the six stat skills raised in turn with their totals, and the gift
// skills with the special one; each level is bought with guild coin, honour and gold.
#include "cache/GuildCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/skills/PopupLayer.h"
#include "guild/skills/SkillRecords.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
constexpr RuleId kSkillRules{15};
constexpr TextId kGiftPowerNote{511};
constexpr TextId kGiftLevel{512};
constexpr TextId kRaised{1104};
constexpr TextId kOthersFirst{1107};
constexpr TextId kStatTab{7329};
constexpr TextId kGiftTab{7330};
constexpr TextId kRaise{7331};
constexpr TextId kReset{7332};
constexpr TextId kTop{7338};
constexpr int kProfessions = 4;
constexpr int kTierDone = 42;
constexpr int kActivated = 41;
constexpr int kNext = 49;
constexpr Color kPageChosen = Color::rgb(0x71310b);
constexpr Color kPageOther = Color::rgb(0xf2e2b0);

// Pages 1 to 4 take the texts 625 to 628, so these ids must stay consecutive.
TextId gradeText(int page) {
    return TextId{624 + page};
}

// The amount held comes first and the price second: 50 held against a price of 200 reads 50/200.
// Just the amount held goes through the big number format.
std::string costText(const RefundableCost& cost) {
    return fmt::format("{}/{}", g_getBigNumString(ItemCache::getItemCount(cost.id)), cost.count);
}

void showCost(Widget& panel, std::string_view image, std::string_view label, const RefundableCost& cost) {
    panel.get<Image>(image).setPicture(fmt::format("res/icon/Item/item_{}.png", cost.id));
    panel.get<Label>(label).setText(costText(cost));
}

/// Cells laid in lines of `perLine`, each line as wide as the list, the outer cells at its edges.
template <class Fill>
void fillLines(ListView& list, Widget& model, size_t count, size_t perLine, const Fill& fill) {
    // Lines of an earlier drawing are dropped first, since the lists are filled anew on every
    // redraw.
    list.removeAllItems();
    const Size cell = model.size();
    // With a list 320 wide and three cells of 100, the gap is (320 - 300) / 2 = 10 and the cells
    // start at 0, 110 and 220, the last one ending at 320. A single cell per line has no gap,
    // which also avoids dividing by zero.
    const float gap =
        perLine > 1 ? (list.width() - static_cast<float>(perLine) * cell.width) / static_cast<float>(perLine - 1) : 0;
    for (size_t first = 0; first < count; first += perLine) {
        Widget& line = create<Widget>();
        line.setAnchor({});
        line.setSize({list.width(), cell.height});
        // The last line may be short: five cells at three per line give the indexes 0 to 2, then 3
        // and 4. The gap stays the same, so the cells of a short line still stand under the
        // columns above.
        for (size_t index = first; index < std::min(count, first + perLine); ++index) {
            Widget& copy = clone(model);
            // The models are hidden in onInit(), and a copy must be shown whatever state its model
            // is in.
            copy.setVisible(true);
            copy.setAnchor({});
            copy.setPosition({static_cast<float>(index - first) * (cell.width + gap), 0});
            line.addChild(copy);
            // The callback is run before fillLines() returns and is not kept, so callers may
            // capture their local vectors by reference.
            fill(copy, index);
        }
        list.addItem(line);
    }
}

// drawUI() works out which skill is next on each panel and leaves its position and table row in
// the fields; levelUp() and openReset() act on those, not on a fresh lookup. A raise changes
// nothing on the screen by itself: the new level shows when a cache change brings the next
// drawUI(). m_select tells that drawing whether the page or tab was just chosen or a raise was
// asked for.
class UIGuildSkill final : public Screen<route::UIGuildSkill> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        for (int page = 1; page <= kProfessions; ++page) {
            addTouchEventListenerWithType(fmt::format("Button_skill{}", page), [this, page] { changeType(page); });
        }
        addTouchEventListenerWithType("Button_routine", [this] { showTab(SkillKind::Stat); }, {.text = kStatTab});
        addTouchEventListenerWithType("Button_pvp", [this] { showTab(SkillKind::Gift); }, {.text = kGiftTab});
        addTouchEventListenerWithType("Button_reset", [this] { openReset(); }, {.text = kReset});
        addTouchEventListenerWithType("Button_account", [this] {
            g_openDlgWithName(route::UIRule, {.rule = kSkillRules}, popupLayerOver(*this));
        });
        addTouchEventListenerWithType(routine().get<Widget>("Button_activate"), [this] { levelUp(); },
                                      {.text = kRaise});
        addTouchEventListenerWithType(pvp().get<Widget>("Button_activate"), [this] { levelUp(); }, {.text = kRaise});
        // The record is looked up at the touch, not when the screen opens, so the popup gets the
        // page and level of that moment. skillRecords() fills every slot, so the fifth record
        // exists even for a player without a guild.
        addTouchEventListenerWithType(pvp().get<Widget>("Panel_giftskill_5"), [this] {
            g_openDlgWithName(route::UIGuildSkillUp, {skillRecords(m_page, SkillKind::Gift).at(kSpecialGift - 1)},
                              popupLayerOver(*this));
        });
        // These two are the models that fillLines() copies for the attribute lists, and they must
        // not show themselves.
        routine().get("Panel_att").setVisible(false);
        pvp().get("Panel_att").setVisible(false);
        showTab(SkillKind::Stat);
        // A page outside the range is brought to its nearest end, so 0 opens page 1 and 9 opens
        // page 4. The page number goes into widget names, text ids and row ids, which are laid out
        // for 1 to 4.
        m_page = std::clamp(args().selectPage, 1, kProfessions);
        selectPage(m_page);
        // Both caches matter to the drawing: the guild cache holds the skill levels, the item
        // cache the amounts shown beside the costs.
        redrawOn<GuildCache, ItemCache>(&UIGuildSkill::drawUI);
    }

    Widget& routine() { return widget("Panel_routine"); }
    Widget& pvp() { return widget("Panel_pvp"); }

    // Touching the page already open changes nothing and leaves m_select as it is. onInit() calls
    // selectPage() directly, since it has set m_page beforehand and would be turned away here.
    void changeType(int page) {
        if (page == m_page) return;
        selectPage(page);
        drawUI();
    }

    void selectPage(int page) {
        m_page = page;
        // The levels about to be drawn belong to another profession, so the next drawing must not
        // take them for a raise and play its effects.
        m_select = true;
        for (int each = 1; each <= kProfessions; ++each) {
            auto& button = widget<Widget>(fmt::format("Button_skill{}", each));
            button.setBright(each != page);
            button.get<Label>("text_name").setTextColor(each == page ? kPageChosen : kPageOther);
        }
        widget<Image>("Image_typeon_show").setPicture(fmt::format("ui_guild_{}.png", page));
    }

    /// A tab switch draws nothing: both panels are drawn for the page.
    void showTab(SkillKind kind) {
        // A real change of tab silences the effects as a change of page does, while a touch on the
        // open tab keeps the flag. m_kind starts as Gift, so the call in onInit() counts as a
        // change.
        if (m_kind != kind) m_select = true;
        m_kind = kind;
        for (const auto& [tab, shows] :
             {std::pair{"Button_routine", SkillKind::Stat}, std::pair{"Button_pvp", SkillKind::Gift}}) {
            auto& button = widget<Widget>(tab);
            button.setBright(shows != kind);
            button.get<Label>("Text_btn").setTextColor(shows == kind ? kPageChosen : kPageOther);
        }
        routine().setVisible(kind == SkillKind::Stat);
        pvp().setVisible(kind == SkillKind::Gift);
        widget<Image>("Image_equip_bg")
            .setPicture(fmt::format("res/images/UIGuildSkill/guildskill_bg_{}.png", kind == SkillKind::Stat ? 1 : 2));
    }

    // Both panels are drawn whichever tab is visible. That keeps the rows and positions of both
    // kinds up to date, so levelUp() can follow a tab switch without another drawing.
    void drawUI() {
        drawPvp();
        drawRoutine();
    }

    static void playOnce(Widget& holder, int effect, std::string animation) {
        GameEffect::createEffect(EffectKind::uieffect, effect, {.animation = animation}).centerIn(holder);
    }

    /// A slot's glow when it is raised next, and the burst of the one just raised.
    void drawSlot(Widget& slot, bool next, bool justRaised) {
        auto& select = slot.get<Widget>("Panel_effect_select");
        // The glow loops forever, so the one from the last drawing is removed or they would pile
        // up with each redraw.
        select.removeAllChildren();
        GameEffect::createEffect(EffectKind::uieffect, kNext, {.animation = "animation", .loop = Loop::Forever})
            .centerIn(select);
        select.setVisible(next);
        slot.get("Image_select").setVisible(false);
        if (justRaised) playOnce(slot.get<Widget>("Panel_effect_activate"), kActivated, "animation_1");
    }

    void drawRoutine() {
        // The reset button is hidden first and comes back in the loop below as soon as one stat
        // skill of this page is above level 0. Gift levels play no part in it.
        widget("Button_reset").setVisible(false);
        const auto page = static_cast<uint32_t>(m_page);
        const std::vector<player::TRICKINFO> records = skillRecords(page, SkillKind::Stat);
        std::vector<uint32_t> levels;
        for (const player::TRICKINFO& record : records) levels.push_back(record.lv());
        const uint32_t position = cyclePosition(levels);
        m_statPosition = position;
        // Position 1 means that no skill of the current round has been raised yet. After a raise
        // that is a round just completed, which gets its own effect; m_select rules out a page
        // that merely opens at this point.
        if (position == 1 && !m_select)
            playOnce(routine().get<Widget>("Panel_over_effect"), kTierDone, fmt::format("animation_{}", page));
        // The skill raised last is the one before the next: position 4 points back to 3, and
        // position 1 wraps round to the sixth.
        const uint32_t raised = position == 1 ? kStatSlots : position - 1;
        for (uint32_t i = 1; i <= kStatSlots; ++i) {
            Widget& slot = routine().get<Widget>(fmt::format("Panel_skill_{}", i));
            const uint32_t level = records[i - 1].lv();
            drawSlot(slot, i == position, !m_select && i == raised);
            if (level > 0) widget("Button_reset").setVisible(true);
            // Skills already raised in this round show the level they hold, the others the level
            // they are about to get. With position 3 and levels 3, 3, 2, 2, 2, 2 all six slots
            // read 3, and the grey icons from the third on tell which are still to be bought.
            slot.get<Label>("Text_skill_lv").setText(i < position ? level : level + 1);
            auto& icon = slot.get<Image>("Image_skill_icon");
            if (const auto row = statRow(page, i, int64_t{level} + 1))
                icon.setPicture(fmt::format("res/icon/UIGuild/guildskill_{}.png", row->Icon));
            icon.setGrey(i >= position);
        }

        // Stat rows are read by the level to be bought, one above the level held. At the top there
        // is no such row, and the empty m_statRow is what marks the top here and in levelUp().
        const uint32_t currentLevel = records[position - 1].lv() + 1;
        m_statRow = statRow(page, position, currentLevel);
        const int rows = statRowCount(page, position);
        // The grade counts the level being bought: when the next row has Lv 5 and the sequence has
        // 20 rows it reads (5/20). At the top the row count stands in for the missing level,
        // giving (20/20).
        g_createRichLabelByCopy(routine().get<Label>("Text_grade"),
                                formatText(g_getStrById(gradeText(m_page)),
                                           fmt::format("({}/{})", m_statRow ? m_statRow->Lv : rows, rows)));
        routine().get("Text_max").setVisible(!m_statRow);
        if (m_statRow) {
            const AttributeValue& gain = m_statRow->u_Attribute;
            routine().get<Label>("Text_now_att").setText(attributeName(gain.id));
            routine()
                .get<Label>("Text_now_att_num")
                .setText("+" + attributeValueText(gain.id, static_cast<double>(gain.value)));
            // The panel has places for two costs and reads both entries, so the size is checked
            // before the list is indexed.
            if (m_statRow->u_NeedItem.size() >= 2) {
                showCost(routine(), "Image_devotion", "Text_devotion_num", m_statRow->u_NeedItem[0]);
                showCost(routine(), "Image_coin", "Text_coin_num", m_statRow->u_NeedItem[1]);
            }
        } else {
            routine().get<Label>("Text_max").setText(g_getStrById(kTop));
        }

        // The total that each skill gives, from the levels bought.
        struct Total {
            int attribute;
            int64_t value;
        };
        std::vector<Total> totals;
        for (uint32_t sequence = 1; sequence <= kStatSlots; ++sequence) {
            const uint32_t level = records[sequence - 1].lv();
            // The attribute is named by the row of the next level, which exists even for a skill
            // at level 0. At the top there is no next row, and the row of the level held takes its
            // place.
            const auto shown = statRow(page, sequence, int64_t{level} + 1);
            const auto held = statRow(page, sequence, level);
            const auto row = shown ? shown : held;
            if (!row) continue;
            int64_t sum = 0;
            // Each row carries the gain of its own level alone, so the total adds up the rows from
            // 1 to the level held: gains of 10, 12 and 15 make 37 at level 3. A skill at level 0
            // keeps its cell with a total of 0.
            for (int lv = 1; lv <= static_cast<int>(level); ++lv) {
                if (const auto bought = statRow(page, sequence, lv)) sum += bought->u_Attribute.value;
            }
            totals.push_back({row->u_Attribute.id, sum});
        }
        fillLines(routine().get<ListView>("ListView_att"), routine().get<Widget>("Panel_att"), totals.size(), 3,
                  [&](Widget& cell, size_t index) {
                      cell.get<Image>("Image_att_icon").setPicture(attributeIconPath(totals[index].attribute));
                      cell.get<Label>("Text_att_num_add")
                          .setText(fmt::format(
                              "{}+{}", attributeName(totals[index].attribute),
                              attributeValueText(totals[index].attribute, static_cast<double>(totals[index].value))));
                  });
    }

    void drawPvp() {
        const auto page = static_cast<uint32_t>(m_page);
        const std::vector<player::TRICKINFO> records = skillRecords(page, SkillKind::Gift);
        std::vector<uint32_t> levels;
        // The special gift is left out of the turn order; just the first four levels decide which
        // gift is next.
        for (uint32_t i = 0; i < kSpecialGift - 1; ++i) levels.push_back(records[i].lv());
        const uint32_t position = cyclePosition(levels);
        m_giftPosition = position;
        if (position == 1 && !m_select)
            playOnce(pvp().get<Widget>("Panel_over_effect"), kTierDone, fmt::format("animation_{}", page));
        // Same step back as for the stat skills, but in a round of four: position 1 wraps round to
        // the fourth gift.
        const uint32_t raised = position == 1 ? kSpecialGift - 1 : position - 1;
        for (uint32_t i = 1; i < kSpecialGift; ++i) {
            Widget& slot = pvp().get<Widget>(fmt::format("Panel_giftskill_{}", i));
            const player::TRICKINFO& record = records[i - 1];
            drawSlot(slot, i == position, !m_select && i == raised);
            // Gifts are shown one level above the record, so a gift at level 0 reads 1. Its icon
            // comes from the row of the level held, which is why level 0 is looked up as well.
            slot.get<Label>("Text_skill_lv").setText(record.lv() + 1);
            auto& icon = slot.get<Image>("Image_skill_icon");
            if (const auto row = giftRow(page, record.pos(), record.lv()))
                icon.setPicture(fmt::format("res/icon/UIGuild/guildskill_{}.png", row->Icon));
            icon.setGrey(i >= position);
        }
        Widget& special = pvp().get<Widget>("Panel_giftskill_5");
        const player::TRICKINFO& specialRecord = records[kSpecialGift - 1];
        special.get("Image_select").setVisible(false);
        special.get("Text_giftskill_name").setVisible(false);
        special.get("Image_lock").setVisible(specialRecord.lv() == 0);
        auto& specialIcon = special.get<Image>("Image_skill_icon");
        // The picture is taken from the row of level 1 whatever the level held, so it can also be
        // shown while the gift is locked. Level 0 is the locked state, marked by the lock and the
        // grey icon.
        if (const auto first = giftRow(page, kSpecialGift, 1))
            specialIcon.setPicture(fmt::format("res/icon/Skill/skill_{}.png", first->Icon));
        specialIcon.setGrey(specialRecord.lv() == 0);
        special.get<Label>("Text_skill_lv").setText(specialRecord.lv() + 1);

        g_createRichLabelByCopy(pvp().get<Label>("Text_max_0"), g_getStrById(kGiftPowerNote));
        int64_t levelSum = 0;
        // Adds the four ordinary gifts and leaves out the special one, to match the row count
        // beside it: levels 2, 2, 1, 1 give 6.
        for (uint32_t i = 0; i + 1 < kSpecialGift; ++i) levelSum += records[i].lv();
        g_createRichLabelByCopy(pvp().get<Label>("Text_grade"), fmt::format("{}({}/{})", g_getStrById(kGiftLevel),
                                                                            levelSum, giftRowCount(page, false)));
        int64_t power = 0;
        for (const player::TRICKINFO& record : records) {
            // A gift at level 0 may have a table row, yet it adds no power. Above that the row
            // names a skill, and that skill's FightAdd counts, the special gift's included.
            if (record.lv() == 0) continue;
            const auto row = giftRow(page, record.pos(), record.lv());
            const auto skill = row ? g_tab<TAB_Skill>(row->Skillid) : RowRef<TAB_Skill>{};
            if (skill) power += skill->FightAdd;
        }
        pvp().get<Label>("Text_grade_0_0").setText(power);

        // Gift rows carry the price of leaving their level, stat rows the price of reaching it. At
        // level 2 a gift is therefore paid by row 2 and a stat skill by row 3.
        m_giftRow = giftRow(page, position, records[position - 1].lv());
        // An id of 0 stands for no cost, and levelUp() skips such entries in the same way.
        if (m_giftRow && m_giftRow->u_NeedItem.size() >= 2 && m_giftRow->u_NeedItem[0].id != 0) {
            showCost(pvp(), "Image_devotion", "Text_devotion_num", m_giftRow->u_NeedItem[0]);
            showCost(pvp(), "Image_book", "Text_book_num", m_giftRow->u_NeedItem[1]);
        }
        std::vector<std::pair<std::string, std::string>> lines;
        for (const player::TRICKINFO& record : records) {
            const auto row = giftRow(page, record.pos(), record.lv());
            // Five records are read but the list takes four lines at most. The special gift comes
            // last, so it gets a line just when one of the four before it gave none.
            if (!row || lines.size() == kSpecialGift - 1) continue;
            // The name field holds two parts split by a bar: the first completes the file name of
            // the picture, the second is the text of the cell. A row with fewer parts is left out.
            const std::vector<std::string_view> parts = msplit(row->s_Name, "|");
            if (parts.size() < 2) continue;
            lines.emplace_back(std::string(parts[0]), std::string(parts[1]));
        }
        fillLines(pvp().get<ListView>("ListView_gift_att"), pvp().get<Widget>("Panel_att"), lines.size(), 2,
                  [&](Widget& cell, size_t index) {
                      cell.get<Image>("Image_att_icon")
                          .setPicture(fmt::format("res/icon/UIAttribute/attribute_{}.png", lines[index].first));
                      cell.get<Label>("Text_att_num_add").setText(lines[index].second);
                  });
        pvp().get("Text_max").setVisible(false);
    }

    // Serves the raise buttons of both panels, with m_kind choosing between them. The checks run
    // in order, first the top level, then the demands on other skills, then the costs, and the
    // first that fails ends the attempt before anything is sent.
    void levelUp() {
        const auto page = static_cast<uint32_t>(m_page);
        const bool stat = m_kind == SkillKind::Stat;
        const std::vector<std::vector<uint32_t>> levels = statLevelsOfAll();
        std::optional<int> shortOf;
        if (stat) {
            // This return also guards the uses of m_statRow further down, which read it without
            // another check.
            if (!m_statRow) return g_showTipsById(kTop);
            shortOf = statPrerequisite(m_statRow->NeedOtherEmp, levels);
        } else if (m_giftRow && m_giftRow->u_NeedAllSkill) {
            const GiftGate gate =
                giftPrerequisite(m_giftRow->u_NeedAllSkill->own, m_giftRow->u_NeedAllSkill->other, page, levels);
            // The gate can refuse without naming a number for the tip; the attempt then ends
            // silently.
            if (gate.refused && !gate.shortOf) return;
            shortOf = gate.shortOf;
        }
        if (shortOf) return g_showTipsById(kOthersFirst, {*shortOf});
        // The list is empty when no gift row is held, and the cost loop below then has nothing to
        // compare.
        const List<RefundableCost> costs = stat        ? m_statRow->u_NeedItem
                                           : m_giftRow ? m_giftRow->u_NeedItem
                                                       : List<RefundableCost>{};
        for (const RefundableCost& cost : costs) {
            // The first item that falls short is the one reported, so the order of the costs in
            // the table decides which that is.
            if (cost.id != 0 && ItemCache::getItemCount(cost.id) < cost.count) return g_showItemNotEnough(cost.id);
        }
        player::MSG_PLAYER_TRICK_REQ request;
        request.set_profession(page);
        // The position is the one worked out by the last drawing, so the request names the skill
        // that is glowing on the screen.
        request.set_pos(stat ? m_statPosition : m_giftPosition);
        request.set_skilltype(static_cast<uint32_t>(m_kind));
        // Cleared before sending, so that the drawing brought by the new record plays the burst on
        // the raised slot. It stays false until another page or tab is chosen.
        m_select = false;
        // A second press before the reply would pay twice; once it has come, the same skill may be asked again.
        sendOnce(request, [](const player::MSG_PLAYER_TRICK_RESP& reply) {
            // The reply handler touches nothing of the screen and captures nothing, so it may run
            // after the screen has closed.
            if (succeeded(reply)) g_showTipsById(kRaised);
        });
    }

    void openReset() {
        const bool stat = m_kind == SkillKind::Stat;
        // The popup is given the id of the row last drawn for the open tab, or 0 when there is
        // none, as for stat skills at the top.
        const int64_t row = stat ? (m_statRow ? m_statRow->id : 0) : (m_giftRow ? m_giftRow->id : 0);
        g_openDlgWithName(route::UIGuildSkillReset, {.page = m_page, .row = row, .kind = static_cast<uint32_t>(m_kind)},
                          popupLayerOver(*this));
    }

    // Not a valid page until onInit() sets it from the arguments.
    int m_page = 0;
    SkillKind m_kind = SkillKind::Gift;
    bool m_select = true;
    // Positions count from 1, as in the records and requests; subtract one to index a vector.
    uint32_t m_statPosition = 1;
    uint32_t m_giftPosition = 1;
    RowRef<TAB_GuildSkill> m_statRow;
    RowRef<TAB_GuildPvpSkill> m_giftRow;
};

const RegisterScreen<UIGuildSkill> registration;
}  // namespace
}  // namespace tarn
