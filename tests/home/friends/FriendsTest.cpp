// Friends against the local server: the order of the lists, gifts within the day's limits, requests, removal and the
// blacklist, finding players, and the player card with its spar.
#include <fmt/ranges.h>

#include "battle/Battles.h"
#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "cache/PlayerRecord.h"
#include "cache/Records.h"
#include "data/Tunables.h"
#include "engine/render/Textures.h"
#include "engine/widgets/ListView.h"
#include "home/card/rules/CardHeroes.h"
#include "home/friends/rules/FriendRules.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "screens/text/ChatFormat.h"
#include "tests/home/Home.h"
#include "widgets/PlayerRequests.h"

namespace tarn::test {
namespace {
using testing::AllOf;
using testing::HasSubstr;

// Builds a record with just the fields the list rules read. An offtime of 0 stands for a friend
// who is online, and a present other than 0 for one who has had today's gift.
nfriend::Friend entry(uint32_t id, uint32_t offtime, uint32_t present = 0) {
    nfriend::Friend record;
    record.set_id(id);
    record.set_offtime(offtime);
    record.set_present(present);
    return record;
}

// The entries with offtime 0, ids 2 and 4, come first and keep their own order. The rest follow by
// falling offtime, 900, 700 and 500, which gives 3, 5 and 1. The rule hands back pointers, so the
// vector has to stay alive while they are read.
TEST(FriendRules, OnlineFirstInListOrderThenTheMostRecentlySeen) {
    const std::vector<nfriend::Friend> entries{entry(1, 500), entry(2, 0), entry(3, 900), entry(4, 0), entry(5, 700)};
    std::vector<uint32_t> ids;
    for (const nfriend::Friend* each : friendsInOrder(entries)) ids.push_back(each->id());
    EXPECT_THAT(ids, ElementsAre(2, 4, 3, 5, 1));
}

TEST(FriendRules, AGiftToAllReachesThoseNotGivenOneWhileTheDaysGiftsLast) {
    // Friend 2 carries a present already and is passed over in each case. The others are taken in
    // list order until the day's gifts run out.
    const std::vector<nfriend::Friend> friends{entry(1, 0), entry(2, 0, 1), entry(3, 0),
                                               entry(4, 0), entry(5, 0),    entry(6, 0)};
    // Each case pairs the gifts already given with the ids expected under a limit of 10. After 7
    // there are 3 left, so 1, 3 and 4 get one; after 0 the five who qualify are fewer than the 10
    // left; after 9 just the first gets one; after 10 nobody does.
    const std::tuple<int64_t, std::vector<uint32_t>> cases[] = {
        {7, {1, 3, 4}},
        {0, {1, 3, 4, 5, 6}},
        {9, {1}},
        {10, {}},
    };
    for (const auto& [given, ids] : cases) EXPECT_EQ(friendsToGive(friends, given, 10), ids) << given;
}

// The keys are compared in turn, each from high to low. The six-star heroes 12 and 16 lead, with
// power 50 before 40. Heroes 13 and 14 tie on five stars and power 300, so the higher config id,
// 14, goes first. Hero 15 drops out with three stars in spite of the greatest power, 900.
TEST(CardHeroes, TheFiveWithTheMostStarsThenPowerThenConfigId) {
    google::protobuf::RepeatedPtrField<hero::Hero> heroes;
    const std::tuple<uint32_t, uint32_t, int64_t> made[] = {{11, 5, 100}, {12, 6, 50}, {13, 5, 300}, {14, 5, 300},
                                                            {15, 3, 900}, {16, 6, 40}, {17, 4, 10}};
    for (const auto& [configid, star, fight] : made) {
        hero::Hero& one = *heroes.Add();
        one.set_configid(configid);
        one.set_star(star);
        one.set_fight(fight);
    }
    std::vector<uint32_t> shown;
    for (const hero::Hero* each : cardHeroes(heroes, 5)) shown.push_back(each->configid());
    EXPECT_THAT(shown, ElementsAre(12, 16, 14, 13, 11));
    // With no heroes the result is empty; it isn't filled up to five.
    EXPECT_THAT(cardHeroes({}, 5), IsEmpty());
}

// Tests on this fixture read the message log through sent(), which hands over what has gone out
// since the last call and starts afresh. An exact match on it therefore covers just the steps
// since the previous reading.
struct Friends : VeteranHome {
    // Opens the friend screen directly, without the city's buttons, and waits for its lists. The
    // last sent() throws away the requests of the opening, so that a test can then match its own
    // messages exactly.
    void open() {
        g_openDlgWithName(route::UIFriend, {}, Layer::_view);
        driver.wait(0.5, 0.1);
        sent();
    }
    // The tabs are numbered from 1: friends, gifts, requests and the blacklist.
    void tab(int number) {
        driver.tap(fmt::format("UIFriend/Button_myfriend_{}", number));
        driver.wait(0.2, 0.1);
    }
    // A row is named after the player's id and not after its place, so a path stays right when the
    // list is sorted anew or loses other rows.
    static std::string row(std::string_view list, uint32_t id, std::string_view widget) {
        return fmt::format("UIFriend/{}/Panel_friend_{}/{}", list, id, widget);
    }
    size_t rows(std::string_view list) const {
        return driver.find(fmt::format("UIFriend/{}", list)).as<ListView>()->itemCount();
    }
    // Tells whether a widget refuses touches. The widget has to exist, as the result of the search
    // is used without a check.
    bool inert(std::string_view path) const { return !driver.find(path).as<Widget>()->isTouchEnabled(); }
    // Reads the log and so empties it: a second question about the same step would find nothing.
    // The name may be any part of a line, which is why "APPLY" or "GETPRESENT" is enough.
    bool sentAny(std::string_view name) {
        return std::ranges::count_if(sent(),
                                     [&](const std::string& line) { return line.find(name) != std::string::npos; }) > 0;
    }
    // Text 4220 has a place for the level gap, so the expected toast is formatted from the same
    // tunable and follows it when the value changes.
    bool toastedGap() const {
        return std::ranges::count(driver.toasts(),
                                  formatText(g_getStrById(TextId{4220}), tunable(Tunable::PrivateChatLevelGap))) > 0;
    }
    /// Lists the gifts as if the day had gone so far.
    void giftsCollected(int collected, bool gifts = true) {
        // The whole reply is written as text before it is received, because it is made from the
        // cached lists that it then goes into. Here ftype 2 marks a gift and ftype 0 a friend.
        // Only the client hears of the count; the local server keeps its own, and asking it for
        // the lists brings that back.
        std::string list = fmt::format("getpresentnum: {}", collected);
        for (const nfriend::Friend& gift : gifts ? FriendCache::giftFriend() : FriendCache::Friends{})
            list += fmt::format(" player {{ id: {} ftype: 2 }}", gift.id());
        for (const nfriend::Friend& each : FriendCache::myFriendData())
            list += fmt::format(" player {{ id: {} ftype: 0 name: '{}' lv: {} }}", each.id(), each.name(), each.lv());
        receive<nfriend::MSG_NFRIEND_LIST_RESP>(list);
        driver.step();
    }
};

// Goes in through the city's buttons instead of open(), since the door, its red dot and the
// request for the lists are themselves under test.
TEST_F(Friends, TheCityDoorOpensTheListAndItsTabsShowTheirOwnButtons) {
    const RedDotState dot = FriendCache::reddotFriendMain();
    EXPECT_EQ(dot.count, static_cast<int>(FriendCache::giftFriend().size())) << "the gifts count before the requests";
    driver.tap("Button_action");
    driver.wait(0.3, 0.1);
    driver.tap("Button_UIFriend");
    driver.until("UIFriend/ListView_myfriend/1");
    EXPECT_THAT(sent(), Contains("MSGID_NFRIEND_LIST_REQ"));
    // Stops the test here if there are no friends, because front() below needs at least one.
    ASSERT_FALSE(FriendCache::myFriendData().empty());
    EXPECT_EQ(rows("ListView_myfriend"), FriendCache::myFriendData().size());
    EXPECT_EQ(driver.text("UIFriend/Text_friend_num"),
              fmt::format("{}{}/30", g_getStrById(TextId{4208}), FriendCache::myFriendData().size()));
    const uint32_t pal = FriendCache::myFriendData().front().id();
    EXPECT_TRUE(driver.isShown(row("ListView_myfriend", pal, "Button_friendly")));
    EXPECT_TRUE(driver.isShown(row("ListView_myfriend", pal, "Button_private")));
    EXPECT_FALSE(driver.isShown(row("ListView_myfriend", pal, "Button_delete")));
    // The delete button is labelled from the start, not only once a tab has been changed.
    EXPECT_EQ(driver.text("UIFriend/Text_friend_delete"), g_getStrById(TextId{4206}));

    // Delete mode shows only removal; another tab and back ends it.
    driver.tap("UIFriend/Button_friend_delete");
    driver.wait(0.2, 0.1);
    EXPECT_TRUE(driver.isShown(row("ListView_myfriend", pal, "Button_delete")));
    EXPECT_FALSE(driver.isShown(row("ListView_myfriend", pal, "Button_friendly")));
    EXPECT_EQ(driver.text("UIFriend/Text_friend_delete"), g_getStrById(TextId{4207}));
    tab(4);
    EXPECT_EQ(rows("ListView_blacklist"), FriendCache::myBlackList().size());
    // Leaving for the blacklist and coming back must end delete mode: the label goes from 4207
    // back to 4206 and the gift buttons return.
    tab(1);
    EXPECT_EQ(driver.text("UIFriend/Text_friend_delete"), g_getStrById(TextId{4206}));
    EXPECT_TRUE(driver.isShown(row("ListView_myfriend", pal, "Button_friendly")));

    // An empty list says so.
    tab(3);
    // Refuses each waiting request by its id, and waits for the answers once after the loop. By
    // then the cache must be empty and the screen must show the picture and text 4214 of an empty
    // list.
    for (const uint32_t asked : each(FriendCache::myApplyList(), &nfriend::Friend::id))
        driver.tap(row("ListView_apply", asked, "Button_refuse_apply"));
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(FriendCache::myApplyList().empty());
    EXPECT_TRUE(driver.isShown("UIFriend/Image_no_list"));
    EXPECT_EQ(driver.text("UIFriend/Text_no_list_des"), g_getStrById(TextId{4214}));
}

// A name written with an emoji that no font has shows the chat's sticker of that face, where the font has a box.
TEST_F(Friends, ANameWithAnEmojiShowsTheStickerOfThatFace) {
    open();
    // Taken by value, because drawnAs receives new friend lists and the cached record can't be
    // relied on after that.
    const nfriend::Friend pal = FriendCache::myFriendData().front();
    const std::string name = row("ListView_myfriend", pal.id(), "Text_name");
    // The picture is kept in a variable for the whole test: the plain pointer below it and the two
    // lambdas depend on its texture staying alive.
    const Picture stickerFace = Textures::current().picture(stickerPicture(1));
    const Texture* sticker = stickerFace.texture.get();
    // Whether a quad shows the sticker: drawn from its own texture, or from where it lies on a shared page.
    const auto showsSticker = [&](const Texture* drawnFrom, const DrawList::Quad& quad) {
        if (drawnFrom == sticker) return true;
        // A texture without a home isn't on a shared page, so the first comparison has already
        // settled it. Otherwise the page must match, and the quad must also lie within the
        // sticker's area there, since other pictures and glyphs can be drawn from the same page.
        const Texture::Home* home = sticker->home();
        if (!home || drawnFrom != home->pageTexture) return false;
        const UvRect area = home->map(stickerFace.uv);
        // Corners 0 and 2 lie opposite each other, so half their sum is the middle of the quad.
        // Testing the middle avoids questions of equality at the edges, and min and max accept an
        // area whose edges run either way.
        const Vec2 middle = (quad[0].uv + quad[2].uv) * 0.5f;
        return std::min(area.left, area.right) < middle.x && middle.x < std::max(area.left, area.right) &&
               std::min(area.top, area.bottom) < middle.y && middle.y < std::max(area.top, area.bottom);
    };
    // Of the quads that the name's label draws, how many there are and how many show the sticker.
    const auto drawnAs = [&](std::string_view written) {
        // The reply lists this one friend under the same id, so the row's path still leads to his
        // name after the list is drawn again.
        receive<nfriend::MSG_NFRIEND_LIST_RESP>(
            fmt::format("player {{ id: {} ftype: 0 name: '{}' lv: {} }}", pal.id(), written, pal.lv()));
        driver.step();
        // The label's text keeps the emoji as it was written; the sticker is a matter of drawing,
        // which is why the quads have to be looked at.
        EXPECT_EQ(driver.text(name), written);
        const Node& label = *driver.find(name);
        const DrawList& frame = driver.traceFrame();
        std::vector<bool> drawn;
        // Origins tell which node drew a range of quads, and batches tell which textures a range
        // uses. A quad of the label can be judged only where the two ranges overlap. For an origin
        // from 4 up to 9 and a batch of 10 quads from 6, the loop visits 6, 7 and 8.
        for (const DrawList::Origin& origin : frame.origins()) {
            if (origin.node != &label) continue;
            for (const DrawList::Batch& batch : frame.batches()) {
                for (size_t quad = std::max(origin.first, batch.firstQuad);
                     quad < std::min(origin.end, batch.firstQuad + batch.quadCount); ++quad) {
                    const DrawList::Quad& shape = frame.quads()[quad];
                    // The first corner's texture slot is an index into the textures of this batch,
                    // so it means nothing with those of another.
                    drawn.push_back(showsSticker(batch.textures[shape[0].shading.textureSlot], shape));
                }
            }
        }
        return drawn;
    };
    // The same two characters without an emoji give the measure for the second drawing. It must
    // not be empty, or the comparison of the counts would prove little.
    const std::vector<bool> plain = drawnAs("风行");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(std::ranges::count(plain, true), 0);
    const std::vector<bool> withFace = drawnAs("风\U0001F914行");
    EXPECT_EQ(std::ranges::count(withFace, true), 1) << "one face, with no outline or shadow of its own";
    // Compared with the plain name and not with a fixed number, as a character may take more than
    // one quad. If each took three, the plain name would have 6 and the name with the face 7.
    EXPECT_EQ(withFace.size(), plain.size() + 1) << "the two characters' glyphs, and no box beside the face";
}

TEST_F(Friends, AGiftGoesOnceAndTheButtonGreysAtTheTap) {
    open();
    const nfriend::Friend pal = FriendCache::myFriendData().front();
    const std::string give = row("ListView_myfriend", pal.id(), "Button_friendly");
    driver.tap(give);
    // Checked before any wait: the request is out and the button already dead, so a second tap
    // can't send a second gift while the reply is on its way.
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_NFRIEND_PRESENT_REQ friendid={}", pal.id())));
    EXPECT_TRUE(inert(give));
    driver.wait(0.5, 0.1);
    EXPECT_EQ(FriendCache::presentnum(), 1);
    EXPECT_TRUE(toasted(4227));
    EXPECT_TRUE(inert(give)) << "drawn again from the reply, still given";

    // Give to all names only those not given one yet.
    driver.tap("UIFriend/Button_giveaway");
    // The ids are gathered in the order of the cached list, because the request names them in that
    // order. The check also needs a friend list that fits in the day's gifts, or the request would
    // stop short.
    std::vector<std::string> others;
    for (const nfriend::Friend& each : FriendCache::myFriendData())
        if (each.id() != pal.id()) others.push_back(std::to_string(each.id()));
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_NFRIEND_PRESENT_REQ friendid={}", fmt::join(others, ","))));
    driver.wait(0.5, 0.1);
    // The single gift and the gift to all together come to one for each friend.
    EXPECT_EQ(FriendCache::presentnum(), static_cast<int64_t>(FriendCache::myFriendData().size()));
}

TEST_F(Friends, CollectingOneAndAllAndNothingAtTheDaysLimit) {
    open();
    tab(2);
    const size_t gifts = FriendCache::giftFriend().size();
    // Two are needed at least, since one gift is collected alone and others must be left for the
    // steps after it.
    ASSERT_GE(gifts, 2u);
    // Replaces the lists made up by giftsCollected with the server's, and clears the log of the
    // request that this takes.
    const auto relist = [&] {
        NetWorkManager::sendMsg(msg::MSGID_NFRIEND_LIST_REQ);  // the server's own lists again
        driver.wait(0.5, 0.1);
        sent();
    };

    // With no gift in the list, collecting all just shows toast 4218 and sends nothing.
    giftsCollected(0, false);
    driver.tap("UIFriend/Button_getaway");
    EXPECT_TRUE(toasted(4218));
    EXPECT_FALSE(sentAny("GETPRESENT"));

    // With every gift of the day collected, a single gift sends nothing; collecting all still names the first gift,
    // says that the day's gifts are collected, and leaves the rest to the server.
    relist();
    giftsCollected(10);
    uint32_t first = FriendCache::giftFriend().front().id();
    driver.tap(row("ListView_gift", first, "Button_heart"));
    EXPECT_TRUE(toasted(4222));
    EXPECT_FALSE(sentAny("GETPRESENT"));
    // Nothing was sent, so the heart must stay ready for touch, unlike a gift button after its
    // tap.
    EXPECT_FALSE(inert(row("ListView_gift", first, "Button_heart")));
    driver.wait(2, 0.1);
    driver.tap("UIFriend/Button_getaway");
    EXPECT_TRUE(toasted(4222));
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_NFRIEND_GETPRESENT_REQ friendid={}", first)));
    driver.wait(0.5, 0.1);

    relist();
    // Counted again after the fresh lists, because the request above went to the server, whose own
    // count of the day was not at the limit.
    const size_t left = FriendCache::giftFriend().size();
    first = FriendCache::giftFriend().front().id();
    driver.tap(row("ListView_gift", first, "Button_heart"));
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_NFRIEND_GETPRESENT_REQ friendid={}", first)));
    driver.wait(0.5, 0.1);
    EXPECT_EQ(rows("ListView_gift"), left - 1);

    // One short of the limit, all takes one.
    giftsCollected(9);
    // With 9 of 10 collected one is left, so the request names the front gift alone, however many
    // are waiting.
    const uint32_t next = FriendCache::giftFriend().front().id();
    driver.tap("UIFriend/Button_getaway");
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_NFRIEND_GETPRESENT_REQ friendid={}", next)));

    giftsCollected(0);
    driver.tap("UIFriend/Button_getaway");
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(FriendCache::giftFriend().empty());
}

TEST_F(Friends, ARequestAcceptedMakesAFriendAndRemovalAsksOnlyForAFriend) {
    open();
    // Kept for the end of the test: the accepted request adds one friend and the removal takes him
    // away, so the count has to come out the same.
    const size_t friends = FriendCache::myFriendData().size();
    tab(3);
    const uint32_t asker = FriendCache::myApplyList().front().id();
    driver.tap(row("ListView_apply", asker, "Button_accept_apply"));
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_NFRIEND_DO_APPLY_REQ playerid={} agree=1", asker)));
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(FriendCache::isFriendList(asker));
    // The row itself must be gone, not just its button greyed; a path that leads nowhere gives a
    // result that counts as false.
    EXPECT_FALSE(driver.find(row("ListView_apply", asker, "Button_accept_apply")));

    tab(4);
    const uint32_t blocked = FriendCache::myBlackList().front().id();
    driver.tap(row("ListView_blacklist", blocked, "Button_remove"));
    // Here ftype=1 names the blacklist. This removal goes out at once and opens no question, while
    // the removal of a friend below carries ftype=0 and waits for the answer.
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_NFRIEND_REMOVE_REQ playerid={} ftype=1", blocked)));
    EXPECT_FALSE(isScreenOpen(route::UISureAgain));
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(FriendCache::isInBlackList(blocked));

    tab(1);
    driver.tap("UIFriend/Button_friend_delete");
    // Among a veteran's many friends the new one may stand below the list's fold.
    ListView& list = *driver.find("UIFriend/ListView_myfriend").as<ListView>();
    // Rows are looked through by name for the one with the new friend's id. He has to be scrolled
    // into view before the tap, and the step after the loop lets the list settle there.
    for (size_t i = 0; i < list.itemCount(); ++i) {
        if (list.item(i).name() == fmt::format("Panel_friend_{}", asker)) list.scrollToItem(i);
    }
    driver.step();
    driver.tap(row("ListView_myfriend", asker, "Button_delete"));
    // The tap on delete alone sends nothing; the request goes out when UISureAgain is confirmed.
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(isScreenOpen(route::UISureAgain));
    driver.wait(0.3, 0.1);
    driver.tap("UISureAgain/Button_Sure");
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_NFRIEND_REMOVE_REQ playerid={} ftype=0", asker)));
    driver.wait(0.5, 0.1);
    EXPECT_EQ(FriendCache::myFriendData().size(), friends);
    EXPECT_EQ(rows("ListView_myfriend"), friends);
}

TEST_F(Friends, APrivateChatRefusedByTheLevelGapStillFilesItsConversation) {
    open();
    const nfriend::Friend pal = FriendCache::myFriendData().front();
    set("lv", pal.lv() - tunable(Tunable::PrivateChatLevelGap) - 1);
    // The player now stands one level beyond the gap. With a friend of level 60 and a gap of 5,
    // for example, level 54 is refused and level 55, tried next, is let through.
    driver.tap(row("ListView_myfriend", pal.id(), "Button_private"));
    EXPECT_TRUE(toastedGap());
    EXPECT_TRUE(ChatCahe::getPrivateInfo(pal.id())) << "he stands in the private list all the same";
    EXPECT_TRUE(isScreenOpen(route::UIFriend));
    EXPECT_FALSE(isScreenOpen(route::UIChat));

    set("lv", pal.lv() - tunable(Tunable::PrivateChatLevelGap));
    // A difference of exactly the gap is allowed, and the chat then takes the place of the friend
    // screen.
    driver.tap(row("ListView_myfriend", pal.id(), "Button_private"));
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(ChatCahe::getPrivateInfo(pal.id()));
    EXPECT_FALSE(isScreenOpen(route::UIFriend));
    EXPECT_TRUE(isScreenOpen(route::UIChat));
}

struct Finding : Friends {
    // Opening the friend screen clears the log, but the request that the find screen makes on
    // opening is left in it for the test to read.
    void find() {
        open();
        g_openDlgWithName(route::UIFriendFind);
        driver.wait(0.5, 0.1);
    }
    static std::string found(uint32_t id, std::string_view widget) {
        return fmt::format("UIFriendFind/ListView_friend/Panel_friend_{}/{}", id, widget);
    }
    // Reads the id back from the name of the first row. "Panel_friend_" has 13 characters, so
    // "Panel_friend_9004" gives 9004. The list must have a row.
    uint32_t firstFound() const {
        return static_cast<uint32_t>(
            std::stoul(driver.find("UIFriendFind/ListView_friend").as<ListView>()->item(0).name().substr(13)));
    }
};

TEST_F(Finding, ByRecommendationAndByNameWithARequestThatSticksUntilTheNextList) {
    find();
    EXPECT_THAT(sent(), ElementsAre("MSGID_NFRIEND_RECOMMEND_REQ"));
    EXPECT_GT(driver.find("UIFriendFind/ListView_friend").as<ListView>()->itemCount(), 0u);
    const uint32_t stranger = firstFound();
    EXPECT_FALSE(FriendCache::isFriendList(stranger));

    driver.tap(found(stranger, "Button_add_friend"));
    // Matched by its beginning because the request carries more than the player's id.
    EXPECT_THAT(sent(), ElementsAre(HasSubstr(fmt::format("MSGID_NFRIEND_APPLY_REQ playerid={}", stranger))));
    // Text 4219 and the dead button come at the tap, before the reply. The toast, the day's count
    // and the entry in the cache are checked after the wait.
    EXPECT_EQ(driver.text(found(stranger, "Text_add_friend")), g_getStrById(TextId{4219}));
    EXPECT_TRUE(inert(found(stranger, "Button_add_friend")));
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(toasted(808));
    EXPECT_EQ(g_player.friend_apply_count, 1);
    EXPECT_TRUE(FriendCache::isInAppList(stranger));

    driver.tap("UIFriendFind/Button_refresh");
    driver.wait(0.5, 0.1);
    EXPECT_THAT(sent(), ElementsAre("MSGID_NFRIEND_RECOMMEND_REQ"));

    // Nothing has been typed yet, so the button answers with toast 4216 and asks the server
    // nothing.
    driver.tap("UIFriendFind/Button_find");
    EXPECT_TRUE(toasted(4216));
    EXPECT_TRUE(sent().empty());
    // Part of a name is enough: the server answers the first two characters with the player whose
    // name has three.
    driver.type("UIFriendFind/TextField_find", "夜航");
    driver.tap("UIFriendFind/Button_find");
    EXPECT_THAT(sent(), ElementsAre("MSGID_NFRIEND_FIND_PLAYER_REQ playername=\"夜航\""));
    driver.wait(0.5, 0.1);
    EXPECT_EQ(driver.text(fmt::format("UIFriendFind/ListView_friend/1/Text_name")), "夜航星");
    EXPECT_FALSE(driver.isShown("UIFriendFind/Image_no_list"));

    // A name that nobody bears must clear the earlier result as well as show the picture for an
    // empty list.
    driver.type("UIFriendFind/TextField_find", "无此人");
    driver.tap("UIFriendFind/Button_find");
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(driver.isShown("UIFriendFind/Image_no_list"));
    EXPECT_EQ(driver.find("UIFriendFind/ListView_friend").as<ListView>()->itemCount(), 0u);
}

TEST_F(Finding, ARequestThatALimitRefusesLeavesTheButtonAsItWas) {
    find();
    set("friend_apply_count", tunable(Tunable::FriendApplications));
    // The day's requests now stand at the limit itself, which already refuses one more. The
    // refusal comes before anything is sent, so the button must keep its first text, 4248, and its
    // touch.
    const uint32_t stranger = firstFound();
    driver.tap(found(stranger, "Button_add_friend"));
    EXPECT_TRUE(toasted(4224));
    EXPECT_FALSE(sentAny("APPLY"));
    EXPECT_FALSE(inert(found(stranger, "Button_add_friend")));
    EXPECT_EQ(driver.text(found(stranger, "Text_add_friend")), g_getStrById(TextId{4248}));
}

struct Card : Friends {
    // Asks for the player through the same call as the client, waits until the card stands, and
    // clears the log of the look request.
    void look(uint32_t id) {
        g_look_other_player(id);
        driver.until("UIChatAdd/Button_space");
        driver.wait(0.3, 0.1);
        sent();
    }
    /// A stranger of the cast, with a lineup.
    static uint32_t stranger() {
        // Takes the first id from 9001 on that is in none of the three lists: with 9001 a friend
        // and 9002 asking, it is 9003. The search has no upper end, so the cast must hold such a
        // player.
        for (uint32_t id = 9001;; ++id) {
            if (!FriendCache::isFriendList(id) && !FriendCache::isInBlackList(id) &&
                !findRecord(FriendCache::myApplyList(), &nfriend::Friend::id, id))
                return id;
        }
    }
    // Opens the card from a reply written as text, without asking the server. This allows cards
    // such as the player's own or one with id 0.
    void openCard(const std::string& look) {
        g_openDlgWithName(route::UIChatAdd,
                          {std::make_shared<player::MSG_PLAYER_LOOK_RESP>(parsed<player::MSG_PLAYER_LOOK_RESP>(look))},
                          Layer::_border);
        driver.wait(0.3, 0.1);
    }
};

TEST_F(Card, AStrangersCardAsksHimToBeAFriendWithinTheLimits) {
    const uint32_t id = stranger();
    look(id);
    EXPECT_EQ(driver.text("UIChatAdd/Text_add_friend"), g_getStrById(TextId{4248}));
    EXPECT_TRUE(inert("UIChatAdd/Button_reporting"));
    driver.tap("UIChatAdd/Button_add_friend");
    EXPECT_THAT(sent(), ElementsAre(AllOf(HasSubstr(fmt::format("MSGID_NFRIEND_APPLY_REQ playerid={}", id)),
                                          HasSubstr("instance="))));
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(toasted(808));
    EXPECT_TRUE(isScreenOpen(route::UIChatAdd));

    // A full friend list speaks first, even with the day's requests used up.
    set("friend_apply_count", tunable(Tunable::FriendApplications));
    // Fills the friend list to its capacity with ids from 1 up. The entries leave ftype out, which
    // places them among the friends. Both limits are now reached, so the toast shows which of them
    // is tested first.
    std::string full;
    for (int i = 1; i <= tunable(Tunable::FriendCapacity); ++i) full += fmt::format(" player {{ id: {} }}", i);
    receive<nfriend::MSG_NFRIEND_LIST_RESP>(full);
    driver.tap("UIChatAdd/Button_add_friend");
    EXPECT_TRUE(toasted(4225));
    EXPECT_FALSE(toasted(4224));
    EXPECT_FALSE(sentAny("APPLY"));
}

TEST_F(Card, AFriendsCardOpensThePrivateChatOnlyWithinTheLevelGap) {
    const nfriend::Friend pal = FriendCache::myFriendData().front();
    look(pal.id());
    EXPECT_EQ(driver.text("UIChatAdd/Text_add_friend"), g_getStrById(TextId{4205}));
    set("lv", pal.lv() - tunable(Tunable::PrivateChatLevelGap) - 1);
    // On a friend's card the same button carries text 4205 and leads to the chat, so no friend
    // request may go out in either half of this test.
    driver.tap("UIChatAdd/Button_add_friend");
    EXPECT_TRUE(toastedGap());
    EXPECT_TRUE(ChatCahe::getPrivateInfo(pal.id())) << "the refused chat is filed all the same";
    EXPECT_TRUE(isScreenOpen(route::UIChatAdd));
    EXPECT_FALSE(isScreenOpen(route::UIChat));
    EXPECT_FALSE(sentAny("APPLY"));

    set("lv", 100);
    driver.tap("UIChatAdd/Button_add_friend");
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(ChatCahe::getPrivateInfo(pal.id()));
    EXPECT_FALSE(isScreenOpen(route::UIChatAdd));
    EXPECT_TRUE(isScreenOpen(route::UIChat));
}

TEST_F(Card, OwnAndRobotCardsOfferNoSocialButtons) {
    // For the player's own id the four buttons are hidden altogether, while the card with id 0
    // further down shows them but lets none be touched.
    openCard(fmt::format("playerid: {} name: '湖畔旅人' lv: 100 viplv: 5", g_player.id));
    EXPECT_EQ(driver.text("UIChatAdd/vip"), "Vip5") << "spelt as the rest of the client spells a VIP level";
    for (const char* button : {"Button_add_friend", "Button_sparring", "Button_blacklist", "Button_reporting"})
        EXPECT_FALSE(driver.isShown(fmt::format("UIChatAdd/{}", button))) << button;
    EXPECT_TRUE(driver.isShown("UIChatAdd/Button_space"));
    g_closeDlgWithName(route::UIChatAdd);

    openCard("playerid: 0 name: '训练木人' lv: 30 hero { id: 1 configid: 11001 star: 3 lv: 30 }");
    for (const char* button : {"Button_add_friend", "Button_sparring", "Button_blacklist", "Button_reporting"}) {
        EXPECT_TRUE(driver.isShown(fmt::format("UIChatAdd/{}", button))) << button;
        EXPECT_TRUE(inert(fmt::format("UIChatAdd/{}", button))) << button;
    }
    EXPECT_EQ(driver.text("UIChatAdd/vip"), "") << "a card without a VIP level";
    // The first slot holds the hero from the reply, so it takes the tap, but with id 0 it answers
    // with toast 4223 and opens no hero screen.
    driver.tap("UIChatAdd/Panel_hero_show_1");
    EXPECT_TRUE(toasted(4223));
    EXPECT_FALSE(isScreenOpen(route::UISpaceHeroMessage));
    EXPECT_TRUE(inert("UIChatAdd/Panel_hero_show_2")) << "an empty slot";
}

TEST_F(Card, ASparPlaysTheBattleAndAReplyAfterTheCardClosedPlaysNone) {
    const uint32_t id = stranger();
    look(id);
    driver.tap("UIChatAdd/Button_sparring");
    EXPECT_THAT(sent(), ElementsAre(AllOf(HasSubstr(fmt::format("MSGID_PLAYER_PLAY_REQ playerid={}", id)),
                                          HasSubstr("linetype=1"))));
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIChatAdd));
    EXPECT_TRUE(isBattleScreenOpen(FightType::Spar));
    // The battle has to go before the second half, or its screen would still be open at the check
    // that none has started.
    closeBattleScreen(FightType::Spar);
    driver.wait(0.3, 0.1);

    look(id);
    // Closed in the frame of the tap, before any reply can come.
    touchFuncCallBack(*driver.find("UIChatAdd/Button_sparring").as<Widget>());
    g_closeDlgWithName(route::UIChatAdd);
    // The request did go out, so the wait that follows gives its reply time to come and find the
    // card closed.
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("MSGID_PLAYER_PLAY_REQ")));
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isBattleScreenOpen(FightType::Spar));
}

TEST_F(Card, BlockingClosesTheCardAndTheBlacklistTakesHim) {
    const nfriend::Friend pal = FriendCache::myFriendData().front();
    look(pal.id());
    driver.tap("UIChatAdd/Button_blacklist");
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_NFRIEND_ADD_BLACK_REQ playerid={}", pal.id())));
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIChatAdd));
    EXPECT_TRUE(toasted(4226));
    // He must change lists: blocking puts him on the blacklist and takes him out of the friends.
    EXPECT_TRUE(FriendCache::isInBlackList(pal.id()));
    EXPECT_FALSE(FriendCache::isFriendList(pal.id()));
}

}  // namespace
}  // namespace tarn::test
