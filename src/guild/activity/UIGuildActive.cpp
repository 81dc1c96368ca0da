// The member's guild activity: the guild's figure, the member's points of the day and the week, the activity level
// with its bonus, the next level's bonus and reward to claim, and the guild tasks with a way to each.
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/GuildTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "guild/rules/Activity.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/text/RichText.h"
#include "widgets/Jumps.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kLevelReward{758};
constexpr TextId kDayAndWeek{763};
constexpr TextId kNotYet{899};
constexpr TextId kHowToEarn{1140};
constexpr TextId kClaim{7320};
constexpr TextId kGo{7323};

// Rebuilds the list from clones of the hidden model, so each clone has to be made visible. Without
// values the same attributes are listed at zero, which is how a member of level 0 sees what there
// is to gain.
void fillBonus(ListView& list, const Widget& model, const List<AttributeValue>& bonus, bool withValues) {
    list.removeAllItems();
    for (const AttributeValue& entry : bonus) {
        Widget& line = list.addClone(model);
        line.setVisible(true);
        line.get<Image>("Image_magic_att_icon").setPicture(attributeIconPath(entry.id));
        line.get<Label>("Text_magic_att")
            .setText(fmt::format("{}:{}", attributeName(entry.id),
                                 attributeValueText(entry.id, withValues ? static_cast<double>(entry.value) : 0)));
    }
}

// Nothing is computed from taps: the screen asks for the task list, the guild cache takes the
// reply, and the cache's change redraws everything through drawAll. A claim follows the same path,
// by asking for the list again.
class UIGuildActive final : public Screen<route::UIGuildActive> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget<Label>("Text_46").setText(g_getStrById(kHowToEarn));
        // This label serves only as the model from which drawAll makes the rich text of the day's
        // and the week's points, so it stays hidden itself.
        widget("Text_days").setVisible(false);
        for (const char* model : {"Panel_magic_ob_att", "Panel_item", "Panel_mission_show"}) {
            widget(model).setVisible(false);
        }
        addTouchEventListenerWithType("Text_reward_open", [] { g_openDlgWithName(route::UIGuildActiveReward, {}); });
        Widget& claim = addTouchEventListenerWithType("Button_get_reward", [] { claimLevel(); }, {.text = kClaim});
        addReddot(claim, {.predicate = GuildCache::reddotActive, .offset = {-6, -5}});
        showReddot();
        redrawOn<GuildCache>(&UIGuildActive::drawAll);
        NetWorkManager::sendMsg(msg::MSGID_FACTION_GETTASK_REQ);
    }

    /// Until the first task list the layout shows as it is drawn.
    void drawAll() {
        const auto& record = GuildCache::activeData();
        const MyGuild* guild = GuildCache::myGuild();
        // Both are needed: the record for the member's points and tasks, the guild for its own
        // figure. With either absent the widgets keep what they showed before.
        if (!record || !guild) return;
        const ActivityProgress progress = activityProgress(record->totalactive(), record->activelv());
        widget<Label>("Text_guild_now_num").setText(guild->base.enliven());
        g_createRichLabelByCopy(widget<Label>("Text_days"),
                                formatText(g_getStrById(kDayAndWeek), record->dayactive(), record->weekactive()),
                                {.outline = Color::rgb(0x3a2214)});
        widget<Label>("Text_active_lv_num").setText(progress.level);
        widget("Image_55").setVisible(!progress.last);
        widget<ProgressBar>("LoadingBar_active").setPercent(progress.percent);
        // Past the threshold the bar is full while the label counts on: 75 of 40 reads 75/40.
        widget<Label>("Text_active_add_num")
            .setText(progress.last ? fmt::format("({}/{})", progress.gained, progress.needed)
                                   : fmt::format("{}/{}", progress.gained, progress.needed));

        // Level 0 borrows the row of level 1 for its attribute names, and the last argument below
        // turns the values to zero. At level 3 the row is 3 and the values are shown.
        const auto current = g_tab<TAB_GuildMembersLv>(std::max<int64_t>(progress.level, 1));
        if (current) {
            fillBonus(widget<ListView>("ListView_magic_ob_att"), widget("Panel_magic_ob_att"), current->u_AddAttribute,
                      progress.level > 0);
        }
        drawNext(progress);
        drawTasks(*record);
    }

    // Both lists are emptied before the lookup, so that on reaching the last level the bonus and
    // reward of the level just claimed do not stay on show. With no next row the button and the
    // text are both hidden; otherwise exactly one of them shows.
    void drawNext(const ActivityProgress& progress) {
        auto& bonus = widget<ListView>("ListView_magic_ob_att_0");
        auto& rewards = widget<ListView>("ListView_item_reward");
        bonus.removeAllItems();
        rewards.removeAllItems();
        const auto next = g_tab<TAB_GuildMembersLv>(int64_t{progress.level} + 1);
        widget("Button_get_reward").setVisible(next && progress.claimable);
        widget("Text_get_reward").setVisible(next && !progress.claimable);
        if (!next) return;
        fillBonus(bonus, widget("Panel_magic_ob_att"), next->u_AddAttribute, true);
        for (const ItemCount& reward : next->u_Reward) {
            Widget& cell = rewards.addClone(widget("Panel_item"));
            cell.setVisible(true);
            showItem(cell, iconOf(reward));
        }
        widget<Label>("Text_get_reward").setText(formatText(g_getStrById(kLevelReward), progress.level + 1));
    }

    void drawTasks(const faction::MSG_FACTION_GETTASK_RESP& record) {
        // The row filler reads this copy by index, so it has to be replaced before the list is
        // built, and its size must match the count given there.
        m_tasks.assign(record.tasklist().begin(), record.tasklist().end());
        g_createListViewItem(widget<ListView>("ListView_mission"),
                             {.model = widget("Panel_mission_show"),
                              .count = m_tasks.size(),
                              .fill = [this](Widget& row, size_t index) { drawTask(row, m_tasks.at(index)); }});
    }

    // A task that the table does not know keeps its place in the list but is hidden. The shown
    // count stops at the target: progress 7 with a Time of 5 reads (5/5), and the row is marked
    // finished.
    void drawTask(Widget& row, const faction::FactionTask& task) {
        const auto rowOf = g_tab<TAB_GuildActive>(task.id());
        row.setVisible(static_cast<bool>(rowOf));
        if (!rowOf) return;
        const int64_t done = std::min<int64_t>(task.progress(), rowOf->Time);
        row.get<Label>("Text_mission_name").setText(rowOf->s_Name);
        row.get<Label>("Text_active_num").setText(rowOf->ActiveReward);
        row.get<Label>("Text_times").setText(fmt::format("({}/{})", done, rowOf->Time));
        const bool finished = task.progress() >= static_cast<uint32_t>(rowOf->Time);
        row.get("Image_over").setVisible(finished);
        // The source is captured by value, since the table reference is local to this call and the
        // tap comes later. A finished task hides the button, so it offers no way to go.
        Widget& go = addTouchEventListenerWithType(
            row.get<Widget>("Button_go"), [source = rowOf->Sourceid] { g_openUIBySouceType(source); }, {.text = kGo});
        go.setVisible(!finished);
    }

    // Tests the cached record afresh at the tap instead of relying on the button's visibility,
    // which dates from the last drawing. With no record yet, or too few points, only a tip appears
    // and no request goes out.
    static void claimLevel() {
        const auto& record = GuildCache::activeData();
        if (!record || !activityProgress(record->totalactive(), record->activelv()).claimable)
            return g_showTipsById(kNotYet);
        // The new level is not written here: after a successful claim the list is asked for again,
        // and its arrival redraws the level, the bar and the next reward. A refused claim does
        // neither that nor the award.
        sendOnce(msg::MSGID_FACTION_ACTIVEUP_REQ, [](const faction::MSG_FACTION_ACTIVEUP_RESP& reply) {
            if (!succeeded(reply)) return;
            NetWorkManager::sendMsg(msg::MSGID_FACTION_GETTASK_REQ);
            g_award(reply.award());
        });
    }

    // The tasks as of the last drawing, in the server's order; a row's index in the list is its
    // index here.
    std::vector<faction::FactionTask> m_tasks;
};

const RegisterScreen<UIGuildActive> registration;
}  // namespace
}  // namespace tarn
