// The support companions' cache, which the companion screens, the city and the activity doors read, fed with replies.
#include "cache/HeartenCache.h"
#include "cache/PlayerVip.h"
#include "runtime/GameUserDefault.h"
#include "tests/cache/Model.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {
using namespace hearten;

struct Companions : Model {
    // A null `before` means that the companion was not held, shown as level -1. The cast keeps
    // both arms int, so -1 is printed as such whatever type lv() returns.
    static std::string describe(const Hearten* before, const Hearten& now) {
        return fmt::format("{}: lv {} -> {}", now.configid(), before ? static_cast<int>(before->lv()) : -1, now.lv());
    }
    std::vector<std::string> heard;
};

TEST_F(Companions, ACompanionPushIsStoredWithTheRecordBefore) {
    // Connected ahead of the list reply to show that a list does not signal companionUpdated: only
    // the two accepted updates are heard.
    const Subscription subscription = HeartenCache::current().companionUpdated.connect(
        [this](const Hearten* before, const Hearten& now) { heard.push_back(describe(before, now)); });
    enter();
    EXPECT_FALSE(HeartenCache::freeCount());
    receive<MSG_HEARTEN_LIST_RESP>("hearten { configid: 1 lv: 2 } free_time: 100 free_count: 3 rewarded: [2]");
    receive<MSG_HEARTEN_UPDATE_RESP>("hearten { configid: 1 lv: 3 }");
    receive<MSG_HEARTEN_UPDATE_RESP>("hearten { configid: 4 lv: 1 }");
    // A nonzero returncode marks a refusal. Its record is neither announced nor stored, so
    // companion 1 stays at level 3.
    receive<MSG_HEARTEN_UPDATE_RESP>("returncode: 3 hearten { configid: 1 lv: 9 }");
    EXPECT_THAT(heard, ElementsAre("1: lv 2 -> 3", "4: lv -1 -> 1"));
    EXPECT_EQ(HeartenCache::companionOf(1)->lv(), 3);
    EXPECT_EQ(HeartenCache::heartennum(), 2);

    receive<MSG_HEARTEN_FREE_RESP>("free_time: 200 free_count: 2");
    EXPECT_EQ(std::pair(*HeartenCache::freeTime(), *HeartenCache::freeCount()), std::pair(int64_t{200}, 2));
    receive<MSG_HEARTEN_AUTO_RESP>("free_time: 300 free_count: 0 add_exp: [1, 2]");
    // Zero is a known count here, unlike the empty value that freeCount() gives before the first
    // list.
    EXPECT_EQ(HeartenCache::freeCount(), 0);

    // A new list replaces the old one whole. Both companions go, and so does the claim on chapter
    // 2 that the first list brought.
    receive<MSG_HEARTEN_LIST_RESP>("free_count: 1");
    EXPECT_FALSE(HeartenCache::ownsAny());
    EXPECT_FALSE(HeartenCache::isChapterRewarded(2));
}

TEST_F(Companions, TheDailyGiftIsTakenOnItsReply) {
    enter();
    receive<MSG_HEARTEN_LIST_RESP>("daily_awarded: 0");
    EXPECT_EQ(HeartenCache::dailyAwarded(), false);
    // The reply carries no fields; its arrival without an error code is what sets the flag.
    receive<MSG_HEARTEN_DAILY_RESP>();
    EXPECT_EQ(HeartenCache::dailyAwarded(), true);
}

TEST_F(Companions, TheStoryIsReadFromTheDeviceOnceALogin) {
    enter();
    const std::string key = fmt::format("supportprogress_{}", kMe);
    GameUserDefault::setString(key, "{[1]=1,[2]=0,[3]=0,[4]=0,[5]=0}");
    // Entering does not read the record. The list reply does, so the text has to be on the device
    // before that reply.
    EXPECT_FALSE(HeartenCache::operaProgress());
    receive<MSG_HEARTEN_LIST_RESP>();
    EXPECT_TRUE(HeartenCache::isChapterPlayed(1));
    EXPECT_FALSE(HeartenCache::isChapterPlayed(2));

    GameUserDefault::setString(key, "{[1]=1,[2]=1}");
    receive<MSG_HEARTEN_LIST_RESP>();
    EXPECT_FALSE(HeartenCache::isChapterPlayed(2));  // what this login holds stands

    // Writes the whole progress held in memory, not just the new entry. Chapter 2 goes back to 0
    // on the device, although the text put there a moment ago said 1.
    HeartenCache::markChapterPlayed(0);
    EXPECT_EQ(parseStoryProgress(GameUserDefault::getString(key)),
              (HeartenCache::StoryProgress{{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST_F(Companions, AStoryRecordThatDoesNotParseStartsAgainAndSaysSo) {
    enter();
    const std::string key = fmt::format("supportprogress_{}", kMe);
    // The syntax is fine, but 7 is not an accepted value: a chapter is either 0 or 1.
    GameUserDefault::setString(key, "{[1]=7}");
    // Has to exist before the reply, so that the error raised while reading the record is
    // collected here.
    ExpectedErrors errors;
    receive<MSG_HEARTEN_LIST_RESP>("hearten { configid: 1 }");
    EXPECT_THAT(errors.messages, ElementsAre(testing::HasSubstr(key)));
    // The bad record does not stop the rest of the reply: companion 1 is still stored.
    EXPECT_TRUE(HeartenCache::ownsAny());
    EXPECT_FALSE(HeartenCache::isChapterPlayed(1));
    // The fresh progress is written back over the bad text, so the device and the cache agree
    // again.
    EXPECT_EQ(parseStoryProgress(GameUserDefault::getString(key)), HeartenCache::operaProgress());

    GameUserDefault::setString(key, "");
    // In turn: no table at all, a missing closing brace, a key that is not a number, a negative
    // value and a nested table.
    for (const char* text : {"", "{[1]=0", "{[\"a\"]=1}", "{[1]=-1}", "{[1]={}}"}) {
        EXPECT_FALSE(parseStoryProgress(text)) << text;
    }
    EXPECT_EQ(parseStoryProgress("{[2]=0,[1]=1}"), (HeartenCache::StoryProgress{{1, 1}, {2, 0}}));
}

TEST_F(Companions, ACompanionIsDottedForEachStepThatTheBagPays) {
    enter("lv: 60 gold: 10000");
    receive<MSG_HEARTEN_LIST_RESP>("hearten { configid: 101 lv: 1 skilllv: 1 refinelv: 0 sealcount: 1 }");
    EXPECT_FALSE(HeartenCache::reddotHeartenEach(101));
    EXPECT_FALSE(HeartenCache::reddotHeartenEach(102));  // not hers

    // Level 1 dates for 48 of item 1033 and 2000 gold, takes one seal at most and refines up to 3.
    receive<item::MSG_ITEM_BAG_RESP>("item { id: 1 configid: 1033 count: 48 } item { id: 2 configid: 1037 count: 5 }");
    // The bag holds exactly the 48 needed and the player has 10000 gold against a price of 2000,
    // so the date is payable.
    EXPECT_TRUE(HeartenCache::reddotHeartenDate(101));
    EXPECT_FALSE(HeartenCache::reddotHeartenGift(101));  // her one seal is given
    EXPECT_TRUE(HeartenCache::reddotHeartenEach(101));
    EXPECT_TRUE(HeartenCache::reddotSupportMain());

    // One gold short of 2000 puts the dot out while the bag is unchanged, so both costs have to be
    // met.
    update("gold: 1999");
    EXPECT_FALSE(HeartenCache::reddotHeartenDate(101));
    // Only the level rises. With one seal of nine given there is room for more, and the gift dot
    // lights without a new bag reply.
    receive<MSG_HEARTEN_UPDATE_RESP>("hearten { configid: 101 lv: 2 skilllv: 1 sealcount: 1 }");
    EXPECT_TRUE(HeartenCache::reddotHeartenGift(101));  // level 2 takes nine
}

TEST_F(Companions, TheStoryIsDottedByChapterPlayedAndClaimed) {
    enter("lv: 60");
    GameUserDefault::setString(fmt::format("supportprogress_{}", kMe), "{[1]=1,[2]=0,[3]=0,[4]=0,[5]=0}");
    EXPECT_FALSE(HeartenCache::redddotSupImportOpra(1));  // nothing is read before the list
    receive<MSG_HEARTEN_LIST_RESP>("daily_awarded: 1");
    struct Case {
        // `level` expects a dot for a chapter that can be played now, `reward` one for a chapter
        // played but not claimed. At level 60 chapter 1 is played, chapter 2 is open and chapter 3
        // is still locked.
        int chapter;
        bool level, reward;
    };
    for (const Case& c : {Case{1, false, true}, {2, true, false}, {3, false, false}}) {  // chapter 3 wants level 70
        EXPECT_EQ(HeartenCache::redddotSupImportOpraLevel(c.chapter), c.level) << c.chapter;
        EXPECT_EQ(HeartenCache::redddotSupImportOpraReward(c.chapter), c.reward) << c.chapter;
    }
    EXPECT_TRUE(HeartenCache::reddotHeartenOpen());
    EXPECT_TRUE(HeartenCache::redddotSupImportMain());
    EXPECT_FALSE(HeartenCache::reddotDailyReward());
    EXPECT_FALSE(HeartenCache::reddotSupImportActivate());

    // The chapter screen books a claim on the chapter that it asked for; the reply alone books nothing.
    receive<MSG_HEARTEN_REWARD_RESP>("configid: 1");
    EXPECT_TRUE(HeartenCache::redddotSupImportOpraReward(1));
    HeartenCache::markChapterRewarded(1);
    EXPECT_TRUE(HeartenCache::isChapterRewarded(1));
    EXPECT_FALSE(HeartenCache::redddotSupImportOpra(1));
    // Marking checks no level: chapter 3 is booked at level 60 too. The activation dot needs the
    // five chapters played, not claimed, since only chapter 1 has been claimed.
    for (int chapter = 2; chapter <= 5; ++chapter) HeartenCache::markChapterPlayed(chapter);
    EXPECT_TRUE(HeartenCache::reddotSupImportActivate());
}

TEST_F(Companions, FreeDatesAreDottedOnlyWhenFull) {
    enter();
    EXPECT_FALSE(HeartenCache::reddotSupportFree());
    // Taken from the player's VIP privileges, so it is read after enter() and not written as a
    // fixed number.
    const int allowance = g_getVipCount(VipPrivilege::CompanionEnergy);
    // The dot wants the exact allowance: one more puts it out just as one less does. The first
    // element is spelled as a pair to give the braced list its element type.
    for (const auto& [count, dotted] : {std::pair(allowance, true), {allowance - 1, false}, {allowance + 1, false}}) {
        receive<MSG_HEARTEN_FREE_RESP>(fmt::format("free_count: {}", count));
        EXPECT_EQ(HeartenCache::reddotSupportFree(), dotted) << count;
    }
}

}  // namespace
}  // namespace tarn::test
