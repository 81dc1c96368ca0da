// A veteran raises one newly gained hero from its first star to its top star by taps alone: levels and break levels,
// every star-up with the copies picked for the player and the rest chosen in the picker, equipment, runes and a
// talent. The server only makes the heroes that the star-ups consume.
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "heroes/HeroId.h"
#include "heroes/roster/RosterEntries.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;

/// A hero of the fourth race, first gained at four stars, whose ladder goes to nine.
constexpr int kRaised = 43401;
/// Five stars at its first, of the same race: the material of the race's slots.
constexpr int kMaterial = 41501;
constexpr int kRace = 4;
constexpr int kRuneSlots = 2;
constexpr TextId kBreakThrough{133};

struct TopStarJourney : testing::Test {
    TopStarJourney() { driver.step(); }

    uint64_t give(int kind, int star = 0) {
        const uint64_t id = std::stoull(driver.server().command(fmt::format("hero {} 1", kind)));
        if (star != 0) driver.server().command(fmt::format("star {} {}", id, star));
        driver.waitFor("the new hero", [&] {
            return findHero(HeroId{id}) && (star == 0 || heroOf(HeroId{id}).star() == uint32_t(star));
        });
        return id;
    }

    const hero::Hero& raised() const { return heroOf(HeroId{m_hero}); }
    int star() const { return static_cast<int>(raised().star()); }
    int level() const { return static_cast<int>(raised().lv()); }
    LevelCaps caps() const { return levelCapsOf(HeroCache::standingOf(raised())); }

    /// Once the first of them has opened, taps the backdrop of whichever of these popups is on top until none is
    /// left: a result can open the next one as it closes (a skill that a break level opened, a reward).
    void dismiss(std::initializer_list<std::string_view> popups) {
        driver.until(*popups.begin());
        const auto anyOpen = [&] {
            const std::vector<std::string> open = driver.screens();
            return std::ranges::any_of(popups, [&](std::string_view popup) { return std::ranges::count(open, popup); });
        };
        for (int tries = 0; tries < 6 && anyOpen(); ++tries) {
            driver.wait(0.5);
            driver.tapAt({8, 700});
        }
        driver.wait(0.3);
        EXPECT_FALSE(anyOpen()) << fmt::format("{}", fmt::join(driver.screens(), " "));
    }

    std::string sentDescribed() {
        std::string all;
        for (const SentRequest& request : driver.unreadRequests()) all += request.describe() + "\n";
        driver.takeRequests(driver.unreadRequests().size());
        return all;
    }

    /// Presses the level-up button below level 100 until a cap stops it, breaking through at each break cap that
    /// the star allows; each press asks for as many levels as it shows, never past the cap.
    void levelToCaps() {
        while (level() < caps().cap() || (level() < caps().ofStar && canBreak())) {
            SCOPED_TRACE(fmt::format("level {} at star {}", level(), star()));
            if (level() >= caps().ofBreak) {
                breakThrough();
                continue;
            }
            const int before = level();
            const int expected = level() >= 100 ? 1 : std::min(5, caps().cap() - level());
            EXPECT_EQ(driver.text("UIMyHero/Text_lv_up"), expected >= 2 ? formatText(g_getStrById(TextId{22}), expected)
                                                                        : std::string(g_getStrById(TextId{132})));
            driver.tap("UIMyHero/Button_lv_up");
            EXPECT_THAT(sentDescribed(),
                        HasSubstr(fmt::format("MSGID_HERO_UP_LV_REQ hero_id={} num={}", m_hero, expected)));
            driver.waitFor("the levels", [&] { return level() == before + expected; });
            EXPECT_THAT(driver.text("UIMyHero/Text_culture_level"),
                        HasSubstr(fmt::format("{}/{}", level(), caps().cap())));
        }
    }

    bool canBreak() const {
        const auto row = LocalData::getElevateStarInfo(g_tab<TAB_Hero>(kRaised)->StarID, star());
        return row && std::cmp_less(raised().breaklv(), row->MaxBreakLv);
    }

    void breakThrough() {
        const uint32_t before = raised().breaklv();
        EXPECT_EQ(driver.text("UIMyHero/Text_lv_up"), g_getStrById(kBreakThrough));
        driver.tap("UIMyHero/Button_lv_up");
        driver.until("UIMyHeroAdvance/ListView_att/Panel_attribute");
        driver.tap("UIMyHeroAdvance/Button_advance");
        EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_HERO_BREAK_REQ hero_id={}", m_hero)));
        driver.until("UIMyHeroAdvanceSuccess");
        EXPECT_EQ(raised().breaklv(), before + 1);
        EXPECT_EQ(driver.text("UIMyHeroAdvanceSuccess/Text_fight_next"), std::to_string(raised().fight()));
        dismiss({"UIMyHeroAdvanceSuccess", "UISkillActivate"});
    }

    /// The star tab's slots: a slot of copies is filled for the player; the others are chosen in the picker, the
    /// first entries of its grid one by one. The star-up then goes with what each slot holds.
    void starUp() {
        const int from = star();
        SCOPED_TRACE(fmt::format("star-up from {}", from));
        const auto row = LocalData::getElevateStarInfo(g_tab<TAB_Hero>(kRaised)->StarID, from);
        ASSERT_TRUE(row);
        int slot = 0;
        std::vector<int> counts;
        for (const StarMaterial& material : row->u_Consume1) {
            if (material.count <= 0) continue;
            ++slot;
            counts.push_back(material.count);
            const std::string panel = fmt::format("UIMyHero/Panel_usehero_{}", slot);
            if (material.kind == StarMaterial::kSameHero) {
                EXPECT_EQ(driver.text(panel + "/Text_expends_num"), fmt::format("{0}/{0}", material.count));
                continue;
            }
            EXPECT_EQ(driver.text(panel + "/Text_expends_num"), fmt::format("0/{}", material.count));
            driver.tap(panel);
            driver.until("UIMyHeroUp/ListView_hero/Cell_1");
            driver.wait(0.5);
            for (int cell = 1; cell <= material.count; ++cell)
                driver.tap(fmt::format("UIMyHeroUp/ListView_hero/Cell_{}/Panel_heroitem", cell));
            EXPECT_EQ(driver.text("UIMyHeroUp/Text_select_num"),
                      fmt::format("{0}{1}/{1}", g_getStrById(TextId{105}), material.count));
            driver.tap("UIMyHeroUp/Button_choose");
            driver.untilGone("UIMyHeroUp");
            EXPECT_EQ(driver.text(panel + "/Text_expends_num"), fmt::format("{0}/{0}", material.count));
        }
        const bool paysItems = !row->u_Consume2.empty() && row->u_Consume2.front().id != 0;
        driver.sent();
        driver.tap(paysItems ? "UIMyHero/Button_star_lv_cost" : "UIMyHero/Button_star_lv_up");
        const std::vector<SentRequest> sent = driver.unreadRequests();
        driver.takeRequests(sent.size());
        const auto request = std::ranges::find(sent, "MSGID_HERO_UP_STAR_REQ", &SentRequest::name);
        ASSERT_NE(request, sent.end());
        const std::string described = request->describe();
        EXPECT_THAT(described, HasSubstr(fmt::format("hero_id={}", m_hero)));
        for (size_t i = 1; i <= counts.size(); ++i) {
            EXPECT_THAT(described, HasSubstr(fmt::format("cost[{}].costdata[{}]", i, counts[i - 1])));
            EXPECT_THAT(described, testing::Not(HasSubstr(fmt::format("cost[{}].costdata[{}]", i, counts[i - 1] + 1))));
        }
        EXPECT_THAT(described, testing::Not(HasSubstr(fmt::format("cost[{}]", counts.size() + 1))));
        driver.until("UIMyHeroStarUP");
        EXPECT_EQ(star(), from + 1);
        dismiss({"UIMyHeroStarUP", "UIReward", "UITipsSkill"});
    }

    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
    uint64_t m_hero = 0;
};

TEST_F(TopStarJourney, AVeteranRaisesANewHeroToItsTopStarThroughEveryKindOfGrowth) {
    m_hero = give(kRaised);
    const int top = topStarOf(kRaised);
    ASSERT_EQ(star(), g_tab<TAB_Hero>(kRaised)->InitialStar);
    ASSERT_EQ(top, 9);

    // The roster's hero tab, the fourth race, and the new hero's cell.
    driver.tap("UIMainHome/Button_btn_func7");
    driver.until("UIMyHeroBag/ListView_page1/Cell_1");
    driver.tap(fmt::format("UIMyHeroBag/Button_type_{}", kRace));
    driver.wait(1);
    const std::vector<RosterEntry> roster = rosterEntries(kRace);
    const auto place = std::ranges::find(roster, m_hero, &RosterEntry::id);
    ASSERT_NE(place, roster.end());
    driver.tap(fmt::format("UIMyHeroBag/ListView_page1/Cell_{}/Panel_icon", place - roster.begin() + 1));
    driver.until("UIMyHero/Button_lv_up");
    driver.sent();

    // What the star-ups will consume, beside the veteran's own heroes: copies and heroes of the race.
    for (const int copyStar : {4, 4, 5, 5}) give(kRaised, copyStar);
    for (int i = 0; i < 13; ++i) give(kMaterial);
    for (int i = 0; i < 2; ++i) give(kMaterial, 6);

    // Levels and break levels to both caps of the first star, then a star-up from the go-to-star button.
    levelToCaps();
    ASSERT_EQ(level(), caps().ofStar);
    EXPECT_TRUE(driver.isShown("UIMyHero/Button_goto_star"));
    driver.tap("UIMyHero/Button_goto_star");
    driver.until("UIMyHero/Panel_usehero_1");
    starUp();

    // The rest of the ladder; the levels go up to each new cap on the culture tab, from level 100 held down.
    while (star() < top) {
        driver.tap("UIMyHero/Button_cultrue");
        levelToCaps();
        if (level() >= 100) break;
        driver.tap("UIMyHero/Button_star");
        driver.until("UIMyHero/Panel_usehero_1");
        starUp();
    }
    while (star() < top) {
        driver.tap("UIMyHero/Button_star");
        driver.until("UIMyHero/Panel_usehero_1");
        starUp();
    }
    EXPECT_EQ(star(), top);
    EXPECT_FALSE(driver.isShown("UIMyHero/Button_star"));

    // From level 100 the button repeats while held, one level a press, up to the top star's cap.
    driver.tap("UIMyHero/Button_cultrue");
    if (level() >= caps().ofBreak && canBreak()) breakThrough();
    driver.sent();
    const int from = level();
    ASSERT_GE(from, 100);
    while (level() < caps().cap()) {
        driver.hold("UIMyHero/Button_lv_up", 3);
        driver.wait(0.3);
    }
    const std::vector<std::string> presses = driver.sent();
    EXPECT_GE(std::ranges::count(presses, "MSGID_HERO_UP_LV_REQ"), caps().cap() - from);
    EXPECT_EQ(level(), caps().cap());
    EXPECT_EQ(level(), g_tab<TAB_Hero>(kRaised)->Maxlv);
    EXPECT_FALSE(driver.isShown("UIMyHero/Button_lv_up"));

    // Equipment: the first piece from its slot's picker, the others with the one-key button.
    driver.tap("UIMyHero/Button_equip");
    driver.tap("UIMyHero/Panel_equip_1/Button_equ_add");
    driver.until("UIMyHeroEquip/Button_puton");
    driver.tap("UIMyHeroEquip/Button_puton");
    EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_HERO_ATTACH_EQUIPMENT_REQ heroid={}", m_hero)));
    driver.waitFor("the first piece", [&] { return raised().equip_hole(0) != 0; });
    driver.untilGone("UIMyHeroEquip");
    EXPECT_FALSE(driver.isShown("UIMyHero/Panel_equip_1/Button_equ_add"));
    driver.tap("UIMyHero/Button_equip_up");
    EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_HERO_AUTO_ATTACH_EQUIPMENT_REQ heroid={}", m_hero)));
    driver.waitFor("all four pieces",
                   [&] { return std::ranges::none_of(raised().equip_hole(), [](auto id) { return id == 0; }); });
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_FALSE(driver.isShown(fmt::format("UIMyHero/Panel_equip_{}/Button_equ_add", slot))) << slot;

    // Runes: the first slot opened at level 100, the second at star 7.
    for (int slot = 1; slot <= kRuneSlots; ++slot) {
        SCOPED_TRACE(slot);
        driver.tap(fmt::format("UIMyHero/Panel_equip_sp_{}/Button_sp_add", slot));
        driver.until("UIMyHeroRune/Button_choose");
        driver.tap("UIMyHeroRune/Button_choose");
        EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_HERO_ATTACH_RUNE_REQ heroid={}", m_hero)));
        driver.waitFor("the rune", [&] { return raised().rune_hole(slot - 1) != 0; });
        driver.untilGone("UIMyHeroRune");
        EXPECT_TRUE(driver.isShown(fmt::format("UIMyHero/Panel_equip_sp_{}/Image_sp_icon", slot)));
    }

    // A talent in the slot that star 6 opened, learnt and then raised.
    driver.tap("UIMyHero/Button_gift");
    driver.tap("UIMyHero/Panel_gift_1/Button_gift_add");
    driver.until("UIMyHeroGift/Button_learn");
    driver.tap("UIMyHeroGift/Button_learn");
    EXPECT_THAT(sentDescribed(), testing::ContainsRegex(fmt::format(
                                     "MSGID_HERO_LEARN_SKILL_REQ heroid={} itemid=[0-9]+ index=1", m_hero)));
    dismiss({"UISkillActivate"});
    const uint32_t learnt = raised().learn_skill(0);
    ASSERT_NE(learnt, 0u);
    EXPECT_TRUE(driver.isShown("UIMyHero/Panel_gift_1/Image_gift_icon"));
    driver.tap("UIMyHero/Panel_gift_1");
    driver.until("UIMyHeroSkillUp/Button_Sure");
    driver.tap("UIMyHeroSkillUp/Button_Sure");
    EXPECT_THAT(sentDescribed(), HasSubstr(fmt::format("MSGID_HERO_LEARN_UP_REQ heroid={} index=1", m_hero)));
    dismiss({"UISkillActivate"});
    EXPECT_NE(raised().learn_skill(0), learnt);
    EXPECT_EQ(driver.text("UIMyHero/Panel_gift_1/Text_gift_lv"),
              std::to_string(g_tab<TAB_Skill>(raised().learn_skill(0))->Level));

    // What the culture tab shows at the end is the server's record.
    driver.tap("UIMyHero/Button_cultrue");
    EXPECT_EQ(driver.text("UIMyHero/Text_culture_power"), std::to_string(raised().fight()));
    EXPECT_THAT(driver.toasts(), testing::Not(Contains(std::string(g_getStrById(TextId{271})))));
}

}  // namespace
}  // namespace tarn::test
