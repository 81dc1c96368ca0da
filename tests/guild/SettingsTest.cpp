// The officers' notice editor and the rename popup, over replies fed to the caches, with what they send.
#include "cache/GuildCache.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "guild/rules/JoinConditions.h"
#include "proto/chat.pb.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "screens/text/ChatFormat.h"
#include "screens/text/Markup.h"
#include "screens/text/PlayerText.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

// Feeds a player record and a guild to the caches, opens a popup by its route, taps its widgets
// and compares the text of what went out. The requests made while joining are thrown away by a
// call to sent(), which empties the record as it reads it, so a later sent() holds just what came
// after. Replies are fed by hand, which lets a test look at a popup between its request and the
// answer. The join conditions are tested twice: as a bare stepper over numbers, and through the
// popup that shows and sends them.
struct Settings : Screens {
    void joinAsOfficer(std::string_view guild) {
        update("factionid: 101 authority: 3");
        push<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", guild));
        sent();
    }
};

TEST_F(Settings, AnEmptyNoticeStartsFromTheGreetingAndABlockedWordStaysUnsent) {
    joinAsOfficer("name: '镜湖守望者'");
    g_openDlgWithName(route::UIGuildNotice, {});
    driver.step();
    // The guild was pushed without a notice, so the popup fills in text 884 itself.
    EXPECT_EQ(driver.text("UIGuildNotice/Text_notice_des"), g_getStrById(TextId{884}));
    driver.tap("UIGuildNotice/Button_sure");
    // The greeting goes out as if it had been typed: confirming an untouched popup still sends a
    // notice.
    EXPECT_EQ(sent(), fmt::format("FACTION_NOTICE notice=\"{}\"", g_getStrById(TextId{884})));
    EXPECT_FALSE(isScreenOpen(route::UIGuildNotice));

    g_openDlgWithName(route::UIGuildNotice, {});
    driver.step();
    // The typed text holds a blocked word. The check runs before sending, and the popup stays open
    // so that the text can be corrected.
    driver.type("UIGuildNotice/TextField_notice_des", "不许开外挂");
    driver.tap("UIGuildNotice/Button_sure");
    expectToast(494);
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(isScreenOpen(route::UIGuildNotice));
}

TEST_F(Settings, ARenameChecksTheNameAndClosesOnlyOnTheServersYes) {
    joinAsOfficer("name: '镜湖守望者'");
    g_openDlgWithName(route::UIGuildRename, {});
    driver.step();
    driver.tap("UIGuildRename/Button_sure");  // no name: nothing
    EXPECT_EQ(sent(), "");
    // A single character and 200 letters are refused with toasts of their own, 976 and 975. One
    // look at sent() after both shows that neither reached the server.
    driver.type("UIGuildRename/TextField_name", "公");
    driver.tap("UIGuildRename/Button_sure");
    expectToast(976);
    driver.type("UIGuildRename/TextField_name", std::string(200, 'a'));
    driver.tap("UIGuildRename/Button_sure");
    expectToast(975);
    EXPECT_EQ(sent(), "");

    driver.type("UIGuildRename/TextField_name", "白桦林");
    driver.tap("UIGuildRename/Button_sure");
    driver.tap("UIGuildRename/Button_sure");  // ignored until the reply
    // The whole record is compared, so a second request from the second tap would make this fail.
    EXPECT_EQ(sent(), "FACTION_NAME name=\"白桦林\"");
    // A refusal ends the wait but keeps the popup and the typed name, so the next tap sends the
    // same name again without retyping.
    reply<faction::MSG_FACTION_NAME_RESP>("returncode: 1");
    EXPECT_TRUE(isScreenOpen(route::UIGuildRename));
    driver.tap("UIGuildRename/Button_sure");
    EXPECT_EQ(sent(), "FACTION_NAME name=\"白桦林\"");
    // A reply with no fields set counts as success, and just then the popup closes.
    reply<faction::MSG_FACTION_NAME_RESP>();
    expectToast(1870);
    EXPECT_FALSE(isScreenOpen(route::UIGuildRename));
}

TEST_F(Settings, TheBadgePickerHandsTheFoundingFormItsBadgeAndAsksBeforeChangingTheGuilds) {
    openCreate();
    driver.tap("UIGuildCreate/Button_guildcreate");
    driver.tap("UIGuildCreate/Button_found_choose");
    driver.wait(0.3);
    // Drops whatever opening the form and the picker sent, so that the empty record below speaks
    // for the tap on the badge alone.
    sent();
    driver.tap("UIGuildSelectIcon/ListView_revise_badge_hero/Cell_6");
    EXPECT_FALSE(isScreenOpen(route::UIGuildSelectIcon));
    EXPECT_EQ(sent(), "");
    // Cells count from 1 and badges from 0: Cell_6 gives guild_head_icon_5, and Cell_16 further
    // down sends icon=15.
    EXPECT_EQ(driver.find("UIGuildCreate/Image_head_icon").as<Image>()->pictureName(),
              "res/icon/UIGuild/guild_head_icon_5.png");
    // The founding form is closed first, so the picker below is opened for a guild that exists.
    // There a tap on a badge asks for confirmation instead of handing the badge back.
    g_closeDlgWithName(route::UIGuildCreate);

    joinAsOfficer("name: '镜湖守望者'");
    g_openDlgWithName(route::UIGuildSelectIcon, {});
    driver.wait(0.3);
    driver.tap("UIGuildSelectIcon/ListView_revise_badge_hero/Cell_3");
    // Cancelling leaves the picker open for another choice. Nothing was sent for Cell_3 either, or
    // the record compared below would hold two requests.
    driver.tap("UISureAgainCommon/Button_cancel");
    EXPECT_TRUE(isScreenOpen(route::UIGuildSelectIcon));
    driver.tap("UIGuildSelectIcon/ListView_revise_badge_hero/Cell_16");
    driver.tap("UISureAgainCommon/Button_sure");
    EXPECT_EQ(sent(), "FACTION_ICON icon=15");
    EXPECT_FALSE(isScreenOpen(route::UIGuildSelectIcon));
}

TEST(GuildJoinConditions, AStepperStandsForTheGuildsOwnValueUntilMoved) {
    struct Case {
        int64_t guildValue;
        // Each entry is passed to step() in turn: 1 for the next step up, -1 for the one below.
        std::vector<int> presses;
        int64_t value;
        // Whether the stepper stands at an end of its steps. The popup's grey buttons show the
        // same at levels 1 and 60.
        bool atFirst, atLast;
    };
    // A value that is not a step stands at the first place while keeping its own number. From 15,
    // a press down changes nothing, and a press up gives 10, the second step, not 20. Presses
    // beyond an end are ignored: 1 stays 1 after two down, and three up from 40 stop at 60.
    const Case cases[] = {
        {20, {}, 20, false, false},    {20, {1}, 30, false, false},
        {15, {}, 15, true, false},  // not a step: shown and sent as it is
        {15, {-1}, 15, true, false},   {15, {1}, 10, false, false},
        {1, {-1, -1}, 1, true, false}, {40, {1, 1, 1}, 60, false, true},
    };
    for (const Case& entry : cases) {
        ConditionStepper stepper(kJoinLevelSteps, entry.guildValue);
        for (const int press : entry.presses) stepper.step(press);
        EXPECT_EQ(stepper.value(), entry.value) << entry.guildValue;
        EXPECT_EQ(stepper.atFirst(), entry.atFirst) << entry.guildValue;
        EXPECT_EQ(stepper.atLast(), entry.atLast) << entry.guildValue;
    }
}

struct JoinNeed : Settings {
    // Opens the popup for a member of the given authority; 3 may recruit, 1 may not. The record is
    // emptied before the popup opens, so a test that compares all of sent() also shows that
    // opening it requests nothing.
    void open(std::string_view guild, int authority = 3) {
        update(fmt::format("factionid: 101 authority: {}", authority));
        push<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", guild));
        sent();
        g_openDlgWithName(route::UIGuildSetJoinNeed, {});
        driver.step();
    }
};

TEST_F(JoinNeed, AConfirmSendsTheGuildsOwnValuesForSteppersNotMoved) {
    open("name: '镜湖守望者' lv: 3 needlv: 25 needpower: 123456 verify: 1");
    EXPECT_EQ(driver.text("UIGuildSetJoinNeed/Text_lev"), "25级");
    EXPECT_EQ(driver.text("UIGuildSetJoinNeed/Text_fight_num"), "123456");
    EXPECT_EQ(driver.text("UIGuildSetJoinNeed/Text_need"), g_getStrById(TextId{430}));
    // 123456 is not a step of the power stepper, so one press up leads from the first place to
    // 50000. The level is left alone and goes out as the guild's own 25.
    driver.tap("UIGuildSetJoinNeed/Button_add_fight");
    driver.tap("UIGuildSetJoinNeed/Button_need_apply1");
    driver.tap("UIGuildSetJoinNeed/Button_sure");
    EXPECT_EQ(sent(), "FACTION_CONDITION lv=25 verify=0 power=50000");
    EXPECT_FALSE(isScreenOpen(route::UIGuildSetJoinNeed));
}

// A guild that asks for no level asks for the least a player can have, never for level 0.
TEST_F(JoinNeed, NoLevelAskedReadsAsTheFirstLevel) {
    open("lv: 3 needlv: 0 needpower: 0");
    EXPECT_EQ(driver.text("UIGuildSetJoinNeed/Text_lev"), "1级");
}

TEST_F(JoinNeed, HoldingTheLevelButtonRepeatsToTheEndAndThePowerButtonStepsOnce) {
    open("lv: 3 needlv: 1 needpower: 0");
    EXPECT_TRUE(grey("UIGuildSetJoinNeed/Button_sub_lv"));
    // Level 1 is the first step, hence the grey button above. Holding for 1.5 seconds runs through
    // the steps to 60 and stops there, while the same hold on the power button moves it once, from
    // 0 to 50000.
    driver.hold("UIGuildSetJoinNeed/Button_add_lv", 1.5);
    EXPECT_EQ(driver.text("UIGuildSetJoinNeed/Text_lev"), "60级");
    EXPECT_TRUE(grey("UIGuildSetJoinNeed/Button_add_lv"));
    EXPECT_FALSE(grey("UIGuildSetJoinNeed/Button_sub_lv"));
    driver.hold("UIGuildSetJoinNeed/Button_add_fight", 1.5);
    EXPECT_EQ(driver.text("UIGuildSetJoinNeed/Text_fight_num"), "50000");
}

TEST_F(JoinNeed, RecruitingIsForOfficersAndTellsOfSuccessOnlyOnceTheServerAccepts) {
    // The name holds a colour code and a picture code, so that the text built from it can be
    // checked for showing them as plain letters.
    open("name: '#C(#FF0000)红#I(T0)res/x.png' lv: 3 needlv: 20 needpower: 0", 1);
    driver.tap("UIGuildSetJoinNeed/Button_release");
    expectToast(493);
    EXPECT_EQ(sent(), "");
    g_closeDlgWithName(route::UIGuildSetJoinNeed);
    open("name: '#C(#FF0000)红#I(T0)res/x.png' lv: 3 needlv: 20 needpower: 0");
    // Moves the level from 20 to 30 without confirming, to show that the recruiting message takes
    // the steps on the screen and not the guild's stored conditions.
    driver.tap("UIGuildSetJoinNeed/Button_add_lv");
    driver.tap("UIGuildSetJoinNeed/Button_release");
    ASSERT_EQ(driver.unreadRequests().size(), 1u);
    // Copied before the next line, since sent() empties the record. The size is asserted first
    // because an empty list has no element 0.
    const SentRequest request = driver.unreadRequests()[0];
    // The first 36 characters end just after the channel, at the start of the next field. What
    // follows is checked by its parts below.
    EXPECT_EQ(sent().substr(0, 36), "CHAT_CHANNEL channel=CHANNEL_WORLD c");
    EXPECT_FALSE(isScreenOpen(route::UIGuildSetJoinNeed));
    // What another player's chat shows: the name as it is spelt, with the steps on the screen.
    std::string param;
    for (const auto& [field, value] : request.fields) {
        // The value is in protobuf text form, quoted and escaped. Parsing it as a one-field
        // message gives back the raw param.
        if (field == "param") param = parsed<chat::MSG_CHAT_CHANNEL_REQ>("param: " + value).param();
    }
    const auto share = readShare(param);
    ASSERT_TRUE(share) << param;
    std::string shown;
    for (const MarkupRun& run : parseMarkup(playerMarkup(std::get<GuildRecruit>(share->body).context, kBlack)))
        shown += run.isImage ? "[picture]" : run.content;
    EXPECT_EQ(shown, "【3级公会】#C(#FF0000)红#I(T0)res/x.png招募成员，等级30以上、战力0以上的勇士快来加入吧！");
    reply<chat::MSG_CHAT_CHANNEL_RESP>("returncode: 1");
    // The popup closed when the request was sent, so the toast is the sole sign of success. The
    // wait gives a wrong one time to appear.
    driver.wait(1);
    EXPECT_FALSE(toasted(495));
    open("name: '镜湖守望者' lv: 3");
    driver.tap("UIGuildSetJoinNeed/Button_release");
    reply<chat::MSG_CHAT_CHANNEL_RESP>();
    expectToast(495);
}

}  // namespace
}  // namespace tarn::test
