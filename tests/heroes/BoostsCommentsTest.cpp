// A hero's comment board: its order, a post and a vote through the screen against the local server.
#include "cache/HeroCache.h"
#include "heroes/boosts/CommentBoard.h"
#include "proto/hero.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

// Tests the order of a comment board as a function over plain entries, then the board itself on a
// client logged in to the local server. The fixture opens the board of the account's first hero
// and waits for its rows, so each screen test starts from a loaded list. Posts and votes then go
// to the server, and the short waits leave time for its answers before the screen is read again.
TEST(CommentBoard, TheThreeHottestArePinnedAndTheRestRunFromTheNewest) {
    struct Case {
        const char* what;
        // Each entry is an id, its likes, its dislikes and its time, in that order. The expected
        // lists hold ids.
        std::vector<CommentEntry> comments;
        std::vector<uint32_t> pinned, rest;
    };
    // Pins need at least three comments: of two, neither is pinned, though the second is far
    // hotter. Heat is likes plus dislikes, so 5 and 4 make 9 and beat 8. Equal heat keeps the
    // given order, as with the three nines. Below the pins time alone decides: 300, 200, 100 gives
    // 4, 6, 5, although 5 has the most heat of them.
    const Case cases[] = {
        {"two stay in the server's order", {{1, 0, 0, 5}, {2, 9, 9, 1}}, {}, {1, 2}},
        {"three are all pinned", {{1, 1, 0, 0}, {2, 5, 0, 0}, {3, 3, 0, 0}}, {2, 3, 1}, {}},
        {"dislikes heat too: 5 and 4 beat 8 and 0",
         {{1, 8, 0, 0}, {2, 5, 4, 0}, {3, 7, 0, 0}, {4, 6, 0, 0}},
         {2, 1, 3},
         {4}},
        {"below the pins the newest first, whatever its heat",
         {{1, 9, 0, 10}, {2, 9, 0, 10}, {3, 9, 0, 10}, {4, 0, 0, 300}, {5, 5, 0, 100}, {6, 0, 0, 200}},
         {1, 2, 3},
         {4, 6, 5}},
    };
    for (const Case& c : cases) {
        const CommentOrder order = orderComments(c.comments);
        EXPECT_EQ(order.pinned, c.pinned) << c.what;
        EXPECT_EQ(order.rest, c.rest) << c.what;
    }
}

struct Comments : testing::Test {
    Comments() {
        driver.step();
        const hero::Hero& hero = HeroCache::heroInfo().front();
        g_openDlgWithName(route::UIComment, {.configid = static_cast<int>(hero.configid()), .heroId = hero.id()});
        driver.until("UIComment/ListView_comment/1");
    }

    // Keeps the comment messages and drops the rest of the client's traffic. Reading empties the
    // driver's record, so each call reports what was sent since the last.
    std::vector<std::string> sentByBoard() {
        std::vector<std::string> names = driver.sent();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("MSGID_COMMENT_"); });
        return names;
    }

    // The client must be declared before the reference to it, since members are initialised in
    // this order, and both before the constructor's body runs.
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(Comments, APostJoinsTheBoardAndAVoteCountsOnce) {
    // The fixture leaves the record unread, so the request made on opening is still in it.
    EXPECT_THAT(sentByBoard(), ElementsAre("MSGID_COMMENT_LIST_REQ"));
    const std::string before = driver.text("UIComment/Text_comment_num");
    driver.type("UIComment/TextField_content", "它的盾真厚");
    driver.tap("UIComment/Button_send_chat");
    EXPECT_THAT(sentByBoard(), ElementsAre("MSGID_COMMENT_CREATE_REQ"));
    driver.wait(0.2);
    EXPECT_NE(driver.text("UIComment/Text_comment_num"), before);
    // The newest of those below the pins comes first, just after the divider.
    EXPECT_THAT(driver.text("UIComment/ListView_comment/5"), testing::HasSubstr("它的盾真厚"));

    // Read before the vote, as the row is expected to show exactly one more afterwards.
    const std::string likes = driver.text("UIComment/ListView_comment/1/Text_yes");
    driver.tap("UIComment/ListView_comment/1/Button_yes");
    EXPECT_THAT(sentByBoard(), ElementsAre("MSGID_COMMENT_DO_REQ"));
    driver.wait(0.2);
    EXPECT_EQ(driver.text("UIComment/ListView_comment/1/Text_yes"), std::to_string(std::stoi(likes) + 1));
    // The opposite vote on the same comment counts as a second one: it is stopped by a toast and
    // never sent.
    driver.tap("UIComment/ListView_comment/1/Button_no");
    EXPECT_THAT(sentByBoard(), IsEmpty());
    EXPECT_THAT(driver.toasts(), testing::Contains(testing::HasSubstr("评价过")));
}

TEST_F(Comments, ASecondPostTooSoonIsRefusedAndTheBoardStays) {
    driver.type("UIComment/TextField_content", "第一条");
    driver.tap("UIComment/Button_send_chat");
    driver.wait(0.2);
    // Taken after the first post has been counted, so the second must leave the number as it is.
    const std::string count = driver.text("UIComment/Text_comment_num");
    driver.tap("UIComment/Button_send_chat");
    driver.wait(0.2);
    EXPECT_EQ(driver.text("UIComment/Text_comment_num"), count);
    EXPECT_TRUE(isScreenOpen(route::UIComment));
}

}  // namespace
}  // namespace tarn::test
