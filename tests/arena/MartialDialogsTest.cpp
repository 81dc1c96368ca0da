// The martial arena's two quantity dialogs: their rules as tables, and the dialogs over replies fed to the ladder
// model, with what they send and what the counts become.
#include "arena/martial/MartialCounts.h"
#include "arena/model/ZoneCache.h"
#include "engine/widgets/Widget.h"
#include "screens/Navigation.h"
#include "screens/routes/ladder.h"
#include "screens/routes/widgets.h"
#include "tests/arena/Heard.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

// Each row holds the text against a limit of 7. A number outside the range is moved to the nearest
// bound with a toast: "0" becomes 1 with 1100, "99" becomes 7 with 1101. Text that is not a plain
// number gives no quantity at all, so a caller must tell nullopt from 0, which is what an empty
// entry gives. The twenty-digit row is too large for int64_t and still has to come out as the
// limit.
TEST(MartialCounts, ATypedEntryIsHeldToOneAndTheLimitAndAnEmptyOneIsZero) {
    struct Case {
        const char* text;
        int64_t limit;
        std::optional<int64_t> quantity;
        std::optional<int> toast;
    };
    const Case cases[] = {
        {"", 7, 0, std::nullopt},  // the keyboard closed on an empty field
        {"3a", 7, std::nullopt, 6903},
        {"-2", 7, std::nullopt, 6903},
        {"0", 7, 1, 1100},
        {"99", 7, 7, 1101},
        {"7", 7, 7, std::nullopt},
        {"0005", 7, 5, std::nullopt},
        {"99999999999999999999", 7, 7, 1101},
    };
    for (const Case& entry : cases) {
        const TypedBattles typed = typedBattles(entry.text, entry.limit);
        EXPECT_EQ(typed.quantity, entry.quantity) << entry.text;
        // The table holds plain ints, so a present one is wrapped in TextId here and an absent one
        // stays nullopt, which means that no toast is due.
        EXPECT_EQ(typed.toast, entry.toast ? std::optional(TextId{*entry.toast}) : std::nullopt) << entry.text;
    }
}

// The track is 460 wide, so 5 purchasable attempts make steps of 92. An offset of exactly 92 still
// counts 1, while 92.5 has entered the second step and counts 2; 276 is 3 * 92 and counts 3.
// Offsets beyond either end are held to 1 and to the purchasable number, except that with nothing
// purchasable the answer is 0 and not 1.
TEST(MartialCounts, TheSliderCountsTheStepThatTheFingerHasReachedInto) {
    struct Case {
        double x;
        int64_t purchasable;
        int64_t quantity;
    };
    const Case cases[] = {{-40, 5, 1}, {0, 5, 1},   {92, 5, 1},  {92.5, 5, 2}, {276, 5, 3},
                          {460, 5, 5}, {900, 5, 5}, {230, 1, 1}, {10, 0, 0}};
    for (const Case& entry : cases)
        EXPECT_EQ(attemptsAtOffset(entry.x, 460, entry.purchasable), entry.quantity)
            << entry.x << "/" << entry.purchasable;
}

struct MartialDialogs : testing::Test {
    // The peer has to be connected before the first message is fed in. The ladder starts with 5
    // attempts and 5 purchases, the numbers that the tests below count from, and the last call
    // drops whatever the setup itself sent.
    MartialDialogs() {
        connectTo(peer);
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(fmt::format("player {{ id: {} lv: 90 name: 'me' }}", Model::kMe));
        receive<zone::MSG_ZONE_ARENA_INIT_RESP>("rank: 40 count: 5 buycount: 5 actorid: 700001");
        sent();
    }

    std::string sent() { return takeSent(driver); }
    bool pressable(std::string_view path) const { return !driver.find(path).as<Widget>()->isGrey(); }
    template <ServerMessage Reply>
    void reply(const std::string& text) {
        // The step after the delivery lets the dialog act on the reply before the test reads the
        // screen or the model.
        peer.deliver(parsed<Reply>(text));
        driver.step();
    }
    void openBuy(route::MartialArtsBuyArgs args = {}) {
        g_openDlgWithName(route::UIMartialArtsBuy, args);
        driver.step();
    }

    // Members are built in this order and destroyed in reverse, so the driver exists before the
    // tables and the peer and outlives them.
    Driver driver{{.withServer = false}};
    TestTables tables;
    ScriptedPeer peer;
};

// The dialog starts at 1 and two taps on add make it 3, which is sent. The reduce tap then leaves
// 2 on show, but the reply must take 3 from the 5 attempts and leave 2; subtracting the shown
// number would leave 3.
TEST_F(MartialDialogs, TheAutomaticBattlesSpendWhatWasSentWhateverTheDialogShowsWhenTheReplyComes) {
    openBuy();
    EXPECT_EQ(driver.text("UIMartialArtsBuy/Text_number"), "1");
    EXPECT_FALSE(pressable("UIMartialArtsBuy/Button_reduce"));
    EXPECT_FALSE(pressable("UIMartialArtsBuy/Button_min"));
    driver.tap("UIMartialArtsBuy/Button_add");
    driver.tap("UIMartialArtsBuy/Button_add");
    driver.tap("UIMartialArtsBuy/Button_Sure");
    EXPECT_EQ(sent(), "ZONE_ARENA_AUTO num=3");
    // A second tap before the reply sends nothing, and the quantity changed meanwhile is not what was fought.
    driver.tap("UIMartialArtsBuy/Button_Sure");
    driver.tap("UIMartialArtsBuy/Button_reduce");
    EXPECT_EQ(sent(), "");
    // The reply names an award and no number of battles, so the client has to remember what it
    // asked for.
    reply<zone::MSG_ZONE_ARENA_AUTO_RESP>("award { configid: 8036 count: 60 }");
    EXPECT_EQ(ZoneCache::current().count, 2u);
    EXPECT_FALSE(isScreenOpen(route::UIMartialArtsBuy));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

TEST_F(MartialDialogs, AClosedDialogStillCountsItsBattlesAndARefusalCountsNone) {
    openBuy();
    driver.tap("UIMartialArtsBuy/Button_max");
    EXPECT_FALSE(pressable("UIMartialArtsBuy/Button_add"));
    driver.tap("UIMartialArtsBuy/Button_Sure");
    EXPECT_EQ(sent(), "ZONE_ARENA_AUTO num=5");
    driver.tapAt({40, 1240});  // beside the dialog
    EXPECT_FALSE(isScreenOpen(route::UIMartialArtsBuy));
    // A reply without a return code counts as success. The dialog that sent the request is already
    // gone, so the subtraction cannot depend on it: 5 - 5 leaves 0.
    reply<zone::MSG_ZONE_ARENA_AUTO_RESP>("");
    EXPECT_EQ(ZoneCache::current().count, 0u);

    receive<zone::MSG_ZONE_ARENA_INIT_RESP>("count: 4 buycount: 5 actorid: 700001");
    sent();
    openBuy();
    driver.tap("UIMartialArtsBuy/Button_Sure");
    sent();
    // A return code of 1077 is a refusal: the 4 attempts stay and the dialog remains open for
    // another try.
    reply<zone::MSG_ZONE_ARENA_AUTO_RESP>("returncode: 1077");
    EXPECT_EQ(ZoneCache::current().count, 4u);
    EXPECT_TRUE(isScreenOpen(route::UIMartialArtsBuy));
}

TEST_F(MartialDialogs, TypingIsHeldToTheLimitAndAnEmptyFieldSendsZero) {
    openBuy();
    driver.type("UIMartialArtsBuy/TextField_number", "4");
    EXPECT_EQ(driver.text("UIMartialArtsBuy/Text_number"), "4");
    driver.type("UIMartialArtsBuy/TextField_number", "");
    EXPECT_EQ(driver.text("UIMartialArtsBuy/Text_number"), "0");
    driver.tap("UIMartialArtsBuy/Button_Sure");
    EXPECT_EQ(sent(), "ZONE_ARENA_AUTO num=0");
    // The refusal keeps the dialog open, which the next entry needs.
    reply<zone::MSG_ZONE_ARENA_AUTO_RESP>("returncode: 1");
    driver.type("UIMartialArtsBuy/TextField_number", "99");
    EXPECT_EQ(driver.text("UIMartialArtsBuy/Text_number"), "5");
    EXPECT_EQ(driver.text("UIMartialArtsBuy/TextField_number"), "");
    // Attempts spent elsewhere since: what is shown is more than is held, and it is sent as it stands for the server to
    // decide, with no toast.
    receive<zone::MSG_ZONE_ARENA_INIT_RESP>("count: 2 buycount: 5 actorid: 700001");
    sent();
    // The entry of 99 above may already have raised this toast, so the test compares the number of
    // them before and after the tap instead of asking whether one exists.
    const auto atMost = [this] { return std::ranges::count(driver.toasts(), g_getStrById(TextId{1101})); };
    const auto toasted = atMost();
    driver.tap("UIMartialArtsBuy/Button_Sure");
    EXPECT_EQ(sent(), "ZONE_ARENA_AUTO num=5");
    EXPECT_EQ(atMost(), toasted);
    // Five were sent with 2 held. The count is unsigned, so a bare 2 - 5 would wrap to a huge
    // number; it has to stop at 0.
    reply<zone::MSG_ZONE_ARENA_AUTO_RESP>("");
    EXPECT_EQ(ZoneCache::current().count, 0u) << "what the server fought, and no fewer than none left";
    EXPECT_FALSE(isScreenOpen(route::UIMartialArtsBuy));
}

// Two free and one bought challenge make a limit of 3, not the 5 attempts of the ladder. A race in
// the arguments also changes the message sent, and sending it leaves the ladder's own count at 5.
TEST_F(MartialDialogs, TheChaosRealmFightsInItsRaceUpToItsChallenges) {
    receive<player::MSG_PLAYER_UPDATE_RESP>("player { chaos_free_count: 2 chaos_buy_count: 1 }");
    openBuy({.chaosRace = 4});
    driver.tap("UIMartialArtsBuy/Button_max");
    EXPECT_EQ(driver.text("UIMartialArtsBuy/Text_number"), "3");
    EXPECT_FALSE(pressable("UIMartialArtsBuy/Button_max"));
    driver.tap("UIMartialArtsBuy/Button_Sure");
    EXPECT_EQ(sent(), "CHAOS_AUTO race=4 num=3");
    EXPECT_EQ(ZoneCache::current().count, 5u);
}

// One attempt costs 20, so the total runs from 20 for one to 100 for five. After 5 are sent the
// minus button lowers the shown quantity, yet the reply must still add 5: the count goes from 5 to
// 10 and the remaining purchases from 5 to 0. The 99s in the reply are there to show that its own
// numbers are not taken over.
TEST_F(MartialDialogs, BuyingAttemptsAddsTheAttemptsSent) {
    g_openDlgWithName(route::UIMartialArtsSure);
    driver.step();
    EXPECT_EQ(driver.text("UIMartialArtsSure/Text_residuals"), "今日还可购买5次");
    EXPECT_EQ(driver.text("UIMartialArtsSure/Text_totle_num"), "20");
    EXPECT_FALSE(pressable("UIMartialArtsSure/Button_minus"));
    driver.tap("UIMartialArtsSure/Button_max");
    EXPECT_EQ(driver.text("UIMartialArtsSure/Text_totle_num"), "100");
    EXPECT_FALSE(pressable("UIMartialArtsSure/Button_add"));
    driver.tap("UIMartialArtsSure/Button_sure");
    EXPECT_EQ(sent(), "ZONE_ARENA_BUY num=5");
    driver.tap("UIMartialArtsSure/Button_minus");
    reply<zone::MSG_ZONE_ARENA_BUY_RESP>("count: 99 buycount: 99");
    EXPECT_EQ(ZoneCache::current().count, 10u);
    EXPECT_EQ(ZoneCache::current().buyCount, 0u);
    EXPECT_FALSE(isScreenOpen(route::UIMartialArtsSure));
}

}  // namespace
}  // namespace tarn::test
