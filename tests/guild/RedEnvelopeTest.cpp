// The guild's red envelopes over replies fed to the caches: the packs for sale, the grid and its order, grabbing with
// its refusals, the detail of an envelope, and the senders' ranking.
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "data/rules/Items.h"
#include "guild/rules/RedEnvelopes.h"
#include "proto/faction.pb.h"
#include "proto/recharge.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

// Sets just the fields that the rules read. The amounts repeat 10, 11, 12 and matter little here;
// the number of members is what counts as shares taken.
GuildRedPack envelopeOf(int shares, int grabs, bool mine, int64_t endTime = 1000) {
    GuildRedPack envelope;
    envelope.maxNum = shares;
    envelope.endTime = endTime;
    envelope.isrob = mine;
    for (int index = 0; index < grabs; ++index) envelope.envelope.add_member()->set_num(10 + index % 3);
    return envelope;
}

TEST(RedEnvelopeRules, ATapGrabsOnlyWhileAShareIsLeftInTimeAndThePlayerHasNone) {
    struct Case {
        int shares, grabs;
        bool mine;
        int64_t now;
        // The expected answer; the underscore keeps it apart from the number of grabs.
        bool grabs_;
    };
    // The envelope ends at 1000: at 999 a grab is allowed, at 1000 no longer. The other rows
    // refuse because all 5 shares are gone, because the player already has one, and because 7
    // grabs exceed 5 shares.
    for (const Case& entry : {Case{5, 2, false, 999, true}, Case{5, 5, false, 10, false}, Case{5, 2, true, 10, false},
                              Case{5, 2, false, 1000, false}, Case{5, 7, false, 10, false}}) {
        const GuildRedPack envelope = envelopeOf(entry.shares, entry.grabs, entry.mine);
        EXPECT_EQ(canGrab(envelope, entry.now), entry.grabs_) << entry.shares << " " << entry.grabs << " " << entry.now;
        // 5 shares less 7 grabs must give 0 and not -2.
        EXPECT_GE(sharesLeft(envelope), 0);
    }
}

TEST(RedEnvelopeRules, TheGridPutsGrabbableFirstKeepsHeldOrderAndLeavesOutThoseOver) {
    std::vector<GuildRedPack> held;
    for (const auto& [id, state, end] : {std::tuple{1, GuildRedPack::State::Empty, 2000},
                                         {2, GuildRedPack::State::Open, 2000},
                                         {3, GuildRedPack::State::TakenByMe, 2000},
                                         {4, GuildRedPack::State::Open, 500},
                                         {5, GuildRedPack::State::Open, 2000}}) {
        // The reference is used only within this pass, since the next emplace_back may move the
        // elements.
        GuildRedPack& envelope = held.emplace_back();
        envelope.envelope.set_id(id);
        envelope.robSort = state;
        envelope.endTime = end;
    }
    std::vector<uint64_t> order;
    // Envelope 4 ended at 500, before the 1000 asked about, and drops out although its state is
    // Open. Of the rest, 2 and 5 are open and keep their held order, then comes the one taken by
    // the player, then the empty one.
    for (const GuildRedPack* envelope : gridOrder(held, 1000)) order.push_back(envelope->envelope.id());
    EXPECT_EQ(order, (std::vector<uint64_t>{2, 5, 3, 1}));
}

TEST(RedEnvelopeRules, TheBestGrabIsTheFirstLargestOnceNoShareIsLeft) {
    GuildRedPack envelope = envelopeOf(4, 0, false);
    for (const int64_t num : {30, 80, 80, 10}) envelope.envelope.add_member()->set_num(num);
    // Counted from 0: the two grabs of 80 tie, and the earlier one wins.
    EXPECT_EQ(bestGrab(envelope), 1u);
    // A fifth share makes one still left, and a larger grab could yet come, so there is no best.
    envelope.maxNum = 5;
    EXPECT_EQ(bestGrab(envelope), std::nullopt);
}

struct RedEnvelopes : Screens {
    RedEnvelopes() {
        update("factionid: 101 authority: 1 diamond: 500");
        // Types arrive as 33, 32, 34 to show that the screen sorts them. The last gift, of type 5,
        // is no envelope pack and must not be listed.
        push<recharge::MSG_RECHARGE_GETRECHARGELIST_RESP>(pack(33, 2, 2, "吉祥红包") + pack(32, 1, 0, "心意红包") +
                                                          pack(34, 3, 3, "鸿运红包") +
                                                          "giftlist { product: 9 rechargetype: 5 title: '别的礼包' }");
        sent();
    }
    // `icon` also sets the product, the wish and the price: icon 2 gives product 5202 and a cost
    // of 60. `bought` counts against a buymax of 3.
    static std::string pack(int type, int icon, int bought, std::string_view title) {
        return fmt::format(
            "giftlist {{ product: {} rechargetype: {} icon: '{}' title: '{}' describe: '祝福{}' costnum: '{}' "
            "currency: 'cny' buycount: {} buymax: 3 award {{ objid: 8002 num: 300 }} award {{ objid: 8011 num: 200 }} "
            "}} ",
            5200 + icon, type, icon, title, icon, icon * 30, bought);
    }
    /// An envelope of row `row` sent by player 7, with grabs "id:num" and a creation `ago` seconds before now.
    std::string envelope(int id, int row, std::vector<std::pair<int, int>> grabs, int64_t ago = 3600) {
        // The sender's name contains a piece of markup, so a text that interprets it would differ
        // from the one expected.
        std::string text = fmt::format(
            "envelope {{ id: {} configid: {} playerid: 7 playername: '甲<b>' create_time: {}", id, row, now() - ago);
        for (const auto& [player, num] : grabs)
            text += fmt::format(" member {{ id: {} name: '成员{}' num: {} create_time: {} }}", player, player, num,
                                now() - 60);
        return text + " } ";
    }
    // `grab` picks the tab: false opens sending, true opens grabbing.
    void open(bool grab = false) {
        g_openDlgWithName(route::UIGuildRed, {.grab = grab});
        driver.step();
        driver.wait(0.5);
    }
    int64_t now() const { return static_cast<int64_t>(driver.clock.nowSeconds()); }
    // Tiles for sale are named by the bare position, unlike the grid's cells, which carry the
    // prefix Cell_.
    std::string tile(int position, std::string_view name = "") {
        return fmt::format("UIGuildRed/ListView_red/{}{}{}", position, name.empty() ? "" : "/", name);
    }
    std::string cell(int position, std::string_view name = "") {
        return fmt::format("UIGuildRed/ListView_rob/Cell_{}{}{}", position, name.empty() ? "" : "/", name);
    }
};

TEST_F(RedEnvelopes, TheSendTabListsTheEnvelopePacksByTypeAndASoldOutPackIsRefused) {
    open();
    EXPECT_TRUE(driver.isShown("UIGuildRed/Panel_issue"));
    EXPECT_FALSE(driver.isShown("UIGuildRed/Panel_rob"));
    EXPECT_EQ(driver.text(tile(1, "Text_name")), "心意红包");
    EXPECT_EQ(driver.text(tile(2, "Text_name")), "吉祥红包");
    // Shows what may still be bought: 3 - 0 for type 32 and 3 - 2 for type 33. Type 34 has 3 of 3
    // bought and is sold out.
    EXPECT_EQ(driver.text(tile(1, "Text_buy_num")), formatText(g_getStrById(TextId{270}), "3/3"));
    EXPECT_EQ(driver.text(tile(2, "Text_buy_num")), formatText(g_getStrById(TextId{270}), "1/3"));
    EXPECT_TRUE(driver.isShown(tile(3, "Image_soldout")));
    EXPECT_FALSE(driver.isShown(tile(1, "Image_soldout")));
    // The first is chosen: its kind's split and its goods.
    EXPECT_TRUE(driver.isShown(tile(1, "Image_select")));
    EXPECT_EQ(driver.text("UIGuildRed/Text_currency_num_1"), "500");
    EXPECT_EQ(driver.text("UIGuildRed/Text_red_num"), "5");
    EXPECT_EQ(driver.text("UIGuildRed/Text_wishes"), "祝福1");
    EXPECT_EQ(driver.text("UIGuildRed/Text_buy"),
              fmt::format("{}30{}", g_getCoinCharacterByCoin("cny"), g_getStrById(TextId{387})));

    // A sold-out pack can still be chosen and shows its split of 15; the refusal comes at the buy
    // button.
    driver.tap(tile(3));
    EXPECT_TRUE(driver.isShown(tile(3, "Image_select")));
    EXPECT_FALSE(driver.isShown(tile(1, "Image_select")));
    EXPECT_EQ(driver.text("UIGuildRed/Text_red_num"), "15");
    driver.tap("UIGuildRed/Button_buy");
    expectToast(1091);
}

TEST_F(RedEnvelopes, TheGridOrdersTheEnvelopesAndMarksThoseGrabbedAndThoseEmpty) {
    // Envelope 1 has 5 grabs for 5 shares and is empty, 2 has the player's grab, 3 has 9 of 10
    // shares left, and 4 is untouched with 5 seconds left of its day. The grid is therefore 3, 4,
    // 2, 1.
    push<faction::MSG_FACTION_REDENVELOPE_LIST_RESP>(envelope(1, 1, {{8, 10}, {9, 20}, {10, 30}, {11, 40}, {12, 400}}) +
                                                     envelope(2, 2, {{kMe, 50}}) + envelope(3, 2, {{8, 10}}) +
                                                     envelope(4, 1, {}, 86400 - 5));
    open(true);
    EXPECT_TRUE(driver.isShown("UIGuildRed/Panel_rob"));
    EXPECT_FALSE(driver.isShown("UIGuildRed/Panel_red_no"));
    // Grabbable first, in the order held, then the player's own, then the empty one.
    EXPECT_EQ(driver.text(cell(1, "Text_name")), "吉祥红包");
    // The name appears with its markup characters as they are.
    EXPECT_EQ(driver.text(cell(1, "Text_buy_num")), std::string(g_getStrById(TextId{501})) + "甲<b>");
    EXPECT_FALSE(driver.isShown(cell(1, "Image_mask")));
    EXPECT_EQ(driver.text(cell(2, "Text_name")), "心意红包");
    EXPECT_TRUE(driver.isShown(cell(3, "Image_get")));
    EXPECT_TRUE(driver.isShown(cell(3, "Image_mask")));
    EXPECT_TRUE(driver.isShown(cell(4, "Image_over")));
    EXPECT_FALSE(driver.isShown(cell(4, "Image_get")));

    // An empty envelope sends nothing: its detail shows, the first largest grab marked best.
    driver.tap(cell(4));
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(driver.isShown("UIGuildRed/Panel_red_show"));
    EXPECT_EQ(driver.text("UIGuildRed/Text_surplus_num"), "0/5");
    driver.wait(0.5);
    const std::string grabs = "UIGuildRed/ListView_player_rob/Cell_";
    // The fifth grab, 400, is the largest of 10, 20, 30, 40 and 400.
    EXPECT_TRUE(driver.isShown(grabs + "5/Image_best"));
    EXPECT_FALSE(driver.isShown(grabs + "1/Image_best"));
    EXPECT_EQ(driver.text(grabs + "1/Image_currency_rob_num_2"), "100");

    // The player's own: the detail marks the player's row, and no best while shares are left.
    driver.tap("UIGuildRed/Panel_red_show/Text_close_hint");
    driver.tap(cell(3));
    EXPECT_EQ(sent(), "");
    driver.wait(0.5);
    EXPECT_TRUE(driver.isShown(grabs + "1/Image_my"));
    // The player's 50 is the largest so far, but 9 of the 10 shares are open, so nothing is marked
    // yet.
    EXPECT_FALSE(driver.isShown(grabs + "1/Image_best"));
}

TEST_F(RedEnvelopes, AGrabIsSentOnceAndItsShareShowsAfterTheEffect) {
    push<faction::MSG_FACTION_REDENVELOPE_LIST_RESP>(envelope(3, 2, {{8, 10}}));
    open(true);
    // The second tap comes before any reply and must not send a second request.
    driver.tap(cell(1));
    driver.tap(cell(1));
    EXPECT_EQ(sent(), "FACTION_REDENVELOPE_ROB redenvelopeid=3");
    // The envelope's new state arrives ahead of the reply, now with the player's grab of 123 in
    // it.
    push<faction::MSG_FACTION_REDENVELOPE_RESP>(envelope(3, 2, {{8, 10}, {kMe, 123}}));
    reply<faction::MSG_FACTION_REDENVELOPE_ROB_RESP>(
        "award { award_type: at_item configid: 8002 count: 123 } award { award_type: at_item configid: 8011 count: 160 "
        "}");
    // The cell follows the push at once; the detail and the reward wait for the effect.
    EXPECT_TRUE(driver.isShown(cell(1, "Image_get")));
    EXPECT_FALSE(driver.isShown("UIGuildRed/Panel_red_show"));
    driver.wait(1.5);
    EXPECT_TRUE(driver.isShown("UIGuildRed/Panel_red_show"));
    // Two grabs out of the 10 shares of a row 2 envelope.
    EXPECT_EQ(driver.text("UIGuildRed/Text_surplus_num"), "8/10");
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

TEST_F(RedEnvelopes, AGrabRefusedForNoSharesLeftShowsTheEnvelopeAndNoReward) {
    // The cache still shows 4 of 5 shares left, so the tap is sent and it is the server that
    // refuses.
    push<faction::MSG_FACTION_REDENVELOPE_LIST_RESP>(envelope(3, 1, {{8, 10}}));
    open(true);
    driver.tap(cell(1));
    EXPECT_EQ(sent(), "FACTION_REDENVELOPE_ROB redenvelopeid=3");
    reply<faction::MSG_FACTION_REDENVELOPE_ROB_RESP>(
        fmt::format("returncode: {}", int{msg::ERR_REDENVELOPE_ROBED_OVERD}));
    driver.wait(1.5);
    EXPECT_TRUE(driver.isShown("UIGuildRed/Panel_red_show"));
    EXPECT_FALSE(isScreenOpen(route::UIReward));
    // Nothing was paid: the next tap may try again, once.
    driver.tap("UIGuildRed/Panel_red_show/Text_close_hint");
    driver.tap(cell(1));
    driver.tap(cell(1));
    // The refusal lifts the block on further taps, and the first of the two new taps sets it
    // again.
    EXPECT_EQ(sent(), "FACTION_REDENVELOPE_ROB redenvelopeid=3");
}

TEST_F(RedEnvelopes, ChatOpensTheGrabTabAlsoOnTheOpenScreenAndAnExpiredEnvelopeShowsNoTime) {
    // Created a day less one second ago, so it is still in time when the grid is drawn.
    push<faction::MSG_FACTION_REDENVELOPE_LIST_RESP>(envelope(3, 2, {{8, 10}}, 86400 - 1));
    open();
    // The screen is already open on the send tab; opening it again with `grab` has to switch the
    // tab.
    g_openDlgWithName(route::UIGuildRed, {.grab = true});
    driver.step();
    EXPECT_TRUE(driver.isShown("UIGuildRed/Panel_rob"));
    EXPECT_FALSE(driver.isShown("UIGuildRed/Panel_issue"));
    driver.wait(0.5);
    // Passes the end while the cell is still on screen. The tap then checks the time again, sends
    // nothing and shows the detail with the remaining time blank.
    driver.clock.advance(5);
    driver.tap(cell(1));
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(driver.isShown("UIGuildRed/Panel_red_show"));
    EXPECT_EQ(driver.text("UIGuildRed/Text_surplus_time_num"), "");
}

TEST_F(RedEnvelopes, EachRankingReplyReplacesTheListAndMedalsStopAtThree) {
    open();
    driver.tap("UIGuildRed/Button_rank");
    EXPECT_EQ(sent(), "FACTION_REDENVELOPE_RANK");
    std::string notes;
    // Place 2 is the player. Counts run from 5 down to 1 and totals from 5000 down to 1000.
    for (int place = 1; place <= 5; ++place)
        notes += fmt::format("note {{ playerid: {} playername: '玩家{}' count: {} total: {} }} ",
                             place == 2 ? kMe : 20 + place, place, 6 - place, 1000 * (6 - place));
    reply<faction::MSG_FACTION_REDENVELOPE_RANK_RESP>(notes);
    // Leaving the tab and coming back asks for the ranking again, which makes room for a second
    // reply.
    driver.tap("UIGuildRed/Button_issue");
    driver.tap("UIGuildRed/Button_rank");
    reply<faction::MSG_FACTION_REDENVELOPE_RANK_RESP>(notes);
    driver.wait(0.5);
    const std::string rows = "UIGuildRed/ListView_rank/Cell_";
    // A sixth row would mean that the second reply was appended to the first.
    EXPECT_FALSE(driver.find(rows + "6"));
    EXPECT_TRUE(driver.isShown(rows + "3/Image_rank"));
    // Up to place 3 the medal stands instead of the number; from place 4 the number shows.
    EXPECT_FALSE(driver.isShown(rows + "3/Text_rank"));
    EXPECT_EQ(driver.text(rows + "4/Text_rank"), "4");
    EXPECT_TRUE(driver.isShown(rows + "2/Image_first"));
    EXPECT_EQ(driver.text(rows + "1/Text_title_value_num"), "5000");
    // A refusal leaves the ranking drawn.
    driver.tap("UIGuildRed/Button_issue");
    driver.tap("UIGuildRed/Button_rank");
    reply<faction::MSG_FACTION_REDENVELOPE_RANK_RESP>("returncode: 1019");
    // The refusal carries no notes. Taking it for an empty ranking would clear the rows and show
    // the panel for an empty list.
    EXPECT_EQ(driver.text(rows + "1/Text_player_name"), "玩家1");
    EXPECT_FALSE(driver.isShown("UIGuildRed/Panel_rank_no"));
}

}  // namespace
}  // namespace tarn::test
