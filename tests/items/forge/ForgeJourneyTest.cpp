// The forge as a player uses it: real taps on the real client against the local server, with what each step sends
// and shows.
#include <gmock/gmock.h>

#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "items/forge/RunePage.h"
#include "items/forge/UIEquip.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/framework.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "screens/text/RichText.h"
#include "tests/items/forge/ForgeFixture.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"

namespace tarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Three apprentice helmets make one traveller helmet, the ratio behind the counts in the tests
// below.
constexpr int kApprenticeHelmet = 1400301;
constexpr int kTravellerHelmet = 1400302;
/// Effects 48 and 50 last under a second; their end sends the request.
constexpr double kEffect = 1.2;

struct Forge : ForgeFixture {
    // Page 1 is the equipment and page 2 the runes. The closing call to sent() throws away the
    // requests made while opening, so a test's first look at the requests starts from none.
    void openForge(int page) {
        g_openDlgWithName(route::UIEquip, {.page = page}, Layer::_view);
        driver.until("UIEquip");
        driver.sent();
    }
    /// The requests since the last call, with their fields.
    std::vector<std::string> sentWithFields() { return driver.sentWithFields(); }
    // Compares a toast with the whole text from the table. A text whose placeholder has been
    // filled in would not match, so such toasts are compared with their finished wording.
    bool toasted(int textId) { return std::ranges::count(driver.toasts(), g_getStrById(TextId{textId})) > 0; }
    // Dereferences the screen it looks up, so it may be called just while the forge is open.
    RunePage& runePage() { return findScreen<UIEquip>()->runePage(); }
};

TEST_F(Forge, EquipmentIsComposedSinglyInABatchAndWithOneKey) {
    // Seven pieces at three each pay for two composes and leave one over; the price shown for two,
    // 2112, is 1056 for one.
    give(kApprenticeHelmet, 7);
    openForge(1);
    driver.tap("UIEquip/Button_equip_2");
    EXPECT_EQ(driver.text("UIEquip/Panel_compose/Text_need"), "7/3");
    EXPECT_EQ(driver.text("UIEquip/Panel_compose/Text_num"), "2");  // as many as the pieces allow
    EXPECT_EQ(driver.text("UIEquip/Panel_compose/Text_cost"), "2112");

    driver.tap("UIEquip/Panel_compose/Button_minus");
    EXPECT_EQ(driver.text("UIEquip/Panel_compose/Text_num"), "1");
    driver.tap("UIEquip/Panel_compose/Button_compose");
    EXPECT_THAT(sentWithFields(), IsEmpty()) << "the effect plays first";
    // The request leaves at the end of the effect, so the wait must outlast it before the request
    // is looked for.
    driver.wait(kEffect);
    EXPECT_THAT(sentWithFields(), ElementsAre("MSGID_ITEM_COMPOSE_EQUIPMENT_REQ configid=1400302 num=1"));
    driver.until("UIReward");
    EXPECT_EQ(ItemCache::getItemCount(kTravellerHelmet), 1);
    EXPECT_EQ(driver.text("UIEquip/Panel_compose/Text_need"), "4/3");  // drawn again from the bag
    // The reward is closed before the next press, which is meant for the forge beneath.
    g_closeDlgWithName(route::UIReward);

    // The four left and these five make nine. The number chosen earlier was 1, yet the request
    // below carries 3: after a change in the bag the page goes back to the largest number
    // possible.
    give(kApprenticeHelmet, 5);  // nine: three composes
    driver.tap("UIEquip/Panel_compose/Button_compose");
    driver.wait(kEffect);
    EXPECT_THAT(sentWithFields(), ElementsAre("MSGID_ITEM_COMPOSE_EQUIPMENT_REQ configid=1400302 num=3"));
    driver.until("UIReward");
    g_closeDlgWithName(route::UIReward);
    // One from the first compose and three from the second.
    EXPECT_EQ(ItemCache::getItemCount(kTravellerHelmet), 4);

    // The nine pieces are used up. The press ends in toast 812 and no request, even after the time
    // an effect would take.
    driver.tap("UIEquip/Panel_compose/Button_compose");  // no pieces left
    driver.wait(kEffect);
    EXPECT_TRUE(toasted(812));
    EXPECT_THAT(sentWithFields(), IsEmpty());

    driver.tap("UIEquip/Button_onebond");
    driver.until("UIEquipSynthesizes/Button_Sure");
    EXPECT_THAT(sentWithFields(), ElementsAre("MSGID_ITEM_AUTO_COMPOSE_PRE_REQ itemtype=4003",
                                              "MSGID_ITEM_AUTO_COMPOSE_PRE_REQ itemtype=4003"));
    driver.tap("UIEquipSynthesizes/Button_Sure");
    driver.untilGone("UIEquipSynthesizes");
    EXPECT_THAT(sentWithFields(), ElementsAre("MSGID_ITEM_AUTO_COMPOSE_REQ itemtype=4003"));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    EXPECT_EQ(ItemCache::getItemCount(1400303), 1);  // three of the four
    // 4 - 3 leaves one.
    EXPECT_EQ(ItemCache::getItemCount(kTravellerHelmet), 1);
}

TEST_F(Forge, APressDuringTheComposeEffectPlaysASecondEffectAndSendsASecondRequest) {
    give(kApprenticeHelmet, 7);
    openForge(1);
    driver.tap("UIEquip/Button_equip_2");
    driver.tap("UIEquip/Panel_compose/Button_compose");
    // Shorter than the effect, so the second press falls while the first effect is still playing.
    driver.wait(0.35);
    driver.tap("UIEquip/Panel_compose/Button_compose");
    const Handle<Node> holder = driver.find("UIEquip/Panel_equip_effect");
    ASSERT_TRUE(holder);
    // The holder may have children of other types, so they are filtered by a cast and by the
    // effect's number. This has to be counted before the long wait below, by whose end the effects
    // are over.
    EXPECT_EQ(std::ranges::count_if(holder->children(),
                                    [](const Node* child) {
                                        const auto* effect = dynamic_cast<const GameEffect*>(child);
                                        return effect && effect->effectId() == 50;
                                    }),
              2);
    driver.wait(kEffect);
    // Both requests ask for two. The first press sends nothing until its effect ends, so the bag
    // is unchanged when the second press reads its number.
    EXPECT_THAT(sentWithFields(), ElementsAre("MSGID_ITEM_COMPOSE_EQUIPMENT_REQ configid=1400302 num=2",
                                              "MSGID_ITEM_COMPOSE_EQUIPMENT_REQ configid=1400302 num=2"));
}

TEST_F(Forge, TwoComposesAnsweredInTurnShowTheirRewardsInTurn) {
    // Two composes of one take six of the seven pieces, so both requests can be granted.
    give(kApprenticeHelmet, 7);
    openForge(1);
    driver.tap("UIEquip/Button_equip_2");
    driver.tap("UIEquip/Panel_compose/Button_minus");  // one at a time: the pieces pay for both
    driver.tap("UIEquip/Panel_compose/Button_compose");
    driver.wait(0.35);
    driver.tap("UIEquip/Panel_compose/Button_compose");
    driver.wait(kEffect);
    EXPECT_THAT(sentWithFields(), ElementsAre("MSGID_ITEM_COMPOSE_EQUIPMENT_REQ configid=1400302 num=1",
                                              "MSGID_ITEM_COMPOSE_EQUIPMENT_REQ configid=1400302 num=1"));
    // Both answers must be in before the popups are looked at; otherwise a missing second popup
    // might just be late.
    driver.waitFor("both replies", [] { return ItemCache::getItemCount(kTravellerHelmet) == 2; });
    // In each round the popup has to be open and is then dismissed by a tap beside it. The second
    // round passes only if another popup follows the first.
    for (const char* award : {"the first award", "the second award"}) {
        driver.waitFor(
            award, [] { return isScreenOpen(route::UIReward); }, 5);
        driver.wait(0.35);
        driver.tapAt({360, 60});  // beside the popup
        driver.wait(0.35);
    }
    EXPECT_FALSE(isScreenOpen(route::UIReward)) << "each award is shown once";
}

TEST_F(Forge, TheOneKeyPreviewShowsEveryPreviewThatComesWhoeverAskedForIt) {
    give(1400101, 30);
    openForge(1);
    driver.tap("UIEquip/Button_onebond");
    driver.until("UIEquipSynthesizes/Button_Sure");
    driver.step();
    // Dictates the next answer. A price of 777 and a single item make this preview easy to tell
    // from the one already shown.
    driver.server().command(
        "answer ITEM_AUTO_COMPOSE_PRE_REQ item {itemid: 1400102 count: 9} cost {itemid: 8001 count: 777}");
    item::MSG_ITEM_AUTO_COMPOSE_PRE_REQ elsewhere;
    // Another item type than the screen asked for, sent from outside it: the screen must show the
    // answer by its kind of message and not by who asked.
    elsewhere.set_itemtype(4001);
    NetWorkManager::sendMsg(elsewhere);
    driver.waitFor("the other preview", [&] {
        const Handle<UIBase> preview = findScreen(route::UIEquipSynthesizes);
        return preview && preview->widget<RichText>("Text_cost_rich").getString().find("777") != std::string::npos;
    });
    // The dictated answer has one item, so a second cell would be left over from the earlier
    // preview.
    EXPECT_FALSE(driver.find("UIEquipSynthesizes/ListView_items/Cell_2"));
}

TEST_F(Forge, NothingToComposeWithOneKeySaysSoAndAShortPurseSendsNothing) {
    openForge(1);
    driver.tap("UIEquip/Button_onebond");
    // With nothing to compose the player gets a toast in place of an empty preview.
    driver.waitFor("the toast", [&] { return toasted(1887); });
    EXPECT_FALSE(isScreenOpen(route::UIEquipSynthesizes));

    give(1400101, 30);
    // Enough material but too little gold, so the preview opens and the refusal comes at its sure
    // button.
    driver.server().command("set gold 100");
    driver.step();
    driver.tap("UIEquip/Button_onebond");
    driver.until("UIEquipSynthesizes/Button_Sure");
    {
        // The price line is as wide as its text and a margin, within the label that it stands in for.
        Handle<UIBase> preview = findScreen(route::UIEquipSynthesizes);
        const Label& label = preview->widget<Label>("Text_cost");
        const RichText& line = preview->widget<RichText>("Text_cost_rich");
        EXPECT_LT(line.width(), label.width());
        EXPECT_NEAR(line.width(), line.textSize().width + 20, 1);
    }
    // Drops the preview's own requests, so that the emptiness checked next speaks of the sure
    // button alone.
    sentWithFields();
    driver.tap("UIEquipSynthesizes/Button_Sure");
    driver.step();
    EXPECT_THAT(sentWithFields(), IsEmpty());
    // The refused press leaves the preview open.
    EXPECT_TRUE(isScreenOpen(route::UIEquipSynthesizes));
}

TEST_F(Forge, RunesOfOneKindAreComposedAndAFailureNamesItsConsolations) {
    // Three rough runes and two common ones: both kinds could fill a slot, and the button must
    // keep to one of them.
    give(kRoughRune, 3);
    give(kCommonRune, 2);
    openForge(2);
    EXPECT_TRUE(driver.isShown("UIEquip/Text_rune_tips"));  // "at least two runes of one kind"

    driver.tap("UIEquip/Panel_runes/Button_compose");  // the fill takes the three rough ones, of one kind
    ASSERT_EQ(runePage().selection().size(), 3u);
    for (const RuneChoice& rune : runePage().selection()) EXPECT_EQ(rune.configid, kRoughRune);
    EXPECT_EQ(driver.text("UIEquip/Text_success"), "成功率：55%");

    // At 55% the outcome would be a matter of luck, so the failure and its awards are dictated to
    // the server before the press.
    driver.server().command(
        "answer ITEM_COMPOSE_RUNE_REQ succ: 0 award {configid: 8028 count: 15} award {configid: 8001 count: 500}");
    driver.tap("UIEquip/Button_oneclick");
    driver.wait(kEffect);
    // The request must name the three runes in bag order. They have to be in the bag still at this
    // point, or the list would be too short for the three reads below. The configid of 2 is not
    // the kind of the runes, which is 1401101.
    const std::vector<uint64_t> rough = runes(kRoughRune);
    EXPECT_THAT(sentWithFields(), ElementsAre(fmt::format("MSGID_ITEM_COMPOSE_RUNE_REQ configid=2 itemid={},{},{}",
                                                          rough[0], rough[1], rough[2])));
    driver.waitFor("the toasts", [&] { return toasted(462); });
    const std::vector<std::string> toasts = driver.toasts();
    // AllOf inside Contains asks for one toast that holds both names and both amounts; two
    // separate toasts would not do.
    EXPECT_THAT(toasts, Contains(testing::AllOf(testing::HasSubstr("符文精华"), testing::HasSubstr("×15"),
                                                testing::HasSubstr("金币"), testing::HasSubstr("×500"))));
    // A failure empties the slots too, so the second attempt has to fill them again.
    EXPECT_THAT(runePage().selection(), IsEmpty());
    EXPECT_TRUE(driver.isShown("UIEquip/Text_rune_tips"));

    driver.tap("UIEquip/Panel_runes/Button_compose");
    // The same press with a dictated success: now the award comes in the reward popup, along with
    // toast 461.
    driver.server().command("answer ITEM_COMPOSE_RUNE_REQ succ: 1 award {configid: 1401102 count: 1}");
    driver.tap("UIEquip/Button_oneclick");
    driver.wait(kEffect);
    driver.until("UIReward");
    EXPECT_TRUE(toasted(461));
}

TEST_F(Forge, ThePickerTicksOneKindOnlyAndHandsItsChoiceBack) {
    // Two rough and six common runes make eight cells, with the rough ones in cells 1 and 2 and
    // the common ones in 3 to 8.
    give(kRoughRune, 2);
    give(kCommonRune, 6);
    openForge(2);
    driver.tap("UIEquip/Panel_rune_3");
    driver.until("UIEquipRuneSelect/ListView_runes/Cell_8");
    EXPECT_EQ(driver.text("UIEquipRuneSelect/Text_count"), "(已选择：0/5)");
    driver.tap("UIEquipRuneSelect/Cell_1/Image_select_rune_bg");  // rough, quality 1, first
    driver.tap("UIEquipRuneSelect/Cell_3/Image_select_rune_bg");  // common
    EXPECT_TRUE(toasted(363));
    // With the rough rune unticked the kind is open again, so the common ones are accepted.
    driver.tap("UIEquipRuneSelect/Cell_1/Image_select_rune_bg");  // untick
    // Six taps for five places: cells 3 to 7 are ticked, and cell 8 gets toast 272.
    for (int cell = 3; cell <= 8; ++cell) {
        driver.tap(fmt::format("UIEquipRuneSelect/Cell_{}/Image_select_rune_bg", cell));
    }
    EXPECT_TRUE(toasted(272));
    EXPECT_EQ(driver.text("UIEquipRuneSelect/Text_count"), "(已选择：5/5)");
    driver.tap("UIEquipRuneSelect/Button_get");
    driver.untilGone("UIEquipRuneSelect");
    ASSERT_EQ(runePage().selection().size(), 5u);
    EXPECT_EQ(runePage().selection().front().configid, kCommonRune);

    driver.tap("UIEquip/Panel_rune_1");  // opened again, the five start ticked
    driver.until("UIEquipRuneSelect");
    EXPECT_EQ(driver.text("UIEquipRuneSelect/Text_count"), "(已选择：5/5)");

    // The common runes' recipe asks for level 15.
    driver.tapAt({360, 1200});  // outside: the slots stay as they are
    driver.untilGone("UIEquipRuneSelect");
    // Clears the record, so that the check at the end covers the refused press alone.
    sentWithFields();
    driver.tap("UIEquip/Button_oneclick");
    driver.wait(kEffect);
    // The text is compared in its finished form because it has the level filled in. The recipe's
    // level is tested at the press, and the five runes could be chosen without it.
    EXPECT_TRUE(std::ranges::count(driver.toasts(), "15级开启") > 0);
    EXPECT_THAT(sentWithFields(), IsEmpty());
}

TEST_F(Forge, SmeltingIsClaimedOnceThePointsAreThere) {
    // 600 short of the 1000 needed, so the button is there but must do nothing.
    driver.server().command("set smelt 400");
    driver.step();
    openForge(2);
    driver.tap("UIEquip/Button_melting");
    driver.until("UIEquipSmelReward/Button_Sure");
    driver.tap("UIEquipSmelReward/Button_Sure");  // greyed: nothing
    driver.step();
    EXPECT_THAT(sentWithFields(), IsEmpty());

    // Changed while the popup is open, which must show the new points without being reopened.
    driver.server().command("set smelt 1300");
    driver.step();
    EXPECT_EQ(driver.text("UIEquipSmelReward/Text_points"), "1300/1000");
    driver.tap("UIEquipSmelReward/Button_Sure");
    driver.untilGone("UIEquipSmelReward");
    EXPECT_THAT(sentWithFields(), ElementsAre("MSGID_ITEM_SMELT_REQ"));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    // 1300 - 1000: the surplus stays for the next claim, and a single rune is granted.
    EXPECT_EQ(driver.text("UIEquip/Text_melting_num"), "300");
    EXPECT_EQ(runes(kShiningRune).size(), 1u);
}

TEST_F(Forge, ARecastThatHasComeDueLetsThePlayerPickASkill) {
    give(kShiningRune, 1);
    // Far more essence and gold than ten recasts should need, so that none of the rolls below is
    // refused for its price.
    give(8028, 2000);
    give(8001, 10'000'000);
    const uint64_t rune = runes(kShiningRune).front();
    g_openDlgWithName(route::UIRuneRecast, {.runeId = rune});
    driver.until("UIRuneRecast/Button_recast_start");
    // Nothing has been rolled yet, so there is no result to save.
    EXPECT_FALSE(driver.isShown("UIRuneRecast/Button_save"));
    EXPECT_FALSE(driver.isShown("UIRuneRecast/CheckBox_luck"));  // quality 4 counts, but has no luck
    // The tenth roll makes the recast due. Just the last request is compared; the count of 10/10
    // below shows that the others went through.
    for (int roll = 0; roll < 10; ++roll) driver.tap("UIRuneRecast/Button_recast_start");
    EXPECT_EQ(sentWithFields().back(), fmt::format("MSGID_ITEM_RUNE_RECAST_REQ itemid={} recast=1 chose=0", rune));
    EXPECT_TRUE(driver.isShown("UIRuneRecast/Button_save"));
    EXPECT_EQ(driver.text("UIRuneRecast/Text_count"), "10/10");
    // At 10/10 the start button gives way, and the pick goes through Button_up.
    EXPECT_FALSE(driver.isShown("UIRuneRecast/Button_recast_start"));

    driver.tap("UIRuneRecast/Button_up");
    driver.until("UIRuneSkillSelect");
    driver.tap("UIRuneSkillSelect/ListView_skills/3/Button_Sure");
    driver.untilGone("UIRuneSkillSelect");
    driver.step();
    // chose is the place of the row tapped, the third. recast differs from the 1 that an ordinary
    // roll sends.
    EXPECT_THAT(sentWithFields(),
                ElementsAre(fmt::format("MSGID_ITEM_RUNE_RECAST_REQ itemid={} recast=3 chose=3", rune)));
    // The picked skill is merely waiting at this point, and the count starts again from 0. It
    // becomes the rune's skill when Save sends the replace request, which the second check on
    // skill() confirms.
    EXPECT_THAT(ItemCache::getItemInfo(rune)->ready_skill(), ElementsAre(6109033u));
    EXPECT_EQ(driver.text("UIRuneRecast/Text_count"), "0/10");
    EXPECT_TRUE(driver.isShown("UIRuneRecast/Button_recast_start"));

    driver.tap("UIRuneRecast/Button_save");
    driver.step();
    EXPECT_THAT(sentWithFields(), ElementsAre(fmt::format("MSGID_ITEM_RUNE_REPLACE_REQ itemid={}", rune)));
    EXPECT_THAT(ItemCache::getItemInfo(rune)->skill(), ElementsAre(6109033u));
    // With the waiting skill taken over, the button to save goes away again.
    EXPECT_FALSE(driver.isShown("UIRuneRecast/Button_save"));
}

TEST_F(Forge, ARecastShortOfEssenceNamesWhatIsMissingAndSendsNothing) {
    // The rune is granted without essence, so the price cannot be paid.
    give(kShiningRune, 1);
    g_openDlgWithName(route::UIRuneRecast, {.runeId = runes(kShiningRune).front()});
    driver.until("UIRuneRecast/Button_recast_start");
    sentWithFields();
    driver.tap("UIRuneRecast/Button_recast_start");
    driver.step();
    EXPECT_THAT(sentWithFields(), IsEmpty());
    // Either way of telling the player is accepted, the screen with the sources or a toast;
    // silence is not.
    EXPECT_TRUE(isScreenOpen(route::UIGetAway) || !driver.toasts().empty());
}

/// Recipes of the forge that name no price, or no rune to make.
struct ShortRecipes : Forge {
    // The base class is built first, so the client has already started when these rows are put in
    // place.
    ShortRecipes() {
        // The braces in the middle are the empty price: three apprentice helmets are asked for,
        // and nothing is charged.
        tables.replace("TAB_EquipComp", "NeedNum, u_Consume, NeeditemId", {"1400302: 3, {}, 1400301"});
        // The two recipes fail in different ways. The first has a result and no price; the second
        // costs 100 gold and makes nothing. Both ask for level 1 and two runes, so neither is
        // refused for level or number.
        tables.replace("TAB_RuneComp", "Itemid, NeedNum, NeedLv, u_Consume, Probability, u_Success",
                       {"1: 1401101, 2, 1, {}, 5000, {{1401102,1}}", "2: 1401102, 2, 1, {{8001,100}}, 5000, {}"});
    }
    TestTables tables;
};

TEST_F(ShortRecipes, ARecipeWithoutAPriceOrAResultIsAnErrorAndSendsNothing) {
    give(kApprenticeHelmet, 3);
    give(kRoughRune, 2);
    give(kCommonRune, 2);
    openForge(1);
    driver.tap("UIEquip/Button_equip_2");
    // Three pieces at three each: the number is still worked out although the price is missing.
    EXPECT_EQ(driver.text("UIEquip/Panel_compose/Text_num"), "1");
    EXPECT_FALSE(driver.isShown("UIEquip/Panel_compose/Text_cost"));  // no price to show, and none made up
    {
        // Declared in a block of its own, so that it covers this one press and is gone before the
        // runes are tried.
        ExpectedErrors errors;
        driver.tap("UIEquip/Panel_compose/Button_compose");
        driver.wait(kEffect);
        EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("names no price")));
    }

    driver.tap("UIEquip/Button_runes");
    for (const int kind : {kRoughRune, kCommonRune}) {
        // Fills the slots directly instead of through the picker, which is not what is tested
        // here.
        runePage().fillSlots(runes(kind));
        // The success panel appears for both kinds, so the error is raised by the press and not by
        // the filling.
        EXPECT_TRUE(driver.isShown("UIEquip/Panel_success")) << kind;
        EXPECT_EQ(driver.isShown("UIEquip/Text_rune_cost"), kind == kCommonRune);  // only the second has a price
        // New in each round: the list must hold exactly one message, and one left from the first
        // kind would break the second.
        ExpectedErrors errors;
        driver.tap("UIEquip/Button_oneclick");
        driver.wait(kEffect);
        EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("names no price or no result"))) << kind;
    }
    // The record was last cleared in openForge, so this covers the presses on both pages.
    EXPECT_THAT(sentWithFields(), IsEmpty());
}

}  // namespace
}  // namespace tarn::test
