// The mailbox against the local server: its door and dots, the age of a row, claiming one mail and all of them,
// reading a mail without attachments, deleting, and what a refusal leaves.
#include "cache/MailCache.h"
#include "cache/ServerClock.h"
#include "data/Tunables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "home/mail/rules/MailAge.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {
using testing::AllOf;
using testing::HasSubstr;
using Shown = MailAge::Shown;

// One row of the age table: the two dates and the days a mail is kept go in, and the form, number
// and warning flag expected of `mailAge` come out.
struct AgeCase {
    LocalTime created;
    LocalTime today;
    int64_t kept;
    Shown shown;
    // What this counts depends on `shown`: days since the mail was dated for `DaysAgo` and `Date`,
    // days still to go for `DaysLeft`, and 0 for `Today` and `Expiring`.
    int64_t days;
    bool warning;
};

TEST(MailAgeTest, CountsCalendarDaysAndCountsDownNearTheEnd) {
    // The same age reads differently under another limit. Dated the 25th and seen on the 29th, a
    // mail is 4 days old: kept 30 days it shows its date, kept 7 it has 7 - 4 = 3 days left and
    // warns. One day younger, 4 days are left and it still reads as 3 days ago. Long past its
    // limit, 28 days old against 7, the number stays at 0 and does not go negative.
    const AgeCase cases[] = {
        {{2026, 12, 29, 0, 1}, {2026, 12, 29, 23, 59}, 30, Shown::Today, 0, false},
        {{2026, 12, 28, 23, 59}, {2026, 12, 29, 0, 1}, 30, Shown::DaysAgo, 1, false},
        {{2026, 11, 30, 12}, {2026, 12, 2, 8}, 30, Shown::DaysAgo, 2, false},  // over the end of a month
        {{2026, 12, 26}, {2026, 12, 29}, 30, Shown::DaysAgo, 3, false},
        {{2026, 12, 25}, {2026, 12, 29}, 30, Shown::Date, 4, false},
        {{2025, 12, 31}, {2026, 1, 10}, 30, Shown::Date, 10, false},  // over the end of a year
        {{2026, 12, 25}, {2026, 12, 29}, 7, Shown::DaysLeft, 3, true},
        {{2026, 12, 26}, {2026, 12, 29}, 7, Shown::DaysAgo, 3, false},
        {{2026, 12, 22}, {2026, 12, 29}, 7, Shown::Expiring, 0, true},
        {{2026, 12, 1}, {2026, 12, 29}, 7, Shown::Expiring, 0, true},
        {{2026, 12, 29}, {2026, 12, 29}, 1, Shown::Today, 0, false},   // today's, however near its end
        {{2026, 12, 30}, {2026, 12, 29}, 30, Shown::Today, 0, false},  // dated ahead of the device
    };
    // The rows share one test body, so the trace below is what tells which dates failed.
    for (const AgeCase& each : cases) {
        const MailAge age = mailAge(each.created, each.today, each.kept);
        SCOPED_TRACE(fmt::format("{}-{}-{} on {}-{}-{}, kept {}", each.created.year, each.created.month,
                                 each.created.day, each.today.year, each.today.month, each.today.day, each.kept));
        EXPECT_EQ(age.shown, each.shown);
        EXPECT_EQ(age.days, each.days);
        EXPECT_EQ(age.warning, each.warning);
        // The creation date is compared only where it is the thing displayed.
        if (age.shown == Shown::Date) EXPECT_EQ(age.created.day, each.created.day);
    }
}

constexpr const char* kList = "UIMail/ListView_mail";

struct Mailbox : VeteranHome {
    // Opens the mailbox and lets it settle, then throws away the messages sent so far, so that a
    // later `sent()` holds only what the test itself caused.
    void open() {
        g_openDlgWithName(route::UIMail, {}, Layer::_view);
        driver.wait(0.5, 0.1);
        driver.sent();
    }
    // Path of a widget within a list row. Places count from 1, so the first mail in the cache is
    // row 1.
    std::string row(size_t place, std::string_view widget) const {
        return fmt::format("{}/{}/{}", kList, place, widget);
    }
    size_t rows() const { return driver.find(kList).as<ListView>()->itemCount(); }
    /// The place in the list of the first mail that matches.
    template <class Matches>
    size_t placeOf(Matches matches) const {
        const auto& mails = MailCache::allInfo();
        const auto found = std::ranges::find_if(mails, matches);
        return static_cast<size_t>(found - mails.begin()) + 1;
    }
    static bool withAttachments(const mail::Mail& mail) { return !mail.attachment().empty(); }
    static bool withoutAttachments(const mail::Mail& mail) { return mail.attachment().empty(); }
};

// Starts from the city and not through `open()`, since the way in is part of what is tested.
TEST_F(Mailbox, TheCityDoorCountsTheUnreadAndOpensTheBox) {
    ASSERT_EQ(MailCache::allInfo().size(), 4u);
    EXPECT_EQ(MailCache::reddotNewMail().count, 4);
    driver.tap("Button_action");
    driver.wait(0.3, 0.1);
    driver.tap("Button_UIMail");
    driver.until(kList);
    EXPECT_EQ(rows(), 4u);
    EXPECT_EQ(driver.text("UIMail/Text_mail_num"), fmt::format("4/{}", tunable(Tunable::MailboxCapacity)));
    EXPECT_TRUE(driver.isShown(row(1, "Image_mail_have_item")));  // the welcome, newest
    EXPECT_EQ(driver.text(row(1, "Text_mail_time")), g_getStrById(TextId{4100}));
    // The mail without attachments is a day old, hence the 1 in front of the text.
    EXPECT_EQ(driver.text(row(placeOf(withoutAttachments), "Text_mail_time")),
              fmt::format("1{}", g_getStrById(TextId{4103})));
    EXPECT_FALSE(driver.isShown(row(placeOf(withoutAttachments), "Image_mail_have_item")));
}

TEST_F(Mailbox, AMailIsClaimedFromItsDetailAndItsRowStaysWhereItWas) {
    // The mail has to arrive before the box opens and before the id is read, because the test
    // takes the newest mail, at the front of the cache, to be row 1.
    driver.server().command("mail-hero 21510");
    driver.wait(0.3, 0.1);
    open();
    const uint64_t id = MailCache::allInfo().front().id();
    // Finds the label anew on each call, so the colours read after the claim come from the row as
    // it then stands.
    const auto colourOf = [&](std::string_view widget) { return driver.find(row(1, widget)).as<Label>()->textColor(); };
    EXPECT_EQ(colourOf("Text_mail_title"), kWhite) << "an unread title";
    EXPECT_EQ(colourOf("Text_mail_from"), Color::rgb(0xa2632c));
    driver.tap(row(1, "Text_mail_title"));
    driver.until("UIMailReward/Button_sure_get");
    EXPECT_FALSE(driver.isShown("UIMailReward/Button_back")) << "an unread mail with attachments is only claimed";
    EXPECT_FALSE(driver.isShown("UIMail/Panel_root")) << "the mail takes the mailbox's place";
    driver.tap("UIMailReward/Button_back|UIMailReward/Button_sure_get");
    // Claiming has no message of its own here: it goes out as the same read request that opening a
    // mail without attachments sends.
    EXPECT_THAT(sent(), Contains(AllOf(HasSubstr("MSGID_MAIL_READ_REQ"), HasSubstr(fmt::format("id={}", id)))));
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIMailReward));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    EXPECT_TRUE(isScreenOpen(route::UICallNew)) << "a hero of quality 4 is shown off";
    // Both popups raised by the claim are closed before the step, after which the mailbox panel
    // must be showing again.
    g_closeDlgWithName(route::UICallNew);
    g_closeDlgWithName(route::UIReward);
    driver.step();
    EXPECT_TRUE(driver.isShown("UIMail/Panel_root")) << "the mailbox is back once the mail has closed";
    EXPECT_TRUE(MailCache::getInfo(id)->readed());
    EXPECT_EQ(driver.text(row(1, "Text_mail_title")), "送你一位伙伴") << "the claimed row keeps its place";
    EXPECT_EQ(colourOf("Text_mail_title"), Color::rgb(0xc2c2c2)) << "a read title";
    EXPECT_EQ(colourOf("Text_mail_time"), Color::rgb(0x7b4b21));
    EXPECT_TRUE(driver.isShown(row(1, "Image_mail_read_icon")));
    EXPECT_FALSE(driver.isShown(row(1, "Image_mail_have_item")));
    EXPECT_FALSE(MailCache::reddotMailReward(id));
}

TEST_F(Mailbox, ClaimAllMarksOnlyMailsWithAttachmentsAndASecondFindsNothing) {
    open();
    driver.tap("UIMail/Button_mail_draw");
    EXPECT_THAT(sent(), Contains(HasSubstr("MSGID_MAIL_ALL_READ_REQ")));
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    // Closed here so that the check after the second claim can only see a reward screen which that
    // claim opened.
    g_closeDlgWithName(route::UIReward);
    // Checks both directions at once: a mail with attachments must be read, and one without must
    // still be unread. Two of the four have none, which leaves the count of 2 below.
    for (const mail::Mail& mail : MailCache::allInfo()) EXPECT_EQ(mail.readed(), !mail.attachment().empty());
    EXPECT_EQ(MailCache::reddotNewMail().count, 2);
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(driver.isShown(row(placeOf(withAttachments), "Image_mail_read_icon")));

    // Nothing waits: the server refuses, and nothing is lost.
    driver.tap("UIMail/Button_mail_draw");
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIReward));
    EXPECT_EQ(MailCache::allInfo().size(), 4u);
    EXPECT_EQ(MailCache::reddotNewMail().count, 2);
}

TEST_F(Mailbox, AnEmptyClaimAllReplySaysSo) {
    open();
    // A reply with no field set, handed straight to the message handling, so the outcome does not
    // depend on what the local server would answer.
    mail::MSG_MAIL_ALL_READ_RESP nothing;
    g_sendOnMessage(Inbound::of(nothing));
    driver.step();
    EXPECT_TRUE(toasted(4106));
    EXPECT_FALSE(isScreenOpen(route::UIReward));
}

TEST_F(Mailbox, DeletingReadMailSendsOnlyTheReadAndNothingWhenThereIsNone) {
    open();
    driver.tap("UIMail/Button_mail_del");
    EXPECT_TRUE(toasted(4105));
    // Reading the sent messages also empties them, which lets the exact match after the mail is
    // opened expect a single request.
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("MSGID_MAIL_DELETE_REQ"))));

    // A mail without attachments is read by opening it, and its delete button stands at once.
    const size_t place = placeOf(withoutAttachments);
    // Places count from 1 and the cache from 0, hence the minus one.
    const uint64_t id = MailCache::allInfo().at(place - 1).id();
    driver.tap(row(place, "Text_mail_title"));
    driver.until("UIMailReward/Button_back");
    EXPECT_FALSE(driver.isShown("UIMailReward/Button_sure_get"));
    EXPECT_THAT(sent(), ElementsAre(AllOf(HasSubstr("MSGID_MAIL_READ_REQ"), HasSubstr(fmt::format("id={}", id)))));
    g_closeDlgWithName(route::UIMailReward);
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(driver.isShown(row(place, "Image_mail_read_icon")));

    driver.tap("UIMail/Button_mail_del");
    // `ElementsAre` demands exactly one message, so a second delete request for an unread mail
    // would fail here.
    EXPECT_THAT(sent(),
                ElementsAre(AllOf(HasSubstr("MSGID_MAIL_DELETE_REQ"), HasSubstr(fmt::format("mailid={}", id)))));
    driver.wait(0.5, 0.1);
    EXPECT_EQ(MailCache::getInfo(id), nullptr);
    EXPECT_EQ(rows(), 3u);
    EXPECT_EQ(driver.text("UIMail/Text_mail_num"), fmt::format("3/{}", tunable(Tunable::MailboxCapacity)));
}

TEST_F(Mailbox, AMailWithoutAttachmentsClaimedAgainIsRefusedAndNothingIsLost) {
    open();
    const size_t place = placeOf(withoutAttachments);
    const uint64_t id = MailCache::allInfo().at(place - 1).id();
    driver.tap(row(place, "Text_mail_title"));
    driver.until("UIMailReward/Button_back");
    g_closeDlgWithName(route::UIMailReward);
    driver.wait(0.5, 0.1);
    // Makes sure the first read went through, as otherwise the request below would not be a
    // repeat.
    ASSERT_TRUE(MailCache::getInfo(id)->readed());

    MailCache::requestClaim(id);  // a second read, as a retry after a lost reply would send
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(driver.toasts().empty()) << "the server refuses it";
    EXPECT_FALSE(isScreenOpen(route::UIReward));
    // An assertion and not an expectation, because the next line dereferences the result.
    ASSERT_NE(MailCache::getInfo(id), nullptr);
    EXPECT_TRUE(MailCache::getInfo(id)->readed());
    EXPECT_EQ(rows(), 4u);
}

TEST_F(Mailbox, ADetailOpenWhenItsMailIsDeletedCloses) {
    open();
    const size_t place = placeOf(withoutAttachments);
    const uint64_t id = MailCache::allInfo().at(place - 1).id();
    driver.tap(row(place, "Text_mail_title"));
    driver.until("UIMailReward/Button_back");
    // Asks for the deletion directly through the cache, which leaves the detail open while its
    // mail disappears.
    MailCache::requestDelete({id});
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIMailReward));
    EXPECT_EQ(rows(), 3u);
}

TEST_F(Mailbox, AttachmentsStandInARowUpToFourAndScrollFromFive) {
    // The two counts on either side of the limit: 4 must use the fixed row, 5 the scrolling list.
    for (const int count : {4, 5}) {
        SCOPED_TRACE(count);
        mail::MSG_MAIL_NEW_RESP push;
        mail::Mail& mail = *push.add_mail();
        // Each pass gets its own id, 900004 and then 900005, so the second push is a new mail and
        // not a repeat of the first.
        mail.set_id(900000 + count);
        mail.set_from("镜湖信使");
        mail.set_title("礼包");
        mail.set_create_time(static_cast<uint32_t>(g_server_time()));
        for (int i = 0; i < count; ++i) {
            mail::Attachment& attachment = *mail.add_attachment();
            attachment.set_itemid(1001);
            // All entries carry the same item with counts 1, 2, 3 and so on. The layout goes by
            // the number of entries, not by the number of different items.
            attachment.set_count(static_cast<uint32_t>(i + 1));
        }
        g_sendOnMessage(Inbound::of(push));
        g_openDlgWithName(route::UIMailReward, {.id = mail.id()});
        driver.wait(0.5, 0.1);
        EXPECT_EQ(driver.isShown("UIMailReward/Panel_reward_row"), count == 4);
        EXPECT_EQ(driver.isShown("UIMailReward/ListView_reward"), count == 5);
        // The long list says which way more of it lies.
        EXPECT_EQ(driver.isShown("UIMailReward/Image_more_right"), count == 5);
        // Holds for both counts: the row has no arrows, and the list starts at its left end.
        EXPECT_FALSE(driver.isShown("UIMailReward/Image_more_left"));
        if (count == 5) {
            // At the far end the arrows must swap, and the step gives the screen a frame to do it
            // in.
            driver.find("UIMailReward/ListView_reward").as<ListView>()->scrollToEnd();
            driver.step();
            EXPECT_FALSE(driver.isShown("UIMailReward/Image_more_right"));
            EXPECT_TRUE(driver.isShown("UIMailReward/Image_more_left"));
        }
        // Closed before the next pass, so that the mail with five attachments opens in a fresh
        // detail.
        g_closeDlgWithName(route::UIMailReward);
        driver.step();
    }
}

}  // namespace
}  // namespace tarn::test
