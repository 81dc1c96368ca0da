/*
 * Draws one artifact's level, skill and refine tabs and sends the requests that make it grow or
 * start again. draw keeps the artifact's id, reads its record from ArtifactCache and fills the
 * chosen tab. The taps check the cost, send a request and, on success, select a tab, which draws
 * everything from the cache again. Level-ups also pass through m_run: whatever it answers goes to
 * follow, which plays the effect, sends or waits. Replies and effects may end after the view has
 * closed, so their callbacks hold a whileOpen handle and test it before they touch the view.
 */
#include "items/magic/ArtifactGrowth.h"

#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Artifacts.h"
#include "data/rules/Attributes.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"
#include "items/magic/ArtifactCache.h"
#include "net/NetWorkManager.h"
#include "proto/artifact.pb.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/UIBase.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/items.h"
#include "screens/routes/skills.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"
#include "widgets/ItemTips.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {
constexpr TextId kRefine{562};
constexpr TextId kSkillNeedsLevel{568};
constexpr TextId kRefineLevel{569};
constexpr TextId kRecastWarning{572};
constexpr TextId kBonusLevel{582};
constexpr TextId kTopLevel{1454};
constexpr TextId kLevelGains{1657};
constexpr TextId kRefineGain{1658};
constexpr TextId kSkillRaised{1659};
constexpr TextId kRefineNeedsLevel{1664};
constexpr TextId kUseLevelUp{9670};
constexpr TextId kOneClick{9671};
constexpr TextId kStop{9672};
constexpr TextId kRaiseSkill{9673};
constexpr TextId kRefineButton{9674};
constexpr TextId kSeal{9675};
constexpr TextId kRecast{9676};
constexpr TextId kLevelTab{9677};
constexpr TextId kSkillTab{9678};
constexpr TextId kRefineTab{9679};
constexpr int kLevelUpEffect = 51;
constexpr int kRefineEffect = 90;
// The wait before a run looks at the costs again and goes on.
constexpr float kRunPause = 0.5f;
constexpr int kRecastCountdown = 5;
constexpr Color kShort{0xe0, 0x40, 0x30};
constexpr Color kEnough{0x5a, 0x32, 0x14};

// The price of one step. A part that is absent is neither checked by shortOf nor drawn by
// drawCost.
struct Cost {
    std::optional<ItemCount> material;
    std::optional<ItemCount> gold;
};

Cost costOf(const std::optional<ItemCount>& material, const List<ItemCount>& consume) {
    Cost cost;
    // A material with id 0 means the same as no material. Without this test, drawCost would show
    // an icon and a count for item 0.
    if (material && material->id != 0) cost.material = *material;
    if (!consume.empty()) cost.gold = consume[0];
    return cost;
}

/// The first item that is short, material before gold.
std::optional<int> shortOf(const Cost& cost) {
    // Each part is compared by itself, and holding the exact count is enough: 10 of 10 passes, 9
    // of 10 returns that item's id. When both are short the material is the one reported.
    for (const auto& entry : {cost.material, cost.gold}) {
        if (entry && ItemCache::getItemCount(entry->id) < entry->count) return entry->id;
    }
    return std::nullopt;
}

/// "【精炼+3】" after a name, from refine level 1.
std::string refineSuffix(int refinelv) {
    return refinelv > 0 ? fmt::format("【{}+{}】", g_getStrById(kRefine), refinelv) : std::string();
}

/// An icon, "held/needed" in red while short, and a tap for the item's popup.
void drawCost(Node& panel, std::string_view icon, std::string_view count, const std::optional<ItemCount>& entry) {
    // Visibility is set both ways, since the same widgets serve every artifact and level and may
    // have been hidden by an earlier draw.
    panel.get(icon).setVisible(entry.has_value());
    panel.get(count).setVisible(entry.has_value());
    if (!entry) return;
    const auto row = g_tab<TAB_Item>(entry->id);
    auto& picture = panel.get<Image>(icon);
    if (row) picture.setPicture(itemIconPath(*row));
    const int64_t held = ItemCache::getItemCount(entry->id);
    auto& label = panel.get<Label>(count);
    label.setText(fmt::format("{}/{}", g_getBigNumString(held), g_getBigNumString(entry->count)));
    // The colour compares the counts themselves, not the formatted texts.
    label.setTextColor(held < entry->count ? kShort : kEnough);
    // Set again at each draw, so that the popup belongs to the item now shown.
    g_showItemTips(picture, {.configid = entry->id});
}

/// The widgets of a ladder's next step: the skill level's or the refine level's.
struct StepWidgets {
    // Callers fill these by position, so the order of the names matters: swapping two of them
    // compiles and draws into the wrong widgets.
    std::string_view button, costPanel, notice, material, materialCount, gold, goldCount;
};

/// At the top nothing shows; below the cap of the artifact's level the cost and the button; at the cap a grey button
/// and the level that lifts it.
void drawStep(Node& tab, const StepWidgets& names, bool top, bool capped, const std::string& notice, const Cost& cost) {
    auto& button = tab.get<Widget>(names.button);
    button.setVisible(!top);
    // Both branches are needed: the button is reused, and a grey left by a capped artifact has to
    // be taken off for the next one.
    capped ? g_gray(button) : g_disGray(button);
    tab.get(names.costPanel).setVisible(!top && !capped);
    // Both callers work out `capped` as false at the top, so the notice and the top text do not
    // show together.
    tab.get(names.notice).setVisible(capped);
    if (capped) g_createRichLabelByCopy(tab.get<Label>(names.notice), notice);
    // The cost panel is hidden in both cases, so its widgets may keep old values until a draw that
    // shows it again.
    if (top || capped) return;
    drawCost(tab, names.material, names.materialCount, cost.material);
    drawCost(tab, names.gold, names.goldCount, cost.gold);
}

}  // namespace

ArtifactGrowth::ArtifactGrowth(UIBase& host, Node& panel, Node& effects)
    : ScreenPart(host), m_panel(panel), m_effects(effects) {
    // Each button is wired once, here. The handlers read m_artifactId and the cache when tapped,
    // so draw can change the artifact without wiring anything again.
    const auto wire = [&](std::string_view name, std::function<void()> tap, TextId text) {
        addTouchEventListenerWithType(panel.get<Widget>(name), std::move(tap), {.text = text});
    };
    wire(
        "Button_level_up", [this] { select(Tab::LevelUp); }, kLevelTab);
    wire(
        "Button_skill", [this] { select(Tab::Skill); }, kSkillTab);
    wire(
        "Button_refine", [this] { select(Tab::Refine); }, kRefineTab);
    wire(
        "Button_use_lv_up", [this] { levelUp(false); }, kUseLevelUp);
    wire(
        "Button_one_click_lvup", [this] { levelUp(true); }, kOneClick);
    wire(
        "Button_stop", [this] { stopRun(); }, kStop);
    wire(
        "Button_skill_lv_up", [this] { raiseSkill(); }, kRaiseSkill);
    wire(
        "Button_refine_lv_up", [this] { refine(); }, kRefineButton);
    wire(
        "Button_seal", [this] { g_openDlgWithName(route::UIMagicSeal, {m_artifactId}); }, kSeal);
    wire(
        "Button_recast", [this] { recast(); }, kRecast);
    addTouchEventListenerWithType(panel.get<Widget>("Image_skill_icon"), [this] {
        // Looked up at the tap, so the tips show the skill level held at that moment; without a
        // record or a row the tap does nothing.
        const ArtifactRecord* artifact = shown();
        const auto artifactRow = g_tab<TAB_Artifact>(m_artifactId);
        if (!artifact || !artifactRow) return;
        if (const auto skill = LocalData::skillModel(artifactRow->Skill, artifact->skilllv))
            g_openDlgWithName(route::UITipsSkill, {.skillId = skill->id, .lv = artifact->skilllv}, Layer::_tips);
    });
}

const ArtifactRecord* ArtifactGrowth::shown() const {
    // Null before an owned artifact has been drawn. The pointer leads into the cache's list, which
    // a reply may sort or replace, so look it up again after any wait instead of keeping it.
    return ArtifactCache::find(m_artifactId);
}

void ArtifactGrowth::draw(int artifactId) {
    // A run sends for m_artifactId. If it were not stopped before the id changes, it would go on
    // and spend materials on the artifact just switched to.
    if (artifactId != m_artifactId) stopRun();
    m_artifactId = artifactId;
    const ArtifactRecord* artifact = shown();
    // The id is kept even for an artifact that is not owned, but the widgets stay as they were.
    if (!artifact) return;
    drawTabs();
    // The three tabs share this text, so it is hidden first and the tab drawn below decides
    // whether it shows.
    m_panel.get("Text_max").setVisible(false);
    switch (m_tab) {
        case Tab::LevelUp: drawLevelUp(*artifact); break;
        case Tab::Skill: drawSkill(*artifact); break;
        case Tab::Refine: drawRefine(*artifact); break;
    }
    drawBonusList(*artifact);
    // At level 1 with no exp there is nothing to take back, so the button is hidden; 1 exp is
    // enough to bring it up.
    m_panel.get("Button_recast").setVisible(artifact->exp > 0 || artifact->lv > 1);
    drawRunButtons();
}

void ArtifactGrowth::select(Tab tab) {
    // Selecting the tab that is already open is also how the replies refresh the view. It shows
    // what ArtifactCache holds at that moment.
    m_tab = tab;
    draw(m_artifactId);
}

void ArtifactGrowth::drawTabs() {
    drawTab(m_panel.get<Widget>("Button_level_up"), m_tab == Tab::LevelUp);
    drawTab(m_panel.get<Widget>("Button_skill"), m_tab == Tab::Skill);
    drawTab(m_panel.get<Widget>("Button_refine"), m_tab == Tab::Refine);
    m_panel.get("Panel_level_up").setVisible(m_tab == Tab::LevelUp);
    m_panel.get("Panel_skill_lv").setVisible(m_tab == Tab::Skill);
    m_panel.get("Panel_refine").setVisible(m_tab == Tab::Refine);
}

void ArtifactGrowth::drawLevelUp(const ArtifactRecord& artifact) {
    const auto level = LocalData::getArtifactData(artifact.configid, artifact.lv);
    if (!level) fail("artifact {} has no level {}", artifact.configid, artifact.lv);
    Node& tab = m_panel.get("Panel_level_up");
    // A level row without material has no next step, the same rule as in levelUp.
    const bool top = !level->u_Material || level->u_Material->id == 0;
    auto& bar = tab.get<Progress>("LoadingBar_magic_all_ob");
    if (top) {
        // At the top the bar is simply full, and the row's Exp is not used.
        bar.setPercent(100);
        tab.get<Label>("Text_magic_all_num").setText(g_getStrById(kTopLevel));
    } else {
        // 30 exp in a level that takes 120 fills a quarter of the bar.
        bar.setProgress(static_cast<double>(artifact.exp), static_cast<double>(level->Exp));
        tab.get<Label>("Text_magic_all_num").setText(fmt::format("{}/{}", artifact.exp, level->Exp));
    }
    m_panel.get("Text_max").setVisible(top);
    tab.get("Panel_level_cost").setVisible(!top);
    tab.get("Panel_level_buttons").setVisible(!top);
    if (!top) {
        const Cost cost = costOf(level->u_Material, level->u_Consume);
        drawCost(tab, "Image_material", "Text_material_num", cost.material);
        drawCost(tab, "Image_gold", "Text_gold_num", cost.gold);
    }

    auto& list = tab.get<ListView>("ListView_magic_all_ob");
    // The lines are cloned anew at each draw; without clearing, they would pile up.
    list.removeAllItems();
    const Node& model = m_panel.get("Panel_att_line");
    // The level row decides which lines appear. An attribute that was gained but is not in the row
    // gets no line.
    for (const AttributeValue& base : level->u_Attribute) {
        double total = static_cast<double>(base.value);
        for (const AttributeValue& gained : artifact.attribute) {
            // Every gain with the same id is added: a base of 100 with gains of 20 and 5 shows
            // 125.
            if (gained.id == base.id) total += static_cast<double>(gained.value);
        }
        Node& line = list.addClone(model);
        line.get<Image>("Image_att").setPicture(attributeIconPath(base.id));
        line.get<Label>("Text_att")
            .setText(fmt::format("{}:{}", attributeName(base.id), attributeValueText(base.id, total)));
    }
}

void ArtifactGrowth::drawSkill(const ArtifactRecord& artifact) {
    const auto artifactRow = g_tab<TAB_Artifact>(artifact.configid);
    const auto level = LocalData::getArtifactData(artifact.configid, artifact.lv);
    const auto skillRow = artifactSkillRow(artifact.configid, artifact.skilllv);
    // The artifact row names the skill, and the skill level picks its model. Without the artifact
    // row the reference stays empty, and the check below fails for it.
    const auto skill = artifactRow ? LocalData::skillModel(artifactRow->Skill, artifact.skilllv) : RowRef<TAB_Skill>{};
    if (!level || !skillRow || !skill) fail("artifact {} has no skill level {}", artifact.configid, artifact.skilllv);
    Node& tab = m_panel.get("Panel_skill_lv");
    std::string name(skill->s_Name);
    if (artifact.lv > 1) name += fmt::format("+{}", artifact.skilllv);
    tab.get<Label>("Text_skill_att_name").setText(name + refineSuffix(artifact.refinelv));
    tab.get<Label>("Text_skill_att_des").setText(artifactSkillText(artifact.configid, artifact.skilllv));
    m_panel.get<Image>("Image_skill_icon").setPicture(skillIconPath(skill->Icon));

    // A skill row without a price is the end of this ladder.
    const bool top = skillRow->u_Consume.empty();
    // With a cap of 5, skill level 5 is capped until the artifact's own level rises. The top is
    // left out, because no level would lift it.
    const bool capped = !top && artifact.skilllv >= level->MaxSkillLv;
    m_panel.get("Text_max").setVisible(top);
    // The notice is put together at each draw, but drawStep uses it when capped and not otherwise.
    drawStep(tab,
             {"Button_skill_lv_up", "Panel_skill_cost", "Text_no_lv_up", "Image_skill_material",
              "Text_skill_material_num", "Image_skill_gold", "Text_skill_gold_num"},
             top, capped,
             formatText(g_getStrById(kSkillNeedsLevel),
                        levelLiftingSkillCap(artifact.configid, artifact.skilllv).value_or(0)),
             costOf(skillRow->u_Material, skillRow->u_Consume));
}

void ArtifactGrowth::drawRefine(const ArtifactRecord& artifact) {
    const auto level = LocalData::getArtifactData(artifact.configid, artifact.lv);
    // One row serves two purposes: its Atk belongs to the level already reached, and its cost to
    // the step that follows.
    const auto now = artifactRefineRow(artifact.configid, artifact.refinelv);
    if (!level || !now) fail("artifact {} has no refine level {}", artifact.configid, artifact.refinelv);
    Node& tab = m_panel.get("Panel_refine");
    const bool top = !now->u_Material || now->u_Material->id == 0;
    const bool capped = !top && artifact.refinelv >= level->MaxRefineLv;
    // Fills either side of the comparison. Both panels hold labels of the same names, so they are
    // looked up inside the given panel.
    const auto fillPanel = [&](std::string_view panelName, int refineLevel, int64_t atk) {
        Node& panel = tab.get(panelName);
        panel.get<Label>("Text_refine_lv").setText(fmt::format("{}{}", g_getStrById(kRefineLevel), refineLevel));
        panel.get<Label>("Text_skill_hurt_att_num").setText(atk);
        panel.get<Label>("Text_hurt_total_num").setText(artifactRefineTotal(artifact.configid, refineLevel));
    };
    // At the top there is nothing to compare, so the left panel and the arrow go, and the
    // remaining panel shows the present level.
    tab.get("Panel_refine_now").setVisible(!top);
    tab.get("Image_refine_arrow").setVisible(!top);
    m_panel.get("Text_max").setVisible(top);
    if (top) {
        fillPanel("Panel_refine_next", artifact.refinelv, now->Atk);
    } else {
        fillPanel("Panel_refine_now", artifact.refinelv, now->Atk);
        // At refine level 3 the left panel shows 3 and the right one 4. If level 4 had no row, its
        // attack would show as 0.
        const auto next = artifactRefineRow(artifact.configid, artifact.refinelv + 1);
        fillPanel("Panel_refine_next", artifact.refinelv + 1, next ? next->Atk : 0);
    }
    drawStep(tab,
             {"Button_refine_lv_up", "Panel_refine_cost", "Text_notice", "Image_refine_material",
              "Text_refine_material_num", "Image_refine_gold", "Text_refine_gold_num"},
             top, capped,
             formatText(g_getStrById(kRefineNeedsLevel),
                        levelLiftingRefineCap(artifact.configid, artifact.refinelv).value_or(0)),
             costOf(now->u_Material, now->u_Consume));
}

void ArtifactGrowth::drawBonusList(const ArtifactRecord& artifact) {
    auto& list = m_panel.get<ListView>("ListView_skill_bonus");
    list.removeAllItems();
    const Node& model = m_panel.get("Panel_bonus_line");
    for (const auto& ref : artifactSkillLevels(artifact.configid)) {
        const TAB_ArtifactSkillUp& row = *ref;
        // Skill levels that give no attribute get no line; for the others the first attribute is
        // the one shown.
        if (row.u_Attribute.empty() || row.u_Attribute[0].id == 0) continue;
        const AttributeValue bonus = row.u_Attribute[0];
        Node& line = list.addClone(model);
        auto& label = line.get<Label>("Text_bonus");
        label.setText(fmt::format("{}:{}+{}", formatText(g_getStrById(kBonusLevel), row.Level), attributeName(bonus.id),
                                  attributeValueText(bonus.id, static_cast<double>(bonus.value))));
        // At skill level 5 the lines of levels 3 and 5 are green, and that of level 6 stays dull.
        const bool reached = row.Level <= artifact.skilllv;
        label.setTextColor(reached ? Color{0x25, 0x80, 0x2a} : Color{0x76, 0x68, 0x5a});
    }
}

void ArtifactGrowth::drawRunButtons() {
    Node& tab = m_panel.get("Panel_level_up");
    // Exactly one of these two shows, so this has to be called after each change of m_run.
    tab.get("Button_one_click_lvup").setVisible(!m_run.running());
    tab.get("Button_stop").setVisible(m_run.running());
}

void ArtifactGrowth::stopRun() {
    // This does not call back a request, effect or pause already under way. Their callbacks can
    // still report to m_run after the stop.
    m_run.stop();
    drawRunButtons();
}

void ArtifactGrowth::levelUp(bool oneClick) {
    const ArtifactRecord* artifact = shown();
    if (!artifact) return;
    const auto level = LocalData::getArtifactData(artifact->configid, artifact->lv);
    // At the top the tap ends here, before m_run hears of it.
    if (!level || !level->u_Material || level->u_Material->id == 0) return;
    const std::optional<int> missing = shortOf(costOf(level->u_Material, level->u_Consume));
    // The run is told whether the step can be paid, and follow settles the buttons before the
    // popup about the missing item opens.
    follow(oneClick ? m_run.pressOneClick(!missing) : m_run.pressSingle(!missing));
    if (missing) g_showItemNotEnough(*missing);
}

/// Where the run goes next. The effect's end sends the request, drawn or not; the pause dies with the screen.
void ArtifactGrowth::follow(OneClickRun::Next next) {
    // The call that produced `next` may have started or ended the run, so the buttons are brought
    // in line first. The callbacks below pass m_run's next answer back into follow, so a run is
    // this function entered again and again, not a loop.
    drawRunButtons();
    switch (next) {
        case OneClickRun::Next::Nothing: return;
        case OneClickRun::Next::PlayEffect:
            g_playUIeffect(kLevelUpEffect, {.animation = "animation",
                                            .onEnd =
                                                [self = whileOpen(*this)] {
                                                    // The effect may end after the view has closed; then
                                                    // the handle is empty and the run goes no further.
                                                    if (self) self->follow(self->m_run.effectEnded());
                                                }})
                .centerIn(m_effects);
            return;
        case OneClickRun::Next::Send: return sendLevelUp();
        case OneClickRun::Next::Wait:
            host().after(kRunPause, [this] {  // the pause ends with the screen
                const ArtifactRecord* artifact = shown();
                // The record and its row are read again, because the level and the items held may
                // have changed since the pause began.
                const auto level = artifact ? LocalData::getArtifactData(artifact->configid, artifact->lv)
                                            : RowRef<TAB_ArtifactUpgrade>{};
                const bool top = !level || !level->u_Material || level->u_Material->id == 0;
                // The top is kept apart from a shortage: the run hears that it cannot go on, but
                // no popup claims that an item is missing.
                const std::optional<int> missing =
                    top ? std::nullopt : shortOf(costOf(level->u_Material, level->u_Consume));
                follow(m_run.waited(!top && !missing));
                if (missing) g_showItemNotEnough(*missing);
            });
            return;
    }
}

void ArtifactGrowth::sendLevelUp() {
    artifact::MSG_ARTIFACT_UP_LV_REQ request;
    request.set_configid(static_cast<uint32_t>(m_artifactId));
    // Taken before sending, since the cache may already hold the new level when the reply is
    // handled.
    const int levelBefore = shown() ? shown()->lv : 0;
    // The run waits for each reply itself, so it sends with `send`.
    send(request, [self = whileOpen(*this), levelBefore](const artifact::MSG_ARTIFACT_UP_LV_RESP& reply) {
        // The text names two gains, so a reply with fewer shows none. It needs nothing from the
        // view and appears even if that has closed.
        if (succeeded(reply) && reply.att_size() >= 2) {
            const auto& first = reply.att(0);
            const auto& second = reply.att(1);
            g_openTips(formatText(g_getStrById(kLevelGains), attributeName(first.id()),
                                  attributeValueText(first.id(), first.value()), attributeName(second.id()),
                                  attributeValueText(second.id(), second.value())));
        }
        if (!self) return;
        // From level 4, a reply at level 5 counts as risen; a reply still at 4 brought exp alone.
        const bool rose = reply.artifact().lv() > static_cast<uint32_t>(levelBefore);
        // Failures are reported as well, because m_run hears of the outcome of a request nowhere
        // else.
        self->follow(self->m_run.replied(succeeded(reply), rose));
        // Comes after follow, and draws the new exp, level and costs with the level tab in front.
        if (succeeded(reply)) self->select(Tab::LevelUp);
    });
}

void ArtifactGrowth::raiseSkill() {
    const ArtifactRecord* artifact = shown();
    const auto row = artifact ? artifactSkillRow(artifact->configid, artifact->skilllv) : RowRef<TAB_ArtifactSkillUp>{};
    if (!row) return;
    // When something is short, the popup replaces the request and nothing is sent.
    if (const auto missing = shortOf(costOf(row->u_Material, row->u_Consume))) return g_showItemNotEnough(*missing);
    artifact::MSG_ARTIFACT_SKILL_LV_REQ request;
    request.set_configid(static_cast<uint32_t>(m_artifactId));
    // Materials are spent: a second tap before the reply would pay twice.
    sendOnce(request, [self = whileOpen(*this)](const artifact::MSG_ARTIFACT_SKILL_LV_RESP& reply) {
        if (!succeeded(reply)) return;
        // The toast does not depend on the view; the redraw after it does.
        g_showTipsById(kSkillRaised);
        if (self) self->select(Tab::Skill);
    });
}

void ArtifactGrowth::refine() {
    const ArtifactRecord* artifact = shown();
    const auto row =
        artifact ? artifactRefineRow(artifact->configid, artifact->refinelv) : RowRef<TAB_ArtifactRefine>{};
    if (!row) return;
    if (const auto missing = shortOf(costOf(row->u_Material, row->u_Consume))) {
        // A shortage here also ends a level-up run that is still going.
        stopRun();
        return g_showItemNotEnough(*missing);
    }
    artifact::MSG_ARTIFACT_REFINE_REQ request;
    request.set_configid(static_cast<uint32_t>(m_artifactId));
    // Copied, because the view may be closed or show another artifact when the reply comes.
    const int artifactId = m_artifactId;
    sendOnce(request, [self = whileOpen(*this), artifactId](const artifact::MSG_ARTIFACT_REFINE_RESP& reply) {
        if (!succeeded(reply)) return;
        const int reached = static_cast<int>(reply.artifact().refinelv());
        const auto now = artifactRefineRow(artifactId, reached);
        const auto before = artifactRefineRow(artifactId, reached - 1);
        // The gain is the difference between two rows: with Atk 150 at level 3 and 110 at level 2
        // it shows 40. A missing row counts as 0.
        g_showTipsById(kRefineGain, {(now ? now->Atk : 0) - (before ? before->Atk : 0)});
        if (!self) return;
        // The effect is placed in a node of the view, so it has to come after the check that the
        // view is still open.
        g_playUIeffect(kRefineEffect, {.animation = "animation_1"}).centerIn(self->m_effects);
        self->select(Tab::Refine);
    });
}

void ArtifactGrowth::recast() {
    // The id is copied when the warning opens, so the confirmation recasts the artifact that the
    // player was warned about.
    const auto recastNow = [self = whileOpen(*this), artifactId = m_artifactId] {
        artifact::MSG_ARTIFACT_RECAST_REQ request;
        request.set_configid(static_cast<uint32_t>(artifactId));
        sendOnce(request, [self](const artifact::MSG_ARTIFACT_RECAST_RESP& reply) {
            if (!succeeded(reply)) return;
            // The artifact is back at its start: the whole view again, from its first tab.
            if (self) self->select(Tab::LevelUp);
            // Outside the check on the view, so the award is shown even if the player has left.
            g_award(reply.award());
        });
    };
    // Nothing is sent until the dialog calls onOk; closing it any other way leaves the artifact as
    // it is.
    g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kRecastWarning)),
                                           .rich = true,
                                           .onOk = recastNow,
                                           .countdown = kRecastCountdown});
}

}  // namespace tarn
