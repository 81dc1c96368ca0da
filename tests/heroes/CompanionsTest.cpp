// The companions' screens against the local server: dates, the growth pages and the lineup's picker.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/rules/Companions.h"
#include "data/tables/CompanionTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/UnlockTables.h"
#include "engine/widgets/Label.h"
#include "net/FanOut.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/effects/GameEffect.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/lineup.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kSinger = 101;
constexpr int kFlame = 102;
/// Above a dialog's frame: its backdrop.
constexpr Vec2 kOutside{360, 40};

// Expected texts are looked up by id in the string table and the values put in their markers, so
// the tests do not depend on the wording.
std::string text(int id, std::initializer_list<TextValue> values = {}) {
    return fillMarkers(g_getStrById(TextId{id}), values);
}

const TAB_OpenShow& doorOf(std::string_view screen) {
    for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
        if (row.s_UiName == screen) return row;
    }
    fail("no door leads to {}", screen);
}

struct Companions : testing::Test {
    // The half second lets the login's own traffic pass before the record of sent messages is
    // emptied. Later calls of driver.sent() then start from the test's first action.
    explicit Companions(const char* profile = "veteran") : client(test::loggedInAs(profile).begin()) {
        driver.wait(0.5);
        driver.sent();
    }

    // The reference leads to what the cache holds, so tests that compare with an earlier state
    // copy it into a value first. An unowned id fails here with its number and not at a null
    // pointer.
    const hearten::Hearten& companion(int id) const {
        const hearten::Hearten* owned = HeartenCache::companionOf(id);
        if (!owned) fail("companion {} is not owned", id);
        return *owned;
    }

    // The look flag opens the page as a preview, which offers nothing to pay. The extra step after
    // the page appears lets it settle before it is read.
    void openPage(const Route<route::SupportMainArgs>& page, int id, bool look = false) {
        g_openDlgWithName(page, {id, look});
        driver.until(page.className());
        driver.step();
    }

    test::StartedClient client;
    Driver& driver = *client;
};

TEST_F(Companions, TheFreeDatesAreSpentAtOnceAndTheirGainsShownThenTheyRunOut) {
    const int free = HeartenCache::freeCount().value();
    // More than one free date is needed, so that the result must show several cells from a single
    // request.
    ASSERT_GT(free, 1);
    const hearten::Hearten before = companion(kFlame);
    g_openDlgWithName(route::UISupport, {}, Layer::_view);
    driver.until("UISupport/Companion_102");
    EXPECT_EQ(driver.text("UISupport/Text_energy"), text(1433, {free, free}));

    driver.tap("UISupport/Button_date");
    // With the box left as it opens, one request spends all the free dates. The result has a cell
    // for each of them, so the wait is for the cell numbered with the last.
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_AUTO_REQ"));
    driver.until(fmt::format("UISupportOneKey/Cell_{}", free));
    EXPECT_EQ(HeartenCache::freeCount(), 0);
    EXPECT_EQ(driver.text("UISupport/Text_energy"), text(1433, {0, free}));
    EXPECT_TRUE(driver.isShown("UISupport/Text_countdown"));

    // The veteran's last companion, whom the free dates go to, stood a date short of her next level: its push opens
    // the level-up at once, and the dates' result opens over it.
    EXPECT_EQ(companion(kFlame).lv(), before.lv() + 1);
    EXPECT_EQ(driver.text("UISupportUp/Text_now_lv"), text(361, {before.lv()}));
    EXPECT_EQ(driver.text("UISupportUp/Text_next_lv"), text(361, {before.lv() + 1}));
    EXPECT_THAT(driver.screens(), testing::IsSupersetOf({"UISupportUp", "UISupportOneKey"}));
    // The tap closes only the topmost screen. The dates' result goes first and leaves the level-up
    // open for the second tap.
    driver.tapAt(kOutside);
    EXPECT_FALSE(isScreenOpen(route::UISupportOneKey));
    EXPECT_TRUE(isScreenOpen(route::UISupportUp));
    driver.tapAt(kOutside);
    EXPECT_FALSE(isScreenOpen(route::UISupportUp));
    driver.tap("UISupport/Button_date");
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_THAT(driver.toasts(), Contains(text(1720)));
}

TEST_F(Companions, ASingleFreeDateIsSentWhenTheBoxIsCleared) {
    g_openDlgWithName(route::UISupport, {}, Layer::_view);
    driver.until("UISupport/Companion_101");
    // The box is ticked when the screen opens, so this one tap clears it and the date button asks
    // for a single date.
    driver.tap("UISupport/CheckBox_choice");
    driver.tap("UISupport/Button_date");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_FREE_REQ"));
    driver.until("UISupportOneKey/Cell_1");
    EXPECT_FALSE(driver.isShown("UISupportOneKey/Cell_2"));
}

TEST_F(Companions, ALevelPushedWhileTheListIsOpenShowsTheLevelUpAndAnExperiencePushDoesNot) {
    g_openDlgWithName(route::UISupport, {}, Layer::_view);
    driver.until("UISupport/Companion_101");
    // The level stays 12 and just the experience changes. The step gives the level-up the chance
    // to open wrongly before its absence is checked.
    driver.server().command("push HEARTEN_UPDATE_RESP hearten { configid: 101 lv: 12 exp: 30 skilllv: 1 }");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UISupportUp));
    driver.server().command("push HEARTEN_UPDATE_RESP hearten { configid: 101 lv: 13 exp: 0 skilllv: 1 }");
    driver.until("UISupportUp/Text_next_lv");
    EXPECT_EQ(driver.text("UISupportUp/Text_now_lv"), text(361, {12}));
    EXPECT_EQ(driver.text("UISupportUp/Text_next_lv"), text(361, {13}));
    EXPECT_EQ(companion(kSinger).lv(), 13);
}

TEST_F(Companions, ADatePaysForExperienceAndToastsWhatItEarned) {
    const int64_t flowers = ItemCache::getItemCount(1033);
    const hearten::Hearten before = companion(kSinger);
    openPage(route::UISupportDate, kSinger);
    EXPECT_TRUE(driver.isShown("UISupportDate/Panel_go"));
    driver.tap("UISupportDate/Button_date");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_UPLV_REQ"));
    driver.step();
    const hearten::Hearten& after = companion(kSinger);
    // The date must not complete a level, because the two experience values could then not be
    // compared, and the cost, the gains and the text below are all taken from the row of the
    // earlier level.
    ASSERT_EQ(after.lv(), before.lv());
    ASSERT_GT(after.exp(), before.exp());
    const auto level = companionLevelRow(kSinger, static_cast<int>(before.lv()));
    EXPECT_EQ(ItemCache::getItemCount(1033), flowers - level->u_Material->count);
    AttributeTotals gains;
    // The gains are worked out from the experience actually earned, by the rules' own function, so
    // the check holds for whatever amount the server gives.
    addDateGains(gains, *level, after.exp() - before.exp());
    EXPECT_THAT(driver.toasts(), Contains(testing::HasSubstr(attributeBonusText(gains[0].id, gains[0].value))));
    EXPECT_EQ(driver.text("UISupportDate/Text_exp"), text(1264, {after.exp(), level->Exp}));
}

TEST_F(Companions, ADateThatCannotBePaidOpensTheSourcesAndSendsNothing) {
    // All the flowers are taken, however many the profile starts with, so not even one date can be
    // paid.
    driver.server().command(fmt::format("take 1033 {}", ItemCache::getItemCount(1033)));
    driver.step();
    openPage(route::UISupportDate, kSinger);
    driver.tap("UISupportDate/Button_onekey");
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
    // Text 1435 is the button's resting label and 896 the one while dates run, so the refused mode
    // has not started.
    EXPECT_EQ(driver.text("UISupportDate/Text_onekey"), text(1435));
}

TEST_F(Companions, TheAutomaticModeDatesOnceASecondUntilStopped) {
    openPage(route::UISupportDate, kSinger);
    driver.tap("UISupportDate/Button_onekey");
    EXPECT_EQ(driver.text("UISupportDate/Text_onekey"), text(896));
    // The first date goes at the tap and the next ones after one and two seconds, which makes
    // three. The odd 0.05 leaves room for the third without nearing a fourth.
    driver.wait(2.05);
    EXPECT_THAT(driver.sent(),
                ElementsAre("MSGID_HEARTEN_UPLV_REQ", "MSGID_HEARTEN_UPLV_REQ", "MSGID_HEARTEN_UPLV_REQ"));
    driver.tap("UISupportDate/Button_onekey");
    // The wait is longer than the one-second pace, so a mode still running would have sent at
    // least once.
    driver.wait(1.5);
    EXPECT_THAT(driver.sent(), IsEmpty());
}

TEST_F(Companions, TheAutomaticModeStopsWhenADateTakesHerUpALevelAndToastsNoGain) {
    const hearten::Hearten before = companion(kFlame);
    openPage(route::UISupportDate, kFlame);
    driver.tap("UISupportDate/Button_onekey");
    // Three dates would fit in this time, yet one is sent, because it takes her up a level and
    // that ends the mode.
    driver.wait(2.05);
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_UPLV_REQ"));
    EXPECT_EQ(companion(kFlame).lv(), before.lv() + 1);
    EXPECT_EQ(driver.text("UISupportDate/Text_onekey"), text(1435));
    EXPECT_EQ(driver.text("UISupportDate/Text_lv"), std::to_string(before.lv() + 1));
    EXPECT_THAT(driver.toasts(), IsEmpty());
}

TEST_F(Companions, ThePreviewShowsEveryLineAtItsTopAndOffersNothingToPay) {
    const CompanionStanding top = fullyRaisedCompanion(kSinger);
    // The third argument asks for the preview, so the levels shown are those of a fully raised
    // companion and not of the one owned.
    openPage(route::UISupportMain, kSinger, true);
    EXPECT_EQ(driver.text("UISupportMain/Text_date_lv"), text(1447, {top.lv}));
    EXPECT_EQ(driver.text("UISupportMain/Text_skill_lv"), text(1449, {top.skilllv}));
    driver.tap("UISupportMain/Panel_date");
    driver.until("UISupportDate/Text_max");
    EXPECT_FALSE(driver.isShown("UISupportDate/Panel_go"));
    driver.tapAt(kOutside);
    driver.tap("UISupportMain/Panel_skill");
    driver.until("UISupportSkill/Panel_skill_max");
    EXPECT_FALSE(driver.isShown("UISupportSkill/Panel_go"));
}

TEST_F(Companions, TheSkillRisesUntilHerLevelCapsIt) {
    openPage(route::UISupportSkill, kSinger);
    const auto level = companionLevelRow(kSinger, static_cast<int>(companion(kSinger).lv()));
    ASSERT_EQ(companion(kSinger).skilllv(), 1);
    // The skill starts at 1 and each tap adds one, so it takes MaxSkillLv - 1 taps: with a cap of
    // 5, four taps lead from 1 to 5.
    for (int step = 1; step < level->MaxSkillLv; ++step) {
        driver.tap("UISupportSkill/Button_date");
        driver.step();
    }
    EXPECT_EQ(companion(kSinger).skilllv(), static_cast<uint32_t>(level->MaxSkillLv));
    EXPECT_TRUE(driver.isShown("UISupportSkill/Text_des"));
    driver.sent();
    driver.tap("UISupportSkill/Button_date");
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_THAT(driver.toasts(), Contains(text(1735)));
}

TEST_F(Companions, RefiningAddsTheNextLevelsAttributeAndIsRefusedWhenTheLettersAreShort) {
    openPage(route::UISupportGood, kFlame);
    EXPECT_FALSE(driver.isShown("UISupportGood/ListView_att/Cell_1"));  // level 0 has no attribute
    EXPECT_TRUE(driver.isShown("UISupportGood/ListView_att_next/Cell_1"));
    driver.tap("UISupportGood/Button_onekey");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_REFINE_REQ"));
    driver.step();
    EXPECT_EQ(companion(kFlame).refinelv(), 1);
    EXPECT_EQ(driver.text("UISupportGood/Text_lv"), text(1450, {1}));
    EXPECT_THAT(driver.toasts(), Contains(text(1727)));

    // With no letters left the next refine cannot be paid; the button must send nothing and the
    // level must stay at 1.
    driver.server().command(fmt::format("take 1036 {}", ItemCache::getItemCount(1036)));
    driver.step();
    driver.tap("UISupportGood/Button_onekey");
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_EQ(companion(kFlame).refinelv(), 1);
}

TEST_F(Companions, SealsAreGivenAsManyAsChosenUpToWhatHerLevelAllows) {
    const int cap = companionLevelRow(kSinger, static_cast<int>(companion(kSinger).lv()))->MaxSealNumber;
    // The bag must hold more seals than the cap, so that her level and not the stock sets the
    // limit.
    ASSERT_GT(ItemCache::getItemCount(1037), cap);
    openPage(route::UISupportGift, kSinger);
    driver.tap("UISupportGift/Button_add");
    driver.tap("UISupportGift/Button_add");
    // The choice begins at 1, so two additions and one removal leave 2, the count that the cache
    // and the text must show.
    driver.tap("UISupportGift/Button_minus");
    driver.tap("UISupportGift/Button_onekey");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_SEAL_REQ"));
    driver.step();
    EXPECT_EQ(companion(kSinger).sealcount(), 2);
    EXPECT_EQ(driver.text("UISupportGift/Text_awarded"), text(1452, {2, cap}));
    // An update that leaves the seals as they were still tells the gain of each pair: +0.
    std::string none;
    for (const auto [id, value] : g_tab<TAB_Item>(g_tab<TAB_Hearten>(kSinger)->HolySeal)->u_AttributeID)
        none += attributeBonusText(id, 0) + " ";
    hearten::MSG_HEARTEN_UPDATE_RESP same;
    *same.mutable_hearten() = companion(kSinger);
    // The message is handed straight to the client's listeners without the server, as it repeats
    // her present record and nothing has been given.
    g_sendOnMessage(Inbound::of(same));
    driver.step();
    EXPECT_THAT(driver.toasts(), Contains(none));

    // Two seals are already given, so the most that can be chosen is cap - 2, which brings her to
    // the cap exactly. The tap after that is refused.
    driver.tap("UISupportGift/Button_max");
    driver.tap("UISupportGift/Button_onekey");
    driver.step();
    EXPECT_EQ(companion(kSinger).sealcount(), static_cast<uint32_t>(cap));
    driver.sent();
    driver.tap("UISupportGift/Button_onekey");
    EXPECT_THAT(driver.sent(), IsEmpty());
    // It waits behind the toasts of the gift.
    driver.waitFor(
        "the toast of the cap", [&] { return std::ranges::count(driver.toasts(), text(1733)) > 0; }, 10);
}

TEST_F(Companions, ThePickerPutsACompanionInAndTakesItOutAgain) {
    std::vector<int> chosen;
    // The first argument is the companion now in the lineup. Each change is told through the
    // callback, which writes to chosen by reference, with 0 when the place is emptied.
    g_openDlgWithName(route::UISupportLine, {kSinger, [&chosen](int id) { chosen.push_back(id); }});
    driver.until("UISupportLine/Companion_102/Button_date");
    EXPECT_FALSE(driver.isShown("UISupportLine/Companion_101/Button_date"));
    driver.tap("UISupportLine/Companion_101/Text_help");
    driver.until("UISupportLine/Companion_101/Button_date");
    driver.tap("UISupportLine/Companion_102/Button_date");
    driver.until("UISupportLine/Companion_102/Text_help");
    EXPECT_THAT(chosen, ElementsAre(0, kFlame));
    EXPECT_TRUE(driver.isShown("UISupportLine/Companion_101/Button_date"));
}

// The held count and the needed one are written in full, the held one green when it is enough and red when not.
TEST_F(Companions, EveryCostRowWritesTheFullCountsHeldAndNeeded) {
    constexpr int kGold = 8001;
    // The amounts are large, so a shortened form of the number would not match the full text.
    for (const char* command : {"grant 1033 123456", "grant 1034 234567", "grant 1035 345678", "grant 8001 98765432"})
        driver.server().command(command);
    driver.server().command(fmt::format("take 1036 {}", ItemCache::getItemCount(1036)));  // the refine's letters
    driver.step();
    const hearten::Hearten& singer = companion(kSinger);
    const auto level = companionLevelRow(kSinger, static_cast<int>(singer.lv()));
    const auto refine = companionRefineRow(kSinger, static_cast<int>(singer.refinelv()));
    const auto skill = companionSkillRow(kSinger, static_cast<int>(singer.skilllv()));
    ASSERT_TRUE(level && refine && skill);
    struct Cost {
        const Route<route::SupportMainArgs>& page;
        const char* holder;
        ItemCount cost;
    };
    const Cost costs[] = {
        {route::UISupportDate, "Image_flower_bg", *level->u_Material},
        {route::UISupportDate, "Image_coin_bg", level->u_Consume.front()},
        {route::UISupportGood, "Image_flower_bg", *refine->u_Material},
        {route::UISupportGood, "Image_coin_bg", refine->u_Consume.front()},
        {route::UISupportSkill, "Image_flower_bg", *skill->u_Material},
        {route::UISupportSkill, "Image_coin_bg", skill->u_Consume.front()},
    };
    for (const auto& [page, holder, cost] : costs) {
        openPage(page, kSinger);
        // Gold is kept in the player's record and not in the bag, so its count is read from there.
        const int64_t held = cost.id == kGold ? g_player.gold : ItemCache::getItemCount(cost.id);
        const std::string path = fmt::format("{}/{}/Text_num", page.className(), holder);
        EXPECT_EQ(driver.text(path), text(1264, {held, cost.count})) << path;
        // An equal count is already enough and green. The refine's letters were taken away above,
        // so the loop meets a red row too.
        EXPECT_EQ(driver.find(path).as<Label>()->textColor(),
                  (held >= cost.count ? Color{0, 255, 5} : Color{165, 42, 42}))
            << path;
        // The date, refine and skill pages each come up twice in the list, so the page is closed
        // to be opened afresh for its next row.
        g_closeDlgWithName(page);
        driver.step();
    }
}

// Her figure stands at the middle of the panel's foot and plays on, lap after lap.
TEST_F(Companions, HerPagesFigureLoopsAtTheMiddleOfThePanelsFoot) {
    openPage(route::UISupportMain, kSinger);
    const Handle<Node> panel = driver.find("UISupportMain/Panel_beauty");
    ASSERT_TRUE(panel);
    // The children are searched anew at every call, so no pointer to the figure is kept across the
    // nine seconds, in which it might be replaced.
    const auto figure = [&]() -> const GameEffect* {
        for (const Node* child : panel->children()) {
            if (const auto* effect = dynamic_cast<const GameEffect*>(child)) return effect;
        }
        return nullptr;
    };
    ASSERT_NE(figure(), nullptr);
    EXPECT_EQ(figure()->effectId(), 91);
    EXPECT_EQ(figure()->scale(), (Vec2{0.6f, 0.6f}));
    EXPECT_EQ(figure()->position(), (Vec2{panel->size().width / 2, 0}));
    EXPECT_EQ(figure()->animation(), "animation");
    driver.wait(9);  // more than two laps
    ASSERT_NE(figure(), nullptr);
    EXPECT_TRUE(figure()->isPlaying());
    EXPECT_EQ(figure()->animation(), "animation");
}

// Each list of the refine page stands three attributes a row: what she has, what the next level brings, and at her
// top all that refining gives.
TEST_F(Companions, TheRefinePagesAttributesStandThreeARow) {
    for (const char* command : {"grant 1035 100", "grant 1036 400"}) driver.server().command(command);
    driver.step();
    openPage(route::UISupportGood, kSinger);
    // Refining up to level 4 gives her enough attributes to fill a row of three and begin the
    // next. Each pass copies the level and waits for it to rise, so that no tap is made while an
    // answer is open.
    while (companion(kSinger).refinelv() < 4) {
        const uint32_t before = companion(kSinger).refinelv();
        driver.tap("UISupportGood/Button_onekey");
        driver.waitFor("the refine", [&] { return companion(kSinger).refinelv() > before; });
    }
    // A failed ASSERT leaves the lambda and not the test, so the other lists are still checked.
    // Cells 2 to 4 are compared with cell 1, and the presence of the fourth is asserted before its
    // position is read.
    const auto expectThreeARow = [&](std::string_view list) {
        driver.wait(1);
        const auto at = [&](int cell) {
            const Handle<Node> found = driver.find(fmt::format("{}/Cell_{}", list, cell));
            return found ? std::optional(found->position()) : std::nullopt;
        };
        ASSERT_TRUE(at(4)) << list << " holds four attributes or more";
        EXPECT_EQ(at(2)->y, at(1)->y) << list;
        EXPECT_EQ(at(3)->y, at(1)->y) << list;
        EXPECT_NE(at(4)->y, at(1)->y) << list << ": the fourth begins the next row";
        EXPECT_EQ(at(4)->x, at(1)->x) << list;
    };
    expectThreeARow("UISupportGood/ListView_att");
    expectThreeARow("UISupportGood/ListView_att_next");
    g_closeDlgWithName(route::UISupportGood);
    // The list of the top level is found in the preview, so the page is closed and opened again
    // with the look flag.
    openPage(route::UISupportGood, kSinger, true);
    expectThreeARow("UISupportGood/ListView_att_max");
}

// This player owns no companion, so the story that leads to the first one can be played from its
// beginning.
struct Beginner : Companions {
    Beginner() : Companions("beginner") {}
};

TEST_F(Beginner, TheCityShowsTheCompanionsOnlyOnceOneHasJoinedAndTheStoryEntryUntilThen) {
    EXPECT_FALSE(HeartenCache::ownsAny());
    EXPECT_FALSE(isBuilt(doorOf("UISupport")));
    EXPECT_TRUE(isBuilt(doorOf("UISupportImport")));
    EXPECT_FALSE(kOwnsCompanion().shown);

    driver.server().command("companion 101");
    // The command changes the server's record; asking for the list brings the new companion to the
    // client's cache.
    NetWorkManager::sendMsg(msg::MSGID_HEARTEN_LIST_REQ);
    driver.step();
    EXPECT_TRUE(isBuilt(doorOf("UISupport")));
    EXPECT_FALSE(isBuilt(doorOf("UISupportImport")));
    EXPECT_TRUE(kOwnsCompanion().shown);
}

TEST_F(Beginner, ACompanionNotOwnedCannotBeChosen) {
    // The 0 stands for an empty place, and the callback reports a failure if it is ever called.
    g_openDlgWithName(route::UISupportLine, {0, [](int) { ADD_FAILURE() << "nothing can be chosen"; }});
    driver.until("UISupportLine/Companion_101/Text_max");
    EXPECT_FALSE(driver.isShown("UISupportLine/Companion_101/Button_date"));
    EXPECT_FALSE(driver.isShown("UISupportLine/Companion_101/Text_help"));
}

TEST_F(Beginner, AChapterClaimIsBookedOnTheChapterThatTheScreenAskedForWhateverTheReplyNames) {
    driver.server().command("set lv 100");
    driver.step();
    HeartenCache::markChapterPlayed(1);
    g_openDlgWithName(route::UISupportPlotMain, {}, Layer::_view);
    driver.until("UISupportPlotMain/Panel_script/Button_receive");
    // The server is told to answer with chapter 3. A claim booked from the reply would mark 3 and
    // leave 1 unclaimed, which the two checks below would show.
    driver.server().command("answer HEARTEN_REWARD_REQ configid: 3");
    driver.tap("UISupportPlotMain/Panel_script/Button_receive");
    driver.waitFor("the claim", [] { return HeartenCache::isChapterRewarded(1); });
    EXPECT_FALSE(HeartenCache::isChapterRewarded(3));
    // The expanded chapter moves on to the next to play.
    driver.until("UISupportPlotMain/Panel_script/Button_go");
}

TEST_F(Beginner, TheStoryIsPlayedChapterByChapterClaimedAndEndsWithHerJoining) {
    driver.server().command("set lv 100");
    driver.step();
    g_openDlgWithName(route::UISupportImport, {}, Layer::_view);
    driver.until("UISupportImport/Button_go");
    EXPECT_EQ(driver.text("UISupportImport/Text_frequency"), text(1264, {0, 5}));
    EXPECT_FALSE(driver.isShown("UISupportImport/Button_get"));
    driver.tap("UISupportImport/Button_reword");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_DAILY_REQ"));
    driver.step();
    EXPECT_EQ(HeartenCache::dailyAwarded(), true);
    EXPECT_TRUE(driver.isShown("UISupportImport/Image_gift_get"));
    closeScreenNamed(route::UIReward.className());
    driver.tap("UISupportImport/Button_reword");
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_THAT(driver.toasts(), Contains(text(1528)));

    driver.tap("UISupportImport/Button_go");
    for (int chapter = 1; chapter <= 5; ++chapter) {
        SCOPED_TRACE(chapter);
        driver.until("UISupportPlotMain/Panel_script/Button_go");
        driver.tap("UISupportPlotMain/Panel_script/Button_go");
        driver.until("UISupportFinish/Panel_touch");
        // The number of lines in a chapter is not fixed here. The loop takes the second answer
        // whenever a choice is offered and taps on otherwise, until the chapter list opens again
        // or the story closes.
        while (isScreenOpen(route::UISupportFinish) && !isScreenOpen(route::UISupportPlotMain)) {
            if (driver.isShown("UISupportFinish/Panel_select")) {
                driver.tap("UISupportFinish/Button_select_2");
            } else {
                driver.tap("UISupportFinish/Panel_touch");
            }
        }
        driver.until("UISupportPlotMain/Panel_script/Button_receive");
        EXPECT_TRUE(HeartenCache::isChapterPlayed(chapter));
        driver.tap("UISupportPlotMain/Panel_script/Button_receive");
        EXPECT_THAT(driver.sent(), Contains("MSGID_HEARTEN_REWARD_REQ"));
        driver.step();
        EXPECT_TRUE(HeartenCache::isChapterRewarded(chapter));
        closeScreenNamed(route::UIReward.className());
        driver.wait(1.2);  // refreshes of the dots come at most once a second
        EXPECT_FALSE(HeartenCache::redddotSupImportOpra(chapter));
        EXPECT_FALSE(isRedDotShown(*driver.find(fmt::format("UISupportPlotMain/Chapter_{}", chapter))));
    }
    closeScreenNamed(route::UISupportPlotMain.className());
    g_openDlgWithName(route::UISupportImport, {}, Layer::_view);
    driver.until("UISupportImport/Button_get");
    EXPECT_FALSE(driver.isShown("UISupportImport/Panel_schedule"));
    driver.tap("UISupportImport/Button_get");
    driver.until("UISupportFinish/Button_auto");
    // The last part is left to play by itself, with a longer limit of 120 for the wait. It is
    // booked as chapter 0.
    driver.tap("UISupportFinish/Button_auto");
    driver.until("UISupportOpen/Panel_touch", 120);
    EXPECT_TRUE(HeartenCache::isChapterPlayed(0));
    driver.tap("UISupportOpen/Panel_touch");
    // The joining is asked for first and the list after it, so the list that comes back already
    // contains her.
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_OPEN_REQ", "MSGID_HEARTEN_LIST_REQ"));
    driver.step();
    EXPECT_TRUE(HeartenCache::companionOf(kSinger));
    EXPECT_TRUE(isBuilt(doorOf("UISupport")));
}

TEST_F(Beginner, ALockedChapterTellsItsLevelAndTheJoiningWaitsForFiveClaims) {
    g_openDlgWithName(route::UISupportPlotMain, {}, Layer::_view);
    driver.until("UISupportPlotMain/Chapter_5");
    EXPECT_FALSE(driver.isShown("UISupportPlotMain/Panel_script"));
    driver.tap("UISupportPlotMain/Chapter_5");
    EXPECT_THAT(driver.toasts(), Contains(text(1518, {g_tab<TAB_HeartenOpen>(5)->Level})));
    closeScreenNamed(route::UISupportPlotMain.className());

    // All chapters and the joining story count as played, but no reward has been claimed. The
    // button appears, yet a tap gives the toast and opens no story.
    for (int chapter = 0; chapter <= 5; ++chapter) HeartenCache::markChapterPlayed(chapter);
    g_openDlgWithName(route::UISupportImport, {}, Layer::_view);
    driver.until("UISupportImport/Button_get");
    driver.tap("UISupportImport/Button_get");
    EXPECT_THAT(driver.toasts(), Contains(text(849)));
    EXPECT_FALSE(isScreenOpen(route::UISupportFinish));
}

}  // namespace
}  // namespace tarn
