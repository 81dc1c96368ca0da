// The war's achievements: the member's own wins and the guild's against the wins each needs, those not yet claimed on
// two tabs, and their claims.
#include <algorithm>
#include <map>

#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "proto/factionwar.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guildbattles.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kWins{1108};
constexpr TextId kClaim{138};
constexpr TextId kNotReached{691};
constexpr RuleId kAchievementRules{25};

// The button's widget name, the kind of goal it lists and its caption; onInit() wires the tabs and
// select() highlights them from this one table, so a new tab needs its row here.
struct Tab {
    std::string_view button;
    GuildWarGoal goal;
    TextId caption;
};
constexpr Tab kTabs[] = {{"Button_personal", GuildWarGoal::Personal, TextId{7663}},
                         {"Button_guild", GuildWarGoal::Guild, TextId{7664}}};

// The server's reply is kept in m_state, and select() derives m_shown from it for the chosen tab.
// A claim edits m_state and runs select() again, so the list is rebuilt from the state and not
// patched by itself.
class UIGuildWarReward final : public Screen<route::UIGuildWarReward> {
    void onInit() override {
        createNode();
        // Indexed by kind and reward index, the pair by which the server's entries name a goal.
        // The rows are kept as pointers into the table, and of two rows with the same pair the
        // first stays.
        for (const TAB_GuildWarAdv& row : g_tabSrc<TAB_GuildWarAdv>()) {
            m_rows.emplace(std::pair(row.Type, row.RewardIndex), &row);
        }
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (const Tab& tab : kTabs) {
            addTouchEventListenerWithType(tab.button, [this, goal = tab.goal] { select(goal); },
                                          {.pressScale = 1, .text = tab.caption});
        }
        addTouchEventListenerWithType("Button_details",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kAchievementRules}); });
        m_rowModel = widget("Panel_rewardcontent");
        m_rowModel->setVisible(false);
        // Draws the tabs and an empty list at once, so the screen has its shape while the request
        // is under way.
        select(GuildWarGoal::Personal);
        send(msg::MSGID_FACTIONWAR_ACHIEVEMENT_REQ,
             [self = whileOpen(*this)](const factionwar::MSG_FACTIONWAR_ACHIEVEMENT_RESP& reply) {
                 if (!self || !succeeded(reply)) return;
                 // The state has to be stored before select(), which reads it. The reply brings up
                 // the personal tab, whichever was chosen in the meantime.
                 self->m_state = reply;
                 self->select(GuildWarGoal::Personal);
             });
    }

    /// Before the first reply a tab lists nothing.
    void select(GuildWarGoal goal) {
        m_goal = goal;
        for (const Tab& tab : kTabs) drawTab(widget(tab.button), tab.goal == goal);
        m_shown.clear();
        if (m_state) {
            for (const factionwar::ACHIEVEMENT& entry : m_state->achievelist()) {
                // Only entries of this tab with status 0 are listed; an entry without a table row
                // is left out, as there would be nothing to draw for it.
                if (entry.atype() != static_cast<uint32_t>(goal) || entry.status() != 0) continue;
                const auto row = m_rows.find({goal, static_cast<int>(entry.rewardid())});
                if (row != m_rows.end()) m_shown.push_back(row->second);
            }
        }
        // The fill callback looks its goal up by index when it runs, so m_shown must be complete
        // before the list is made and may only change together with it.
        g_createListViewItem(widget<ListView>("ListView_reward"),
                             {.model = *m_rowModel, .count = m_shown.size(), .fill = [this](Widget& row, size_t i) {
                                  drawRow(row, *m_shown[i]);
                              }});
    }

    void drawRow(Widget& row, const TAB_GuildWarAdv& goal) {
        row.setVisible(true);
        // Only reached from a listed goal, so m_state is set. The count follows the chosen tab:
        // the member's wins or the guild's.
        const uint32_t count = m_goal == GuildWarGoal::Personal ? m_state->wincount() : m_state->factionwincount();
        row.get<Label>("Text_achievement_name").setText(goal.s_Description);
        // Wins past the goal are counted as they are: 7 on a goal of 6 read 7/6.
        const uint32_t goalWins = static_cast<uint32_t>(std::max(goal.Param, 0));
        row.get<Label>("Text_frequency").setText(formatText(g_getStrById(kWins), count, goal.Param));
        showItemRow(row.get("ListView_content"), goal.u_Reward, {.centered = false});
        Widget& claim = row.get<Widget>("Button_receive");
        // A negative Param was raised to 0 first; cast as it stands, -1 would become 4294967295
        // and no count would reach it. With a goal of 6, 5 wins are too few and 6 are enough.
        const bool reached = count >= goalWins;
        // Type and index are captured by value, so the tap needs neither the row nor its position
        // in m_shown.
        addTouchEventListenerWithType(claim,
                                      [this, type = goal.Type, index = goal.RewardIndex] { claimGoal(type, index); });
        setCaption(claim, reached ? kClaim : kNotReached);
        if (reached) {
            g_disGray(claim);
        } else {
            g_gray(claim);
        }
    }

    void claimGoal(GuildWarGoal type, int index) {
        factionwar::MSG_FACTIONWAR_GETACHIEVEMENT_REQ request;
        request.set_atype(static_cast<uint32_t>(type));
        request.set_rewardid(static_cast<uint32_t>(index));
        // The award is shown even when the screen has closed since the tap, as the claim has gone
        // through by then; only the list's update needs the screen open.
        sendOnce(request, [self = whileOpen(*this)](const factionwar::MSG_FACTIONWAR_GETACHIEVEMENT_RESP& reply) {
            if (!succeeded(reply)) return;
            g_award(reply.award());
            if (self) self->claimed(reply.atype(), reply.rewardid());
        });
    }

    /// The claimed goal leaves the list at once; the server's next state will say the same.
    void claimed(uint32_t type, uint32_t index) {
        auto& entries = *m_state->mutable_achievelist();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].atype() == type && entries[i].rewardid() == index) {
                // Deleting shifts the later entries down, so the loop ends here and does not go on
                // with a stale index.
                entries.DeleteSubrange(i, 1);
                break;
            }
        }
        select(m_goal);
    }

    std::map<std::pair<GuildWarGoal, int>, const TAB_GuildWarAdv*> m_rows;
    std::optional<factionwar::MSG_FACTIONWAR_ACHIEVEMENT_RESP> m_state;
    std::vector<const TAB_GuildWarAdv*> m_shown;
    GuildWarGoal m_goal = GuildWarGoal::Personal;
    Handle<Widget> m_rowModel;
};

const RegisterScreen<UIGuildWarReward> registration;
}  // namespace
}  // namespace tarn
