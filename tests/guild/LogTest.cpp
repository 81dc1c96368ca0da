// The guild log and the guild's rule popup: the listing rule as a table, and the screens over replies fed to the
// caches.
#include "engine/widgets/ListView.h"
#include "guild/rules/GuildLog.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "screens/text/Markup.h"
#include "screens/text/RichText.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

/// "D3" for a day's header, "7" for an entry created at 7.
std::vector<std::string> shown(const std::vector<LogRow>& rows) {
    std::vector<std::string> all;
    for (const LogRow& row : rows) {
        if (const auto* day = std::get_if<LogDay>(&row)) {
            all.push_back(fmt::format("D{}", day->date.day));
        } else {
            all.push_back(std::to_string(std::get<LogLine>(row).entry->create_time()));
        }
    }
    return all;
}

TEST(GuildLog, NewestFirstUnderADayHeaderAndFilteredByKind) {
    // Days of 10 seconds: 5 and 9 fall on day 1, 10 and 25 on days 2 and 3.
    const auto toLocal = [](int64_t time) { return LocalTime{.year = 2026, .month = 12, .day = 1 + int(time / 10)}; };
    const auto log = parsed<faction::MSG_FACTION_LOG_RESP>(
        "log { log_type: 1 create_time: 9 } log { log_type: 3 create_time: 25 } log { log_type: 3 create_time: 10 } "
        "log { log_type: 2 create_time: 5 }");
    const std::vector<faction::Log> entries{log.log().begin(), log.log().end()};
    EXPECT_THAT(shown(logRows(entries, std::nullopt, toLocal)), ElementsAre("D3", "25", "D2", "10", "D1", "9", "5"));
    EXPECT_THAT(shown(logRows(entries, faction::lt_build, toLocal)), ElementsAre("D3", "25", "D2", "10"));
    EXPECT_THAT(shown(logRows(entries, faction::lt_level, toLocal)), ElementsAre("D1", "5"));
    EXPECT_THAT(shown(logRows(entries, faction::lt_factionfight, toLocal)), testing::IsEmpty());
    EXPECT_THAT(shown(logRows({}, std::nullopt, toLocal)), testing::IsEmpty());
}

struct Log : Screens {
    Log() {
        // The log is the guild's: it is kept only inside one.
        update("factionid: 101 authority: 2 lv: 40");
        sent();
    }
    void openLog() {
        g_openDlgWithName(route::UIGuildLog, {});
        driver.wait(0.3);
    }
    /// The log of one general entry of now, and the screen open on it.
    void openWithEntry(const std::string& text) {
        faction::MSG_FACTION_LOG_RESP log;
        faction::Log& line = *log.add_log();
        line.set_log(text);
        line.set_log_type(faction::lt_normal);
        line.set_create_time(static_cast<uint32_t>(driver.clock.nowSeconds()));
        push<faction::MSG_FACTION_LOG_RESP>(log.ShortDebugString());
        openLog();
    }
};

TEST_F(Log, WithoutAnEntryItShowsThatThereIsNone) {
    openLog();
    EXPECT_TRUE(driver.isShown("UIGuildLog/Panel_norecord"));
}

TEST_F(Log, AFilterKeepsItsKindAndItsSecondTouchShowsAllAgain) {
    const int64_t now = driver.clock.nowSeconds();
    push<faction::MSG_FACTION_LOG_RESP>(
        fmt::format("log {{ log: '甲捐献了金币' log_type: 3 create_time: {} }} log {{ log: '乙加入了公会' log_type: 1 "
                    "create_time: {} }}",
                    now, now - 60));
    openLog();
    EXPECT_FALSE(driver.isShown("UIGuildLog/Panel_norecord"));
    const auto entries = [&] { return driver.find("UIGuildLog/ListView_log").as<ListView>()->itemCount(); };
    EXPECT_EQ(entries(), 3u);  // a day's header and two entries
    driver.tap("UIGuildLog/CheckBox_build");
    EXPECT_EQ(entries(), 2u);
    EXPECT_TRUE(driver.isShown("UIGuildLog/CheckBox_build/Image_choose"));
    driver.tap("UIGuildLog/CheckBox_war");
    EXPECT_TRUE(driver.isShown("UIGuildLog/Panel_norecord"));
    EXPECT_FALSE(driver.isShown("UIGuildLog/CheckBox_build/Image_choose"));
    driver.tap("UIGuildLog/CheckBox_war");
    EXPECT_EQ(entries(), 3u);
    EXPECT_FALSE(driver.isShown("UIGuildLog/CheckBox_war/Image_choose"));
}

TEST_F(Log, ALongEntryGrowsItsRowAndANewListRedraws) {
    push<faction::MSG_FACTION_LOG_RESP>(
        fmt::format("log {{ log: '短' log_type: 1 create_time: 100 }} log {{ log: '{}' "
                    "log_type: 1 create_time: 50 }}",
                    std::string(300, 'w')));
    openLog();
    const auto& list = *driver.find("UIGuildLog/ListView_log").as<ListView>();
    ASSERT_EQ(list.itemCount(), 3u);
    EXPECT_GT(list.item(2).size().height, list.item(1).size().height);
    push<faction::MSG_FACTION_LOG_RESP>("log { log: '新' log_type: 1 create_time: 200 }");
    EXPECT_EQ(driver.find("UIGuildLog/ListView_log").as<ListView>()->itemCount(), 2u);
}

TEST_F(Log, ALongLogShowsItsFirstRowsAtOnceAndTheRestWithinAFewFrames) {
    // 400 entries of one day: its header and each entry.
    std::string entries;
    for (int i = 0; i < 400; ++i) entries += fmt::format("log {{ log: '第{}条' log_type: 1 create_time: 86400 }} ", i);
    push<faction::MSG_FACTION_LOG_RESP>(entries);
    g_openDlgWithName(route::UIGuildLog, {});
    const auto rows = [&] { return driver.find("UIGuildLog/ListView_log").as<ListView>()->itemCount(); };
    EXPECT_GE(rows(), 10u);
    EXPECT_LT(rows(), 401u);
    driver.wait(0.3);
    EXPECT_EQ(rows(), 401u);
    // The guild dissolved empties the cache's log while the screen is still building; what it builds is its own.
    g_closeDlgWithName(route::UIGuildLog);
    driver.step();
    g_openDlgWithName(route::UIGuildLog, {});
    ASSERT_LT(rows(), 401u);
    push<faction::MSG_FACTION_DESTORY_RESP>();
    driver.wait(0.3);
    EXPECT_EQ(rows(), 401u);
}

TEST_F(Log, NamesInAnEntryShowAsSpeltAndOnlyColoursAct) {
    struct Case {
        std::string entry;
        std::string shown;
    };
    const Case cases[] = {
        // as the server writes a name that holds markup
        {"#\u2060C(#\u2060FF0000)红名#\u2060I(T0)res/icon/x.png加入了公会",
         "#C(#FF0000)红名#I(T0)res/icon/x.png加入了公会"},
        // a picture that the game does not ship, and a link, written in the clear
        {"#I(T0)../secret.png加入了公会", "#I(T0)../secret.png加入了公会"},
        {"甲#C(#B4500F)捐献了金币", "甲捐献了金币"},
    };
    for (const Case& entry : cases) {
        openWithEntry(entry.entry);
        EXPECT_EQ(driver.text("UIGuildLog/ListView_log/2/Text_log_des_2"), entry.shown) << entry.entry;
        g_closeDlgWithName(route::UIGuildLog);
        driver.step();
    }
}

// An entry starts grey, and the server's own colours take over where they begin.
TEST_F(Log, AnEntryStartsGreyAndTheServersColoursTakeOver) {
    const Color grey{124, 124, 124};
    using Runs = std::vector<std::pair<std::string, Color>>;
    struct Case {
        std::string entry;
        Runs shown;
    };
    const Case cases[] = {
        {"公会升到了5级", {{"公会升到了5级", grey}}},
        {"甲#C(#B4500F)捐献了金币", {{"甲", grey}, {"捐献了金币", Color{180, 80, 15}}}},
        {"#C(#FF0000)乙#C(#14CB5D)加入了公会", {{"乙", Color{255, 0, 0}}, {"加入了公会", Color{20, 203, 93}}}},
    };
    for (const Case& entry : cases) {
        openWithEntry(entry.entry);
        const Handle<RichText> text = driver.find("UIGuildLog/ListView_log/2/Text_log_des_2_rich").as<RichText>();
        ASSERT_TRUE(text) << entry.entry;
        Runs shown;
        for (const MarkupRun& run : parseMarkup(text->getString()))
            if (!run.content.empty()) shown.emplace_back(run.content, run.color);
        EXPECT_EQ(shown, entry.shown) << entry.entry;
        g_closeDlgWithName(route::UIGuildLog);
        driver.step();
    }
}

TEST_F(Screens, TheGuildRulePopupShowsTheRulesTitleAndParagraphInOrder) {
    g_openDlgWithName(route::UIGuildRule, {.rule = RuleId{10}});  // one entry: a title and its paragraph
    driver.step();
    const auto& list = *driver.find("UIGuildRule/ListView_publicword").as<ListView>();
    ASSERT_EQ(list.itemCount(), 2u);
    for (const auto& [place, text] : {std::pair{0, 9100}, std::pair{1, 9101}}) {
        EXPECT_THAT(static_cast<const RichText&>(list.item(place)).getString(),
                    testing::HasSubstr(std::string(g_getStrById(TextId{text}))));
    }
}

}  // namespace
}  // namespace tarn::test
