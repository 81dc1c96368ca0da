// The research institute through real taps against the local server: a star-up with the slots it fills and those the
// player fills in the picker, and dismissals chosen by hand, quickly or by the institute itself.
#include <algorithm>
#include <sstream>

#include "cache/HeroCache.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/HeroTables.h"
#include "heroes/HeroId.h"
#include "heroes/cache/ResonanceCache.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "proto/lineup.pb.h"
#include "proto/resonate.pb.h"
#include "screens/Navigation.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRising = 14404;  // race 1, four stars: two copies, five of race 1, four at 3
constexpr std::array kRaceOneFourStars{11407, 11407, 12408, 12408, 14406};
constexpr int kRaceOneThreeStars = 13303;
constexpr int kLowStars[] = {12101, 13101, 11202, 22203};  // one and two stars

// Shared ground for the tests: heroes are given and locked first, then open() walks to the
// institute. Requests gather until sent() returns them and empties the record, so each check on
// sent() covers what went out since the previous call.
struct Institute : Home {
    Institute() { set("lv", 30); }

    // The server answers the command with the new hero's id as text. Waiting until the client's
    // cache has the hero lets callers look it up, lock it or open a screen straight away.
    uint64_t give(int kind, int level = 1) {
        const uint64_t id = std::stoull(driver.server().command(fmt::format("hero {} {}", kind, level)));
        driver.waitFor("the new hero", [&] { return findHero(HeroId{id}) != nullptr; });
        return id;
    }

    // Goes straight to the server instead of through a screen. The reply is ignored because the
    // wait is on the cached hero's own lock field, which is what the later checks read.
    void lock(uint64_t id) {
        hero::MSG_HERO_LOCK_REQ request;
        request.set_heroid(id);
        request.set_lock(1);
        NetWorkManager::sendMsg(request, [](const Inbound&) {}).detach();
        driver.waitFor("the lock", [&] { return heroOf(HeroId{id}).lock() == 1; });
    }

    // Waits for the first row before returning, then calls sent() for its side effect: lock
    // requests and whatever opening the screen sent are dropped, and a test can expect an exact
    // list afterwards.
    void open() {
        // The building stands near the city's left edge.
        driver.drag("UICity/Panel_scenery", {450, 0});
        driver.wait(1);
        driver.tap("Button_research");
        driver.until("UIResearch/ListView_rows/Cell_1/Panel_icon");
        driver.wait(0.5);
        sent();
    }

    // Slots count from 1 and the text reads as filled/wanted, such as "2/2". Slot 1 is the hero
    // that rises, so the sacrifices begin at slot 2.
    std::string slotCount(int slot) const {
        return driver.text(fmt::format("UIResearch/Panel_slot_{}/Text_num", slot));
    }
    static std::string nameOf(int kind) { return std::string(g_tab<TAB_Hero>(kind)->s_Name); }
    // Asks the client's cache, not the server, so a check after a request is meaningful only once
    // the reply or the pushed change has been waited for.
    static bool owns(uint64_t id) { return findHero(HeroId{id}) != nullptr; }
    static bool holds(int lineupType, uint64_t id) {
        return std::ranges::count(g_player.lineupOf(lineupType).heroid, id) > 0;
    }

    /// Taps the first `count` cells of the open picker and confirms.
    void pick(int count) {
        // The picker opens after the tap on a slot, so its first cell has to exist before the loop
        // taps it.
        driver.until("UIMyHeroUp/ListView_hero/Cell_1/Panel_heroitem");
        for (int cell = 1; cell <= count; ++cell)
            driver.tap(fmt::format("UIMyHeroUp/ListView_hero/Cell_{}/Panel_heroitem", cell));
        driver.tap("UIMyHeroUp/Button_choose");
        driver.wait(0.2);
    }

    /// A rise with slots left empty is refused with a toast and sends nothing.
    void expectTheRiseRefused() {
        driver.tap("UIResearch/Button_starup");
        EXPECT_TRUE(toasted(271));
        // Since open() emptied the record, this also shows that choosing tabs and rows before the
        // refused tap sent no request.
        EXPECT_THAT(sent(), IsEmpty());
    }

    /// Fills a slot in the picker with the first `count` heroes that it offers, which is all the slot wants.
    void fillInThePicker(int slot, int count) {
        driver.tap(fmt::format("UIResearch/Panel_slot_{}", slot));
        pick(count);
        // The one argument is used for both numbers: a count of 5 must read "5/5". A count below
        // what the slot wants would therefore fail here.
        EXPECT_EQ(slotCount(slot), fmt::format("{0}/{0}", count));
    }

    /// The heroes that a resolve request names, in ascending order.
    static std::vector<uint64_t> resolvedIds(const std::string& request) {
        // Any other request gives an empty list, so a comparison with the expected ids fails
        // instead of a parse throwing. "heroid=7,3" gives 3, 7; callers sort their expected ids to
        // match.
        std::vector<uint64_t> named;
        const std::string field = "MSGID_HERO_RESOLVE_REQ heroid=";
        if (!request.starts_with(field)) return named;
        std::stringstream list(request.substr(field.size()));
        for (std::string id; std::getline(list, id, ',');) named.push_back(std::stoull(id));
        std::ranges::sort(named);
        return named;
    }
};

TEST_F(Institute, ARiseTakesTheFreeCopiesItFilledAndTheRaceHeroesChosenInThePicker) {
    const uint64_t rising = give(kRising, 60);
    // At level 50 this copy stands above the two free ones at level 1, so a fill from the highest
    // level that overlooked the lock would take it first.
    const uint64_t lockedCopy = give(kRising, 50);
    lock(lockedCopy);
    const uint64_t copies[] = {give(kRising), give(kRising)};
    std::vector<uint64_t> sacrifices;
    for (const int kind : kRaceOneFourStars) sacrifices.push_back(give(kind));
    for (int i = 0; i < 4; ++i) sacrifices.push_back(give(kRaceOneThreeStars));
    open();
    driver.tap("UIResearch/Button_type_1");
    driver.wait(0.5);

    // The only step that the heroes complete comes first and is chosen; its copies are filled, never the locked one.
    EXPECT_EQ(driver.text("UIResearch/Text_target_name"), nameOf(kRising));
    // The total spans all four slots: the rising hero, 2 copies, 5 four-star and 4 three-star
    // heroes make 1 + 2 + 5 + 4 = 12. It counts what is at hand, so it is full while slots 3 and 4
    // are still empty.
    EXPECT_EQ(driver.text("UIResearch/ListView_rows/Cell_1/Text_have"), "12/12");
    EXPECT_EQ(slotCount(1), "1/1");
    EXPECT_EQ(slotCount(2), "2/2");
    EXPECT_EQ(slotCount(3), "0/5");
    EXPECT_EQ(slotCount(4), "0/4");
    expectTheRiseRefused();

    fillInThePicker(3, 5);
    fillInThePicker(4, 4);
    EXPECT_EQ(slotCount(3), "5/5");
    EXPECT_EQ(slotCount(2), "2/2") << "the picker's confirmation keeps the slots";

    driver.tap("UIResearch/Button_starup");
    driver.until("UIMyHeroStarUP");
    const std::vector<std::string> requests = sent();
    // The refused tap was already checked and its record emptied, so exactly one request may stand
    // here.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0], testing::StartsWith(fmt::format("MSGID_HERO_UP_STAR_REQ hero_id={} ", rising)));
    // The rising hero travels as hero_id, so cost[1] is slot 2 on the screen and cost[3] is slot
    // 4. Both copies are at level 1, and the lower id is expected first.
    EXPECT_THAT(requests[0], testing::HasSubstr(fmt::format("cost[1].costdata[1].ctype=1 cost[1].costdata[1].id={}",
                                                            std::min(copies[0], copies[1]))));
    // Entries are numbered from 1, so finding a fourth one shows that all four three-star heroes
    // of the last slot were sent.
    EXPECT_THAT(requests[0], testing::HasSubstr("cost[3].costdata[4]"));
    EXPECT_EQ(heroOf(HeroId{rising}).star(), 5u);
    EXPECT_TRUE(owns(lockedCopy));
    for (const uint64_t id : copies) EXPECT_FALSE(owns(id));
    // All nine being gone also shows that the picker's leading cells offered these heroes, and
    // neither the locked copy nor a copy already placed in slot 2.
    for (const uint64_t id : sacrifices) EXPECT_FALSE(owns(id));
    // Back on the star-up page, every race, with the slots of the new first step.
    EXPECT_TRUE(driver.isShown("UIResearch/Button_type_6/Image_select"));
}

// A requirement of any hero is the player's to fill: however many heroes are at hand its row never shows as able to
// rise, and its slot stays empty until the picker fills it; then the hero rises as any other.
TEST_F(Institute, ARowThatTakesAnyHeroNeverShowsAsAbleToRiseAndItsSlotIsFilledOnlyInThePicker) {
    constexpr int kTakesAny = 52401;  // race 5, four stars: two copies and four heroes of any race
    const uint64_t rising = give(kTakesAny, 60);
    for (int copy = 0; copy < 2; ++copy) give(kTakesAny);
    // Five heroes for a slot that wants four: there are enough at hand, so a missing red dot comes
    // from the rule for any-hero slots and not from a shortage.
    for (const int kind : kRaceOneFourStars) give(kind);
    // Checked before the screen opens, because the city's button must follow the same rule as the
    // tabs and rows inside.
    EXPECT_FALSE(isRedDotShown(*driver.find("Button_research")));
    open();
    for (const int tab : {5, 6})
        EXPECT_FALSE(isRedDotShown(*driver.find(fmt::format("UIResearch/Button_type_{}", tab))));
    driver.tap("UIResearch/Button_type_5");
    driver.wait(1);
    const auto cell = [](int n, std::string_view part) {
        return fmt::format("UIResearch/ListView_rows/Cell_{}/{}", n, part);
    };
    // Zero stands for not found, as cells count from 1. The assertion after the loop stops the
    // test before a cell numbered 0 could be tapped.
    int row = 0;
    // Runs until a cell is missing, so every row is checked for a red dot. Each tap chooses its
    // row, and the target name and slot 2 then describe that row; both have to match, so a row
    // with the same name but unfilled copies is passed over.
    for (int n = 1; driver.find(cell(n, "Panel_icon")); ++n) {
        EXPECT_FALSE(isRedDotShown(*driver.find(cell(n, "Panel_icon")))) << "cell " << n;
        driver.tap(cell(n, "Panel_icon"));
        if (driver.text("UIResearch/Text_target_name") == nameOf(kTakesAny) && slotCount(2) == "2/2") row = n;
    }
    ASSERT_GT(row, 0);
    EXPECT_GT(row, 1) << "sorted with the rows that cannot rise, after those of five stars";
    // The loop leaves the last row chosen, so the wanted one has to be tapped again before its
    // slots are read.
    driver.tap(cell(row, "Panel_icon"));
    // The row wants 1 + 2 + 4 = 7 and shows 3: the rising hero and its two copies. The five other
    // heroes are not counted towards the slot that takes any hero.
    EXPECT_EQ(driver.text(cell(row, "Text_have")), "3/7");
    EXPECT_EQ(slotCount(1), "1/1");
    EXPECT_EQ(slotCount(2), "2/2");
    EXPECT_EQ(slotCount(3), "0/4");
    expectTheRiseRefused();

    fillInThePicker(3, 4);
    driver.tap("UIResearch/Button_starup");
    driver.until("UIMyHeroStarUP");
    EXPECT_EQ(heroOf(HeroId{rising}).star(), 5u);
}

TEST_F(Institute, QuickSelectionAndADismissalByHandSendTheChosenHeroesAndGiveTheirReturn) {
    std::vector<uint64_t> low;
    for (const int kind : kLowStars) low.push_back(give(kind));
    const uint64_t locked = give(12101);
    lock(locked);
    open();
    driver.tap("UIResearch/Button_page_2");
    driver.wait(1);
    // Includes the heroes the account already had. It doubles as the number of the last cell,
    // where the dismissal order puts the locked hero.
    const size_t owned = HeroCache::heroInfo().size();
    EXPECT_EQ(driver.text("UIResearch/Text_hero_count"), formatText(g_getStrById(TextId{1391}), owned));

    // A locked hero is refused; the rest of the first fifteen at three stars or fewer, outside lineups, are chosen.
    driver.tap(fmt::format("UIResearch/ListView_heroes/Cell_{}/Panel_icon", owned));
    EXPECT_TRUE(toasted(1724));
    driver.tap("UIResearch/Button_quick");
    driver.wait(0.5);
    std::vector<uint64_t> expected;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        if (hero.star() <= 3 && hero.lock() == 0 && !HeroCache::isInLineup(hero.id())) expected.push_back(hero.id());
    }
    // Quick selection looks at fifteen heroes at most. With more candidates than that, the list
    // built from the cache would no longer be what the button chooses, so the test stops here.
    ASSERT_LE(expected.size(), 15u);
    // Keeps the comparison from passing on an empty or unrelated list: the four heroes given above
    // must be among the candidates.
    for (const uint64_t id : low) EXPECT_THAT(expected, testing::Contains(id));
    EXPECT_EQ(driver.text("UIResearch/Text_chosen"), formatText(g_getStrById(TextId{1388}), expected.size(), 15));

    driver.tap("UIResearch/Button_preview");
    driver.until("UIResearchReward/ListView_reward/Cell_1");
    driver.tap("UIResearchReward/Button_ok");
    // A refusal changes nothing: the heroes stay, and so does the choice.
    driver.server().command("refuse HERO_RESOLVE_REQ 1102");
    driver.tap("UIResearch/Button_dismiss");
    driver.until("UIResearchSure/Button_sure");
    driver.tap("UIResearchSure/Button_sure");
    driver.wait(0.5);
    // Drops the refused request, so that the count after the second attempt covers that attempt
    // alone.
    sent();
    for (const uint64_t id : expected) EXPECT_TRUE(owns(id));
    EXPECT_EQ(driver.text("UIResearch/Text_chosen"), formatText(g_getStrById(TextId{1388}), expected.size(), 15));

    driver.wait(3);
    driver.tap("UIResearch/Button_dismiss");
    driver.until("UIResearchSure/Button_sure");
    EXPECT_EQ(driver.text("UIResearchSure/Text_title"), g_getStrById(TextId{1702}));
    driver.tap("UIResearchSure/Button_sure");
    driver.until("UIReward");
    std::ranges::sort(expected);
    std::vector<std::string> requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // The order in which the screen names the heroes is left open: both lists are ascending, so
    // only the set of ids and any repetition matter.
    EXPECT_EQ(resolvedIds(requests[0]), expected);
    for (const uint64_t id : expected) EXPECT_FALSE(owns(id));
    EXPECT_TRUE(owns(locked));
    // The list is drawn again without them, and nothing is chosen.
    EXPECT_EQ(driver.text("UIResearch/Text_chosen"), formatText(g_getStrById(TextId{1388}), 0, 15));
    EXPECT_EQ(driver.text("UIResearch/Text_hero_count"),
              formatText(g_getStrById(TextId{1391}), owned - expected.size()));
}

TEST_F(Institute, AtMostFifteenAreChosenByHandAndATapOnAChosenHeroGivesItBack) {
    // One more than the limit of fifteen, all of the same low kind, so that the sixteenth tap
    // meets a full choice.
    for (int i = 0; i < 16; ++i) give(kLowStars[0]);
    open();
    driver.tap("UIResearch/Button_page_2");
    driver.wait(1);
    for (int cell = 1; cell <= 16; ++cell)
        driver.tap(fmt::format("UIResearch/ListView_heroes/Cell_{}/Panel_icon", cell));
    EXPECT_EQ(driver.text("UIResearch/Text_chosen"), formatText(g_getStrById(TextId{1388}), 15, 15));
    EXPECT_FALSE(driver.isShown("UIResearch/ListView_heroes/Cell_16/Image_chosen"));
    // The tap takes back one hero: 15 - 1 = 14. Cell 2 is checked as well, to show that the rest
    // of the choice stays.
    driver.tap("UIResearch/ListView_heroes/Cell_1/Panel_icon");
    EXPECT_EQ(driver.text("UIResearch/Text_chosen"), formatText(g_getStrById(TextId{1388}), 14, 15));
    EXPECT_FALSE(driver.isShown("UIResearch/ListView_heroes/Cell_1/Image_chosen"));
    EXPECT_TRUE(driver.isShown("UIResearch/ListView_heroes/Cell_2/Image_chosen"));
}

TEST_F(Institute, TheAutomaticDismissalSendsOnlyFreeHeroesBelowThreeStars) {
    std::vector<uint64_t> low;
    for (const int kind : kLowStars) low.push_back(give(kind));
    const uint64_t locked = give(kLowStars[0]);
    lock(locked);
    const uint64_t fourStars = give(kRising);
    std::vector<uint64_t> expected;
    // The loop below adds these two a second time. That does no harm, since the list is only
    // walked to check that each hero is still owned.
    std::vector<uint64_t> kept{locked, fourStars};
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        // A hero of exactly three stars goes to the kept ones. This holds while no race has more
        // than ten of them, as the automatic pick puts up those beyond ten.
        const bool free = hero.lock() == 0 && !HeroCache::isInLineup(hero.id());
        (hero.star() < 3 && free ? expected : kept).push_back(hero.id());
    }
    open();
    driver.tap("UIResearch/Button_page_2");
    driver.tap("UIResearch/Button_auto");
    driver.until("UIResearchSure/ListView_reward/Cell_1");
    // The automatic way reaches the confirmation without the dismiss button and under its own
    // title; a dismissal by hand shows text 1702 there.
    EXPECT_EQ(driver.text("UIResearchSure/Text_title"), g_getStrById(TextId{1549}));
    driver.tap("UIResearchSure/Button_sure");
    driver.until("UIReward");
    const std::vector<std::string> requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    std::ranges::sort(expected);
    EXPECT_EQ(resolvedIds(requests[0]), expected);
    for (const uint64_t id : low) EXPECT_FALSE(owns(id));
    for (const uint64_t id : kept) EXPECT_TRUE(owns(id));
}

TEST_F(Institute, AFiveStarHeroIsDismissedOnlyOnceTheSecondConfirmationHasWaitedFiveSeconds) {
    const uint64_t five = give(11513);
    // Opens the confirmation directly with the hero as its argument, as quick selection passes
    // over heroes above three stars. The configid and star given here have to describe the hero
    // that was just added.
    g_openDlgWithName(route::UIResearchSure, {.backId = {{.id = five, .configid = 11513, .star = 5}}}, Layer::_border);
    driver.until("UIResearchSure/Button_sure");
    driver.tap("UIResearchSure/Button_sure");
    driver.until("UISureAgain");
    EXPECT_FALSE(isScreenOpen(route::UIResearchSure));
    // The early tap comes after about 2 seconds and must do nothing. With the waits of 0.5 and 3.5
    // that follow, the next tap comes after about 6 seconds, past the five that the button needs.
    driver.wait(2);
    driver.tap("UISureAgain/Button_Sure");
    driver.wait(0.5);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(owns(five));
    driver.wait(3.5);
    driver.tap("UISureAgain/Button_Sure");
    driver.until("UIReward");
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_HERO_RESOLVE_REQ heroid={}", five)));
    EXPECT_FALSE(owns(five));
}

TEST_F(Institute, TheServerRefusesADismissalOfALockedHeroOrOfOneNamedTwiceAndKeepsEveryHero) {
    const uint64_t free = give(kLowStars[0]);
    const uint64_t locked = give(kLowStars[1]);
    lock(locked);
    // Sends the ids without the screen, which would not let a locked hero be chosen. The code
    // starts at -1 to mean no reply yet, and the wait also keeps the local variable alive until
    // the callback has written to it.
    const auto resolve = [&](std::initializer_list<uint64_t> heroIds) {
        hero::MSG_HERO_RESOLVE_REQ request;
        for (const uint64_t id : heroIds) request.add_heroid(id);
        int code = -1;
        NetWorkManager::sendMsg(request, [&](const Inbound& reply) { code = reply.returnCode(); }).detach();
        driver.waitFor("the reply", [&] { return code >= 0; });
        return code;
    };
    // One locked hero refuses the whole request: the free one named beside it must still be owned
    // afterwards.
    EXPECT_EQ(resolve({free, locked}), 1102);
    EXPECT_NE(resolve({free, free}), 0);
    EXPECT_TRUE(owns(free));
    EXPECT_TRUE(owns(locked));
    // The same free hero goes through alone, which shows that the two refusals came from the
    // locked companion and the repeated id.
    EXPECT_EQ(resolve({free}), 0);
    EXPECT_FALSE(owns(free));
}

TEST_F(Institute, AHeroConsumedByARiseLeavesNoLineupCellBehind) {
    const uint64_t rising = give(kRising, 60);
    const uint64_t copies[] = {give(kRising), give(kRising)};
    std::vector<uint64_t> sameRace, lower;
    for (const int kind : kRaceOneFourStars) sameRace.push_back(give(kind));
    for (int i = 0; i < 4; ++i) lower.push_back(give(kRaceOneThreeStars));

    // The tower's team holds one of the copies, in a cell of the main lineup's formation.
    const Lineup main = g_player.lineupOf();
    // Index of the first filled cell of the main lineup. Reusing that cell together with the same
    // formation id gives the tower's team a position that the formation has.
    const auto cell = std::ranges::find_if(main.heroid, [](uint64_t id) { return id != 0; }) - main.heroid.begin();
    lineup::MSG_LINEUP_SAVE_REQ save;
    save.set_lineuptype(lineup::TOWER);
    save.set_formationid(static_cast<uint32_t>(main.formationid));
    // The copy goes into that one cell and 0 leaves the others empty. std::cmp_equal compares the
    // unsigned index with the signed iterator distance by value.
    for (size_t i = 0; i < Lineup::kSlots; ++i) save.add_heroid(std::cmp_equal(i, cell) ? copies[0] : 0);
    int saved = -1;
    NetWorkManager::sendMsg(save, [&](const Inbound& reply) { saved = reply.returnCode(); }).detach();
    driver.waitFor("the save", [&] { return saved >= 0; });
    ASSERT_EQ(saved, 0);
    // The reply only tells that the save was accepted. The rise must start from a client that
    // already shows the copy in the tower's team, or the later check for its absence would prove
    // nothing.
    driver.waitFor("the tower's team", [&] { return holds(lineup::TOWER, copies[0]); });

    hero::MSG_HERO_UP_STAR_REQ request;
    request.set_hero_id(rising);
    // Built by hand because the screen fills slots with free copies only, and this copy stands in
    // a lineup. The groups follow the order of slots 2 to 4: two copies, five four-star heroes,
    // four three-star heroes.
    for (const auto& slot : {std::vector<uint64_t>(std::begin(copies), std::end(copies)), sameRace, lower}) {
        hero::CostIndex& cost = *request.add_cost();
        for (const uint64_t id : slot) {
            hero::CostData& data = *cost.add_costdata();
            data.set_ctype(1);
            data.set_id(id);
        }
    }
    int risen = -1;
    // The lineup is checked inside the callback on purpose. After the wait, a push that came later
    // than the reply could have been applied too, and the order of the two would go untested.
    NetWorkManager::sendMsg(request, [&](const Inbound& reply) {
        risen = reply.returnCode();
        // The emptied lineup was pushed before the reply.
        EXPECT_FALSE(holds(lineup::TOWER, copies[0]));
    }).detach();
    driver.waitFor("the rise", [&] { return risen >= 0; });
    ASSERT_EQ(risen, 0);
    EXPECT_EQ(heroOf(HeroId{rising}).star(), 5u);
    EXPECT_FALSE(owns(copies[0]));
    // Goes through every lineup type from 1 up, not just the tower's, so a cell left behind
    // anywhere is reported with its type.
    for (int type = 1; type < Lineup::kTypes; ++type) EXPECT_FALSE(holds(type, copies[0])) << "lineup " << type;
}

TEST_F(Institute, AHeroInTheTowerIsChosenForDismissalOnlyOnceTheTowerHasLetItGo) {
    // The tower's five base heroes are the highest levelled; the one placed there is none of them.
    for (const int kind : kRaceOneFourStars) give(kind, 50);
    // Level 1 against five heroes at level 50 keeps this one out of the base heroes, so it can be
    // placed in a slot of the tower.
    const uint64_t towered = give(kLowStars[0]);
    int placed = -1;
    resonate::MSG_RESONATE_ATTACHE_REQ attach;
    attach.set_configid(1);
    attach.set_heroid(towered);
    NetWorkManager::sendMsg(attach, [&](const Inbound& reply) { placed = reply.returnCode(); }).detach();
    driver.waitFor("the tower", [&] { return placed >= 0; });
    ASSERT_EQ(placed, 0);
    // Null means that the tower does not hold the hero. The wait makes sure the client knows of
    // the placement before the list is drawn.
    driver.waitFor("the tower's slot", [&] { return ResonanceCache::isResonateHero(towered) != nullptr; });
    open();
    driver.tap("UIResearch/Button_page_2");
    driver.wait(1);

    // The only free hero of one star comes first; quick selection leaves it out while the tower holds it.
    const std::string cell = "UIResearch/ListView_heroes/Cell_1";
    // The lock image also marks a hero held by the tower, although this one was never locked.
    EXPECT_TRUE(driver.isShown(cell + "/Image_lock"));
    driver.tap("UIResearch/Button_quick");
    driver.wait(0.5);
    EXPECT_FALSE(driver.isShown(cell + "/Image_chosen"));
    sent();

    // A tap asks first; cancelling frees nothing and chooses nothing.
    driver.tap(cell + "/Panel_icon");
    driver.until("UISureAgainUnloads/Button_Close");
    driver.tap("UISureAgainUnloads/Button_Close");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(driver.isShown(cell + "/Image_chosen"));

    driver.tap(cell + "/Panel_icon");
    driver.until("UISureAgainUnloads/Button_Sure");
    driver.tap("UISureAgainUnloads/Button_Sure");
    driver.wait(0.5);
    // Contains leaves room for other requests beside the release. The same confirmation also
    // chooses the hero, so no second tap on the cell is needed.
    EXPECT_THAT(sent(), Contains(fmt::format("MSGID_RESONATE_DEATTACH_REQ heroid={}", towered)));
    EXPECT_EQ(ResonanceCache::isResonateHero(towered), nullptr);
    EXPECT_TRUE(driver.isShown(cell + "/Image_chosen"));
    EXPECT_FALSE(driver.isShown(cell + "/Image_lock"));

    driver.tap("UIResearch/Button_dismiss");
    driver.until("UIResearchSure/Button_sure");
    driver.tap("UIResearchSure/Button_sure");
    driver.until("UIReward");
    // The release was read by the earlier sent(), so the dismissal must stand alone here, naming
    // just the hero that the tower let go.
    EXPECT_THAT(sent(), ElementsAre(fmt::format("MSGID_HERO_RESOLVE_REQ heroid={}", towered)));
    EXPECT_FALSE(owns(towered));
}

}  // namespace
}  // namespace tarn::test
