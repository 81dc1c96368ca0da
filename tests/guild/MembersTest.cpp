// The roster, its ranks and dialogs, leaving, and the join requests: the rules as tables, and the screens over replies
// fed to the caches, with what they send.
#include "base/Calendar.h"
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "engine/widgets/Label.h"
#include "guild/rules/Members.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

// Copies the rows out, because the parsed message is a local that ends with this call. A field
// left out of the text reads as its proto default, so a member without off_time has 0, which the
// rules take as online.
std::vector<faction::Member> members(const std::string& text) {
    const auto list = parsed<faction::MSG_FACTION_MEMBER_RESP>(text);
    return {list.member().begin(), list.member().end()};
}

// Follows pointers, so the roster that the rows point into must still be alive when this runs.
std::vector<uint32_t> ids(const std::vector<const faction::Member*>& rows) {
    std::vector<uint32_t> all;
    for (const faction::Member* member : rows) all.push_back(member->playerid());
    return all;
}

TEST(GuildMembers, TheViewerLeadsThenAnAccusedChairmanThenOnlineAndAwayByRank) {
    // Players 2 and 4 are online; 1, 3, 5 and 7 are away. Among the online, rank puts 4 before 2,
    // and among the away 3 before 5. Player 7 shares rank and off_time with 5, so its first place
    // can come only from being the viewer.
    const auto roster = members(
        "member { playerid: 1 authority: 3 off_time: 100 } member { playerid: 2 authority: 1 } "
        "member { playerid: 3 authority: 2 off_time: 50 } member { playerid: 4 authority: 2 } "
        "member { playerid: 5 authority: 1 off_time: 10 } member { playerid: 7 authority: 1 off_time: 10 }");
    EXPECT_THAT(ids(memberOrder(roster, 7, true).rows), ElementsAre(7u, 1u, 4u, 2u, 3u, 5u));
    // Without the accusation the chairman falls back among the away, where authority 3 puts him
    // ahead of player 3 with authority 2.
    EXPECT_THAT(ids(memberOrder(roster, 7, false).rows), ElementsAre(7u, 4u, 2u, 1u, 3u, 5u));
    // Both vice chairmen count, 4 online and 3 away, so the count follows rank and not presence.
    EXPECT_EQ(memberOrder(roster, 7, false).viceChairmen, 2);
    // The viewer's own row leads even for an accused chairman; an online chairman sorts with the online.
    EXPECT_THAT(ids(memberOrder(roster, 1, true).rows), ElementsAre(1u, 4u, 2u, 3u, 5u, 7u));
    // Neither row has an off_time, so the chairman is online although the flag for an accused one
    // is set.
    const auto present = members("member { playerid: 1 authority: 3 } member { playerid: 2 authority: 2 }");
    EXPECT_THAT(ids(memberOrder(present, 2, true).rows), ElementsAre(2u, 1u));
}

// Runs one table through memberStatus. A row gives durations, and the loop turns them into the
// moments that the rule takes. Each row checks the text kind, its number and the offered action
// together, since all three depend on rank, absence and a running impeachment.
TEST(GuildMembers, AStatusTellsTheAbsenceAndOffersOnlyWhatTheViewerMay) {
    using Shown = MemberStatus::Shown;
    using Action = MemberStatus::Action;
    // A fixed moment keeps the table free of the clock. It must stay larger than the longest
    // absence, 5 days or 432000 seconds, so that off_time never comes out as 0, which would read
    // as online.
    constexpr int64_t kNow = 10'000'000;
    constexpr int64_t kDay = 86400;
    struct Case {
        std::string_view note;
        uint32_t authority;
        int64_t away;  ///< -1 online
        uint32_t viewer;
        int64_t impeachedAgo;  ///< -1 none
        Shown shown;
        // In the unit that `shown` names; 0 for the kinds that carry no number.
        int64_t count;
        Action action;
    };
    // Counts of elapsed time round down: 3599 s is 59 minutes, a day less one second is 23 hours.
    // A chairman becomes impeachable after 3 days, so at 2 days 24 hours remain and at 3 days less
    // 1800 s 30 minutes. An impeachment takes effect a day after it began: 3600 s in leaves 23
    // hours, 600 s before the end leaves 10 minutes, and past the end the count stops at 0 instead
    // of going negative.
    const Case cases[] = {
        {"online member, chairman views", 1, -1, 3, -1, Shown::Online, 0, Action::Operate},
        {"online vice, vice views", 2, -1, 2, -1, Shown::Online, 0, Action::None},
        {"member, member views", 1, 299, 1, -1, Shown::JustNow, 0, Action::None},
        {"minutes", 1, 3599, 2, -1, Shown::Minutes, 59, Action::Operate},
        {"hours", 2, kDay - 1, 3, -1, Shown::Hours, 23, Action::Operate},
        {"exactly a day", 1, kDay, 1, -1, Shown::Days, 1, Action::None},
        {"three days shows the date", 1, 3 * kDay, 2, -1, Shown::Date, 0, Action::Operate},
        {"online chairman", 3, -1, 1, -1, Shown::Online, 0, Action::None},
        {"chairman 2d 23h 30m away", 3, 3 * kDay - 1800, 1, -1, Shown::MinutesToImpeachable, 30, Action::None},
        {"chairman 2 days away", 3, 2 * kDay, 2, -1, Shown::HoursToImpeachable, 24, Action::None},
        {"impeachable, member views", 3, 3 * kDay, 1, -1, Shown::Nothing, 0, Action::Impeach},
        {"impeachable, vice views", 3, 4 * kDay, 2, -1, Shown::Nothing, 0, Action::Impeach},
        // While an impeachment runs the chairman's row shows its countdown with the operations, to every viewer.
        {"impeachment running, vice views", 3, 4 * kDay, 2, 3600, Shown::HoursToImpeached, 23, Action::Operate},
        {"impeachment running, member views", 3, 4 * kDay, 1, kDay - 600, Shown::MinutesToImpeached, 10,
         Action::Operate},
        {"impeachment overdue", 3, 5 * kDay, 1, 2 * kDay, Shown::MinutesToImpeached, 0, Action::Operate},
    };
    for (const Case& entry : cases) {
        faction::Member member;
        member.set_authority(entry.authority);
        // For -1 the field stays unset, since its default 0 is what marks a member as online.
        if (entry.away >= 0) member.set_off_time(static_cast<uint32_t>(kNow - entry.away));
        // 0 stands for no impeachment; a started one is given as its moment, not as its age.
        const int64_t impeachTime = entry.impeachedAgo < 0 ? 0 : kNow - entry.impeachedAgo;
        const MemberStatus status =
            memberStatus(member, {.viewerAuthority = entry.viewer, .now = kNow, .impeachTime = impeachTime});
        // The note is printed on failure, because all rows share these three lines and the line
        // number alone would not tell which row broke.
        EXPECT_EQ(status.shown, entry.shown) << entry.note;
        EXPECT_EQ(status.count, entry.count) << entry.note;
        EXPECT_EQ(status.action, entry.action) << entry.note;
    }
}

TEST(GuildMembers, RanksGiveTheirToolsSuccessorsAndHeirs) {
    EXPECT_FALSE(officerControls(1).panel);
    // `dissolve` has three states: empty for a plain member, false for a vice chairman, true for
    // the chairman.
    EXPECT_EQ(officerControls(1).dissolve, std::nullopt);
    // An optional compares equal to false only when it holds a value, so an empty `dissolve` would
    // fail here instead of passing as false.
    EXPECT_TRUE(officerControls(2).panel && officerControls(2).quit && officerControls(2).dissolve == false);
    EXPECT_TRUE(officerControls(3).panel && !officerControls(3).quit && officerControls(3).dissolve == true);

    // Given out of order on purpose of the check: the result must be ascending and hold just the
    // ranks strictly below the viewer's.
    const std::vector<uint32_t> ranks{3, 1, 2};
    EXPECT_THAT(grantableRanks(ranks, 3), ElementsAre(1u, 2u));
    EXPECT_THAT(grantableRanks(ranks, 2), ElementsAre(1u));
    // Appointing works as a switch between ranks 1 and 2, so one button both promotes and demotes.
    // Rank 3 comes back unchanged.
    EXPECT_EQ(appointedRank(1), 2u);
    EXPECT_EQ(appointedRank(2), 1u);
    EXPECT_EQ(appointedRank(3), 3u);

    // Activity and level rank these players differently: by enliven alone 4 comes before 3 and 1,
    // while enliven plus lv puts 1 first. The two orders below can therefore not be mistaken for
    // each other.
    const auto roster = members(
        "member { playerid: 1 enliven: 10 lv: 90 } member { playerid: 2 enliven: 50 lv: 10 } "
        "member { playerid: 3 enliven: 30 lv: 20 } member { playerid: 4 enliven: 40 lv: 1 } "
        "member { playerid: 5 enliven: 0 lv: 5 }");
    // Player 2 has the highest enliven, 50, and is missing because he is the one handing over. The
    // rest run 40, 30, 10, 0, so a member with no activity is still a candidate.
    EXPECT_THAT(ids(successorOrder(roster, 2)), ElementsAre(4u, 3u, 1u, 5u));
    // The temporary roster lives until the end of the full expression, so the pointers are still
    // good while ids reads them. A guild of one has no successor.
    EXPECT_THAT(ids(successorOrder(members("member { playerid: 2 }"), 2)), IsEmpty());
    // Player 2 would come second with 50 + 10 = 60, but the chairman is left out of his own heirs.
    EXPECT_THAT(ids(heirRanking(roster, 2, 1)), ElementsAre(1u, 3u));  // 100, 50, then 41 and 5
    // With fewer than two candidates the ranking is simply shorter.
    EXPECT_THAT(ids(heirRanking(members("member { playerid: 1 } member { playerid: 2 }"), 1, 1)), ElementsAre(2u));
}

// The screens.

struct Roster : Screens {
    /// The player in guild 101 at `authority`, with the roster given, and the members screen open.
    void openRoster(uint32_t authority, const std::string& roster, std::string_view guild = kGuild) {
        // The caches are filled before the screen opens: first the player's own guild and rank,
        // then the guild, then its members, so the first drawing already has all three.
        update(fmt::format("factionid: 101 authority: {}", authority));
        push<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", guild));
        push<faction::MSG_FACTION_MEMBER_RESP>(roster);
        // Reading the log of requests also empties it. Dropping what came before makes `opened`
        // hold just what the opening itself asked for, and reading it again below leaves each test
        // an empty log.
        sent();
        g_openDlgWithName(route::UIGuildMain, {}, Layer::_view);
        driver.wait(0.3);
        opened = sent();
    }
    std::string opened;  ///< what the screen asked for as it opened
    // off_time is the moment of leaving, not a duration, so it is counted back from the driver's
    // clock, the one these tests also advance.
    std::string away(int64_t seconds) const { return fmt::format("off_time: {}", driver.clock.nowSeconds() - seconds); }
    // Cells count from 1. The viewer's own row sorts first, so Cell_1 is the player and the others
    // start at Cell_2.
    static std::string cell(int index, std::string_view name) {
        return fmt::format("UIGuildMain/ListView_hall_main_item/Cell_{}/{}", index, name);
    }
    static constexpr std::string_view kGuild = "name: '镜湖守望者' lv: 2 max_member: 12";
};

// The roster is given chairman, player, vice chairman and must be drawn player, vice chairman,
// chairman: the viewer leads, the online follow, and the chairman, away but not accused, comes
// last.
TEST_F(Roster, OpeningAsksForMembersAndDrawsThemWithTheirAbsence) {
    const std::string roster = fmt::format(
        "member {{ playerid: 9 name: '甲' authority: 3 {} }} member {{ playerid: {} name: '我' authority: 1 }} "
        "member {{ playerid: 8 name: '乙' authority: 2 alldonate: 900 todaydonate: 30 activelv: 3 }}",
        away(4 * 86400), kMe);
    openRoster(1, roster);
    // The screen asks for both lists even though the members are already cached, so cached rows
    // serve the first drawing and do not replace the request.
    EXPECT_EQ(opened, "FACTION_REQUEST_LIST, FACTION_MEMBER");
    // Three rows in the roster against max_member 12 from kGuild.
    EXPECT_EQ(driver.text("UIGuildMain/Text_hall_main_man"), "成员：3/12");
    EXPECT_EQ(driver.text("UIGuildMain/Text_master_vice"), "副会长：1/2");
    EXPECT_EQ(driver.text(cell(1, "Text_name")), "我");
    EXPECT_TRUE(driver.isShown(cell(1, "Image_myselect")));
    EXPECT_EQ(driver.text(cell(2, "Text_name")), "乙");
    EXPECT_EQ(driver.text(cell(2, "Text_job_0")), "副会长");
    // The column shows alldonate, 900, and not todaydonate, which is 30.
    EXPECT_EQ(driver.text(cell(2, "Text_job_0_0")), "900");
    EXPECT_EQ(driver.text(cell(2, "Text_time_zuzhang")), "在线");
    // A plain member may do nothing to an online vice chairman, so the button is hidden rather
    // than refused on tap.
    EXPECT_FALSE(driver.isShown(cell(2, "Button_func")));
    // The absent chairman can be impeached by a plain member.
    EXPECT_EQ(driver.find(cell(3, "Text_time_zuzhang")).as<Label>()->text(), "");
    // Four days away is past the three-day limit, where the status has no text: its panel is
    // hidden and the button takes over.
    EXPECT_FALSE(driver.isShown(cell(3, "Panel_status")));
    EXPECT_TRUE(driver.isShown(cell(3, "Button_func")));
    // A plain member gets no officer panel, but can still leave.
    EXPECT_FALSE(driver.isShown("UIGuildMain/Panel_master_btn"));
    EXPECT_TRUE(driver.isShown("UIGuildMain/Button_retreat"));

    driver.tap(cell(3, "Button_func"));
    EXPECT_TRUE(isScreenOpen(route::UIGuildImpeach));
}

// Same button and same viewer rank as in the test above, but the running impeachment turns its
// target from the impeach dialog into the operations dialog.
TEST_F(Roster, DuringAnImpeachmentTheChairmansRowOffersItsOperationsEvenToAPlainMember) {
    const std::string roster = fmt::format(
        "member {{ playerid: 9 authority: 3 {} }} member {{ playerid: {} authority: 1 }}", away(5 * 86400), kMe);
    // Protobuf text fields can be appended to one another, so the guild gains an impeach_time.
    // Begun 3600 s ago, it has 23 of its 24 hours left.
    const std::string guild = fmt::format("{} impeach_time: {}", kGuild, driver.clock.nowSeconds() - 3600);
    openRoster(1, roster, guild);
    EXPECT_EQ(driver.text(cell(2, "Text_time_zuzhang")), "23小时后弹劾生效");
    // Grey marks the absent chairman's line and green the online player's, so the colour follows
    // presence even while the text is a countdown.
    EXPECT_EQ(driver.find(cell(2, "Text_time_zuzhang")).as<Label>()->textColor(), Color::rgb(0xbfbfbf));
    EXPECT_EQ(driver.find(cell(1, "Text_time_zuzhang")).as<Label>()->textColor(), Color::rgb(0x14cb5d));
    // Asserted, not just expected: with the button hidden, the tap and the checks after it would
    // mean nothing.
    ASSERT_TRUE(driver.isShown(cell(2, "Button_func")));
    driver.tap(cell(2, "Button_func"));
    EXPECT_TRUE(isScreenOpen(route::UIGuildOperate));
    EXPECT_FALSE(isScreenOpen(route::UIGuildImpeach));
}

TEST_F(Roster, ANewMemberIsAnnouncedOnlyWhenThePushSucceeds) {
    openRoster(3, fmt::format("member {{ playerid: {} authority: 3 }}", kMe));
    // Compares whole toasts with text 919 after the name is filled in, so a welcome for another
    // member does not count.
    const auto welcomed = [&](std::string_view name) {
        return std::ranges::count(driver.toasts(), formatText(g_getStrById(TextId{919}), name)) > 0;
    };
    // A refusal that still carries a member: the return code must be looked at before the member
    // is used.
    push<faction::MSG_FACTION_CREATE_MEMBER_RESP>("returncode: 1 member { playerid: 20 name: '丙' }");
    // Looked at while a welcome would still stand: a toast is gone within two seconds.
    driver.wait(0.3);
    EXPECT_FALSE(welcomed("丙"));
    push<faction::MSG_FACTION_CREATE_MEMBER_RESP>("member { playerid: 21 name: '丁' authority: 1 }");
    // Polls for the toast, with 5 as the limit, instead of guessing when it is drawn.
    driver.waitFor(
        "the welcome", [&] { return welcomed("丁"); }, 5);
    // The push alone adds the row to the open screen; nothing was reopened or asked for again.
    EXPECT_EQ(driver.text(cell(2, "Text_name")), "丁");
    // The chairman operates on him.
    EXPECT_TRUE(driver.isShown(cell(2, "Button_func")));
}

// Covers two ways to a dissolution: the chairman's own button, which the guild's level can refuse,
// and quitting as the last member, which turns into a dissolution.
TEST_F(Roster, LeavingAsksTheRightFormAndDissolvingKeepsToTheLevelLimit) {
    openRoster(3, fmt::format("member {{ playerid: {} authority: 3 }}", kMe), "name: '镜湖守望者' lv: 4");
    EXPECT_FALSE(driver.isShown("UIGuildMain/Button_retreat"));
    EXPECT_TRUE(driver.isShown("UIGuildMain/Button_dismiss"));
    // The guild is at lv 4 here, in place of the 2 in kGuild, and that is enough for the refusal:
    // a toast and no dialog.
    driver.tap("UIGuildMain/Button_dismiss");
    expectToast(902);
    EXPECT_FALSE(isScreenOpen(route::UIGuildQuit));

    // A chairman alone who quits is asked to dissolve.
    push<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", kGuild));
    // The two buttons share a place; the quit button is forced into view.
    driver.find("UIGuildMain/Button_dismiss")->setVisible(false);
    driver.find("UIGuildMain/Button_retreat")->setVisible(true);
    driver.tap("UIGuildMain/Button_retreat");
    // The roster holds only the chairman, so nobody could take over, and the quit button asks the
    // question for dissolving. The guild has been put back to lv 2 just before.
    EXPECT_EQ(driver.text("UIGuildQuit/Text_tips_quit"), "确定解散公会“镜湖守望者”吗？");
    driver.tap("UIGuildQuit/Button_Sure");
    // The expected name keeps the spelling of the protocol's message; correcting it here would
    // break the comparison.
    EXPECT_EQ(sent(), "FACTION_DESTORY");
}

// The screen hides the dissolve button from a vice chairman. Forcing it into view shows that the
// tap handler checks the rank itself and does not rely on the button being hidden.
TEST_F(Roster, AViceChairmansDissolveButtonDoesNothing) {
    openRoster(2, fmt::format("member {{ playerid: {} authority: 2 }} member {{ playerid: 9 authority: 3 }}", kMe));
    EXPECT_TRUE(driver.isShown("UIGuildMain/Panel_master_btn"));
    EXPECT_FALSE(driver.isShown("UIGuildMain/Button_dismiss"));
    // One button is hidden before the other is shown, because they share a place and the tap has
    // to reach the intended one.
    driver.find("UIGuildMain/Button_retreat")->setVisible(false);
    driver.find("UIGuildMain/Button_dismiss")->setVisible(true);
    driver.tap("UIGuildMain/Button_dismiss");
    EXPECT_FALSE(isScreenOpen(route::UIGuildQuit));
    // Puts the two buttons back as the screen had them, so that the next tap reaches the quit
    // button.
    driver.find("UIGuildMain/Button_dismiss")->setVisible(false);
    driver.find("UIGuildMain/Button_retreat")->setVisible(true);
    driver.tap("UIGuildMain/Button_retreat");
    // With the chairman also in the roster the same quit button asks about leaving, not
    // dissolving, and confirming sends FACTION_EXIT.
    EXPECT_EQ(driver.text("UIGuildQuit/Text_tips_quit"), "确定退出公会“镜湖守望者”吗？");
    driver.tap("UIGuildQuit/Button_Sure");
    EXPECT_EQ(sent(), "FACTION_EXIT");
}

TEST_F(Roster, ARefusedDissolveLeavesTheCountOfGuildsLeft) {
    openRoster(3, fmt::format("member {{ playerid: {} authority: 3 }}", kMe));
    push<faction::MSG_FACTION_LIST_RESP>("exitcount: 2");
    // Sent directly, without the dialog, because the subject is how the cache takes the answer.
    // `reply` answers a request, so one goes out before each reply.
    NetWorkManager::sendMsg(msg::MSGID_FACTION_DESTORY_REQ);
    reply<faction::MSG_FACTION_DESTORY_RESP>("returncode: 1");
    // The count may not rise when the request is sent or when the refusal arrives.
    EXPECT_EQ(GuildCache::exitCount(), 2u);
    EXPECT_TRUE(isScreenOpen(route::UIGuildMain));
    NetWorkManager::sendMsg(msg::MSGID_FACTION_DESTORY_REQ);
    reply<faction::MSG_FACTION_DESTORY_RESP>();
    // The accepted dissolution counts as one more guild left, 2 + 1 = 3. It also clears the
    // membership, and the members screen closes.
    EXPECT_EQ(GuildCache::exitCount(), 3u);
    EXPECT_FALSE(GuildCache::joined());
    EXPECT_FALSE(isScreenOpen(route::UIGuildMain));
}

// The dialogs.

TEST_F(Roster, OperationsSendTheRankThatTheButtonMeans) {
    openRoster(3, fmt::format("member {{ playerid: {} authority: 3 }}", kMe));
    // Opens the dialog for the given member, taps one button, confirms, and returns what was sent.
    // The member comes in as the dialog's argument and is not in the roster. Since reading the log
    // empties it, each call returns its own request alone.
    const auto operate = [&](std::string_view member, std::string_view button) {
        g_openDlgWithName(route::UIGuildOperate, {parsed<faction::Member>(std::string(member))}, Layer::_view);
        driver.step();
        driver.tap(fmt::format("UIGuildOperate/{}", button));
        driver.tap("UISureAgain/Button_Sure");
        driver.step();
        return sent();
    };
    EXPECT_EQ(operate("playerid: 8 name: '乙' authority: 1", "Button_appoint"),
              "FACTION_AUTHORITY playerid=8 authority=2");
    // The same button on a vice chairman sends rank 1, the other half of the switch in
    // appointedRank.
    EXPECT_EQ(operate("playerid: 8 name: '乙' authority: 2", "Button_appoint"),
              "FACTION_AUTHORITY playerid=8 authority=1");
    // This dialog hands over the chair with authority=3, while the successor screen sends
    // authority=4 for its hand-over. The two values are not interchangeable in these checks.
    EXPECT_EQ(operate("playerid: 8 name: '乙' authority: 2", "Button_transfer_master"),
              "FACTION_AUTHORITY playerid=8 authority=3");
    EXPECT_EQ(operate("playerid: 8 name: '乙' authority: 1", "Button_removed"), "FACTION_CLICK playerid=8");
    EXPECT_FALSE(isScreenOpen(route::UIGuildOperate));

    // Changes the viewer's rank in the cache alone; the dialog opened next must take it from
    // there.
    update("factionid: 101 authority: 2");
    g_openDlgWithName(route::UIGuildOperate, {parsed<faction::Member>("playerid: 8 authority: 1")}, Layer::_view);
    driver.step();
    // The chair is not a vice chairman's to give, and the rank above a plain member is his own,
    // which he may not grant. Removing a plain member remains open to him.
    EXPECT_FALSE(driver.isShown("UIGuildOperate/Button_transfer_master"));
    EXPECT_FALSE(driver.isShown("UIGuildOperate/Button_appoint"));
    EXPECT_TRUE(driver.isShown("UIGuildOperate/Button_removed"));
}

TEST_F(Roster, AnImpeachmentNeedsMoreDiamondsThanItCosts) {
    openRoster(1, fmt::format("member {{ playerid: {} authority: 1 }}", kMe));
    // Exactly the price is still refused, so the balance must be strictly greater. Reading the
    // price from the tunables keeps the test valid when it changes.
    update(fmt::format("factionid: 101 authority: 1 diamond: {}", tunable(Tunable::ImpeachmentDiamonds)));
    g_openDlgWithName(route::UIGuildImpeach, {}, Layer::_view);
    driver.step();
    driver.tap("UIGuildImpeach/Button_impeach");
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(isScreenOpen(route::UIGuildImpeach));
    // One diamond more arrives while the dialog is open, so the balance has to be read at the tap
    // and not kept from the opening.
    update(fmt::format("factionid: 101 authority: 1 diamond: {}", tunable(Tunable::ImpeachmentDiamonds) + 1));
    driver.tap("UIGuildImpeach/Button_impeach");
    EXPECT_EQ(sent(), "FACTION_IMPEACH");
    // Closed although no reply was given: the dialog goes away on sending.
    EXPECT_FALSE(isScreenOpen(route::UIGuildImpeach));
}

TEST_F(Roster, TheQuitDialogWarnsByTheGuildsLeft) {
    openRoster(1, fmt::format("member {{ playerid: {} authority: 1 }}", kMe));
    bool ran = false;
    // The dialog gets its action from the caller. Here that just sets `ran`, which is declared
    // outside the lambda so that it outlives the open dialog holding a reference to it.
    const auto open = [&](route::GuildQuitArgs::Kind kind) {
        g_openDlgWithName(route::UIGuildQuit, {.kind = kind, .action = [&ran] { ran = true; }});
        driver.step();
    };
    // No count of guilds left has been received yet, and the warning is text 457. After a count of
    // 1 it becomes 458, while dissolving has its own warning, 459.
    open(route::GuildQuitArgs::Kind::Quit);
    EXPECT_EQ(driver.text("UIGuildQuit/Text_tips_warning"), g_getStrById(TextId{457}));
    EXPECT_EQ(driver.text("UIGuildQuit/Text_tips_quit"), "确定退出公会“镜湖守望者”吗？");
    driver.tap("UIGuildQuit/Button_Close");
    // Closing must not run the action; just the Sure button does.
    EXPECT_FALSE(ran);
    push<faction::MSG_FACTION_LIST_RESP>("exitcount: 1");
    open(route::GuildQuitArgs::Kind::Quit);
    EXPECT_EQ(driver.text("UIGuildQuit/Text_tips_warning"), g_getStrById(TextId{458}));
    driver.tap("UIGuildQuit/Button_Close");
    open(route::GuildQuitArgs::Kind::Dissolve);
    EXPECT_EQ(driver.text("UIGuildQuit/Text_tips_warning"), g_getStrById(TextId{459}));
    driver.tap("UIGuildQuit/Button_Sure");
    EXPECT_TRUE(ran);
    EXPECT_FALSE(isScreenOpen(route::UIGuildQuit));
}

TEST_F(Roster, AHandOverAndItsLeavingFollowOnlyTheServersYes) {
    // By activity player 9 with 40 comes before player 8 with 10, so Cell_2 is player 8. The
    // chairman himself is not listed.
    const std::string roster = fmt::format(
        "member {{ playerid: {} authority: 3 }} member {{ playerid: 8 enliven: 10 }} member {{ playerid: 9 enliven: 40 "
        "}}",
        kMe);
    openRoster(3, roster);
    // This kind leaves the guild after the hand-over, so the exit may be sent only once the server
    // has accepted the new chairman.
    g_openDlgWithName(route::UIGuildlSelectHeader, {.kind = route::GuildSuccessorArgs::Kind::QuitAfterHandOver});
    driver.wait(0.3);
    driver.tap("UIGuildlSelectHeader/ListView_man/Cell_2");  // the second most active
    driver.tap("UIGuildlSelectHeader/Button_func");
    driver.tap("UIGuildlSelectHeader/Button_func");  // ignored until the reply
    EXPECT_EQ(sent(), "FACTION_AUTHORITY playerid=8 authority=4");
    // Another screen's hand-over, then a refusal of this one's: neither leaves.
    push<faction::MSG_FACTION_AUTHORITY_RESP>();
    // A push is an answer nobody here asked for, and a reply belongs to this screen's own request.
    // The screen has to tell them apart, or it would leave the guild on another's success.
    reply<faction::MSG_FACTION_AUTHORITY_RESP>("returncode: 1");
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(isScreenOpen(route::UIGuildlSelectHeader));
    // The refusal ends the wait for a reply, so the button works again and the choice of player 8
    // still stands.
    driver.tap("UIGuildlSelectHeader/Button_func");
    reply<faction::MSG_FACTION_AUTHORITY_RESP>();
    // Both requests show up in one reading because the log was not read in between; the order
    // proves that the exit came after the hand-over.
    EXPECT_EQ(sent(), "FACTION_AUTHORITY playerid=8 authority=4, FACTION_EXIT");
    EXPECT_FALSE(isScreenOpen(route::UIGuildlSelectHeader));

    // The plain hand-over closes at once and tells of it only when the server takes it.
    g_openDlgWithName(route::UIGuildlSelectHeader, {.kind = route::GuildSuccessorArgs::Kind::HandOver});
    driver.wait(0.3);
    // No cell was tapped, and player 9 is sent: the first candidate, the most active, is chosen
    // from the start.
    driver.tap("UIGuildlSelectHeader/Button_func");
    EXPECT_EQ(sent(), "FACTION_AUTHORITY playerid=9 authority=4");
    EXPECT_FALSE(isScreenOpen(route::UIGuildlSelectHeader));
    reply<faction::MSG_FACTION_AUTHORITY_RESP>("returncode: 1");
    driver.wait(0.5);
    // The screen is already closed when the refusal comes, so a missing toast is the only sign
    // that it was not taken for success.
    EXPECT_FALSE(toasted(1088));
    g_openDlgWithName(route::UIGuildlSelectHeader, {.kind = route::GuildSuccessorArgs::Kind::HandOver});
    driver.wait(0.3);
    driver.tap("UIGuildlSelectHeader/Button_func");
    reply<faction::MSG_FACTION_AUTHORITY_RESP>();
    expectToast(1088);
}

// Each candidate says how long ago he was last seen: online in green, any absence in grey.
TEST_F(Roster, ACandidateOnlineReadsGreenAndAnyAbsenceGrey) {
    // The same two colours as 0x14cb5d and 0xbfbfbf in the members screen, written here in
    // decimal.
    const Color green{20, 203, 93};
    const Color grey{191, 191, 191};
    const int64_t now = driver.clock.nowSeconds();
    // From 259200 s, three days, the text is a date in local time, with month and day not padded
    // with zeros.
    const LocalTime longAgo = localTime(now - 259200);
    struct Case {
        std::optional<int64_t> away;  ///< none: online
        std::string text;
        Color color;
    };
    // The number comes first and the unit's text follows without a space.
    const auto counted = [](int count, int text) { return fmt::format("{}{}", count, g_getStrById(TextId{text})); };
    // Cases sit on both sides of each change of unit: 299 is still just now and 300 is 5 minutes;
    // 3599 is 59 minutes and 3600 one hour; 86399 is 23 hours and 86400 one day; 259199 is 2 days
    // and 259200 the date.
    const std::vector<Case> cases = {
        {std::nullopt, std::string(g_getStrById(TextId{432})), green},
        {299, std::string(g_getStrById(TextId{433})), grey},
        {300, counted(5, 434), grey},
        {3599, counted(59, 434), grey},
        {3600, counted(1, 435), grey},
        {86399, counted(23, 435), grey},
        {86400, counted(1, 4854), grey},
        {259199, counted(2, 4854), grey},
        {259200, fmt::format("{}-{}-{}", longAgo.year, longAgo.month, longAgo.day), grey},
    };
    // The most active first: the cases in order.
    std::string roster = fmt::format("member {{ playerid: {} authority: 3 }}", kMe);
    for (size_t each = 0; each < cases.size(); ++each) {
        // enliven falls by one per case, 1000, 999 and so on, which fixes the list in the order of
        // the table. An online case gets off_time 0.
        roster += fmt::format(" member {{ playerid: {} enliven: {} off_time: {} }}", 100 + each, 1000 - each,
                              cases[each].away ? now - *cases[each].away : 0);
    }
    openRoster(3, roster);
    g_openDlgWithName(route::UIGuildlSelectHeader, {.kind = route::GuildSuccessorArgs::Kind::HandOver});
    driver.wait(1);
    for (size_t each = 0; each < cases.size(); ++each) {
        // Cells count from 1 and the chairman is not among them, so case 0 is Cell_1.
        const std::string seen = fmt::format("UIGuildlSelectHeader/ListView_man/Cell_{}/Text_leaveTime", each + 1);
        EXPECT_EQ(driver.text(seen), cases[each].text) << seen;
        EXPECT_EQ(driver.find(seen).as<Label>()->textColor(), cases[each].color) << seen;
    }
}

// The player is the whole roster, so there is no candidate to choose from the start. The tap must
// answer with a toast and send nothing.
TEST_F(Roster, ASuccessorMustBeChosen) {
    openRoster(3, fmt::format("member {{ playerid: {} authority: 3 }}", kMe));
    g_openDlgWithName(route::UIGuildlSelectHeader, {});
    driver.wait(0.3);
    driver.tap("UIGuildlSelectHeader/Button_func");
    expectToast(4853);
    EXPECT_EQ(sent(), "");
}

TEST_F(Roster, TheJobScreenStepsThroughTheRanksBelowTheViewers) {
    // Players 8 and 9 already fill both seats for vice chairmen, which is what blocks the
    // appointment below.
    openRoster(3, fmt::format("member {{ playerid: {} authority: 3 }} member {{ playerid: 8 authority: 2 }} "
                              "member {{ playerid: 9 authority: 2 }} member {{ playerid: 10 authority: 1 }}",
                              kMe));
    g_openDlgWithName(route::UIGuildJob, {parsed<faction::Member>("playerid: 10 authority: 1")});
    driver.step();
    EXPECT_EQ(driver.text("UIGuildJob/Text_guild_job"), "成员");
    // The screen starts at the member's present rank, 1. That is the lowest of the two ranks a
    // chairman may grant, so there is no step to the left.
    EXPECT_TRUE(grey("UIGuildJob/Button_left"));
    EXPECT_FALSE(grey("UIGuildJob/Button_right"));
    driver.tap("UIGuildJob/Button_right");
    EXPECT_EQ(driver.text("UIGuildJob/Text_guild_job"), "副会长");
    EXPECT_EQ(driver.text("UIGuildJob/Text_position"), "2/2");
    EXPECT_TRUE(grey("UIGuildJob/Button_right"));
    EXPECT_TRUE(grey("UIGuildJob/Button_sure"));  // no seat left
    driver.tap("UIGuildJob/Button_left");
    driver.tap("UIGuildJob/Button_sure");
    // Back at rank 1 the button works again, and the request goes out although the member already
    // holds that rank.
    EXPECT_EQ(sent(), "FACTION_AUTHORITY playerid=10 authority=1");
}

TEST_F(Roster, TheHeirRankingShowsTheTwoBest) {
    openRoster(3, fmt::format("member {{ playerid: {} authority: 3 }} member {{ playerid: 8 name: '乙' enliven: 5 }} "
                              "member {{ playerid: 9 name: '丙' enliven: 900 }} member {{ playerid: 10 name: '丁' }}",
                              kMe));
    // Sends the guild again with its chairmanid, which kGuild lacks, so that the ranking can tell
    // whom to leave out.
    push<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} chairmanid: {} }}", kGuild, kMe));
    g_openDlgWithName(route::UIGuildInheritRank, {});
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIGuildInheritRank/ListView_man/Cell_1/Text_name"), "丙");
    EXPECT_EQ(driver.text("UIGuildInheritRank/ListView_man/Cell_2/Text_name"), "乙");
    // The third candidate has no activity and no level, a sum of 0, and no cell is made for him at
    // all.
    EXPECT_FALSE(driver.find("UIGuildInheritRank/ListView_man/Cell_3"));
}

// The join requests.

TEST_F(Roster, RequestsAreAnsweredAsListedAndLeaveWhenTheServerSaysSo) {
    openRoster(2, fmt::format("member {{ playerid: {} authority: 2 }}", kMe));
    push<faction::MSG_FACTION_REQUEST_LIST_RESP>(
        "request { id: 5 applyerid: 30 name: '初来乍到' power: 1200 } request { id: 6 applyerid: 31 name: '蒲公英' }");
    driver.tap("UIGuildMain/Button_apply");
    driver.wait(0.3);
    ASSERT_TRUE(isScreenOpen(route::UIGuildApplyList));
    EXPECT_EQ(driver.text("UIGuildApplyList/ListView_all_hero/Cell_1/Text_act_num"), "1200");
    // This request reaches the cache while the list is open, but the drawn rows stay the two from
    // before.
    push<faction::MSG_FACTION_CREATE_REQUEST_RESP>("request { id: 7 applyerid: 32 name: '新芽' }");
    sent();
    driver.tap("UIGuildApplyList/Button_all_agree");  // only those drawn
    EXPECT_EQ(sent(), "FACTION_DONE agree=1 requestid=5,6");
    // Both rows are still there after agreeing to all: sending an answer removes nothing, and the
    // rows wait for the server's deletion.
    driver.tap("UIGuildApplyList/ListView_all_hero/Cell_2/Button_refuse");
    EXPECT_EQ(sent(), "FACTION_DONE agree=0 requestid=6");
    driver.tap("UIGuildApplyList/ListView_all_hero/Cell_1/Image_icon");
    // The look goes by applyerid, 30, and not by the request's id, 5. Only the start is compared,
    // so further fields of the message do not matter here.
    EXPECT_THAT(sent(), testing::StartsWith("PLAYER_LOOK playerid=30"));

    push<faction::MSG_FACTION_DELETE_REQUEST_RESP>("requestid: 5 requestid: 6 requestid: 7");
    driver.wait(0.3);
    EXPECT_TRUE(driver.isShown("UIGuildApplyList/Image_no_list"));
    // With the list empty there are no ids to send, so the button must stay silent instead of
    // sending an empty answer.
    driver.tap("UIGuildApplyList/Button_all_refuse");
    EXPECT_EQ(sent(), "");
}

TEST_F(Roster, TheHallsDotFollowsTheRequestsWithoutTheHallAskingForIt) {
    // Sets up the caches by hand instead of through openRoster, because the hall and not the
    // members screen is under test. Rank 2 is one that may answer requests.
    update("factionid: 101 authority: 2");
    push<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", kGuild));
    g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
    driver.wait(0.3);
    // Looks the button up anew on each call, so the answer is for what is on screen now.
    const auto dot = [&] { return isRedDotShown(*driver.find("UIGuildHall/Button_hall")); };
    EXPECT_FALSE(dot());
    push<faction::MSG_FACTION_REQUEST_LIST_RESP>("request { id: 5 applyerid: 30 name: '初来乍到' }");
    driver.wait(0.3);
    EXPECT_TRUE(dot());
    push<faction::MSG_FACTION_DELETE_REQUEST_RESP>("requestid: 5");
    driver.wait(0.3);
    EXPECT_FALSE(dot());
}

TEST_F(Roster, AMemberMayNotOpenTheRequests) {
    openRoster(1, fmt::format("member {{ playerid: {} authority: 1 }}", kMe));
    // The panel with this button is hidden from a plain member. Forcing it into view shows that
    // the tap checks the rank too and answers with toast 476.
    driver.find("UIGuildMain/Panel_master_btn")->setVisible(true);
    driver.tap("UIGuildMain/Button_apply");
    expectToast(476);
    EXPECT_FALSE(isScreenOpen(route::UIGuildApplyList));
}

}  // namespace
}  // namespace tarn::test
