#include "cache/GuildCache.h"
#include "data/tables/UnlockTables.h"
#include "proto/faction.pb.h"
#include "screens/DlgManager.h"
#include "screens/ScreenCommands.h"
#include "screens/routes/framework.h"
#include "tests/cache/Model.h"
#include "widgets/HomeSignals.h"
#include "widgets/Jumps.h"

namespace tarn::test {
namespace {

struct TargetArgs {
    int page = 0;
};
const Route<TargetArgs> kTarget{"UIJumpTarget"};
const CommandOpening opening{
    kTarget, [](const CommandArguments& record) { return TargetArgs{record.named("page").value_or(0)}; }};
// Positions count from one: `mark({3})` in the fixture's command leaves the tag 3.
const CommandOperation mark{kTarget, "mark", [](UIBase& screen, const CommandArguments& record) {
                                screen.setTag(record.positional(1).value());
                            }};

struct Jumps : Model {
    Jumps() { enter("lv: 10"); }

    std::vector<TargetArgs>& openings = StandIn<kTarget>::install();
    TAB_Source source{.s_OpenInter = R"(g_openDlgWithName("UIJumpTarget",DlgManager._view,{page = 5}):mark({3}))",
                      .WhetherClose = true,
                      .s_Belong = "Button_btn_func6"};
    std::vector<std::string> tabs;
    // The handler writes to `tabs`, so it is declared after that vector and destroyed before it.
    Subscription homeBar = HomeSignals::current().tabWanted.connect([this](std::string_view tab) {
        EXPECT_FALSE(isScreenOpen(kTarget)) << "the tab comes first";
        tabs.emplace_back(tab);
    });
};

TEST_F(Jumps, SwitchTheTabAndRunTheCommand) {
    EXPECT_EQ(g_checkCanJump(source), JumpResult::Allowed);
    EXPECT_THAT(openings, IsEmpty());

    EXPECT_EQ(g_openUIBySouceType(source), JumpResult::Allowed);
    EXPECT_THAT(tabs, ElementsAre("Button_btn_func6"));
    EXPECT_THAT(openings, ElementsAre(FieldsAre(5)));
    EXPECT_EQ(findScreen(kTarget)->tag(), 3);
    EXPECT_TRUE(g_manager().layer(Layer::_view).isAncestorOf(*findScreen(kTarget)));

    // This row names no tab, so the count stays at one although its command runs.
    g_openUIBySouceType(TAB_Source{.s_OpenInter = R"(g_closeDlgWithName("UIJumpTarget"))"});
    EXPECT_FALSE(isScreenOpen(kTarget));
    EXPECT_EQ(tabs.size(), 1u);
}

TEST_F(Jumps, AnEmptyCommandOnlySwitchesTheTabAndAMalformedOneFails) {
    // A text that is no accepted command is refused before the tab is switched, so a bad row
    // leaves the home screen as it was.
    source.s_OpenInter = "os.exit()";
    EXPECT_EQ(g_openUIBySouceType(source), JumpResult::Refused);
    EXPECT_THAT(tabs, IsEmpty());
    source.s_OpenInter = "";
    EXPECT_EQ(g_openUIBySouceType(source), JumpResult::Allowed);
    EXPECT_EQ(tabs.size(), 1u);
}

TEST_F(Jumps, SayWhichRequirementIsUnmet) {
    EXPECT_EQ(g_openUIBySouceType(31337), JumpResult::Refused);
    EXPECT_EQ(g_openUIBySouceType(0), JumpResult::Refused);
    source.NeedPlayerLv = 16;
    EXPECT_EQ(g_openUIBySouceType(source), JumpResult::Refused);

    // Level 10 meets a requirement of 10, so the guild is the next thing missing.
    source.NeedPlayerLv = 10;
    source.NeedGuild = 3;
    EXPECT_EQ(g_openUIBySouceType(source), JumpResult::SentToGuilds);
    // The own guild's replies are kept only inside a guild.
    GuildCache::enterWith(4, 1);
    receive<faction::MSG_FACTION_INFO_RESP>("faction { id: 4 lv: 2 }");
    EXPECT_EQ(g_checkCanJump(source), JumpResult::Refused);
    EXPECT_THAT(tabs, IsEmpty());
    driver.wait(1);
    EXPECT_THAT(driver.toasts(), testing::UnorderedElementsAre("暂无可前往的地点", "16级开启", "公会等级不足"));

    // Guild level 2 fell short of the required 3; exactly 3 is enough.
    receive<faction::MSG_FACTION_INFO_RESP>("faction { id: 4 lv: 3 }");
    EXPECT_EQ(g_checkCanJump(source), JumpResult::Allowed);
}

TEST_F(Jumps, TheSourceListPutsWhatIsReachableFirst) {
    tables.replace("TAB_Item", "s_Name, Quality, Icon, u_SourceID",
                   {"1: 'a', 1, 1001, {}", "2: 'b', 1, 1001, {1,2,3}"});
    tables.replace(
        "TAB_Source", "s_Name, Icon, NeedPlayerLv, WhetherGo, s_OpenInter",
        {"1: 'late', 1, 30, 1, ''", R"(2: 'now', 1, 10, 1, 'g_openDlgWithName("UIJumpTarget",DlgManager._view)')",
         "3: 'idle', 1, 5, 0, ''"});
    g_openDlgWithName(route::UIGetAway, {1});
    EXPECT_FALSE(isScreenOpen(route::UIGetAway));
    g_openDlgWithName(route::UIGetAway, {2});
    // Source 2 can be used now; 3 has its level, 5, but leads nowhere; 1 needs level 30 and comes
    // last. The widgets are named by the row's id, not by the place in the list.
    EXPECT_THAT(driver.text("ListView_get_away"), testing::ContainsRegex("now.*idle.*late"));
    EXPECT_FALSE(driver.isShown("Source_3/Button_go"));

    driver.tap("Source_1/Button_go");
    EXPECT_THAT(driver.toasts(), ElementsAre("30级开启"));
    driver.tap("Source_2/Button_go");
    EXPECT_FALSE(isScreenOpen(route::UIGetAway));
    EXPECT_TRUE(isScreenOpen(kTarget));
}

}  // namespace
}  // namespace tarn::test
