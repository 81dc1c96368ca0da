/*
 * Runs short driver scripts and compares what they print, or the failure they stop with, against
 * expected text. For the request checks, protobuf messages are emitted as if the game had sent
 * them, the driver gathers them as unread, and `sent` or `unsent` lines then look through them.
 * The other tests tap cells of a list built by hand and read start options from a script's first
 * line. Requests have to go out before the script plays, and what a script leaves unread stays
 * with the driver until it is taken.
 */
#include <span>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "net/ConnectionEvents.h"
#include "net/NetWorkManager.h"
#include "proto/activity.pb.h"
#include "proto/hero.pb.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace tarn {
namespace {
using testing::HasSubstr;

struct Script : testing::Test {
    /// The output, or the failure of the script.
    std::string play(std::string_view script) {
        std::istringstream lines{std::string(script)};
        std::ostringstream output;
        // A failure replaces the output, so whatever the script printed before its failing line is
        // not seen by the caller.
        const std::string failure = test::failureOf([&] { runScript(driver, lines, output); });
        return failure.empty() ? output.str() : failure;
    }

    template <class Message>
    void send(const Message& message) {
        // The listener gets a bare pointer. The messages in sendThree() are locals, gone before
        // play() runs, so their content has to be picked up during this call.
        NetWorkManager::events().sent.emit(Message::kMessageId, &message);
    }
    /// A star-up with two materials, a payment with a text of two words, and a grant of two heroes.
    void sendThree() {
        hero::MSG_HERO_UP_STAR_REQ starUp;
        starUp.set_hero_id(12);
        auto& cost = *starUp.add_cost();
        auto& first = *cost.add_costdata();
        first.set_ctype(0);
        first.set_id(7);
        // This entry leaves ctype unset while the first sets it to 0 explicitly. Only the set one
        // is printed, and a check for cost[1].costdata[2].ctype=0 finds nothing.
        cost.add_costdata()->set_id(9);
        send(starUp);
        activity::MSG_ACTIVITY_SAFETYPAYMENT_REWARD_REQ payment;
        payment.set_channel("湖畔 \"旅人\"");
        send(payment);
        hero::MSG_HERO_DEBUG_REQ grant;
        grant.add_configid(3);
        grant.add_configid(5);
        send(grant);
    }

    /// Plays each script after the three requests: an empty failure means that it passes.
    void playAfterThree(std::span<const std::pair<std::string_view, std::string_view>> cases) {
        for (const auto& [script, failure] : cases) {
            sendThree();
            const std::string result = play(script);
            if (failure.empty()) {
                EXPECT_THAT(result, testing::Not(HasSubstr("line "))) << script;
            } else {
                EXPECT_THAT(result, HasSubstr(failure)) << script;
            }
            // The driver lives on through all cases of a test. Without dropping the leftovers, a
            // case could match a request sent for the one before it.
            driver.takeRequests(driver.unreadRequests().size());
        }
    }

    // GoogleTest builds a new fixture for each TEST_F, so unread requests do not pass from one
    // test to another.
    Driver driver{{.withServer = false}};
};

TEST_F(Script, SentPrintsEachRequestWithItsFieldsOnce) {
    sendThree();
    // The second `sent` adds nothing to the expected text, because the first has already taken all
    // three requests.
    EXPECT_EQ(play("sent\nsent\n"),
              "MSGID_HERO_UP_STAR_REQ hero_id=12 cost[1].costdata[1].ctype=0 cost[1].costdata[1].id=7 "
              "cost[1].costdata[2].id=9\n"
              "MSGID_ACTIVITY_SAFETYPAYMENT_REWARD_REQ channel=\"湖畔 \\\"旅人\\\"\"\n"
              "MSGID_HERO_DEBUG_REQ configid=3,5\n");
}

TEST_F(Script, SentChecksNamesAndFieldsInTheOrderTheyWent) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"sent MSGID_HERO_UP_STAR_REQ", ""},
        {"sent MSGID_HERO_UP_STAR_REQ hero_id=12 cost[1].costdata[2].id=9", ""},
        {"sent MSGID_ACTIVITY_SAFETYPAYMENT_REWARD_REQ channel=\"湖畔 \\\"旅人\\\"\"", ""},
        {"sent MSGID_HERO_DEBUG_REQ configid=3,5", ""},
        {"sent MSGID_HERO_UP_STAR_REQ\nsent MSGID_HERO_DEBUG_REQ\nsent", ""},
        // What does not match names everything that went.
        {"sent MSGID_HERO_UP_STAR_REQ hero_id=13",
         "no MSGID_HERO_UP_STAR_REQ went with hero_id=13; since the last check went: MSGID_HERO_UP_STAR_REQ "
         "hero_id=12"},
        {"sent MSGID_HERO_DEBUG_REQ configid=3", "went: MSGID_HERO_UP_STAR_REQ"},
        {"sent MSGID_HERO_UP_STAR_REQ cost[1].costdata[2].ctype=0", "no MSGID_HERO_UP_STAR_REQ went with"},
        {"sent MSGID_ITEM_SELL_REQ", "MSGID_HERO_DEBUG_REQ configid=3,5"},
        // A check takes what went up to the request it found, and the rest stays for the next.
        {"sent MSGID_HERO_DEBUG_REQ\nsent MSGID_HERO_UP_STAR_REQ", "line 2: sent MSGID_HERO_UP_STAR_REQ: no "},
        {"sent MSGID_HERO_DEBUG_REQ\nsent MSGID_HERO_DEBUG_REQ", "since the last check went: nothing"},
        {"sent MSGID_HERO_UP_STAR_REQ hero_id", "'hero_id' is no FIELD=VALUE"},
        {"sent MSGID_ACTIVITY_SAFETYPAYMENT_REWARD_REQ channel=\"湖畔", "a quote is not closed"},
    };
    playAfterThree(cases);
}

TEST_F(Script, UnsentFailsOnlyOnSuchARequestAndTakesNone) {
    // A failing row expects the request that was found to be named with its fields. A malformed
    // field is an error here as well, rather than counting as a request that did not go.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"unsent MSGID_ITEM_SELL_REQ", ""},
        {"unsent MSGID_HERO_UP_STAR_REQ hero_id=13", ""},
        {"unsent MSGID_HERO_UP_STAR_REQ", "MSGID_HERO_UP_STAR_REQ hero_id=12"},
        {"unsent MSGID_HERO_DEBUG_REQ configid=3,5", "MSGID_HERO_DEBUG_REQ configid=3,5 went"},
        // It takes nothing, so that what went is still there to check; after a `sent` only what followed counts.
        {"unsent MSGID_ITEM_SELL_REQ\nsent MSGID_HERO_UP_STAR_REQ hero_id=12", ""},
        {"sent MSGID_HERO_DEBUG_REQ\nunsent MSGID_HERO_UP_STAR_REQ", ""},
        {"unsent MSGID_HERO_UP_STAR_REQ hero_id", "'hero_id' is no FIELD=VALUE"},
    };
    playAfterThree(cases);
}

TEST_F(Script, ACellIsFoundByItsPlaceInTheList) {
    auto& list = Director::current().scene().add<ListView>(Size{400, 300});
    list.setName("ListView_rows");
    std::vector<int> tapped;
    for (int row = 1; row <= 3; ++row) {
        auto& cell = create<Widget>();
        cell.setSize({400, 100});
        cell.setName("Panel_row");
        auto& button = cell.add<Widget>();
        button.setSize({80, 80});
        button.setName("Button_go");
        // The row is captured by value, so each button reports its own number after the loop has
        // moved on.
        button.setTapHandler([&tapped, row] { tapped.push_back(row); });
        list.addItem(cell);
    }
    driver.step();

    // Cells count from 1. The middle tap goes to the third cell itself, not to its button, so only
    // 2 and 1 are recorded.
    EXPECT_EQ(play("tap ListView_rows/2/Button_go\ntap ListView_rows/3\ntap ListView_rows/1/Button_go\n"), "");
    EXPECT_THAT(tapped, testing::ElementsAre(2, 1));
    EXPECT_THAT(play("tap ListView_rows/4"), HasSubstr("ListView_rows has 3 cells, so none is 4"));
    EXPECT_THAT(play("tap ListView_rows/0"), HasSubstr("none is 0"));
    // The 2 picks a cell of the list, but the 1 is then asked of that cell, a plain Widget, and
    // the error names it by its own name.
    EXPECT_THAT(play("expect ListView_rows/2/1 x"), HasSubstr("Panel_row is no list, so it has no cell 1"));
}

// Options already given win over the header, as the last row shows: loner stays although the line
// says veteran. A line without the leading # changes nothing, even when it contains the words
// "profile veteran".
TEST(ScriptHeader, TheFirstLineSetsUpWhatTheCommandLineLeftOpen) {
    struct Case {
        std::string_view firstLine;
        Driver::Options given;
        std::string profile;
        Platform platform;
    };
    const Case cases[] = {
        {"# profile veteran", {}, "veteran", Platform::Desktop},
        {"# profile newcomer", {}, "newcomer", Platform::Desktop},
        {"# profile loner, platform ios", {}, "loner", Platform::Ios},
        {"# platform android", {}, "", Platform::Android},
        {"login", {}, "", Platform::Desktop},
        {"tap UIX/profile veteran", {}, "", Platform::Desktop},
        {"# profile veteran", {.profile = "loner", .platform = Platform::Ios}, "loner", Platform::Ios},
    };
    for (const Case& each : cases) {
        // The header is applied to a copy, since it writes into the options and the cases are
        // const.
        Driver::Options options = each.given;
        applyScriptHeader(each.firstLine, options);
        EXPECT_EQ(options.profile, each.profile) << each.firstLine;
        EXPECT_EQ(options.platform, each.platform) << each.firstLine;
    }
}

}  // namespace
}  // namespace tarn
