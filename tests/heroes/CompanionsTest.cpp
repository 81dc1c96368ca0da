// The companions' screens against the local server: dates, the growth pages and the lineup's picker.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/rules/Companions.h"
#include "data/tables/CompanionTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/UnlockTables.h"
#include "net/FanOut.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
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
    explicit Companions(const char* profile = "veteran") : client(test::loggedInAs(profile).begin()) {
        driver.wait(0.5);
        driver.sent();
    }

    const hearten::Hearten& companion(int id) const {
        const hearten::Hearten* owned = HeartenCache::companionOf(id);
        if (!owned) fail("companion {} is not owned", id);
        return *owned;
    }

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
    ASSERT_GT(free, 1);
    const hearten::Hearten before = companion(kFlame);
    g_openDlgWithName(route::UISupport, {}, Layer::_view);
    driver.until("UISupport/Companion_102");
    EXPECT_EQ(driver.text("UISupport/Text_energy"), text(1433, {free, free}));

    driver.tap("UISupport/Button_date");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_AUTO_REQ"));
    driver.until(fmt::format("UISupportOneKey/Cell_{}", free));
    EXPECT_EQ(HeartenCache::freeCount(), 0);
    EXPECT_EQ(driver.text("UISupport/Text_energy"), text(1433, {0, free}));
    EXPECT_TRUE(driver.isShown("UISupport/Text_countdown"));

    // The veteran's last companion, whom the free dates go to, stood a date short of her next level: that waits for
    // the result to be closed, rather than showing under it.
    EXPECT_FALSE(isScreenOpen(route::UISupportUp));
    driver.tapAt(kOutside);
    EXPECT_FALSE(isScreenOpen(route::UISupportOneKey));
    EXPECT_EQ(companion(kFlame).lv(), before.lv() + 1);
    EXPECT_EQ(driver.text("UISupportUp/Text_now_lv"), text(361, {before.lv()}));
    EXPECT_EQ(driver.text("UISupportUp/Text_next_lv"), text(361, {before.lv() + 1}));
    driver.tapAt(kOutside);
    driver.tap("UISupport/Button_date");
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_THAT(driver.toasts(), Contains(text(1720)));
}

TEST_F(Companions, ASingleFreeDateIsSentWhenTheBoxIsCleared) {
    g_openDlgWithName(route::UISupport, {}, Layer::_view);
    driver.until("UISupport/Companion_101");
    driver.tap("UISupport/CheckBox_choice");
    driver.tap("UISupport/Button_date");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_FREE_REQ"));
    driver.until("UISupportOneKey/Cell_1");
    EXPECT_FALSE(driver.isShown("UISupportOneKey/Cell_2"));
}

TEST_F(Companions, ALevelPushedWhileTheListIsOpenShowsTheLevelUpAndAnExperiencePushDoesNot) {
    g_openDlgWithName(route::UISupport, {}, Layer::_view);
    driver.until("UISupport/Companion_101");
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
    ASSERT_EQ(after.lv(), before.lv());
    ASSERT_GT(after.exp(), before.exp());
    const auto level = companionLevelRow(kSinger, static_cast<int>(before.lv()));
    EXPECT_EQ(ItemCache::getItemCount(1033), flowers - level->u_Material->count);
    AttributeTotals gains;
    addDateGains(gains, *level, after.exp() - before.exp());
    EXPECT_THAT(driver.toasts(), Contains(testing::HasSubstr(attributeBonusText(gains[0].id, gains[0].value))));
    EXPECT_EQ(driver.text("UISupportDate/Text_exp"), text(1264, {after.exp(), level->Exp}));
}

TEST_F(Companions, ADateThatCannotBePaidOpensTheSourcesAndSendsNothing) {
    driver.server().command(fmt::format("take 1033 {}", ItemCache::getItemCount(1033)));
    driver.step();
    openPage(route::UISupportDate, kSinger);
    driver.tap("UISupportDate/Button_onekey");
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
    EXPECT_EQ(driver.text("UISupportDate/Text_onekey"), text(1435));
}

TEST_F(Companions, TheAutomaticModeDatesOnceASecondUntilStopped) {
    openPage(route::UISupportDate, kSinger);
    driver.tap("UISupportDate/Button_onekey");
    EXPECT_EQ(driver.text("UISupportDate/Text_onekey"), text(896));
    driver.wait(2.05);
    EXPECT_THAT(driver.sent(),
                ElementsAre("MSGID_HEARTEN_UPLV_REQ", "MSGID_HEARTEN_UPLV_REQ", "MSGID_HEARTEN_UPLV_REQ"));
    driver.tap("UISupportDate/Button_onekey");
    driver.wait(1.5);
    EXPECT_THAT(driver.sent(), IsEmpty());
}

TEST_F(Companions, TheAutomaticModeStopsWhenADateTakesHerUpALevelAndToastsNoGain) {
    const hearten::Hearten before = companion(kFlame);
    openPage(route::UISupportDate, kFlame);
    driver.tap("UISupportDate/Button_onekey");
    driver.wait(2.05);
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HEARTEN_UPLV_REQ"));
    EXPECT_EQ(companion(kFlame).lv(), before.lv() + 1);
    EXPECT_EQ(driver.text("UISupportDate/Text_onekey"), text(1435));
    EXPECT_EQ(driver.text("UISupportDate/Text_lv"), std::to_string(before.lv() + 1));
    EXPECT_THAT(driver.toasts(), IsEmpty());
}

TEST_F(Companions, ThePreviewShowsEveryLineAtItsTopAndOffersNothingToPay) {
    const CompanionStanding top = fullyRaisedCompanion(kSinger);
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

    driver.server().command(fmt::format("take 1036 {}", ItemCache::getItemCount(1036)));
    driver.step();
    driver.tap("UISupportGood/Button_onekey");
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_EQ(companion(kFlame).refinelv(), 1);
}

TEST_F(Companions, SealsAreGivenAsManyAsChosenUpToWhatHerLevelAllows) {
    const int cap = companionLevelRow(kSinger, static_cast<int>(companion(kSinger).lv()))->MaxSealNumber;
    ASSERT_GT(ItemCache::getItemCount(1037), cap);
    openPage(route::UISupportGift, kSinger);
    driver.tap("UISupportGift/Button_add");
    driver.tap("UISupportGift/Button_add");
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
    g_sendOnMessage(Inbound::of(same));
    driver.step();
    EXPECT_THAT(driver.toasts(), Contains(none));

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

struct Beginner : Companions {
    Beginner() : Companions("beginner") {}
};

TEST_F(Beginner, TheCityShowsTheCompanionsOnlyOnceOneHasJoinedAndTheStoryEntryUntilThen) {
    EXPECT_FALSE(HeartenCache::ownsAny());
    EXPECT_FALSE(isBuilt(doorOf("UISupport")));
    EXPECT_TRUE(isBuilt(doorOf("UISupportImport")));
    EXPECT_FALSE(kOwnsCompanion().shown);

    driver.server().command("companion 101");
    NetWorkManager::sendMsg(msg::MSGID_HEARTEN_LIST_REQ);
    driver.step();
    EXPECT_TRUE(isBuilt(doorOf("UISupport")));
    EXPECT_FALSE(isBuilt(doorOf("UISupportImport")));
    EXPECT_TRUE(kOwnsCompanion().shown);
}

TEST_F(Beginner, ACompanionNotOwnedCannotBeChosen) {
    g_openDlgWithName(route::UISupportLine, {0, [](int) { ADD_FAILURE() << "nothing can be chosen"; }});
    driver.until("UISupportLine/Companion_101/Text_max");
    EXPECT_FALSE(driver.isShown("UISupportLine/Companion_101/Button_date"));
    EXPECT_FALSE(driver.isShown("UISupportLine/Companion_101/Text_help"));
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
    driver.tap("UISupportFinish/Button_auto");
    driver.until("UISupportOpen/Panel_touch", 120);
    EXPECT_TRUE(HeartenCache::isChapterPlayed(0));
    driver.tap("UISupportOpen/Panel_touch");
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

    for (int chapter = 0; chapter <= 5; ++chapter) HeartenCache::markChapterPlayed(chapter);
    g_openDlgWithName(route::UISupportImport, {}, Layer::_view);
    driver.until("UISupportImport/Button_get");
    driver.tap("UISupportImport/Button_get");
    EXPECT_THAT(driver.toasts(), Contains(text(849)));
    EXPECT_FALSE(isScreenOpen(route::UISupportFinish));
}

}  // namespace
}  // namespace tarn
