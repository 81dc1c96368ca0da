/*
 * Feeds scripted server messages to the activity model and checks what it stores, what it asks for
 * and whom it tells. The fixture enters a level 30 player over a scripted peer, writes each
 * request sent into a text log and counts the model's refresh signals, while watchers note what
 * observers hear. A typical test delivers a list, steps the clock so that the next detail request
 * goes out, delivers its reply, then compares log, counters and records. Reading the log empties
 * it, so an expectation covers only what was sent since the previous reading.
 */
#include "activities/model/ActivityCache.h"
#include "activities/model/ActivityObserver.h"
#include "net/ConnectionEvents.h"
#include "tests/cache/Model.h"
#include "tests/support/ScriptedPeer.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

/// Notes what the model tells it.
struct Watcher final : ActivityObserver {
    // Without a gmid the watcher stands for an entry screen, which belongs to no single activity;
    // `Watcher{11}` stands for the page of activity 11.
    explicit Watcher(std::optional<uint32_t> page = std::nullopt) : gmid(page) {}

    std::optional<uint32_t> gmid;
    int changes = 0;
    std::vector<uint32_t> claims;

    // The model picks its receivers by this value: a claim on 11 reaches the watcher of 11, but
    // neither that of 12 nor one that names no activity.
    std::optional<uint32_t> observedActivity() const override { return gmid; }
    void activitiesChanged() override { ++changes; }
    void claimAnswered(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) override { claims.push_back(reply.index()); }
};

struct Activities : Model {
    Activities() {
        NetWorkManager::connect(peer.address());
        peer.accept();
        pollUntil(NetWorkManager::isConnected);
        enter("lv: 30");
        // Connected only after entering, so `barRedraws` counts from the test's own messages on.
        refreshes = ActivityCache::current().refreshed.connect([this] { ++barRedraws; });
        // Drops what connecting and entering sent; otherwise it would show up in a test's first
        // `requests()`.
        asked.clear();
    }

    /// The requests since the last call: a detail request by its gmid, any other by its name.
    std::vector<std::string> requests() { return std::exchange(asked, {}); }

    /// A detail reply for one activity, with one rule of that index.
    static std::string detail(uint32_t gmid, uint32_t activityid = 1004, uint32_t outside = 2) {
        // Doubled braces print as single ones. The rules have the indexes 1, 2 and 1: the repeated
        // index shows whether a claim or a count touches only the first match. Only the first rule
        // has a target, reached at 3 of 3.
        return fmt::format(
            "list {{ gmid: {} activityid: {} picture: 1 outside: {} inside: 1 activityname: \"A{}\" "
            "rule {{ index: 1 condition: 3 progress: 3 }} rule {{ index: 2 }} rule {{ index: 1 }} }}",
            gmid, activityid, outside, gmid);
    }
    // Gives the braces without a field name, so that the caller can put `list` or `changelist`
    // before them.
    static std::string entry(uint32_t gmid, uint32_t activityid = 1004, uint32_t outside = 2, uint32_t inside = 1) {
        return fmt::format("{{ gmid: {} activityid: {} outside: {} inside: {} activityname: \"A{}\" }}", gmid,
                           activityid, outside, inside, gmid);
    }
    void list(const std::vector<std::string>& entries) {
        std::string text;
        for (const std::string& one : entries) text += "list " + one + " ";
        receive<activity::MSG_ACTIVITY_LIST_RESP>(text);
    }
    /// Answers each pending request in turn, as the server would.
    void answerChain(const std::vector<uint32_t>& gmids) {
        // The names must follow the order in which the chain asks, without the trial. The step
        // comes before each reply because every request after the first waits for a short pause.
        for (const uint32_t gmid : gmids) {
            driver.step(0.02);
            receive<activity::MSG_ACTIVITY_GETDATA_RESP>(detail(gmid));
        }
    }

    ScriptedPeer peer;
    std::vector<std::string> asked;
    // Declared after `asked`, so the log exists before the first message can be noted and is
    // destroyed after the subscription.
    Subscription sending = NetWorkManager::events().sent.connect([this](MessageId id, const ProtoMessage* body) {
        // The cast gives null for any other kind of message, which is then logged by its name
        // without the prefix.
        const auto* details = dynamic_cast<const activity::MSG_ACTIVITY_GETDATA_REQ*>(body);
        asked.push_back(details ? fmt::format("detail {}", fmt::join(details->gmid(), " "))
                                : replaceAll(std::string(messageIdName(id)), "MSGID_", ""));
    });
    Subscription refreshes;
    int barRedraws = 0;
};

TEST_F(Activities, DetailsComeOneAtATimeAndTheScreensRedrawOnceAtTheEnd) {
    Watcher entryScreen;
    const Subscription observing = ActivityCache::observe(entryScreen);
    // The trial is listed too: it is never asked for by detail, and the chain does not wait for it.
    list({entry(11), entry(12), entry(13, 6001), entry(14)});
    EXPECT_THAT(requests(), ElementsAre("detail 11", "ACTIVITY_EXTREMETRAINING_REQ"));

    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(detail(11));
    EXPECT_THAT(requests(), ElementsAre());  // a short pause first
    // 0.02 seconds outlast the pause between a reply and the next request.
    driver.step(0.02);
    EXPECT_THAT(requests(), ElementsAre("detail 12"));
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(detail(12));
    driver.step(0.02);
    EXPECT_THAT(requests(), ElementsAre("detail 14"));
    // Two of three details are in, and nobody has been told yet; the third brings one notice to
    // the observer and one to the bar.
    EXPECT_EQ(entryScreen.changes, 0);
    EXPECT_EQ(barRedraws, 0);

    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(detail(14));
    EXPECT_EQ(entryScreen.changes, 1);
    EXPECT_EQ(barRedraws, 1);
    EXPECT_FALSE(ActivityCache::isFetching());
    driver.step(0.1);
    EXPECT_THAT(requests(), ElementsAre());
}

// With nothing to fetch there is no chain whose end could redraw the bar; the trial's state is
// asked for all the same.
TEST_F(Activities, AnEmptyListAsksForNoDetailAndRedrawsNothing) {
    list({});
    EXPECT_THAT(requests(), ElementsAre("ACTIVITY_EXTREMETRAINING_REQ"));
    driver.step(0.1);
    EXPECT_EQ(barRedraws, 0);
}

TEST_F(Activities, ARefusedDetailStoresNothingButTheChainGoesOn) {
    list({entry(11), entry(12)});
    requests();
    // The refusal names no activity, so the chain has to go on from the request it knows to be
    // pending.
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>("returncode: 5");
    driver.step(0.02);
    EXPECT_THAT(requests(), ElementsAre("detail 12"));
    EXPECT_EQ(ActivityCache::record(11), nullptr);

    // The last one refused ends the chain with the usual redraw.
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>("returncode: 5");
    EXPECT_EQ(barRedraws, 1);
    EXPECT_FALSE(ActivityCache::isFetching());
}

TEST_F(Activities, ALateReplyIsStoredButDoesNotMoveTheChain) {
    list({entry(11), entry(12)});
    requests();
    // A push restarts the chain while 11 is unanswered: 12 is pending now.
    receive<activity::MSG_ACTIVITY_NOTICECNANGE_RESP>("changelist " + entry(12));
    // A change of the activities also asks for the recharge products again, which may have changed with them.
    EXPECT_THAT(requests(), ElementsAre("RECHARGE_GETRECHARGELIST_REQ", "detail 12"));
    // The reply for 11 is kept, but 12 is the one awaited: fetching ends only with its reply, and
    // both replies together give a single redraw.
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(detail(11));
    EXPECT_NE(ActivityCache::record(11), nullptr);
    EXPECT_TRUE(ActivityCache::isFetching());
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(detail(12));
    EXPECT_FALSE(ActivityCache::isFetching());
    EXPECT_EQ(barRedraws, 1);
}

TEST_F(Activities, AChangeRefetchesButKeepsTheEntryAndAWithdrawalRedrawsAtOnce) {
    list({entry(11, 1004, 2, 1)});
    answerChain({11});
    // 11 is pushed with slot 7 and place 5, yet its listed entry keeps slot 2; 12 is new and joins
    // the list behind it. The two redraws are the ends of the two chains, the list's and the
    // push's.
    receive<activity::MSG_ACTIVITY_NOTICECNANGE_RESP>("changelist " + entry(11, 1004, 7, 5) + " changelist " +
                                                      entry(12));
    answerChain({11, 12});
    EXPECT_THAT(each(ActivityCache::actlist(), &ActivityCache::Entry::gmid), ElementsAre(11, 12));
    EXPECT_EQ(ActivityCache::actlist()[0].outside, 2u);
    EXPECT_EQ(barRedraws, 2);

    Watcher page{11};
    Watcher other{12};
    const Subscription one = ActivityCache::observe(page);
    const Subscription two = ActivityCache::observe(other);
    receive<activity::MSG_ACTIVITY_DELETE_RESP>("gmid: 11");
    EXPECT_EQ(ActivityCache::record(11), nullptr);
    EXPECT_FALSE(ActivityCache::actIsOnline(11));
    EXPECT_EQ(page.changes, 0);  // its activity is gone: it stays as it was
    EXPECT_EQ(other.changes, 1);
    EXPECT_EQ(barRedraws, 3);

    // No activity has gmid 0, so nothing is removed and the bar is not redrawn; 12 is still
    // listed.
    receive<activity::MSG_ACTIVITY_DELETE_RESP>("gmid: 0");
    EXPECT_EQ(barRedraws, 3);
    EXPECT_EQ(ActivityCache::actlist().size(), 1u);
}

TEST_F(Activities, AClaimSetsTheFirstRuleOfItsIndexAndReachesOnlyPagesOfItsActivity) {
    list({entry(11), entry(12)});
    answerChain({11, 12});
    Watcher page{11};
    Watcher other{12};
    Watcher entryScreen;
    const Subscription subscriptions[] = {ActivityCache::observe(page), ActivityCache::observe(other),
                                          ActivityCache::observe(entryScreen)};

    // A refused claim changes nothing, even though the reply carries a reward status of 1.
    receive<activity::MSG_ACTIVITY_ONREWARD_RESP>("returncode: 3 gmid: 11 index: 1 rewardstatus: 1");
    EXPECT_EQ(ActivityCache::record(11)->rule(0)->rewardstatus(), 0u);
    EXPECT_THAT(page.claims, ElementsAre());

    receive<activity::MSG_ACTIVITY_ONREWARD_RESP>("gmid: 11 index: 1 rewardstatus: 1");
    const ActivityRecord& claimed = *ActivityCache::record(11);
    // Index 1 stands at the first and third places, and only the first is marked.
    EXPECT_THAT(each(claimed.rules(), &activity::ActivityRule::rewardstatus), ElementsAre(1, 0, 0));
    EXPECT_THAT(page.claims, ElementsAre(1));
    EXPECT_THAT(other.claims, ElementsAre());
    EXPECT_THAT(entryScreen.claims, ElementsAre());
}

// A claim's reply sets only its rule's status; the open shop counts each exchange answered, on the record, until a
// fresh detail comes.
TEST_F(Activities, AClaimSetsItsStatusAndTheShopsCountLastsUntilAFreshDetail) {
    // Written out because `detail()` makes no rules of type 1023, the ones `countExchange` counts
    // here. Progress starts at 2 for index 1 and at 0 for index 2.
    const std::string exchange =
        "list { gmid: 13 activityid: 1007 picture: 1 outside: 2 inside: 1 activityname: \"A13\" "
        "rule { index: 1 ruletype: 1023 condition: 5 progress: 2 } rule { index: 2 ruletype: 1023 condition: 3 } }";
    list({entry(11), entry(13, 1007)});
    driver.step(0.02);
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(detail(11));
    driver.step(0.02);
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(exchange);

    receive<activity::MSG_ACTIVITY_ONREWARD_RESP>("gmid: 13 index: 1 rewardstatus: 1");
    receive<activity::MSG_ACTIVITY_ONREWARD_RESP>("returncode: 3 gmid: 13 index: 2 rewardstatus: 1");
    EXPECT_THAT(each(ActivityCache::record(13)->rules(), &activity::ActivityRule::progress), ElementsAre(2, 0));
    EXPECT_THAT(each(ActivityCache::record(13)->rules(), &activity::ActivityRule::rewardstatus), ElementsAre(1, 0));
    // Two counts take index 1 from 2 to 4; index 9 matches no rule and is ignored.
    ActivityCache::countExchange(13, 1);
    ActivityCache::countExchange(13, 1);
    ActivityCache::countExchange(13, 9);
    EXPECT_THAT(each(ActivityCache::record(13)->rules(), &activity::ActivityRule::progress), ElementsAre(4, 0));
    // A task's rule is no exchange: its progress is the server's alone.
    ActivityCache::countExchange(11, 1);
    EXPECT_THAT(each(ActivityCache::record(11)->rules(), &activity::ActivityRule::progress), ElementsAre(3, 0, 0));

    // The fresh detail replaces the local count, so 4 falls back to the server's 2.
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(exchange);
    EXPECT_THAT(each(ActivityCache::record(13)->rules(), &activity::ActivityRule::progress), ElementsAre(2, 0));
}

TEST_F(Activities, TheTrialIsListedOnceByItsFirstRunningState) {
    list({entry(11)});
    answerChain({11});
    const auto state = [](uint32_t status, uint32_t boss) {
        receive<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>(fmt::format(
            "bossindex: {} sinfo {{ gmid: 90 activityid: 6001 outside: 2 inside: 9 status: {} picture: 1 }}", boss,
            status));
    };
    // Status 0 means that the trial is not running: it gets no record.
    state(0, 1);
    EXPECT_EQ(ActivityCache::record(90), nullptr);
    state(1, 1);
    // The second running state neither lists the trial again nor replaces the first, so the stored
    // boss index stays 1.
    state(1, 2);
    EXPECT_THAT(each(ActivityCache::actlist(), &ActivityCache::Entry::gmid), ElementsAre(11, 90));
    const ActivityRecord& trial = *ActivityCache::record(90);
    EXPECT_TRUE(trial.isSpecial());
    EXPECT_EQ(trial.activityId(), 6001u);
    EXPECT_EQ(trial.trainingState()->bossindex(), 1u);
    // A trial's record has no rules, so code that asks for one must expect null.
    EXPECT_EQ(trial.rule(0), nullptr);
}

TEST_F(Activities, ASlotListsWhatHasComeAndIsOpenByInside) {
    // 1004 opens at level 10 and the trial at 20; the player is at 30.
    list({entry(11, 1004, 2, 3), entry(12, 1004, 2, 1), entry(13, 1004, 3, 2), entry(14, 1004, 2, 2)});
    // `detail()` gives slot 2 and place 1 for each activity, yet 13 stays out of slot 2 and 12
    // comes before 11: slot and order are taken from the list's entries. 14 is missing until its
    // own detail arrives, then its place 2 puts it between 12 at 1 and 11 at 3.
    answerChain({11, 12, 13});
    EXPECT_THAT(each(ActivityCache::getPostableBy(2), &ActivityRecord::gmid), ElementsAre(12, 11));
    answerChain({14});
    EXPECT_THAT(each(ActivityCache::getPostableBy(2), &ActivityRecord::gmid), ElementsAre(12, 14, 11));

    // The level is tested when the slot is read: at 5, below the opening level of 10, the same
    // records give an empty slot.
    update("lv: 5");
    EXPECT_THAT(ActivityCache::getPostableBy(2), ElementsAre());
}

}  // namespace
}  // namespace tarn::test
