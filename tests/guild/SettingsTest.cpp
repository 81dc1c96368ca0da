// The officers' notice editor and the rename popup, over replies fed to the caches, with what they send.
#include "cache/GuildCache.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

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
    EXPECT_EQ(driver.text("UIGuildNotice/Text_notice_des"), g_getStrById(TextId{884}));
    driver.tap("UIGuildNotice/Button_sure");
    EXPECT_EQ(sent(), fmt::format("FACTION_NOTICE notice=\"{}\"", g_getStrById(TextId{884})));
    EXPECT_FALSE(isScreenOpen(route::UIGuildNotice));

    g_openDlgWithName(route::UIGuildNotice, {});
    driver.step();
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
    EXPECT_EQ(sent(), "FACTION_NAME name=\"白桦林\"");
    reply<faction::MSG_FACTION_NAME_RESP>("returncode: 1");
    EXPECT_TRUE(isScreenOpen(route::UIGuildRename));
    driver.tap("UIGuildRename/Button_sure");
    EXPECT_EQ(sent(), "FACTION_NAME name=\"白桦林\"");
    reply<faction::MSG_FACTION_NAME_RESP>();
    expectToast(1870);
    EXPECT_FALSE(isScreenOpen(route::UIGuildRename));
}

TEST_F(Settings, TheBadgePickerHandsTheFoundingFormItsBadgeAndAsksBeforeChangingTheGuilds) {
    openCreate();
    driver.tap("UIGuildCreate/Button_guildcreate");
    driver.tap("UIGuildCreate/Button_found_choose");
    driver.wait(0.3);
    sent();
    driver.tap("UIGuildSelectIcon/ListView_revise_badge_hero/Cell_6");
    EXPECT_FALSE(isScreenOpen(route::UIGuildSelectIcon));
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(driver.find("UIGuildCreate/Image_head_icon").as<Image>()->pictureName(),
              "res/icon/UIGuild/guild_head_icon_5.png");
    g_closeDlgWithName(route::UIGuildCreate);

    joinAsOfficer("name: '镜湖守望者'");
    g_openDlgWithName(route::UIGuildSelectIcon, {});
    driver.wait(0.3);
    driver.tap("UIGuildSelectIcon/ListView_revise_badge_hero/Cell_3");
    driver.tap("UISureAgainCommon/Button_cancel");
    EXPECT_TRUE(isScreenOpen(route::UIGuildSelectIcon));
    driver.tap("UIGuildSelectIcon/ListView_revise_badge_hero/Cell_16");
    driver.tap("UISureAgainCommon/Button_sure");
    EXPECT_EQ(sent(), "FACTION_ICON icon=15");
    EXPECT_FALSE(isScreenOpen(route::UIGuildSelectIcon));
}

}  // namespace
}  // namespace tarn::test
