// The hallows, the resonance tower and the companions, fed with replies.
#include "cache/PlayerVip.h"
#include "data/tables/PlayerTables.h"
#include "heroes/HeroId.h"
#include "heroes/cache/HeartenCache.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/cache/SacristyCache.h"
#include "proto/lineup.pb.h"
#include "runtime/GameUserDefault.h"
#include "tests/cache/Model.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {
using namespace hallow;
using namespace resonate;
using namespace hearten;

struct Heroes : Model {
    template <class Cache, class... Args>
    auto listen(Signal<Args...>& signal) {
        return signal.connect([this](Args... args) { heard.push_back(describe(args...)); });
    }
    static std::string describe(const Hallow& before, MessageId reply) {
        return fmt::format("{}: lv {} adv {}.{} by {}", before.configid(), before.lv(), before.advlv(), before.starlv(),
                           reply);
    }
    static std::string describe(const Hearten* before, const Hearten& now) {
        return fmt::format("{}: lv {} -> {}", now.configid(), before ? static_cast<int>(before->lv()) : -1, now.lv());
    }
    std::vector<std::string> heard;
};

auto races() {
    return each(SacristyCache::info(), &Hallow::configid);
}

TEST_F(Heroes, AHallowListReplacesWhatIsHeldSoAReconnectionLeavesOneRecordARace) {
    receive<MSG_HALLOW_LIST_RESP>("hallow { configid: 1 lv: 3 } hallow { configid: 2 lv: 1 }");
    receive<MSG_HALLOW_LIST_RESP>("hallow { configid: 2 lv: 4 } hallow { configid: 1 lv: 5 }");
    EXPECT_THAT(races(), ElementsAre(2, 1));
    EXPECT_EQ(SacristyCache::recordOf(1)->lv(), 5);

    receive<MSG_HALLOW_LIST_RESP>("returncode: 1");
    EXPECT_THAT(races(), ElementsAre(2, 1));
    receive<MSG_HALLOW_OPEN_RESP>("hallow { configid: 3 lv: 1 }");
    receive<MSG_HALLOW_OPEN_RESP>("hallow { configid: 3 lv: 1 }");
    EXPECT_THAT(races(), ElementsAre(2, 1, 3));
    EXPECT_EQ(SacristyCache::recordOf(4), nullptr);
    EXPECT_FALSE(SacristyCache::standingOf(4));
}

TEST_F(Heroes, StepsOfAHallowReachTheCacheWithNoScreenOpenAndSayWhatTheyReplaced) {
    const Subscription subscription = listen<SacristyCache>(SacristyCache::current().stepped);
    receive<MSG_HALLOW_LIST_RESP>("hallow { configid: 1 lv: 3 exp: 10 }");
    receive<MSG_HALLOW_LEVEL_RESP>("hallow { configid: 1 lv: 4 exp: 0 }");
    receive<MSG_HALLOW_ADV_RESP>("hallow { configid: 1 lv: 4 advlv: 0 starlv: 1 }");
    receive<MSG_HALLOW_ADV_RESET_RESP>("hallow { configid: 1 lv: 4 } award { configid: 1031 count: 2 }");
    receive<MSG_HALLOW_ADV_RESP>("returncode: 5 hallow { configid: 1 lv: 9 advlv: 9 }");
    receive<MSG_HALLOW_LEVEL_RESP>("hallow { configid: 2 lv: 9 }");  // locked here: nothing to replace
    EXPECT_THAT(heard, ElementsAre(fmt::format("1: lv 3 adv 0.0 by {}", msg::MSGID_HALLOW_LEVEL_RESP),
                                   fmt::format("1: lv 4 adv 0.0 by {}", msg::MSGID_HALLOW_ADV_RESP),
                                   fmt::format("1: lv 4 adv 0.1 by {}", msg::MSGID_HALLOW_ADV_RESET_RESP)));
    const HallowStanding now = *SacristyCache::standingOf(1);
    EXPECT_EQ(std::tie(now.lv, now.exp, now.advlv, now.starlv), std::tuple(4, 0, 0, 0));
    EXPECT_THAT(races(), ElementsAre(1));
}

TEST_F(Heroes, TheTowerKnowsItsSlotsAndWhoSitsInThem) {
    EXPECT_EQ(ResonanceCache::isResonateHero(9), nullptr);
    EXPECT_FALSE(ResonanceCache::resonanceLevel());
    receive<hero::MSG_HERO_BAG_RESP>("hero { id: 1 lv: 40 } hero { id: 2 lv: 35 } hero { id: 9 lv: 1 }");
    receive<MSG_RESONATE_INIT_RESP>("hero: [1, 2, 3] resonate { configid: 1 heroid: 9 } resonate { configid: 2 }");
    EXPECT_EQ(ResonanceCache::resonanceLevel(), 35);  // hero 3 is not owned, so it does not count
    EXPECT_EQ(ResonanceCache::isResonateHero(9)->configid(), 1);
    EXPECT_EQ(ResonanceCache::isResonateHero(0), nullptr);  // the empty slot holds no hero 0

    receive<MSG_RESONATE_UPDATE_RESP>(fmt::format("resonate {{ configid: 1 cooldown: {} }}", now() - 60));
    receive<MSG_RESONATE_UPDATE_RESP>("resonate { configid: 3 heroid: 9 }");
    receive<MSG_RESONATE_UPDATE_RESP>("returncode: 2 resonate { configid: 4 heroid: 8 }");
    receive<MSG_RESONATE_UPDATE_RESP>("resonate { heroid: 8 }");
    EXPECT_EQ(ResonanceCache::openedSlots(), 3);
    EXPECT_EQ(ResonanceCache::isResonateHero(9)->configid(), 3);
    const ResonanceSlot expected[] = {ResonanceSlot::Cooling, ResonanceSlot::Free, ResonanceSlot::Occupied,
                                      ResonanceSlot::NextToOpen, ResonanceSlot::Locked};
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(ResonanceCache::stateOf(slot, now()), expected[slot - 1]) << slot;
    EXPECT_EQ(ResonanceCache::restLeft(1, now()), 1440 * 60 - 60);
    EXPECT_EQ(ResonanceCache::stateOf(1, now() + 1440 * 60), ResonanceSlot::Free);

    receive<MSG_RESONATE_INIT_RESP>("hero: [2] resonate { configid: 1 }");
    EXPECT_EQ(ResonanceCache::openedSlots(), 1);
    EXPECT_EQ(ResonanceCache::isResonateHero(9), nullptr);
}

TEST_F(Heroes, AHeroIsHeldElsewhereInTheTowerOrAProtectedLineup) {
    enter();
    receive<hero::MSG_HERO_BAG_RESP>("hero { id: 1 } hero { id: 2 } hero { id: 3 } hero { id: 4 }");
    receive<lineup::MSG_LINEUP_LIST_RESP>(
        "lineups { lineuptype: 6 heroid: [0, 1] } lineups { lineuptype: 3 heroid: 2 }");
    receive<MSG_RESONATE_INIT_RESP>("resonate { configid: 1 heroid: 3 }");
    for (const auto& [id, held] : {std::pair(1, true), {2, false}, {3, true}, {4, false}, {0, false}}) {
        EXPECT_EQ(isHeldElsewhere(HeroId(id)), held) << id;
    }
    EXPECT_TRUE(anyHeldElsewhere(std::vector<uint64_t>{4, 3}));

    const std::optional<hero::Hero> before = snapshotOf(HeroId{1});
    receive<hero::MSG_HERO_UPDATE_RESP>("hero { id: 1 lv: 9 }");
    EXPECT_EQ(before->lv(), 0);
    EXPECT_EQ(heroOf(HeroId{1}).lv(), 9);
    receive<hero::MSG_HERO_DELETE_RESP>("hero { id: 1 }");
    EXPECT_FALSE(findHero(HeroId{1}));
    EXPECT_THAT(failureOf([] { heroOf(HeroId{1}); }), testing::HasSubstr("hero 1"));
}

TEST_F(Heroes, TheNextSlotIsDottedWhenItsKeyIsOwned) {
    tables.replace("TAB_Resonance", "u_ClearKey, ColdDown, u_CdClear",
                   {"1: {}, 1440, {8002,100}", "2: {1014,200}, 1440, {8002,100}"});
    enter();
    EXPECT_FALSE(ResonanceCache::reddotGirdMatrial());  // slot 1 costs nothing, so nothing is dotted before the tower
    receive<MSG_RESONATE_INIT_RESP>("resonate { configid: 1 }");
    EXPECT_FALSE(ResonanceCache::reddotGirdMatrial());
    receive<item::MSG_ITEM_BAG_RESP>("item { id: 1 configid: 1014 count: 200 }");
    EXPECT_TRUE(ResonanceCache::reddotGirdMatrial());
    receive<MSG_RESONATE_UPDATE_RESP>("resonate { configid: 2 }");
    EXPECT_FALSE(ResonanceCache::reddotGirdMatrial());  // every slot is open
}

TEST_F(Heroes, ACompanionPushIsStoredWithTheRecordBefore) {
    const Subscription subscription = listen<HeartenCache>(HeartenCache::current().companionUpdated);
    enter();
    EXPECT_FALSE(HeartenCache::freeCount());
    receive<MSG_HEARTEN_LIST_RESP>("hearten { configid: 1 lv: 2 } free_time: 100 free_count: 3 rewarded: [2]");
    receive<MSG_HEARTEN_UPDATE_RESP>("hearten { configid: 1 lv: 3 }");
    receive<MSG_HEARTEN_UPDATE_RESP>("hearten { configid: 4 lv: 1 }");
    receive<MSG_HEARTEN_UPDATE_RESP>("returncode: 3 hearten { configid: 1 lv: 9 }");
    EXPECT_THAT(heard, ElementsAre("1: lv 2 -> 3", "4: lv -1 -> 1"));
    EXPECT_EQ(HeartenCache::companionOf(1)->lv(), 3);
    EXPECT_EQ(HeartenCache::heartennum(), 2);

    receive<MSG_HEARTEN_FREE_RESP>("free_time: 200 free_count: 2");
    EXPECT_EQ(std::pair(*HeartenCache::freeTime(), *HeartenCache::freeCount()), std::pair(int64_t{200}, 2));
    receive<MSG_HEARTEN_AUTO_RESP>("free_time: 300 free_count: 0 add_exp: [1, 2]");
    EXPECT_EQ(HeartenCache::freeCount(), 0);

    receive<MSG_HEARTEN_LIST_RESP>("free_count: 1");
    EXPECT_FALSE(HeartenCache::ownsAny());
    EXPECT_FALSE(HeartenCache::isChapterRewarded(2));
}

TEST_F(Heroes, AChapterClaimIsBookedOnTheChapterThatTheReplyNames) {
    enter();
    receive<MSG_HEARTEN_LIST_RESP>("daily_awarded: 0");
    receive<MSG_HEARTEN_REWARD_RESP>("configid: 3");
    receive<MSG_HEARTEN_REWARD_RESP>("configid: 1");
    receive<MSG_HEARTEN_REWARD_RESP>("returncode: 4 configid: 2");
    for (const auto& [chapter, claimed] : {std::pair(1, true), {2, false}, {3, true}}) {
        EXPECT_EQ(HeartenCache::isChapterRewarded(chapter), claimed) << chapter;
    }
    EXPECT_EQ(HeartenCache::dailyAwarded(), false);
    receive<MSG_HEARTEN_DAILY_RESP>();
    EXPECT_EQ(HeartenCache::dailyAwarded(), true);
}

TEST_F(Heroes, TheStoryIsReadFromTheDeviceOnceALogin) {
    enter();
    const std::string key = fmt::format("supportprogress_{}", kMe);
    GameUserDefault::setString(key, "{[1]=1,[2]=0,[3]=0,[4]=0,[5]=0}");
    EXPECT_FALSE(HeartenCache::operaProgress());
    receive<MSG_HEARTEN_LIST_RESP>();
    EXPECT_TRUE(HeartenCache::isChapterPlayed(1));
    EXPECT_FALSE(HeartenCache::isChapterPlayed(2));

    GameUserDefault::setString(key, "{[1]=1,[2]=1}");
    receive<MSG_HEARTEN_LIST_RESP>();
    EXPECT_FALSE(HeartenCache::isChapterPlayed(2));  // what this login holds stands

    HeartenCache::markChapterPlayed(0);
    EXPECT_EQ(parseStoryProgress(GameUserDefault::getString(key)),
              (HeartenCache::StoryProgress{{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST_F(Heroes, AStoryRecordThatDoesNotParseStartsAgainAndSaysSo) {
    enter();
    const std::string key = fmt::format("supportprogress_{}", kMe);
    GameUserDefault::setString(key, "{[1]=7}");
    ExpectedErrors errors;
    receive<MSG_HEARTEN_LIST_RESP>("hearten { configid: 1 }");
    EXPECT_THAT(errors.messages, ElementsAre(testing::HasSubstr(key)));
    EXPECT_TRUE(HeartenCache::ownsAny());
    EXPECT_FALSE(HeartenCache::isChapterPlayed(1));
    EXPECT_EQ(parseStoryProgress(GameUserDefault::getString(key)), HeartenCache::operaProgress());

    GameUserDefault::setString(key, "");
    for (const char* text : {"", "{[1]=0", "{[\"a\"]=1}", "{[1]=-1}", "{[1]={}}"}) {
        EXPECT_FALSE(parseStoryProgress(text)) << text;
    }
    EXPECT_EQ(parseStoryProgress("{[2]=0,[1]=1}"), (HeartenCache::StoryProgress{{1, 1}, {2, 0}}));
}

TEST_F(Heroes, ACompanionIsDottedForEachStepThatTheBagPays) {
    enter("lv: 60 gold: 10000");
    receive<MSG_HEARTEN_LIST_RESP>("hearten { configid: 101 lv: 1 skilllv: 1 refinelv: 0 sealcount: 1 }");
    EXPECT_FALSE(HeartenCache::reddotHeartenEach(101));
    EXPECT_FALSE(HeartenCache::reddotHeartenEach(102));  // not hers

    // Level 1 dates for 48 of item 1033 and 2000 gold, takes one seal at most and refines up to 3.
    receive<item::MSG_ITEM_BAG_RESP>("item { id: 1 configid: 1033 count: 48 } item { id: 2 configid: 1037 count: 5 }");
    EXPECT_TRUE(HeartenCache::reddotHeartenDate(101));
    EXPECT_FALSE(HeartenCache::reddotHeartenGift(101));  // her one seal is given
    EXPECT_TRUE(HeartenCache::reddotHeartenEach(101));
    EXPECT_TRUE(HeartenCache::reddotSupportMain());

    update("gold: 1999");
    EXPECT_FALSE(HeartenCache::reddotHeartenDate(101));
    receive<MSG_HEARTEN_UPDATE_RESP>("hearten { configid: 101 lv: 2 skilllv: 1 sealcount: 1 }");
    EXPECT_TRUE(HeartenCache::reddotHeartenGift(101));  // level 2 takes nine
}

TEST_F(Heroes, TheStoryIsDottedByChapterPlayedAndClaimed) {
    enter("lv: 60");
    GameUserDefault::setString(fmt::format("supportprogress_{}", kMe), "{[1]=1,[2]=0,[3]=0,[4]=0,[5]=0}");
    EXPECT_FALSE(HeartenCache::redddotSupImportOpra(1));  // nothing is read before the list
    receive<MSG_HEARTEN_LIST_RESP>("daily_awarded: 1");
    struct Case {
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

    receive<MSG_HEARTEN_REWARD_RESP>("configid: 1");
    EXPECT_FALSE(HeartenCache::redddotSupImportOpra(1));
    for (int chapter = 2; chapter <= 5; ++chapter) HeartenCache::markChapterPlayed(chapter);
    EXPECT_TRUE(HeartenCache::reddotSupImportActivate());
}

TEST_F(Heroes, FreeDatesAreDottedOnlyWhenFull) {
    enter();
    EXPECT_FALSE(HeartenCache::reddotSupportFree());
    const int allowance = g_getVipCount(VipPrivilege::CompanionEnergy);
    for (const auto& [count, dotted] : {std::pair(allowance, true), {allowance - 1, false}, {allowance + 1, false}}) {
        receive<MSG_HEARTEN_FREE_RESP>(fmt::format("free_count: {}", count));
        EXPECT_EQ(HeartenCache::reddotSupportFree(), dotted) << count;
    }
}

}  // namespace
}  // namespace tarn::test
