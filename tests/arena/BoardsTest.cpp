// The leaderboards: the hub's rows from the first places and the arena's ranking, where the box list opens, and the
// hub, a board and the milestone boxes over scripted replies, with what they send.
#include <functional>

#include "arena/boards/BoardRules.h"
#include "arena/model/ArenaCache.h"
#include "cache/PlayerRecord.h"
#include "cache/RankCache.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "screens/Navigation.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/arena.h"
#include "screens/routes/boards.h"
#include "screens/routes/idle.h"
#include "screens/routes/widgets.h"
#include "tests/arena/Heard.h"
#include "widgets/icons/IconPictures.h"

namespace tarn::test {
namespace {

using Boards = OverAPeer;

// Calls hubRows on parsed data with no screen open. The five first places arrive as boards 5, 3,
// 16, 4, 99, and the cases below expect that same order, so nothing is sorted by board number or
// by the table's Order.
TEST_F(Boards, TheHubListsTheRepliesFirstPlacesInOrderAndTheArenasLast) {
    // Milestone rows exist here for boards 4 and 5 alone, which is why just the Power and Tower
    // cases expect boxes.
    tables.replace("TAB_RankReward", "RankId, Order, Param, Dropid, s_Des",
                   {"1: 4, 1, 500, 501, '%s'", "2: 5, 1, 9, 501, '%s'"});
    // Boards 3 and 5 carry their value in param, boards 4 and 16 in power: board 5 with param 1170
    // must read 第1170层. Board 99 has no kind of its own and stands for a number that the client
    // does not know.
    const auto firsts = parsed<ranking::MSG_RANKING_RANKFIRST_RESP>(
        "list { rank: 5 id: 7 name: '丙' param: 1170 } list { rank: 3 id: 8 name: '乙' param: 999999 } "
        "list { rank: 16 id: 9 name: '星落之庭' power: 88 configid: 3 } list { rank: 4 id: 6 name: '甲' power: 1234 } "
        "list { rank: 99 id: 5 name: '丁' }");
    // Without an arena ranking no arena row is added. The unknown board keeps its row too, so five
    // entries in give five rows out.
    const std::vector<HubRow> alone = hubRows(firsts, {});
    ASSERT_EQ(alone.size(), 5u);
    // What one row must become. An empty jump means that the row leads nowhere, an empty look that
    // it has no player to look up: the guild's id 9 is a guild's and must not be offered as a
    // player's.
    struct Case {
        BoardKind kind;
        const char* value;
        int banner;
        std::optional<int> jump;
        std::optional<uint32_t> look;
        bool boxes;
    };
    const Case cases[] = {{BoardKind::Tower, "第1170层", 3, 27, 7, true},
                          // A stage without its row still reads as a stage.
                          {BoardKind::Stage, "关卡：", 2, 26, 8, false},
                          {BoardKind::Guild, "公会战力：88", 4, 28, std::nullopt, false},
                          {BoardKind::Power, "战力：1234", 1, 25, 6, true},
                          {BoardKind::Other, "", 0, std::nullopt, std::nullopt, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(alone[i].kind, cases[i].kind) << i;
        EXPECT_EQ(alone[i].value, cases[i].value) << i;
        EXPECT_EQ(alone[i].banner, cases[i].banner) << i;
        EXPECT_EQ(alone[i].jump, cases[i].jump) << i;
        EXPECT_EQ(alone[i].lookId, cases[i].look) << i;
        EXPECT_EQ(alone[i].boxes, cases[i].boxes) << i;
    }
    // The arena's first place does not come with the reply but from a player brief: its playerid
    // becomes the id to look up and its score the value. The row goes behind all the others, even
    // the unknown board's.
    PlayerBrief arenaFirst;
    arenaFirst.playerid = 42;
    arenaFirst.name = "戊";
    arenaFirst.score = 2200;
    const std::vector<HubRow> withArena = hubRows(firsts, std::vector{arenaFirst});
    ASSERT_EQ(withArena.size(), 6u);
    EXPECT_EQ(withArena.back().kind, BoardKind::Arena);
    EXPECT_EQ(withArena.back().lookId, 42u);
    EXPECT_EQ(withArena.back().value, "积分：2200");
    EXPECT_EQ(withArena.back().jump, 29);
}

// boxToShow answers with a one-based box number, or with nothing when the list can stay where it
// is. In "rcru" box 1 is claimable, so the search goes on behind it: box 2 is claimed, box 3 is
// the answer. In "r" nothing follows box 1, so there is no answer.
TEST(BoardRules, TheBoxListOpensOnWhatWantsAttention) {
    struct Case {
        const char* boxes;  ///< c claimed, r reached, u unreached
        std::optional<size_t> shown;
    };
    const Case cases[] = {
        {"crru", 2},   // the first claimable
        {"rcru", 3},   // box 1 may be claimed: the next not claimed
        {"ccccu", 5},  // nothing to claim: the first unreached
        {"cccc", std::nullopt},
        {"ruuu", 2},  // the first claimable is the first: the next not claimed
        {"r", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& entry : cases) {
        std::vector<ranking::BoxInfo> boxes;
        for (const char state : std::string_view(entry.boxes)) {
            ranking::BoxInfo& box = boxes.emplace_back();
            // The new box is already counted in the size, so the first one gets index 1.
            box.set_boxindex(static_cast<uint32_t>(boxes.size()));
            box.set_reward(state == 'c' ? 1 : 0);
            // A box counts as reached when its list names someone. A claimed box therefore gets an
            // entry as well as its reward mark, a reached one the entry alone, an unreached one
            // neither.
            if (state != 'u') box.add_list()->set_id(1);
        }
        EXPECT_EQ(boxToShow(boxes), entry.shown) << entry.boxes;
    }
}

TEST_F(Boards, TheHubAsksForTheFourBoardsAndEachBoxButtonCarriesItsBoardsDot) {
    // Comes before the hub is open, so the dot checked further down has to be drawn from the
    // cache. Box 1 has someone on its list and no reward mark: it can be claimed.
    receive<ranking::MSG_RANKING_BOX_RESP>("ranktype: 4 list { boxindex: 1 list { id: 3 } }");
    g_openDlgWithName(route::UIRank, {}, Layer::_view);
    driver.step();
    // sent() hands over what has gone out since it was last asked, so each check sees the requests
    // of the latest action alone.
    EXPECT_EQ(sent(), "RANKING_RANKFIRST ranktype=4,3,5,16");
    EXPECT_FALSE(driver.find("UIRank/ListView_rank/Cell_1"));
    reply<ranking::MSG_RANKING_RANKFIRST_RESP>(
        "list { rank: 4 id: 6 name: '甲' power: 1234 } list { rank: 16 id: 9 name: '星落之庭' power: 88 configid: 3 }");
    driver.wait(0.3, 0.05);
    EXPECT_EQ(driver.text("UIRank/ListView_rank/Cell_1/Text_power"), "战力：1234");
    // Each row names its board as the jump to it does, and a guild shows the badge that its own screens show.
    EXPECT_EQ(driver.text("UIRank/ListView_rank/Cell_1/Text_board"), "战力排行");
    EXPECT_EQ(driver.text("UIRank/ListView_rank/Cell_2/Text_board"), "公会排行");
    // The cast to a reference throws if the node is not an Image, so a widget of another type
    // fails the test here. The 3 is the configid of the guild in the reply.
    EXPECT_EQ(dynamic_cast<const Image&>(*driver.find("UIRank/ListView_rank/Cell_2/Image_guild")).pictureName(),
              guildBadgePicture(3));
    EXPECT_TRUE(isRedDotShown(*driver.find("UIRank/ListView_rank/Cell_1/Button_box")));
    EXPECT_FALSE(driver.isShown("UIRank/ListView_rank/Cell_2/Image_head"));
    EXPECT_TRUE(driver.isShown("UIRank/ListView_rank/Cell_2/Image_guild"));
    driver.tap("UIRank/ListView_rank/Cell_1/Image_head");
    // The request goes on after the id. The space at the end of the prefix keeps an id such as 60
    // from passing for 6.
    EXPECT_TRUE(sent().starts_with("PLAYER_LOOK playerid=6 "));
    driver.tap("UIRank/ListView_rank/Cell_1/Button_box");
    EXPECT_TRUE(isScreenOpen(route::UIRankReward));
    EXPECT_EQ(sent(), "RANKING_BOX ranktype=4");
}

TEST_F(Boards, TheHubClosesOnATapOnItsBackgroundButNotOnARow) {
    g_openDlgWithName(route::UIRank, {}, Layer::_view);
    driver.step();
    reply<ranking::MSG_RANKING_RANKFIRST_RESP>("list { rank: 5 id: 6 name: '甲' param: 30 }");
    driver.wait(0.3, 0.05);
    driver.tap("UIRank/ListView_rank/Cell_1/Text_name");
    EXPECT_TRUE(isScreenOpen(route::UIRank));
    // The row's tap leads to the tower board. It is closed first, so that the next tap meets the
    // hub itself.
    g_closeMoreDlgWithName(route::UITowerRank, std::nullopt);
    driver.step();
    // Beside the list, below the title.
    const Rect list = driver.find("UIRank/ListView_rank")->worldBounds();
    // Half of the list's left edge lies midway between the screen's edge and the list: with the
    // list at 100, the tap lands at 50.
    driver.tapAt({list.x / 2, list.y + list.height / 2});
    EXPECT_FALSE(isScreenOpen(route::UIRank));
}

TEST_F(Boards, ABoardShowsTheOwnPlaceByMedalOrNumberAndThePowerBeforeIt) {
    const std::string mine = fmt::format("ranker {{ id: {} name: 'me' power: 777 }}", g_player.id);
    // One player ahead makes the own place 2, which is a medal; three ahead make it 4, the first
    // place past the medals and so written as a number.
    for (const int before : {1, 3}) {
        g_openDlgWithName(route::UIFightRank, {4});
        driver.step();
        EXPECT_EQ(sent(), "RANKING_INFO rank=4");
        // Until the reply comes, the own row shows the player's present power. Afterwards it shows
        // the 777 of his row on the board.
        EXPECT_EQ(driver.text("UIFightRank/Panel_own/Text_score"), std::to_string(g_player.fightpower));
        std::string board;
        // The powers rise from 901 while the places go down, and the own 777 comes last. Cell_1
        // still has to show 901: places follow the order of the reply, not the values.
        for (int i = 1; i <= before; ++i)
            board += fmt::format("ranker {{ id: {} name: '甲{}' power: {} }} ", i, i, 900 + i);
        reply<ranking::MSG_RANKING_INFO_RESP>(board + mine);
        driver.wait(0.3, 0.05);
        const bool medal = before + 1 <= 3;
        EXPECT_EQ(driver.isShown("UIFightRank/Panel_own/Image_rank"), medal) << before;
        EXPECT_EQ(driver.text("UIFightRank/Panel_own/Text_rank"), medal ? "" : std::to_string(before + 1)) << before;
        EXPECT_EQ(driver.text("UIFightRank/Panel_own/Text_score"), "777");
        EXPECT_EQ(driver.text("UIFightRank/ListView_rank/Cell_1/Text_score"), "901");
        // The board is closed within the loop so that the next round opens it afresh and asks for
        // it again.
        g_closeDlgWithName(route::UIFightRank);
        driver.step();
    }
}

// A player absent from a board keeps the own row of its opening: no place and 0, but on the power board his power.
TEST_F(Boards, APlayerAbsentFromABoardHasNoPlaceAndAValueOfZeroButHisPower) {
    // Opens one board, answers with a stranger's row and checks the own row. Route and arguments
    // are generic because the level board takes another argument type than the other two.
    const auto showsAbsent = [&](const auto& route, const auto& args, std::string_view name, const std::string& value) {
        g_openDlgWithName(route, args);
        driver.step();
        sent();
        // The same 901 stands in power and param, so one reply serves every board, whichever field
        // it reads. It also differs from the expected 0, which shows that the stranger's value is
        // not taken over. The player's own id must not be 1.
        reply<ranking::MSG_RANKING_INFO_RESP>("ranker { id: 1 name: '甲' power: 901 param: 901 }");
        driver.wait(0.3, 0.05);
        EXPECT_EQ(driver.text(fmt::format("{}/Panel_own/Text_rank", name)), g_getStrById(TextId{624})) << name;
        EXPECT_TRUE(driver.isShown(fmt::format("{}/Panel_own/Text_score", name))) << name;
        EXPECT_EQ(driver.text(fmt::format("{}/Panel_own/Text_score", name)), value) << name;
        g_closeMoreDlgWithName(route, std::nullopt);
        driver.step();
    };
    showsAbsent(route::UIFightRank, route::BoardArgs{4}, "UIFightRank", std::to_string(g_player.fightpower));
    showsAbsent(route::UILevelRank, route::LevelRankArgs{3}, "UILevelRank", "0");
    showsAbsent(route::UITowerRank, route::BoardArgs{5}, "UITowerRank", "0");
}

// A box's reward is every item of its milestone's drop, each at the most that the drop gives, under the milestone's
// text with its value; a box that no row names shows none.
TEST_F(Boards, ABoxShowsEveryItemOfItsDropAtTheMostItGivesUnderItsMilestone) {
    // Box 1 of board 4 finds the row with Order 1, and through it the text, the value 500000 and
    // drop 77. Nothing names a second box of board 4, so box 2 has neither text nor items.
    tables.replace("TAB_RankReward", "RankId, Order, Param, Dropid, s_Des",
                   {"1: 4, 1, 500000, 77, '全服有玩家战力达到%s'", "2: 5, 1, 9, 78, '%s'"});
    // Drop 77 has two rows with the most at 100 and 2500, so the icons must read 100 and 2500. The
    // second is shown although its weight is half the first's. Drop 78 belongs to board 5 and must
    // not appear.
    tables.replace("TAB_Drop", "DropID, DropGroupID, DropType, DropItemID, MinDropNum, MaxDropNum, Weight",
                   {"7701: 77, 1, 2, 8002, 10, 100, 10000", "7702: 77, 1, 2, 8001, 5, 2500, 5000",
                    "7801: 78, 1, 2, 8002, 1, 1, 10000"});
    g_openDlgWithName(route::UIRankReward, {4});
    driver.step();
    EXPECT_EQ(sent(), "RANKING_BOX ranktype=4");
    reply<ranking::MSG_RANKING_BOX_RESP>("ranktype: 4 list { boxindex: 1 } list { boxindex: 2 }");
    driver.wait(0.3, 0.05);
    // The counts on the icons of a box's slot, in the order that they stand.
    const auto counts = [&](int box) {
        std::vector<std::string> shown;
        // A std::function, because the walk calls itself and a lambda declared with auto cannot
        // name itself in its own initializer. Each node is looked at before its children, so the
        // counts come out in tree order.
        std::function<void(Node&)> walk = [&](Node& node) {
            for (Node* child : node.children()) {
                if (child->name() == "Text_num") shown.push_back(static_cast<Label*>(child)->text());
                walk(*child);
            }
        };
        walk(*driver.find(fmt::format("UIRankReward/ListView_reward/{}/Panel_items", box)));
        return shown;
    };
    EXPECT_EQ(driver.text("UIRankReward/ListView_reward/1/Text_des"), "全服有玩家战力达到500000");
    EXPECT_EQ(counts(1), (std::vector<std::string>{"100", "2500"}));
    EXPECT_EQ(driver.text("UIRankReward/ListView_reward/2/Text_des"), "");
    EXPECT_TRUE(counts(2).empty());
}

TEST_F(Boards, ABoxIsClaimedOnceReachedAndItsDotsGoWithoutAskingAgain) {
    g_openDlgWithName(route::UIRankReward, {4});
    driver.step();
    EXPECT_EQ(sent(), "RANKING_BOX ranktype=4");
    // One box of each state: 1 is claimed, 2 is reached by two players and unclaimed, 3 is
    // unreached. Box 2 alone can light the dots.
    reply<ranking::MSG_RANKING_BOX_RESP>(
        "ranktype: 4 list { boxindex: 1 reward: 1 list { id: 3 name: '甲' completiontime: 1583197507 } } "
        "list { boxindex: 2 list { id: 3 name: '甲' } list { id: 4 name: '乙' } } list { boxindex: 3 }");
    driver.wait(0.3, 0.05);
    const auto cell = [](int box, std::string_view name) {
        return fmt::format("UIRankReward/ListView_reward/{}/{}", box, name);
    };
    EXPECT_TRUE(RankCache::reddotReward());
    EXPECT_TRUE(driver.isShown(cell(1, "Image_claimed")));
    EXPECT_FALSE(driver.isShown(cell(2, "Image_claimed")));
    EXPECT_TRUE(isRedDotShown(*driver.find(cell(2, "Panel_reward"))));
    EXPECT_TRUE(driver.isShown(cell(3, "Text_nobody")));
    EXPECT_TRUE(driver.isShown(cell(3, "Image_mask")));

    // A box of another board that comes meanwhile is the cache's only.
    receive<ranking::MSG_RANKING_BOX_RESP>("ranktype: 5 list { boxindex: 1 }");
    driver.tap(cell(2, "Panel_reward"));
    EXPECT_EQ(sent(), "RANKING_GETBOX ranktype=4 boxindex=2");
    // A refused claim changes nothing: the dot stays, and a second tap must send the same request
    // again.
    reply<ranking::MSG_RANKING_GETBOX_RESP>("returncode: 1224");
    EXPECT_TRUE(RankCache::reddotReward());
    driver.tap(cell(2, "Panel_reward"));
    EXPECT_EQ(sent(), "RANKING_GETBOX ranktype=4 boxindex=2");
    reply<ranking::MSG_RANKING_GETBOX_RESP>("ranktype: 4 boxindex: 2 award { configid: 8002 count: 100 }");
    driver.wait(0.3, 0.05);
    // The dot goes out on the claim's reply itself. The empty sent() below proves that the box
    // list was not asked for a second time.
    EXPECT_FALSE(RankCache::reddotReward());
    EXPECT_TRUE(driver.isShown(cell(2, "Image_claimed")));
    EXPECT_FALSE(isRedDotShown(*driver.find(cell(2, "Panel_reward"))));
    EXPECT_EQ(sent(), "");

    // The claimed award opens its own window over the boxes, which has to go before the look
    // button can be tapped.
    g_closeDlgWithName(route::UIReward);
    driver.step();
    driver.tap(cell(1, "Button_look"));
    ASSERT_TRUE(isScreenOpen(route::UIRankShow));
    driver.wait(0.3, 0.05);
    // 1583197507 is 01:05:07 UTC on 3 March 2020, so the expected text stands eight hours ahead of
    // UTC.
    EXPECT_EQ(driver.text("UIRankShow/ListView_show/Cell_1/Text_time"), "2020-03-03 09:05 07");
}

TEST_F(Boards, ABoardOfTenThousandOpensAtOnceAndStillFindsThePlayerAtItsEnd) {
    g_openDlgWithName(route::UITowerRank, {5});
    driver.step();
    EXPECT_EQ(sent(), "RANKING_INFO rank=5");
    ranking::MSG_RANKING_INFO_RESP board;
    for (uint32_t place = 1; place <= 10000; ++place) {
        ranking::Ranker& row = *board.add_ranker();
        // The other ids run from 100001 to 109999. The player's own must lie outside them, or he
        // would be found at an earlier place.
        row.set_id(place == 10000 ? g_player.id : 100000 + place);
        row.set_name(fmt::format("玩家{}", place));
        // The values fall from 19999 at the first place to 10000 at the last, so the player's
        // place and his value both read 10000.
        row.set_param(20000 - place);
    }
    peer.deliver(board);
    // A single step and no wait: the checks below are about the very first frame after the reply.
    driver.step();
    // The first view is there in the frame after the reply, and the player's own place with it, long before the rows
    // near the end are built.
    EXPECT_TRUE(driver.find("UITowerRank/ListView_rank/Cell_1"));
    EXPECT_EQ(driver.text("UITowerRank/Panel_own/Text_rank"), "10000");
    EXPECT_EQ(driver.text("UITowerRank/Panel_own/Text_score"), "10000");
}

}  // namespace
}  // namespace tarn::test
