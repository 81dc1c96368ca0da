// The relic island's menu and the maze's model: the modes' gates, where entering the maze leads, and the model read
// afresh from every maze-open reply, with the replies that it refuses.
#include "data/check/CheckTables.h"
#include "data/rules/Maze.h"
#include "data/tables/IslandTables.h"
#include "island/maze/MazeCache.h"
#include "net/NetWorkManager.h"
#include "proto/dimensional.pb.h"
#include "proto/maze.pb.h"
#include "proto/shop.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "tests/cache/Model.h"
#include "tests/support/Errors.h"
#include "tests/support/ScriptedPeer.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kLayer =
    "curlayer: 1 maxlayer: 3 mould: 1 resettime: 5000 selecthero: 11 autonum: 1 "
    "info { hppotion: 2 exorcism: 1 summon: 1 killnum: 4 keynum: 1 } bufflist: [1, 1] "
    "bosslist { pos: 1 curhp: 10000 } bosslist { pos: 2 curhp: 4000 } openpos: [7, 1] ";
constexpr std::string_view kHeroes =
    "herolist { id: 11 configid: 101 power: 900 value: [0, 10000] position: 2 } "
    "herolist { id: 12 configid: 102 power: 800 value: [0, 0, 5] }";

std::string reply(std::string_view extra = "") {
    return fmt::format("{} {} {}", kLayer, kHeroes, extra);
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

using MazeModel = Model;

TEST_F(MazeModel, EachOpenReplyReplacesTheWholeMaze) {
    EXPECT_FALSE(MazeCache::current().data);
    receive<maze::MSG_MAZE_OPEN_RESP>(reply());
    receive<maze::MSG_MAZE_OPEN_RESP>(reply());
    const MazeData& maze = MazeCache::maze();
    EXPECT_EQ(maze.curlayer, 1);
    EXPECT_EQ(maze.counters.hppotion, 2);
    EXPECT_THAT(maze.openpos, ElementsAre(7, 1)) << "lists never grow across fills";
    EXPECT_THAT(maze.bufflist, ElementsAre(1, 1));
    EXPECT_THAT(each(maze.herolist, &MazeHero::position), ElementsAre(2, 0));
    EXPECT_TRUE(maze.herolist[1].fallen());
    EXPECT_EQ(maze.boss(2)->curhp, 4000);
    EXPECT_TRUE(maze.isOpened(7));

    receive<maze::MSG_MAZE_OPEN_RESP>(std::string(kLayer));
    EXPECT_THAT(MazeCache::maze().herolist, IsEmpty());
}

// A reply that the grid cannot stand for ends its handler with an error that names the fault, and the maze stays as
// the last good reply left it, so that it can still be drawn and left.
TEST_F(MazeModel, ARefusedReplyLeavesTheMazeAsItWas) {
    receive<maze::MSG_MAZE_OPEN_RESP>(reply());
    struct Case {
        std::string reply;
        std::string_view error;
    };
    const Case cases[] = {
        {reply("openpos: 26"), "cell 26"},
        {reply("openpos: 0"), "cell 0"},
        {reply("bosslist { pos: 6 }"), "unknown boss 6"},
        {reply("bufflist: 999"), "unknown buff 999"},
        {reply("herolist { id: 13 value: [0] }"), "without its health"},
        {replaced(reply(), "curlayer: 1", "curlayer: 999"), "layer 999"},
        {replaced(reply(), "mould: 1", "mould: 999"), "layout 999"},
    };
    for (const Case& each : cases) {
        ExpectedErrors errors;
        receive<maze::MSG_MAZE_OPEN_RESP>(each.reply);
        EXPECT_THAT(errors.messages, ElementsAre(HasSubstr(each.error))) << each.reply;
        EXPECT_THAT(MazeCache::maze().openpos, ElementsAre(7, 1));
        EXPECT_EQ(MazeCache::maze().herolist.size(), 2u);
    }
}

/// A player of the given level on a server of the given age, in the island's menu, over a peer that answers nothing.
struct Island : Model {
    void openMenu(int level, int days) {
        enter(fmt::format("lv: {} open_time: {}", level, now() - (days - 1) * 86400));
        g_openDlgWithName(route::UIIsland, {}, Layer::_view);
        driver.step();
    }
    bool isLocked(int mode) const { return driver.isShown(fmt::format("UIIsland/Panel_island_{}/Image_lock", mode)); }

    void deliver(const std::string& text) {
        receive<maze::MSG_MAZE_OPEN_RESP>(text);
        driver.step();
    }
};

struct IslandOverAPeer : Island {
    IslandOverAPeer() {
        NetWorkManager::connect(peer.address());
        peer.accept();
        pollUntil(NetWorkManager::isConnected);
    }
    ScriptedPeer peer;
};

TEST_F(Island, EachModeOpensAtItsLevelAndServerAge) {
    struct Case {
        int level;
        int days;
        bool maze, chaos, boss;
    };
    const Case cases[] = {{49, 90, false, false, false},
                          {84, 40, true, true, false},
                          {90, 30, true, true, true},
                          {90, 29, true, true, false}};
    for (const Case& each : cases) {
        openMenu(each.level, each.days);
        EXPECT_EQ(isLocked(1), !each.maze) << each.level << ", day " << each.days;
        EXPECT_EQ(isLocked(2), !each.chaos) << each.level << ", day " << each.days;
        EXPECT_EQ(isLocked(3), !each.boss) << each.level << ", day " << each.days;
        g_closeDlgWithName(route::UIIsland);
    }
}

TEST_F(IslandOverAPeer, AClosedModeSaysItsGateAndAnOpenOneEnters) {
    openMenu(84, 40);
    driver.tap("UIIsland/Panel_island_3/Image_island");
    EXPECT_THAT(driver.toasts(), ElementsAre("85级且开服30天后开启"));
    driver.sent();
    driver.tap("UIIsland/Panel_island_2/Image_island");
    EXPECT_TRUE(isScreenOpen(route::UIChaos));
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_CHAOS_INIT_REQ"));
    g_closeDlgWithName(route::UIChaos);
    driver.tap("UIIsland/Panel_island_1/Image_island");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_MAZE_OPEN_REQ"));
}

// The picture shows the mode; the card says its schedule and, while it is closed, its gate, and no name.
TEST_F(Island, ACardSaysItsScheduleAndItsGateAndNoName) {
    openMenu(84, 40);
    for (const TAB_Island& mode : g_tabSrc<TAB_Island>()) {
        std::string texts(mode.s_Des);
        if (!mode.isOpen(84, 40)) texts += fmt::format(" {}", mode.s_Open);
        EXPECT_EQ(driver.text(fmt::format("UIIsland/Panel_island_{}", mode.id)), texts);
    }
}

// Where the modes' screens know an id that other screens know too, they read it, so that a studio's wording of it is
// what they show.
TEST_F(IslandOverAPeer, TheModesSayTheirLimitsInTheTextsThatTheyShareWithOtherScreens) {
    tables.addStudioTexts({"887: '首领次数买满了'", "1212: '卖光了'", "1731: '混沌次数买满了'"});
    driver.clock.setNow(SteppedClock::kDefaultStart - 86400);  // a Tuesday noon, when the boss is open
    enter("lv: 90 chaos_buy_count: 99");

    g_openDlgWithName(route::UIChaos, {}, Layer::_view);
    driver.step();
    driver.tap("UIChaos/Button_buy");
    EXPECT_THAT(driver.toasts(), Contains("混沌次数买满了"));
    g_closeDlgWithName(route::UIChaos);

    g_openDlgWithName(route::UIReverse, {}, Layer::_view);
    driver.step();
    receive<dimensional::MSG_DIMENSIONAL_OPEN_RESP>("bossindex: 1 fightnum: 3 buynum: 99");
    driver.step();
    driver.tap("UIReverse/Button_buy");
    EXPECT_THAT(driver.toasts(), Contains("首领次数买满了"));

    // A goods bought to its limit says so on its badge, over its mark, and takes no tap.
    receive<shop::MSG_SHOP_INIT_RESP>(
        "shop { id: 1 configid: 8 goods { id: 1 configid: 1 position: 1 num: 1 buy_count: 3 itemId: 1007 costid: 8017 "
        "price: 10 max_buy: 3 discount: 8000 } goods { id: 2 configid: 2 position: 2 num: 1 buy_count: 2 itemId: 1007 "
        "costid: 8017 price: 10 max_buy: 3 discount: 10000 } }");
    g_openDlgWithName(route::UIReverseShop);
    driver.wait(0.5, 0.05);
    const std::string soldOut = "UIReverseShop/ListView_goods/Cell_1/Panel_buy/";
    EXPECT_TRUE(driver.isShown(soldOut + "Image_sold_out"));
    EXPECT_TRUE(driver.isShown(soldOut + "Image_discount"));
    EXPECT_EQ(driver.text(soldOut + "Text_discount"), "卖光了");
    EXPECT_FALSE(driver.isShown("UIReverseShop/ListView_goods/Cell_2/Panel_buy/Image_discount"));
    driver.tap(soldOut.substr(0, soldOut.size() - 1));
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
}

// A layout row of an event that no cell knows is named by the data check.
TEST(MazeLayouts, AnUnknownEventIsNamedByTheDataCheck) {
    std::vector<std::string> rows;
    for (int cell = 1; cell <= kMazeCells; ++cell) {
        const auto boss = mazeBossAt(cell);
        const int event = boss ? 11 : cell == 3 ? 12 : 0;
        rows.push_back(
            fmt::format("{}: 1, {}, {}, {}, {}, 0", cell, cell, event, boss.value_or(0), event == 0 ? 1 : 0));
    }
    const std::string path = "src/data/TAB_LabyrinthMould_1.tab";
    const std::string text = tableText("TAB_LabyrinthMould", "Mould, Place, EventType, EventParam, Auto, Effect", rows);
    const TableSource source{
        [&](const std::string& asked) { return asked == path ? std::optional(text) : std::nullopt; }};
    std::vector<std::string> mistakes;
    for (const DataMistake& mistake : checkTables(source, {path})) {
        if (mistake.file == path) mistakes.push_back(mistake.text().substr(kTableFolder.size()));
    }
    EXPECT_THAT(mistakes, ElementsAre("TAB_LabyrinthMould_1.tab:5:32: EventType: an event type from 0 to 11"));
}

}  // namespace
}  // namespace tarn::test
