// The member roster of the player's guild: every member with rank, level, donations, activity and when last seen, in
// the order that puts the viewer first; the tools that the viewer's rank allows; quitting and dissolving.
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/GuildTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/members/MemberRow.h"
#include "guild/rules/Members.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/WarmingAhead.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "screens/text/PlayerText.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
// Asks the server for the join requests and the roster on opening, and draws the roster from the
// guild cache when the cache changes or the refresh button is tapped. drawMain copies the ordered
// members into m_rows, and drawRow works out each row's status and button from the viewer's rank
// and the server's time. updateMaster sets the officer controls apart from the roster, on opening
// and again after member or authority messages. Quitting and dissolving pass through one
// confirming dialog, and the screen closes only when the server reports success.
constexpr TextId kMembers{419};
constexpr TextId kViceChairmen{437};
constexpr TextId kRank{439};
constexpr TextId kNotAllowed{476};
constexpr TextId kTooHighToDissolve{902};
constexpr TextId kJoined{919};
constexpr TextId kOperate{4855};
constexpr TextId kRefresh{4857};
constexpr TextId kRequests{4858};
constexpr TextId kConditions{4859};
constexpr TextId kQuit{4860};
constexpr TextId kDissolve{4861};
constexpr TextId kImpeach{4856};
constexpr RuleId kMemberRules{41};
constexpr uint32_t kChairman = 3;

class UIGuildMain final : public Screen<route::UIGuildMain> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_tips", [] { g_openDlgWithName(route::UIRule, {.rule = kMemberRules}); });
        addTouchEventListenerWithType("Button_main", [this] { drawMain(); }, {.text = kRefresh});
        addTouchEventListenerWithType("Button_apply", [] { showRequestList(); }, {.text = kRequests});
        addTouchEventListenerWithType("Button_recruit", [] { openSetJoinNeed(); }, {.text = kConditions});
        addTouchEventListenerWithType("Button_retreat", [this] { outGuild(); }, {.text = kQuit});
        addTouchEventListenerWithType("Button_dismiss", [this] { dismiss(); }, {.text = kDissolve});

        addReddot(widget("Button_apply"),
                  {.predicate = GuildCache::reddotApplyList, .pushType = PushType::UntilNextLogin, .arg = 3});
        showReddot();
        updateMaster();
        // The redraw is tied to the cache before the two requests below go out, so the changes
        // that their answers bring find it in place.
        redrawOn<GuildCache>(&UIGuildMain::drawMain);
        NetWorkManager::sendMsg(msg::MSGID_FACTION_REQUEST_LIST_REQ);
        NetWorkManager::sendMsg(msg::MSGID_FACTION_MEMBER_REQ);
    }

    // Read from the cache at each call, so a check made on a tap uses the rank held at that
    // moment, not the one held when the screen opened. Without a guild it is the number of
    // GuildRole::None.
    static uint32_t viewerRank() {
        const MyGuild* guild = GuildCache::myGuild();
        return static_cast<uint32_t>(guild ? guild->authority : GuildRole::None);
    }

    void updateMaster() {
        const OfficerControls controls = officerControls(viewerRank());
        widget("Panel_master_btn").setVisible(controls.panel);
        widget("Button_retreat").setVisible(controls.quit);
        // The dissolve setting has three states: show, hide, or no value. With no value the button
        // keeps the visibility that it already has.
        if (controls.dissolve) widget("Button_dismiss").setVisible(*controls.dissolve);
    }

    void drawMain() {
        // Outside a guild the screen is on its way out, and keeps what it shows.
        const MyGuild* mine = GuildCache::myGuild();
        if (!mine) return;
        const MyGuild& guild = *mine;
        // Takes the place of a roster that has not arrived. It must live as long as order, whose
        // rows point into the vector given to memberOrder.
        const std::vector<faction::Member> none;
        const std::vector<faction::Member>& members = guild.member ? *guild.member : none;
        // The last argument tells whether an impeachment is under way: a time of 0 means none, and
        // a time above 0 means that one has begun.
        const MemberOrder order =
            memberOrder(members, static_cast<uint32_t>(g_player.id), guild.base.impeach_time() > 0);
        // The rows are copied out of the cached roster that order.rows points into, so the fill
        // callback can read m_rows by index whatever becomes of the cache. Clearing first keeps a
        // redraw from adding the members a second time.
        m_rows.clear();
        for (const faction::Member* member : order.rows) m_rows.push_back(*member);

        const auto level = g_tab<TAB_Guild>(guild.base.lv());
        // The first number is the count of rows drawn, so it reads 0 until the roster is there,
        // while the maximum comes from the guild's own record. Twenty-eight rows in a guild of
        // thirty give 28/30.
        widget<Label>("Text_hall_main_man")
            .setText(fmt::format("{}{}/{}", g_getStrById(kMembers), m_rows.size(), guild.base.max_member()));
        // The holders are counted by memberOrder, and the limit comes from the table row of the
        // guild's level, or is 0 if there is no such row.
        widget<Label>("Text_master_vice")
            .setText(fmt::format("{}{}/{}", g_getStrById(kViceChairmen), order.viceChairmen,
                                 level ? level->ViceChairman : 0));
        g_createListViewItem(widget<ListView>("ListView_hall_main_item"),
                             {.model = widget("Panel_hall_item"),
                              .count = m_rows.size(),
                              .fill = [this](Widget& row, size_t index) { drawRow(row, m_rows.at(index)); }});
    }

    void drawRow(Widget& row, const faction::Member& member) {
        auto& head = row.get<Image>("Image_item_head");
        g_setPlayerIcon(head, member.configid(), member.headframe());
        addTouchEventListenerWithType(head, [id = member.playerid()] { g_look_other_player(id); });
        // Visibility is set for both outcomes, so the mark does not depend on what the row showed
        // before.
        row.get("Image_myselect").setVisible(member.playerid() == g_player.id);
        setNameText(row.get<Label>("Text_name"), member.name());
        row.get<Label>("Text_lv").setText(member.lv());
        row.get<Label>("Text_job").setText(g_getStrById(kRank));
        row.get<Label>("Text_job_0").setText(rankTitle(member.authority()));
        row.get<Label>("Text_job_0_0").setText(member.alldonate());
        row.get<Label>("Text_act_num_0").setText(member.todaydonate());
        row.get<Label>("Text_act_num").setText(member.activelv());

        const MyGuild* guild = GuildCache::myGuild();
        // The status depends on who is looking as well as on the member, so the viewer's rank, the
        // server's time and the start of an impeachment all go in. Without a guild that start
        // counts as 0, as when none is running.
        const MemberStatus status =
            memberStatus(member, {.viewerAuthority = viewerRank(),
                                  .now = g_server_time(),
                                  .impeachTime = guild ? int64_t{guild->base.impeach_time()} : int64_t{0}});
        const StatusText shown = statusText(status, member.off_time(), g_server_time());
        auto& label = row.get<Label>("Text_time_zuzhang");
        label.setText(shown.text);
        label.setTextColor(shown.color);
        // The panel follows the text: a status that yields no words hides it.
        row.get("Panel_status").setVisible(!shown.text.empty());

        auto& button = row.get<Widget>("Button_func");
        // The button is hidden when there is nothing that the viewer may do. The handler below is
        // attached regardless, and a hidden button leaves it without effect.
        button.setVisible(status.action != MemberStatus::Action::None);
        // This one flag picks both the caption and the dialog, so the two cannot disagree. Any
        // other action that shows the button leads to UIGuildOperate.
        const bool impeach = status.action == MemberStatus::Action::Impeach;
        // The whole member is captured by value, because it becomes the dialog's argument and a
        // redraw refills m_rows in the meantime.
        addTouchEventListenerWithType(button,
                                      [member, impeach] {
                                          // Over the home frame, which their veils darken as others do.
                                          g_openDlgWithName(impeach ? route::UIGuildImpeach : route::UIGuildOperate,
                                                            {member});
                                      },
                                      {.text = impeach ? kImpeach : kOperate});
    }

    // The authority row of the viewer's rank, copied out of the table. It is empty when the table
    // has no such row, and the callers treat that like a right that is denied.
    static std::optional<TAB_GuildAuthority> ownRights() {
        const auto row = g_tab<TAB_GuildAuthority>(viewerRank());
        return row ? std::optional(*row) : std::nullopt;
    }

    static void showRequestList() {
        const auto rights = ownRights();
        // Checked on the tap and not when the button is drawn, so a rank changed since then
        // counts. A refusal shows a tip and opens nothing.
        if (!rights || !rights->Apply) return g_showTipsById(kNotAllowed);
        g_openDlgWithName(route::UIGuildApplyList, {});
    }

    static void openSetJoinNeed() {
        const auto rights = ownRights();
        // The same gate as in showRequestList, but on the Condition column, so a rank may have one
        // right without the other.
        if (!rights || !rights->Condition) return g_showTipsById(kNotAllowed);
        g_openDlgWithName(route::UIGuildSetJoinNeed, {});
    }

    void outGuild() {
        const MyGuild* guild = GuildCache::myGuild();
        if (!guild) return;
        // A chairman who is the only member is asked to dissolve the guild instead of quitting it.
        // This needs the roster: while it is unset, the size is unknown and the ordinary quitting
        // dialog opens.
        if (viewerRank() == kChairman && guild->member && guild->member->size() == 1) return askToDissolve();
        g_openDlgWithName(route::UIGuildQuit, {.kind = route::GuildQuitArgs::Kind::Quit,
                                               .action = [] { NetWorkManager::sendMsg(msg::MSGID_FACTION_EXIT_REQ); }});
    }

    void dismiss() {
        // Tested again here, although the button's visibility also follows the rank, because the
        // rank can change while the button is on screen.
        if (viewerRank() != kChairman) return;
        const int highest = tunable(Tunable::GuildDismissalMaxLevel);
        const MyGuild* guild = GuildCache::myGuild();
        if (!guild) return;
        // The limit itself still passes: with a highest level of 5, a guild at level 5 goes on to
        // the question, and one at level 6 gets the tip naming 5. The cast keeps the comparison
        // between unsigned values.
        if (guild->base.lv() > static_cast<uint32_t>(highest)) return g_showTipsById(kTooHighToDissolve, {highest});
        askToDissolve();
    }

    /// The count of guilds left rises with the server's word that the guild is gone, which the cache takes.
    static void askToDissolve() {
        g_openDlgWithName(route::UIGuildQuit, {.kind = route::GuildQuitArgs::Kind::Dissolve, .action = [] {
                                                   NetWorkManager::sendMsg(msg::MSGID_FACTION_DESTORY_REQ);
                                               }});
    }

    void onMessage(const Inbound& message) override {
        // Either message can mean that the viewer's own rank has changed, so the officer controls
        // are set again. The rows need no call here, as their redraw comes through the cache.
        if (message.success<faction::MSG_FACTION_MEMBER_RESP>() || message.as<faction::MSG_FACTION_AUTHORITY_RESP>()) {
            updateMaster();
        } else if (const auto* joined = message.success<faction::MSG_FACTION_CREATE_MEMBER_RESP>()) {
            g_showTipsById(kJoined, {joined->member().name()});
        } else if (message.success<faction::MSG_FACTION_EXIT_RESP>() ||
                   message.success<faction::MSG_FACTION_DESTORY_RESP>()) {
            // Neither sending the request nor confirming the dialog closes this screen. If the
            // server refuses, it stays open with the roster still there.
            close();
        }
    }

    // The members in drawn order, refilled by each drawMain; a list index is an index into this
    // vector.
    std::vector<faction::Member> m_rows;
};

const RegisterScreen<UIGuildMain> registration;
/// A member's card, and for an officer the requests to join.
const LeadsTo leads{route::UIGuildMain, {&route::UIGuildOperate, &route::UIGuildApplyList}};
}  // namespace
}  // namespace tarn
