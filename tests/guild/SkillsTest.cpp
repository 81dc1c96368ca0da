// The guild skills: the cycle, the reset's price and refund as tables, and the screens over replies fed to the
// caches, with what they send.
#include "cache/GuildCache.h"
#include "guild/rules/Skills.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

// Checks the guild skills first as rules over plain numbers, then through the screens that use
// them. The screen tests all start from Skills::open, which puts a purse and a list of skill
// records into the caches before the skill screen opens. A tap sends a request and the levels on
// the screen change with the reply, so the tests tap twice, refuse, or answer with amounts of
// their own to see which side the screen follows.
TEST(GuildSkills, TheCycleRaisesTheFirstSkillThatLagsAndPricesGrowWithTheLevels) {
    struct Cycle {
        // One level for each skill, the first standing for position 1.
        std::vector<uint32_t> levels;
        uint32_t position;
    };
    // The position is the first one below the highest level: 5, 5, 4 gives 3. When all are level,
    // as with six fives, a new round begins at 1. The last row has four skills, so the rule does
    // not rest on there being six.
    for (const Cycle& entry : {Cycle{{0, 0, 0, 0, 0, 0}, 1}, Cycle{{5, 5, 4, 4, 4, 4}, 3}, Cycle{{5, 4, 4, 4, 4, 4}, 2},
                               Cycle{{5, 5, 5, 5, 5, 5}, 1}, Cycle{{1, 1, 1, 0}, 4}}) {
        EXPECT_EQ(cyclePosition(entry.levels), entry.position) << entry.levels.size();
    }
    struct Price {
        uint32_t resets;
        int64_t levels;
        SkillKind kind;
        int64_t diamonds;
    };
    // The two middle rows differ in levels alone: after one reset, 5 levels cost 500 and 20 cost
    // 1200.
    for (const Price& entry : {Price{0, 40, SkillKind::Stat, 300}, Price{1, 5, SkillKind::Stat, 500},
                               Price{1, 20, SkillKind::Stat, 1200}, Price{2, 20, SkillKind::Gift, 1800}}) {
        EXPECT_EQ(resetPrice(entry.resets, entry.levels, entry.kind), entry.diamonds) << entry.levels;
    }
}

TEST(GuildSkills, AResetRefundsEachLevelBoughtByItsPercent) {
    TestTables tables;
    std::vector<player::TRICKINFO> records(6);
    // Positions count from 1 and the records from 0. Positions 1 and 2 get one level each, which
    // makes the level sum of 2 below.
    for (uint32_t pos = 1; pos <= 6; ++pos) {
        records[pos - 1].set_pos(pos);
        records[pos - 1].set_lv(pos <= 2 ? 1 : 0);
    }
    const SkillRefund refund = statRefund(1, records);
    EXPECT_EQ(refund.levelSum, 2);
    // Two levels were bought, yet each item is listed once, so the costs are added up by item.
    // ElementsAre also fixes their order.
    EXPECT_THAT(refund.items, ElementsAre(ItemCount{8007, 13}, ItemCount{8001, 3960}));
}

TEST(GuildSkills, APrerequisiteAsksTheOtherProfessionsFirst) {
    const std::vector<std::vector<uint32_t>> low(4, std::vector<uint32_t>(6, 0));
    std::vector<std::vector<uint32_t>> oneHigh = low;
    // Raises the second profession to 63 in all its skills, while the other three stay at 0.
    oneHigh[1].assign(6, 63);
    EXPECT_EQ(statPrerequisite(0, low), std::nullopt);
    EXPECT_EQ(statPrerequisite(63, low), 63);  // all four fall short
    // One profession that reaches the level is enough, even with three others at 0. No value means
    // that nothing is missing.
    EXPECT_EQ(statPrerequisite(63, oneHigh), std::nullopt);
    EXPECT_TRUE(giftPrerequisite(1, 0, 1, low).refused);  // the shown profession: refused without a word
    EXPECT_FALSE(giftPrerequisite(1, 0, 1, low).shortOf);
    // A need that falls on the other professions names the missing level, here 4, so that the
    // player can be told. Professions count from 1 in this call, so the raised row 1 is profession
    // 2, one of the others.
    EXPECT_EQ(giftPrerequisite(0, 4, 1, low).shortOf, 4);
    EXPECT_FALSE(giftPrerequisite(0, 4, 1, oneHigh).refused);  // two of the others fall short
}

struct Skills : Screens {
    // The purse text replaces the default as a whole, so a test that passes its own must spell out
    // each currency it needs. The record is emptied before the screen opens.
    void open(std::string_view tricks, std::string_view player = "faction_money: 100000 gold: 10000000 diamond: 1000",
              Layer layer = Layer::_view) {
        update(fmt::format("factionid: 101 authority: 1 lv: 40 {}", player));
        push<player::MSG_PLAYER_TRICKINFO_RESP>(std::string(tricks));
        sent();
        g_openDlgWithName(route::UIGuildSkill, {}, layer);
        driver.step();
    }
    // Writes one record for each level, with positions from 1 and the same reset count in all.
    // Each ends in a space, so a gift record can be appended directly.
    static std::string stat(std::vector<int> levels, int resets = 0) {
        std::string text;
        for (size_t pos = 1; pos <= levels.size(); ++pos)
            text += fmt::format("tricklist {{ profession: 1 pos: {} lv: {} skilltype: 0 resetcount: {} }} ", pos,
                                levels[pos - 1], resets);
        return text;
    }
    std::string slot(int i, std::string_view name) {
        return fmt::format("UIGuildSkill/Panel_routine/Panel_skill_{}/{}", i, name);
    }
};

TEST_F(Skills, TheStatPanelShowsTheTierInProgressAndItsCurrentRow) {
    open(stat({5, 5, 4, 4, 4, 4}));
    // The slots show the level being worked towards, not their own: positions 3 to 6 have level 4
    // but read 5. Colour tells them apart: slot 2 has reached 5, slot 3 is grey and is also the
    // selected one, as the next to be raised.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(driver.text(slot(i, "Text_skill_lv")), "5") << i;
    EXPECT_FALSE(driver.find(slot(2, "Image_skill_icon")).as<Widget>()->isGrey());
    EXPECT_TRUE(driver.find(slot(3, "Image_skill_icon")).as<Widget>()->isGrey());
    EXPECT_TRUE(driver.isShown(slot(3, "Panel_effect_select")));
    EXPECT_TRUE(driver.isShown("UIGuildSkill/Button_reset"));
    EXPECT_THAT(driver.text("UIGuildSkill/Panel_routine/Text_grade"), testing::HasSubstr("(5/78)"));
}

TEST_F(Skills, ALevelUpWaitsForItsReplyAndMayBeAskedAgainAfterARefusal) {
    open(stat({0, 0, 0, 0, 0, 0}));
    // With no level bought there is nothing to reset, so the button is hidden.
    EXPECT_FALSE(driver.isShown("UIGuildSkill/Button_reset"));
    driver.tap("UIGuildSkill/Panel_routine/Button_activate");
    driver.tap("UIGuildSkill/Panel_routine/Button_activate");
    EXPECT_EQ(sent(), "PLAYER_TRICK profession=1 pos=1 skilltype=0");
    // The second tap above sent nothing, as the first was still waiting. A refusal ends that wait
    // without moving the cycle, so the next tap asks for position 1 again.
    reply<player::MSG_PLAYER_TRICK_RESP>("returncode: 1117");
    driver.tap("UIGuildSkill/Panel_routine/Button_activate");
    EXPECT_EQ(sent(), "PLAYER_TRICK profession=1 pos=1 skilltype=0");
    reply<player::MSG_PLAYER_TRICK_RESP>("profession: 1 pos: 1 lv: 1 skilltype: 0");
    expectToast(1104);
    // With levels 1, 0, 0, 0, 0, 0 the first skill that lags is position 2, so the selection moves
    // there and the next request names it.
    EXPECT_TRUE(driver.isShown(slot(2, "Panel_effect_select")));
    driver.tap("UIGuildSkill/Panel_routine/Button_activate");
    EXPECT_EQ(sent(), "PLAYER_TRICK profession=1 pos=2 skilltype=0");
}

TEST_F(Skills, ALevelUpWithoutTheCostSendsNothing) {
    // Gold is plentiful and faction_money is 0, so one missing currency is enough to hold the
    // request back.
    open(stat({0, 0, 0, 0, 0, 0}), "faction_money: 0 gold: 10000000");
    driver.tap("UIGuildSkill/Panel_routine/Button_activate");
    EXPECT_EQ(sent(), "");
}

TEST_F(Skills, AResetIsPaidOnceAndShowsWhatTheServerGranted) {
    open(stat({1, 1, 0, 0, 0, 0}, 1));
    driver.tap("UIGuildSkill/Button_reset");
    ASSERT_TRUE(isScreenOpen(route::UIGuildSkillReset));
    // The confirm button starts grey and counts down; 3.1 seconds is enough to run it out and
    // bring its usual text back.
    EXPECT_EQ(driver.text("UIGuildSkillReset/Text_confirm"), "2s");
    EXPECT_TRUE(grey("UIGuildSkillReset/Button_confirm"));
    driver.wait(3.1);
    EXPECT_EQ(driver.text("UIGuildSkillReset/Text_confirm"), g_getStrById(TextId{514}));
    driver.tap("UIGuildSkillReset/Button_confirm");
    driver.tap("UIGuildSkillReset/Button_confirm");
    EXPECT_EQ(sent(), "PLAYER_TRICKRESET skilltype=0 profession=1");
    // The 77 is made up to differ from the 13 that the refund rule gives for two levels in the
    // test above. Seeing 77 shows that the reward popup lists the server's award and not the
    // client's own sum.
    reply<player::MSG_PLAYER_TRICKRESET_RESP>(
        "skilltype: 0 profession: 1 award { award_type: at_item configid: 8007 count: 77 }");
    EXPECT_FALSE(isScreenOpen(route::UIGuildSkillReset));
    ASSERT_TRUE(isScreenOpen(route::UIReward));
    EXPECT_THAT(driver.text("UIReward"), testing::HasSubstr("77"));
    EXPECT_FALSE(driver.isShown("UIGuildSkill/Button_reset"));
    // All levels are back at 0, and the slot shows the level being worked towards, which is 1.
    EXPECT_EQ(driver.text(slot(1, "Text_skill_lv")), "1");
}

TEST_F(Skills, TheSpecialGiftShowsItsLevelsAndOpensTheLevelGainedOnSuccess) {
    // The gift record is told apart from the six stat records by skilltype 1.
    open(stat({0, 0, 0, 0, 0, 0}) + "tricklist { profession: 1 pos: 5 lv: 0 skilltype: 1 }");
    driver.tap("UIGuildSkill/Button_pvp");
    driver.tap("UIGuildSkill/Panel_pvp/Panel_giftskill_5");
    ASSERT_TRUE(isScreenOpen(route::UIGuildSkillUp));
    // At level 0 the gift has no effect yet, and text 517 stands in its place.
    EXPECT_EQ(driver.text("UIGuildSkillUp/Text_skill_now_des"), g_getStrById(TextId{517}));
    driver.tap("UIGuildSkillUp/Button_lvup");
    EXPECT_EQ(sent(), "PLAYER_TRICK profession=1 pos=5 skilltype=1");
    reply<player::MSG_PLAYER_TRICK_RESP>("profession: 1 pos: 5 lv: 1 skilltype: 1");
    EXPECT_FALSE(isScreenOpen(route::UIGuildSkillUp));
    ASSERT_TRUE(isScreenOpen(route::UIGuildSkillLvUp));
    EXPECT_EQ(driver.text("UIGuildSkillLvUp/Text_next_lv"), "1");
}

TEST_F(Skills, OpenedOverAHerosAttributePopupItsPopupsOpenAboveIt) {
    // A player closes a popup with a touch beside its frame, which reaches its backdrop only when it lies on top.
    const auto tapBeside = [&](std::string_view popup) {
        const Rect frame = driver.find(fmt::format("{}/Panel_frame", popup))->worldBounds();
        // Aims above the frame, at its middle across and halfway between the screen's top edge and
        // the frame: a frame at y 200 is touched at y 100.
        driver.tapAt({frame.x + frame.width / 2, frame.y / 2});
        driver.wait(0.6);
        EXPECT_FALSE(findScreenNamed(popup)) << popup << " lies beneath";
    };
    // The hero attribute popup opens the skills on the border layer, over the default one.
    open(stat({1, 0, 0, 0, 0, 0}) + "tricklist { profession: 1 pos: 5 lv: 0 skilltype: 1 }",
         "faction_money: 100000 gold: 10000000 diamond: 1000", Layer::_border);
    driver.tap("UIGuildSkill/Button_account");
    tapBeside("UIRule");
    driver.tap("UIGuildSkill/Button_pvp");
    driver.tap("UIGuildSkill/Panel_pvp/Panel_giftskill_5");
    driver.tap("UIGuildSkillUp/Button_lvup");
    EXPECT_EQ(sent(), "PLAYER_TRICK profession=1 pos=5 skilltype=1");
    reply<player::MSG_PLAYER_TRICK_RESP>("profession: 1 pos: 5 lv: 1 skilltype: 1");
    // This popup is opened by the reply rather than by a tap, so it has to find the right layer by
    // another path than the rules and the reset.
    tapBeside("UIGuildSkillLvUp");
    driver.tap("UIGuildSkill/Button_routine");
    driver.tap("UIGuildSkill/Button_reset");
    // The touch comes while the confirm button is still counting down, so closing does not wait
    // for it.
    tapBeside("UIGuildSkillReset");
}

}  // namespace
}  // namespace tarn::test
