// The companions' home: the owned ones to date, the catalogue of all, and what they all add up to.
#include <tuple>

#include "base/Format.h"
#include "base/KeptText.h"
#include "cache/HeartenCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerVip.h"
#include "cache/ServerClock.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Companions.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/companions/CompanionCells.h"
#include "net/NetWorkManager.h"
#include "proto/hearten.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"
#include "screens/routes/skills.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"

namespace tarn {
namespace {
// Runs one page whose three tabs share a set of buttons and a cell model. A tab press stores m_tab
// and goes through drawChosenTab; changes in the companion, item or player caches come through the
// same method, so the open tab is rebuilt from current data. Drawing the dating tab also picks
// m_dateTarget, which dateForFree hands to the result screen together with the experience from the
// server's reply. The countdown alone is kept by update, frame by frame.
constexpr RuleId kCompanionRules{34};
constexpr TextId kLevel{361};
constexpr TextId kFreeDates{1433};
constexpr TextId kHowGot{1436};
constexpr TextId kNoFreeDates{1720};
constexpr TextId kNextFreeDate{1803};

enum class Tab { Dating, Catalogue, Overview };

// Empty when the skill has no row at this level, so a gap in the table leaves the label blank.
std::string skillName(const TAB_Hearten& row, int level) {
    const auto skill = LocalData::skillModel(row.Skill, level);
    return skill ? std::string(skill->s_Name) : std::string();
}

class UISupport final : public Screen<route::UISupport> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_details",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kCompanionRules}); });
        // kTabs drives the captions and handlers here and the highlight in drawChosenTab; a new
        // tab needs a row there and its own panel and draw call in drawChosenTab.
        for (const auto& [name, tab, caption] : kTabs) {
            addTouchEventListenerWithType(name, [this, tab] { choose(tab); }, {.pressScale = 1, .text = caption});
        }
        addReddot(widget("Button_made_friends"), {.predicate = HeartenCache::reddotSupportMain});
        addTouchEventListenerWithType("Button_date", [this] { dateForFree(); }, {.text = TextId{2668}});
        addReddot(widget("Button_date"), {.predicate = HeartenCache::reddotSupportFree});
        keep(HeartenCache::current().companionUpdated.connect(&UISupport::celebrate));
        redrawOn<HeartenCache, ItemCache, PlayerCache>(&UISupport::drawChosenTab);
        setUpdateEnabled(true);
    }

    /// A pushed level, the dates' own too: their push comes before their reply, so the result opens over it.
    static void celebrate(const hearten::Hearten* before, const hearten::Hearten& now) {
        // Without an earlier state she has just been added and there is no step to show. A change
        // that keeps her level, such as seals or skill, is passed over too; going from 4 to 5
        // opens the popup with 4 and 5.
        if (!before || before->lv() == now.lv()) return;
        g_openDlgWithName(route::UISupportUp, {static_cast<int>(now.configid()), static_cast<int>(before->lv()),
                                               static_cast<int>(now.lv())});
    }

    void choose(Tab tab) {
        m_tab = tab;
        drawChosenTab();
    }

    // Shows one panel and hides the other two, then fills the shown one alone; a hidden tab may
    // hold old data until it is chosen. update reads the visibility of Panel_made set here.
    void drawChosenTab() {
        for (const auto& [name, tab, caption] : kTabs) drawTab(widget(name), tab == m_tab);
        widget("Panel_made").setVisible(m_tab == Tab::Dating);
        widget("Panel_group").setVisible(m_tab == Tab::Catalogue);
        widget("Panel_overview").setVisible(m_tab == Tab::Overview);
        if (m_tab == Tab::Dating) drawDating();
        if (m_tab == Tab::Catalogue) drawCatalogue();
        if (m_tab == Tab::Overview) drawOverview();
        showReddot();
    }

    Widget& cellModel() const { return widget("Panel_model").get<Widget>("Panel_beauty"); }

    // The part that owned and catalogued cells have in common. It names the cell by her id, for
    // example Companion_3, and fillOwned passes that name on to the red dot, so this has to run
    // before the dot is added.
    void drawCommon(Widget& cell, const TAB_Hearten& row, int skillLevel) {
        cell.setName(fmt::format("Companion_{}", row.id));
        cell.get<Image>("Image_character").setPicture(fmt::format("res/icon/Support/support_light_{}.png", row.id));
        cell.get<Image>("Image_nature").setPicture(fmt::format("res/icon/Support/support_type_{}.png", row.id));
        cell.get<Label>("Text_name").setText(row.s_Name);
        cell.get<Label>("Text_nature").setText(skillName(row, skillLevel));
    }

    void drawDating() {
        std::vector<hearten::Hearten> owned;
        for (const auto& [id, companion] : HeartenCache::hearten()) {
            // Companions without a table row are left out here, because fillOwned dereferences the
            // row without a check.
            if (g_tab<TAB_Hearten>(id)) owned.push_back(companion);
        }
        // The last owned one in the cache's order becomes the companion named on the result
        // screen. With none owned the former value stays.
        if (!owned.empty()) m_dateTarget = static_cast<int>(owned.back().configid());
        widget<ListView>("ListView_list_made").removeAllItems();
        // The fill holds its own copy of the list, so it does not depend on this method's local
        // variable or on later changes in the cache.
        g_createListViewItem(widget<ListView>("ListView_list_made"),
                             {.model = cellModel(),
                              .count = owned.size(),
                              .fill = [this, owned](Widget& cell, size_t index) { fillOwned(cell, owned[index]); },
                              .entrance = CellEntrance::None});
        // A free count that the cache does not have is shown as 0, the same reading that
        // dateForFree acts on.
        widget<Label>("Text_energy")
            .setText(formatText(g_getStrById(kFreeDates), HeartenCache::freeCount().value_or(0),
                                g_getVipCount(VipPrivilege::CompanionEnergy)));
    }

    void fillOwned(Widget& cell, const hearten::Hearten& companion) {
        const int id = static_cast<int>(companion.configid());
        const TAB_Hearten& row = *g_tab<TAB_Hearten>(id);
        const int skillLevel = static_cast<int>(companion.skilllv());
        drawCommon(cell, row, skillLevel);
        // The row is held by reference, so the table has to keep it in place for as long as the
        // cell can be tapped; the skill level is the one at drawing time, and a cache change
        // redraws the cell.
        addTouchEventListenerWithType(cell.get<Widget>("Image_nature"), [&row, skillLevel] {
            g_openDlgWithName(route::UITipsSkill, {row.Skill, skillLevel, route::SkillWording::Unlocked}, Layer::_tips);
        });
        // Both kinds of cell come from one model, so each fill sets both panels, one on and the
        // other off.
        cell.get("Panel_att").setVisible(true);
        cell.get("Panel_lock").setVisible(false);
        const auto level = [&](const char* name, uint32_t value) {
            cell.get<Label>(name).setText(formatText(g_getStrById(kLevel), value));
        };
        // The widget names differ from the fields: the date figure is her level, the gift figure
        // her seal count and the favour figure her refine level.
        level("Text_date_lv", companion.lv());
        level("Text_gift_lv", companion.sealcount());
        level("Text_skill_lv", companion.skilllv());
        level("Text_favour_lv", companion.refinelv());
        addTouchEventListenerWithType(cell, [id] { g_openDlgWithName(route::UISupportMain, {id}, Layer::_view); });
        addReddot(cell, {.predicate = [id] { return HeartenCache::reddotHeartenEach(id); }, .clickarg = cell.name()});
    }

    void drawCatalogue() {
        const auto rows = g_tabSrc<TAB_Hearten>();
        widget<ListView>("ListView_show_made").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_show_made"),
                             {.model = cellModel(),
                              .count = rows.size(),
                              .fill = [this, rows](Widget& cell, size_t index) { fillCatalogued(cell, rows[index]); },
                              .entrance = CellEntrance::None});
    }

    // The cell names the skill at level 1, while its tip describes it at the level of a fully
    // raised companion, so a player can see where it leads.
    void fillCatalogued(Widget& cell, const TAB_Hearten& row) {
        drawCommon(cell, row, 1);
        const int topSkill = fullyRaisedCompanion(row.id).skilllv;
        addTouchEventListenerWithType(cell.get<Widget>("Image_nature"), [&row, topSkill] {
            g_openDlgWithName(route::UITipsSkill, {row.Skill, topSkill, route::SkillWording::Unlocked}, Layer::_tips);
        });
        cell.get("Panel_att").setVisible(false);
        cell.get("Panel_lock").setVisible(true);
        cell.get<Label>("Text_access").setText(formatText(g_getStrById(kHowGot), row.s_Open));
        cell.get<Label>("Text_introduce").setText(row.s_Des);
        addTouchEventListenerWithType(cell, [id = row.id] {
            // Ownership is looked up at the tap, not when the cell is drawn. A companion not owned
            // does not react; an owned one opens with true as second argument, which the dating
            // list leaves out.
            if (HeartenCache::companionOf(id)) g_openDlgWithName(route::UISupportMain, {id, true}, Layer::_view);
        });
    }

    // Adds up the standing of the owned companions into one list, then splits it by how each
    // attribute is displayed: a total such as 12 goes to the base box, one shown as 1.5% to the
    // other.
    void drawOverview() {
        AttributeTotals totals;
        for (const auto& [id, companion] : HeartenCache::hearten()) {
            // A companion whose level has no row adds nothing, and the rest still count.
            if (companionLevelRow(id, static_cast<int>(companion.lv())))
                addCompanionAttributes(totals, standingOf(companion));
        }
        AttributeTotals base;
        AttributeTotals shares;
        for (const AttributeTotal& total : totals) {
            // An attribute without a row of its own counts as a base one.
            const auto row = g_tab<TAB_Attribute>(total.id);
            (row && row->Percent == AttributeDisplay::Percentage ? shares : base).push_back(total);
        }
        Widget& model = widget("Panel_model").get<Widget>("Panel_attribute");
        // An empty box says that there is nothing in it yet.
        widget("Text_base_none").setVisible(base.empty());
        widget("Text_likability_none").setVisible(shares.empty());
        // The lists are moved away here, so their emptiness has to be read before this point.
        fillAttributeCells(widget<ListView>("ListView_base"), model, std::move(base), 2);
        fillAttributeCells(widget<ListView>("ListView_likability"), model, std::move(shares), 2);
    }

    // Sends either the single or the automatic request, by the check box as it stands at the
    // press. Neither names a companion. Both replies end in finish, which takes a list of gains:
    // the automatic one may hold several, the single one is wrapped as a list of one.
    void dateForFree() {
        if (HeartenCache::freeCount().value_or(0) <= 0) return g_showTipsById(kNoFreeDates);
        // The result shows even when the list has closed meanwhile.
        const auto finish = [target = m_dateTarget](std::vector<int64_t> gains) {
            g_openDlgWithName(route::UISupportOneKey, {std::move(gains), target});
        };
        if (widget<CheckBox>("CheckBox_choice").isChecked()) {
            return sendOnce(msg::MSGID_HEARTEN_AUTO_REQ, [finish](const hearten::MSG_HEARTEN_AUTO_RESP& reply) {
                // A failed reply opens no result.
                if (succeeded(reply)) finish(std::vector<int64_t>(reply.add_exp().begin(), reply.add_exp().end()));
            });
        }
        sendOnce(msg::MSGID_HEARTEN_FREE_REQ, [finish](const hearten::MSG_HEARTEN_FREE_RESP& reply) {
            if (succeeded(reply)) finish(std::vector<int64_t>{reply.add_exp()});
        });
    }

    void update(float) override {
        // Panel_made is visible on the dating tab alone, so the other tabs skip this work.
        if (!widget("Panel_made").isVisible()) return;
        const auto freeTime = HeartenCache::freeTime();
        // Seconds until the next free date. With a free time of 1000, a cooldown of 600 and the
        // server at 1450, 150 are left; from 1600 on the label is hidden. Without a known free
        // time it counts as 0 and is hidden too.
        const int64_t left = freeTime ? *freeTime + tunable(Tunable::FreeDatingCooldownSeconds) - g_server_time() : 0;
        Label& countdown = widget<Label>("Text_countdown");
        countdown.setVisible(left > 0);
        if (left > 0) countdown.setText(m_countdown.format(g_getStrById(kNextFreeDate), g_getLeaveTimeH(left)));
    }

    static constexpr std::tuple<const char*, Tab, TextId> kTabs[] = {{"Button_made_friends", Tab::Dating, TextId{2664}},
                                                                     {"Button_group", Tab::Catalogue, TextId{2665}},
                                                                     {"Button_overview", Tab::Overview, TextId{2666}}};

    Tab m_tab = Tab::Dating;
    // Config id for the result screen; 0 until drawDating has met an owned companion.
    int m_dateTarget = 0;
    KeptText m_countdown;
};

const RegisterScreen<UISupport> registration;

}  // namespace
}  // namespace tarn
