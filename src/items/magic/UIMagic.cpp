// The artifacts: the unlock tasks of the next one while fewer than five are owned, then their growth.
#include <algorithm>

#include "base/Format.h"
#include "battle/stage/Figure.h"
#include "cache/ItemCache.h"
#include "cache/MissionCache.h"
#include "cache/PlayerCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Artifacts.h"
#include "data/rules/Attributes.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"
#include "items/magic/ArtifactCache.h"
#include "items/magic/ArtifactGrowth.h"
#include "net/NetWorkManager.h"
#include "proto/artifact.pb.h"
#include "proto/mission.pb.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/framework.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "widgets/Jumps.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconPictures.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Runs the main artifact screen: onInit() picks an artifact through choose(), and drawAll() paints
// either its tasks or, once all are owned, the growth view that m_growth draws. m_shown names the
// artifact in view; choose(), browse() and the callback from showing() change it and put the
// growth view back on its level-up tab before the next draw. A claim goes out from drawTask(), its
// reply reaches onMessage(), which asks for the artifact list, and that list's reply calls
// choose(true) to move the screen on.
constexpr RuleId kArtifactRules{6};
constexpr TextId kRefine{562};
constexpr TextId kTaskProgress{1108};
constexpr TextId kClaimedOfAll{1264};
constexpr TextId kGo{9680};
constexpr TextId kClaim{9681};
constexpr TextId kGoOn{9682};
constexpr TextId kShowAll{9683};
constexpr uint32_t kArtifactTasks = 4;
constexpr size_t kTutorialTask = 2;
constexpr float kFigureScale = 0.9f;

// The record is a copy, but the row is a pointer into the table, so a Task may be kept only as
// long as the table's rows stay where they are.
struct Task {
    const TAB_ArtifactOpen* row;
    mission::Mission record;
};

/// The tasks of an artifact that the server has listed, in the table's order.
std::vector<Task> tasksOf(int artifactId) {
    std::vector<Task> tasks;
    // The table is the outer loop because its order decides the order of the cells, and with it
    // which task counts as the n-th. A row without a mission record adds nothing, so the totals in
    // drawTasks() count listed tasks only.
    for (const TAB_ArtifactOpen& row : g_tabSrc<TAB_ArtifactOpen>()) {
        if (row.Groupid != artifactId) continue;
        for (const mission::Mission& record : MissionCache::missions(MissionKind::Artifact)) {
            if (static_cast<int>(record.configid()) == row.id) tasks.push_back({&row, record});
        }
    }
    return tasks;
}

class UIMagic final : public Screen<route::UIMagic> {
    void onInit() override {
        createNode();
        // Built only after createNode(), since it takes references to two widgets of this screen,
        // and before choose(), which selects a tab on it.
        m_growth.emplace(*this, widget("Panel_culture"), widget("Panel_effect_up"));
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_left", [this] { browse(-1); });
        addTouchEventListenerWithType("Button_right", [this] { browse(+1); });
        // showing() is called at the tap, so each showcase gets its own callback tied to this
        // screen.
        addTouchEventListenerWithType(
            "Button_model_show",
            [this] { g_openDlgWithName(route::UIMagicShow, {.onChosen = showing()}, Layer::_view); },
            {.text = kShowAll});
        addTouchEventListenerWithType("Panel_model", [this] { g_openDlgWithName(route::UITipsMagic, {m_shown}); });
        addTouchEventListenerWithType("Button_explain",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kArtifactRules}); });
        // Nothing of this screen is used after close(); the idle line is opened by a free
        // function.
        addTouchEventListenerWithType("Button_go_on",
                                      [this] {
                                          close();
                                          g_openDlgWithName(route::UIHook, {}, Layer::_view);
                                      },
                                      {.text = kGoOn});
        addGrowthDots();
        // Nothing is celebrated on opening: an artifact found owned now did not arrive while the
        // player was watching.
        choose(false);
        redrawOn<ArtifactCache, MissionCache, ItemCache, PlayerCache>(&UIMagic::drawAll);
    }

    void onExit() override {
        // m_growth is empty if onInit() did not get as far as building it.
        if (m_growth) m_growth->stopRun();
    }

    /// A mission reward claimed anywhere while the screen is open, of whatever kind, brings its popup here, and the
    /// list again: a task of another kind may have counted towards the next artifact. Every list moves the screen on
    /// to the next artifact to unlock, or once all are owned back to the worn one.
    void onMessage(const Inbound& message) override {
        if (message.success<artifact::MSG_ARTIFACT_LIST_RESP>()) {
            choose(true);
            return drawAll();
        }
        const auto* reply = message.success<mission::MSG_MISSION_GET_REWARD_RESP>();
        if (!reply) return;
        g_award(reply->award());
        NetWorkManager::sendMsg(msg::MSGID_ARTIFACT_LIST_REQ);
    }

    void addGrowthDots() {
        addReddot(widget("Button_level_up"), {.predicate = ArtifactCache::canLevelWorn});
        // A tap hides these two for the rest of the login.
        addReddot(widget("Button_skill"), {.predicate =
                                               [](const RedDotQuery& query) {
                                                   // The tap check stands first, so after a tap the
                                                   // cache is not asked at all.
                                                   return query.untappedThisLogin() &&
                                                          ArtifactCache::canRaiseWornSkill();
                                               },
                                           .pushType = PushType::UntilNextLogin});
        addReddot(widget("Button_refine"), {.predicate =
                                                [](const RedDotQuery& query) {
                                                    return query.untappedThisLogin() && ArtifactCache::canRefineWorn();
                                                },
                                            .pushType = PushType::UntilNextLogin});
        addReddot(widget("Button_seal"), {.predicate = ArtifactCache::canSealWorn});
        showReddot();
    }

    /// Which artifact to show: the worn one among all five, else the next to unlock. An artifact that was shown
    /// locked and has come is celebrated.
    void choose(bool celebrate) {
        // Both values are taken before m_shown moves on. m_isTask still tells what the last
        // drawAll() found, which is how an artifact that was locked on screen is told from one
        // owned all along.
        const bool wasTask = m_isTask;
        const int before = m_shown;
        if (ArtifactCache::ownsAll()) {
            // With all owned but none worn, m_shown stays as it was, which is 1 on a fresh screen.
            if (const ArtifactRecord* worn = ArtifactCache::worn()) m_shown = worn->configid;
        } else {
            m_shown = ArtifactCache::nextToUnlock().value_or(1);
        }
        // Say 2 was on show as locked and the new list contains it: before is 2, m_shown is
        // already 3, and the popup opens for 2 while the next draw shows 3. It is placed 20 above
        // the tips layer.
        if (celebrate && wasTask && ArtifactCache::find(before))
            g_openDlgWithName(route::UIMagicActivate, {before, showing()},
                              static_cast<Layer>(static_cast<int>(Layer::_tips) + 20));
        if (m_growth) m_growth->select(ArtifactGrowth::Tab::LevelUp);
    }

    /// For the showcase: shows the artifact chosen there, while this screen is open.
    std::function<void(int)> showing() {
        // The popup holding this callback can outlast the screen, so the handle is tested before
        // any member is touched.
        return [self = whileOpen(*this)](int artifactId) {
            if (!self) return;
            self->m_shown = artifactId;
            self->m_growth->select(ArtifactGrowth::Tab::LevelUp);
            self->drawAll();
        };
    }

    void browse(int step) {
        // Browsing covers the artifacts from 1 up to the next to unlock and wraps at both ends.
        // With 3 next, a step right from 3 gives 4 and lands on 1, and a step left from 1 gives 0
        // and lands on 3.
        const int last = ArtifactCache::ownsAll() ? kArtifactCount : ArtifactCache::nextToUnlock().value_or(1);
        m_shown += step;
        if (m_shown < 1) m_shown = last;
        if (m_shown > last) m_shown = 1;
        m_growth->select(ArtifactGrowth::Tab::LevelUp);
        drawAll();
    }

    void drawAll() {
        const auto row = g_tab<TAB_Artifact>(m_shown);
        if (!row) fail("no artifact {}", m_shown);
        const ArtifactRecord* owned = ArtifactCache::find(m_shown);
        // Kept for the next choose(), which compares it with a later artifact list.
        m_isTask = owned == nullptr;

        if (std::exchange(m_figureOf, m_isTask ? -m_shown : m_shown) != m_figureOf) {
            Node& model = widget("Panel_figure");
            model.removeAllChildren();
            auto& figure = model.add<Figure>(row->RoleShapesID, Facing::Right, kFigureScale);
            figure.setPosition(model.size().center());
            // A skeleton without the wanted animation still stands there, but nothing is played on
            // it.
            if (figure.skeleton().hasAnimation(m_isTask ? "black" : "animation_1"))
                figure.skeleton().play(m_isTask ? "black" : "animation_1", Loop::Forever);
        }
        std::string name(row->s_Name);
        if (owned) {
            // The level is written even at 1, the refine level only from 1 up: level 3 with refine
            // 2 gives the name, \"+3\" and then the bracket ending in \"+2\".
            name += fmt::format("+{}", owned->lv);
            if (owned->refinelv > 0) name += fmt::format("【{}+{}】", g_getStrById(kRefine), owned->refinelv);
        }
        widget<Label>("Text_magic_name").setText(name);
        const bool ownsAny = ArtifactCache::ownedCount() > 0;
        widget("Button_left").setVisible(ownsAny);
        widget("Button_right").setVisible(ownsAny);

        // This asks about all artifacts, not the shown one. While some are missing, browsing to an
        // owned artifact still shows the task panel, with its bright figure and level in the name.
        const bool growth = ArtifactCache::ownsAll();
        widget("Panel_task_all").setVisible(!growth);
        widget("Panel_culture").setVisible(growth);
        if (growth) {
            m_growth->draw(m_shown);
        } else {
            drawTasks(*row);
        }
    }

    void drawTasks(const TAB_Artifact& row) {
        const std::vector<Task> tasks = tasksOf(m_shown);
        // Any status other than 0 counts as claimed, here and in drawTask().
        const auto claimed = std::ranges::count_if(tasks, [](const Task& task) { return task.record.status() != 0; });
        widget<Progress>("LoadingBar_progress")
            .setProgress(static_cast<double>(claimed), static_cast<double>(tasks.size()));
        widget<Label>("Text_progress_num").setText(formatText(g_getStrById(kClaimedOfAll), claimed, tasks.size()));

        // Level 1 is shown whatever the artifact's real skill level, since this panel describes
        // what unlocking brings.
        if (const auto skill = LocalData::skillModel(row.Skill, 1)) {
            widget<Image>("Image_magic_skill").setPicture(skillIconPath(skill->Icon));
            widget<Label>("Text_skill_name").setText(skill->s_Name);
        }
        widget<Label>("Text_skill_des").setText(artifactSkillText(m_shown, 1));

        // The count is signed and size() is not, hence the cast. With no tasks listed both are 0,
        // so the starting attributes show instead of an empty list.
        const bool allClaimed = claimed == static_cast<std::ptrdiff_t>(tasks.size());
        widget("ListView_task").setVisible(!allClaimed);
        widget("Panel_obtain").setVisible(allClaimed);
        // The task cells are left as they were; their list is hidden and gets rebuilt the next
        // time a task is open.
        if (allClaimed) return drawStartingAttributes();

        // Two a row; the tutorial finds the buttons of the n-th by their names.
        const auto fill = [this, tasks](Widget& cell, size_t index) { drawTask(cell, tasks[index], index + 1); };
        // The old cells go first, or each redraw would add another set. The fill function owns a
        // copy of the tasks and so does not depend on this method's local vector; it passes index
        // + 1, making the first cell number 1.
        widget<ListView>("ListView_task").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_task"),
                             {.model = widget("Panel_task"), .count = tasks.size(), .fill = fill, .columns = 2});
    }

    void drawStartingAttributes() {
        auto& list = widget<ListView>("ListView_obtain");
        // Cleared before the lookup, so a missing level 1 row leaves an empty list rather than the
        // lines of the artifact shown before.
        list.removeAllItems();
        const auto level = LocalData::getArtifactData(m_shown, 1);
        if (!level) return;
        for (const AttributeValue& entry : level->u_Attribute) {
            Node& line = list.addClone(widget("Panel_obtain_line"));
            line.get<Image>("Image_att").setPicture(attributeIconPath(entry.id));
            line.get<Label>("Text_att").setText(fmt::format("{}:{}", attributeName(entry.id), entry.value));
        }
    }

    void drawTask(Node& cell, const Task& task, size_t n) {
        const TAB_ArtifactOpen& row = *task.row;
        cell.get<Label>("Text_task")
            .setText(fmt::format("{}{}", row.s_Des,
                                 formatText(g_getStrById(kTaskProgress), task.record.progress(), row.Progress)));
        std::vector<IconSpec> reward;
        // A drop id can span several rows, and each matching row becomes one icon with its
        // MaxDropNum as the amount.
        for (const TAB_Drop& drop : g_tabSrc<TAB_Drop>()) {
            if (drop.DropID == row.Dropid) reward.push_back({drop.DropItemID, drop.MaxDropNum});
        }
        showIconRow(cell.get("Panel_reward"), reward, {.centered = false});

        // With a goal of 5, progress 3 shows the go button, progress 5 unclaimed shows the claim
        // button, and progress 5 claimed shows the mark. At most one of the three is visible,
        // because the last two both require done.
        const bool done = task.record.progress() >= row.Progress;
        const bool claimed = task.record.status() != 0;
        auto& go = cell.get<Widget>("Button_go");
        auto& get = cell.get<Widget>("Button_get");
        // Both buttons are fetched above under their template names; after the renaming those
        // names no longer find them.
        go.setName(fmt::format("Button_go_{}", n));
        get.setName(fmt::format("Button_get_{}", n));
        go.setVisible(!done);
        get.setVisible(done && !claimed);
        cell.get("Image_get_over").setVisible(done && claimed);
        // The handlers capture plain copies of the jump and the id, because the task reference
        // belongs to the caller and need not live until a tap.
        const int jump = row.Jump;
        addTouchEventListenerWithType(go, [jump, n] { goTo(jump, n); }, {.text = kGo});
        const uint32_t configid = task.record.configid();
        // The reply handler is empty on purpose: onMessage() sees the same reply, shows the award
        // and asks for the new list.
        addTouchEventListenerWithType(get,
                                      [configid] {
                                          mission::MSG_MISSION_GET_REWARD_REQ request;
                                          request.set_configid(configid);
                                          request.set_datatype(kArtifactTasks);
                                          // A reward: a second tap before the reply would ask twice.
                                          sendOnce(request, [](const mission::MSG_MISSION_GET_REWARD_RESP&) {});
                                      },
                                      {.text = kClaim});
    }

    /// While the tutorial's mask is up, only the second task leads on: to the idle line, which ends its step.
    static void goTo(int jump, size_t n) {
        if (!isScreenOpen(route::UIGuildTask)) {
            g_openUIBySouceType(jump);
            return;
        }
        if (n != kTutorialTask) return;
        g_openDlgWithName(route::UIHook, {}, Layer::_view);
        Tutorial::current().g_checkLearnTaskEnd(true);
    }

    // Optional because it cannot exist before the screen's widgets do.
    std::optional<ArtifactGrowth> m_growth;
    int m_shown = 1;
    // Written by drawAll() and read by choose(); true until the first draw has looked the artifact
    // up.
    bool m_isTask = true;
    /// Which figure stands: the id, negative while it is dark.
    int m_figureOf = 0;
};

const RegisterScreen<UIMagic> registration;
}  // namespace
}  // namespace tarn
