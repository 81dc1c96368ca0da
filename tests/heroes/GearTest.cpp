// What heroes wear: the rules of the pickers and the tab, and dressing a hero against the local server.
#include <gmock/gmock.h>

#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/rules/EquipmentSets.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Items.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextWidget.h"
#include "heroes/HostedParts.h"
#include "heroes/gear/rules/Gear.h"
#include "heroes/gear/rules/Soul.h"
#include "net/NetWorkManager.h"
#include "platform/FileSystem.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "tests/cache/Model.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// A heroid of 0 stands for a piece that lies unworn in the bag. Any other value marks it as worn
// by that hero, which is how the cases below take a piece out of the offer.
item::Item record(uint64_t id, int configid, uint32_t score, uint64_t heroid = 0) {
    item::Item made;
    made.set_id(id);
    made.set_configid(configid);
    made.set_count(1);
    made.set_score(score);
    made.set_heroid(heroid);
    return made;
}

/// The shipped pieces of one kind, or runes, in table order.
std::vector<int> itemsWhere(auto matches) {
    // The ids keep the order of the table, so weapons[0] and weapons[1] are two different pieces.
    // Callers that index the list check its size first or rely on the tables to hold at least one
    // match.
    std::vector<int> ids;
    for (const TAB_Item& item : g_tabSrc<TAB_Item>()) {
        if (matches(item)) ids.push_back(item.id);
    }
    return ids;
}

using GearRules = Model;

TEST_F(GearRules, PickersListTheUnwornByTheServersScoreAndRunesByQualityFirst) {
    const auto weapons = itemsWhere([](const TAB_Item& item) { return item.ItemType == 4001; });
    // The bag below indexes the first two weapons, so the test stops here when the tables hold
    // fewer.
    ASSERT_GE(weapons.size(), 2u);
    // The server's score orders, not the equipment score shown; a worn piece and another kind never show.
    const std::vector bag{record(1, weapons[0], 10), record(2, weapons[1], 900), record(3, weapons[1], 950, 77),
                          record(4, itemsWhere([](const TAB_Item& item) { return item.ItemType == 4002; })[0], 999)};
    // By score alone the order would be 4, 3, 2, 1. Record 4 drops out for its kind and record 3
    // because hero 77 wears it, which leaves 900 before 10.
    std::vector<uint64_t> listed;
    for (const item::Item* found : equipmentCandidates(bag, 4001)) listed.push_back(found->id());
    EXPECT_THAT(listed, ElementsAre(2, 1));

    auto runes = itemsWhere([](const TAB_Item& item) { return item.ButtonType == ItemTab::Imprints; });
    // The ids are sorted by rising quality, so front() is a rune of the lowest quality and back()
    // one of the highest.
    std::ranges::sort(runes, {}, [](int id) { return g_tab<TAB_Item>(id)->Quality; });
    // The two qualities must differ, or the scores alone would decide and the expected order would
    // no longer show that quality comes first.
    ASSERT_LT(g_tab<TAB_Item>(runes.front())->Quality, g_tab<TAB_Item>(runes.back())->Quality);
    // Records 2 and 3 share the top quality, so their scores 10 and 20 put 3 before 2. Record 1
    // comes last in spite of its 900, and record 4 is left out because it is worn.
    const std::vector runeBag{record(1, runes.front(), 900), record(2, runes.back(), 10), record(3, runes.back(), 20),
                              record(4, runes.back(), 990, 77)};
    // The list is used again, and without this the weapon ids 2 and 1 would still stand at its
    // head.
    listed.clear();
    for (const item::Item* found : runeCandidates(runeBag)) listed.push_back(found->id());
    EXPECT_THAT(listed, ElementsAre(3, 2, 1));
}

TEST_F(GearRules, TheOneKeyButtonEquipsWhileAPieceFitsOrBeatsAndElseRemoves) {
    const auto weapons = itemsWhere([](const TAB_Item& item) { return item.ItemType == 4001; });
    std::vector<int> byScore = weapons;
    // The weakest and strongest weapons are chosen by the equipment score of their config id. The
    // bag records below all carry a server score of 0, so that score cannot be what separates
    // better from worse.
    std::ranges::sort(byScore, {}, [](int id) { return g_getEquipScore(id); });
    ASSERT_LT(g_getEquipScore(byScore.front()), g_getEquipScore(byScore.back()));
    const int weak = byScore.front(), strong = byScore.back();
    hero::Hero bare;
    // The four slots have to exist before set_equip_hole can write into one, and 0 marks a slot as
    // empty. Hole 0 is slot 1, which takes the weapon.
    for (int slot = 0; slot < 4; ++slot) bare.add_equip_hole(0);
    hero::Hero wearsStrong = bare;
    wearsStrong.set_equip_hole(0, strong);
    hero::Hero wearsWeak = bare;
    wearsWeak.set_equip_hole(0, weak);
    // The first case is the edge: a bare hero with nothing in the bag still gets the equipping
    // button, since there is nothing to remove. In the last case the stronger weapon belongs to
    // hero 99, so it does not count as a better piece and the button removes.
    const struct {
        const char* what;
        // The heroes are held by reference, so the three declared above must outlive the table.
        const hero::Hero& hero;
        std::vector<item::Item> bag;
        bool equips;
    } cases[] = {
        {"a bare hero and an empty bag", bare, {}, true},
        {"a piece for an empty slot", bare, {record(1, weak, 0)}, true},
        {"a better piece than the worn one", wearsWeak, {record(1, strong, 0)}, true},
        {"only worse pieces", wearsStrong, {record(1, weak, 0)}, false},
        {"the better piece is worn by another", wearsWeak, {record(1, strong, 0, 99)}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(oneKeyEquips(c.hero, c.bag), c.equips) << c.what;
}

TEST_F(GearRules, RuneSlotsOpenByLevelAndStarAndHideBeyondTheHerosLine) {
    const TAB_Hero* withRunes = nullptr;
    for (const TAB_Hero& row : g_tabSrc<TAB_Hero>()) {
        // The row must have exactly two rune slots, the first asking for a level and the second
        // for a star, so that each condition can be tested on its own. The last row that fits is
        // the one used.
        if (row.u_Rune.size() == 2 && row.u_Rune[0].level > 0 && row.u_Rune[1].star > 0) withRunes = &row;
    }
    ASSERT_TRUE(withRunes);
    // The variants are copies, so that changing them leaves the shared table as it is for other
    // tests.
    TAB_Hero shortLine = *withRunes;
    shortLine.StarID = 0;  // a line with no stars at all
    TAB_Hero noRunes = *withRunes;
    // With no rune slots in the row, even the level 300 and star 15 used below must not bring one
    // into view.
    noRunes.u_Rune = {};
    const RuneSlot& first = withRunes->u_Rune[0];
    const RuneSlot& second = withRunes->u_Rune[1];
    // A hero with only a level and a star is enough here, since the table row is passed to
    // runeSlotState separately.
    const auto heroAt = [](int lv, int star) {
        hero::Hero hero;
        hero.set_lv(lv);
        hero.set_star(star);
        return hero;
    };
    using Kind = RuneSlotState::Kind;
    // Slots count from 1, so slot 1 is judged by u_Rune[0] and slot 2 by u_Rune[1]. The same
    // second slot is Locked when the star is merely missing and Hidden when the hero's line has no
    // such star.
    const struct {
        const char* what;
        const TAB_Hero& row;
        hero::Hero hero;
        int slot;
        Kind kind;
        // These are the requirements a locked slot must report, taken straight from the row. They
        // are compared for Locked cases only, so the zeros in the other rows are fillers.
        int level, star;
    } cases[] = {
        {"below the level", *withRunes, heroAt(first.level - 1, 1), 1, Kind::Locked, first.level, first.star},
        {"at the level", *withRunes, heroAt(first.level, 1), 1, Kind::Open, 0, 0},
        {"below the star", *withRunes, heroAt(1, second.star - 1), 2, Kind::Locked, second.level, second.star},
        {"a star that the line never reaches", shortLine, heroAt(1, 1), 2, Kind::Hidden, 0, 0},
        {"a hero that takes no runes", noRunes, heroAt(300, 15), 1, Kind::Hidden, 0, 0},
    };
    for (const auto& c : cases) {
        const RuneSlotState state = runeSlotState(c.hero, c.row, c.slot);
        EXPECT_EQ(state.kind, c.kind) << c.what;
        if (c.kind == Kind::Locked) EXPECT_EQ(std::pair(state.level, state.star), std::pair(c.level, c.star)) << c.what;
    }
}

// The tab on a plain host, as the detail screen will host it.
struct TabHostArgs {
    // The part is picked once, when the screen opens. To show another tab the host has to be
    // closed and opened again with a different place.
    uint64_t heroId = 0;
    HostedPlace place = HostedPlace::EquipmentTab;
};
// The name is also the first element of the paths by which the tests find and tap nodes on this
// host.
const Route<TabHostArgs> kTabHost{"UIGearTabHost"};
// The screen holds no logic of its own: it builds the part named by its arguments, shows it the
// hero and passes messages on.
class UIGearTabHost final : public Screen<kTabHost> {
    void onInit() override {
        // The node comes first, because the part is built onto root().
        createNode();
        m_part = makeHostedPart(args().place, *this, root());
        m_part->show(HeroId{args().heroId});
    }
    // This forwarding is how server replies reach the part. It relies on onInit having made the
    // part already.
    void onMessage(const Inbound& message) override { m_part->onMessage(message); }
    // The screen owns the part, so closing the host also ends the tab.
    std::unique_ptr<HostedPart> m_part;
};
// Registering at static initialisation makes the route known before a test opens it.
const RegisterScreen<UIGearTabHost> registration;

ClientStart dressingStart{"a veteran logged in with the gear tabs host", {.profile = "veteran"}, [](Driver& driver) {
                              // The layout is written before the login, ahead of the first opening
                              // of the host. It holds just an empty root panel for the part to
                              // fill.
                              FileSystem::current().write(
                                  "res/ccs/UIGearTabHost.xml",
                                  R"(<Layout><Panel name="Panel_root" size="720 1280"/></Layout>)");
                              driver.login();
                          }};

// Each test starts with the host open on the equipment tab for a hero of the lineup, and with the
// list of sent messages emptied. The helpers read the client's caches, so they show a change only
// once the server's answer has arrived.
struct Dressing : testing::Test {
    Dressing() {
        driver.step();
        // Empty places in the lineup are 0. The check on hero keeps the first id found, so a
        // lineup of 0, 12, 15 gives 12.
        for (const uint64_t id : g_player.lineupOf().heroid) {
            if (id != 0 && hero == 0) hero = id;
        }
        // The home bar closes the city when it opens the heroes, and the equipment popup offers nothing over it.
        g_closeDlgWithName(route::UICity);
        g_openDlgWithName(kTabHost, {hero});
        driver.wait(0.3);
        // Reading the sent messages also clears them. Whatever the opening sent is dropped here,
        // so that the tests can expect exactly the one message of a tap.
        driver.sent();
    }

    // The hero is looked up anew on each call, so the checks see the cache as it is now and not a
    // copy from before the server's answer.
    const hero::Hero& dressed() const { return *HeroCache::getHeroInfo(hero); }
    int wornAt(int slot) const {
        // Slots count from 1 and holes from 0, so slot 1 reads hole 0. A slot past the end of the
        // list reads as 0, the same as an empty one.
        return slot <= dressed().equip_hole_size() ? static_cast<int>(dressed().equip_hole(slot - 1)) : 0;
    }
    /// The slot flashes of a put-on or take-off on equipment slot `slot` that are playing.
    int flashes(int slot) {
        const Handle<Node> holder = driver.find(fmt::format("UIGearTabHost/Panel_equip_{}", slot));
        if (!holder) return 0;
        // Effects are told apart by their type and id, so the other children of the slot panel do
        // not count. A panel that is not there gives 0 as well.
        return static_cast<int>(std::ranges::count_if(holder->children(), [](const Node* child) {
            const auto* effect = dynamic_cast<const GameEffect*>(child);
            return effect && effect->effectId() == 19;
        }));
    }
    const item::Item* wornRecord(int configid) const {
        for (const item::Item& it : ItemCache::getItemAllInfo()) {
            // A worn piece keeps its record among the items and only carries the hero's id, so
            // both must match. The comparison goes through cmp_equal because the two ids may
            // differ in signedness.
            if (std::cmp_equal(it.configid(), configid) && it.heroid() == hero) return &it;
        }
        return nullptr;
    }

    // The client must stay declared before driver, since members are initialised in this order and
    // driver refers to what the client holds.
    StartedClient client = dressingStart.begin();
    Driver& driver = *client;
    uint64_t hero = 0;
};

TEST_F(Dressing, APiecePutOnIsWornByTheHeroAndTheOneKeyPairDressesAndUndressesAll) {
    driver.tap("UIGearTabHost/Panel_equip_1/Button_equ_add");
    driver.until("UIMyHeroEquip/Cell_1/Button_puton");
    driver.tap("UIMyHeroEquip/Cell_1/Button_puton");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_ATTACH_EQUIPMENT_REQ"));
    driver.wait(0.5);
    // The equipment hole holds the config id of the piece, which is why it can be looked up in the
    // item table directly.
    const int piece = wornAt(1);
    ASSERT_NE(piece, 0);
    ASSERT_TRUE(wornRecord(piece));
    // The first entry of u_Equip names the kind of piece that the hero takes in slot 1.
    EXPECT_EQ(g_tab<TAB_Item>(piece)->ItemType, g_tab<TAB_Hero>(dressed().configid())->u_Equip[0]);
    EXPECT_THAT(driver.toasts(), testing::Not(Contains(g_getStrById(TextId{1103}))));  // not "nothing worn"

    // The worn piece heads the picker, which takes it off.
    g_openDlgWithName(route::UIMyHeroEquip, {.equipIndex = 1, .heroId = hero});
    driver.until("UIMyHeroEquip/Panel_worn/Button_putoff");
    driver.tap("UIMyHeroEquip/Panel_worn/Button_putoff");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_DETTACH_EQUIPMENT_REQ"));
    driver.wait(0.5);
    EXPECT_EQ(wornAt(1), 0);
    // The hole and the item record must both let go: a record that still named the hero would keep
    // the piece out of the pickers.
    EXPECT_FALSE(wornRecord(piece));

    driver.tap("UIGearTabHost/Button_equip_up");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_AUTO_ATTACH_EQUIPMENT_REQ"));
    driver.wait(0.5);
    // One message fills all four slots, so the veteran's bag must hold a fitting piece for each of
    // them.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_NE(wornAt(slot), 0) << slot;

    // The best pieces are on: the button removes now.
    driver.tap("UIGearTabHost/Button_equip_up");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_AUTO_DETTACH_EQUIPMENT_REQ"));
    driver.wait(0.5);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(wornAt(slot), 0) << slot;
}

TEST_F(Dressing, APutOnFlashesItsSlotOnlyWhenTheServerMadeIt) {
    const int kind = g_tab<TAB_Hero>(dressed().configid())->u_Equip[0];
    driver.tap("UIGearTabHost/Panel_equip_1/Button_equ_add");
    driver.until("UIMyHeroEquip/Cell_1/Button_puton");
    driver.tap("UIMyHeroEquip/Cell_1/Button_puton");
    // The flash passes, so the test waits for the moment it shows instead of looking after a fixed
    // time.
    driver.waitFor("the flash", [&] { return flashes(1) == 1; });
    const int first = wornAt(1);
    ASSERT_NE(first, 0);
    // The first flash has to be over, or the frames counted further down would still see it.
    driver.waitFor("the flash to end", [&] { return flashes(1) == 0; });

    g_openDlgWithName(route::UIMyHeroEquip, {.equipIndex = 1, .heroId = hero});
    driver.until("UIMyHeroEquip/Cell_1/Button_puton");
    // The list stays as it was drawn while the bag loses every piece of the kind.
    for (const item::Item& it : std::vector(ItemCache::getItemAllInfo())) {
        const auto row = g_tab<TAB_Item>(it.configid());
        // Only unworn pieces are taken, so the one in slot 1 stays and can be compared at the end.
        // The loop runs over a copy of the items, since these commands change the bag it reads
        // from.
        if (row->ItemType == kind && it.heroid() == 0)
            driver.server().command(fmt::format("take {} {}", it.configid(), it.count()));
    }
    driver.wait(0.3);
    // The cell still offers a piece that the server no longer has, so this request cannot lead to
    // a put-on.
    driver.tap("UIMyHeroEquip/Cell_1/Button_puton");
    // Each frame is checked, because a flash that began and ended in between would escape a single
    // look at the end.
    for (int frame = 0; frame < 20; ++frame) {
        driver.step();
        EXPECT_EQ(flashes(1), 0);
    }
    EXPECT_EQ(wornAt(1), first);
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroEquip));
}

TEST_F(Dressing, TakingOffTheLastPieceFromItsPopupFlashesTheSlotAndSaysNothingIsWornButUnderTheSoulScreen) {
    // Besides putting the piece on, this waits until its flash and toasts are gone. What the
    // checks see afterwards can then only come from the take-off.
    const auto dressSlotOne = [&] {
        driver.tap("UIGearTabHost/Panel_equip_1/Button_equ_add");
        driver.until("UIMyHeroEquip/Cell_1/Button_puton");
        driver.tap("UIMyHeroEquip/Cell_1/Button_puton");
        driver.waitFor("the piece on", [&] { return wornAt(1) != 0; });
        driver.waitFor("the flash to end", [&] { return flashes(1) == 0; });
        driver.waitFor("the toasts to go", [&] { return driver.toasts().empty(); });
    };
    // Tapping the worn piece opens its popup, whose button takes it off. This is a different way
    // from the picker's Button_putoff.
    const auto takeOffFromThePopup = [&] {
        driver.tap("UIGearTabHost/Panel_equip_1/Panel_item");
        driver.until("UITipsEquip/Button_unloads");
        driver.tap("UITipsEquip/Button_unloads");
        driver.waitFor("the piece off", [&] { return wornAt(1) == 0; });
    };
    dressSlotOne();
    takeOffFromThePopup();
    EXPECT_EQ(flashes(1), 1);
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{1103})));

    dressSlotOne();
    // The hosted tab stays open beneath, so it still receives the answer and must itself keep
    // quiet while the soul screen is up.
    g_openDlgWithName(route::UIEquipSoul, {hero}, Layer::_view);
    driver.until("UIEquipSoul/Button_lock");
    // The request is sent directly, without going through the tab's own popup. Its index counts
    // slots from 1.
    hero::MSG_HERO_DETTACH_EQUIPMENT_REQ takeOff;
    takeOff.set_heroid(hero);
    takeOff.set_index(1);
    NetWorkManager::sendMsg(takeOff);
    driver.waitFor("the piece off", [&] { return wornAt(1) == 0; });
    EXPECT_EQ(flashes(1), 0);
    EXPECT_THAT(driver.toasts(), Not(Contains(g_getStrById(TextId{1103}))));
}

TEST_F(Dressing, ARuneGoesIntoAnOpenSlotAndIsOfferedToNoOneElse) {
    driver.tap("UIGearTabHost/Panel_equip_sp_1/Button_sp_add");
    driver.until("UIMyHeroRune/Cell_1/Button_choose");
    driver.tap("UIMyHeroRune/Cell_1/Button_choose");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_ATTACH_RUNE_REQ"));
    driver.wait(0.5);
    ASSERT_GE(dressed().rune_hole_size(), 1);
    // Unlike an equipment hole, a rune hole holds the id of the item record and not a config id,
    // so the rune is looked up in the item cache.
    const uint64_t rune = dressed().rune_hole(0);
    ASSERT_NE(rune, 0u);
    EXPECT_EQ(ItemCache::getItemInfo(rune)->heroid(), hero);
    // The record now names its wearer, which takes the rune out of the candidates for every hero,
    // this one included.
    for (const item::Item* found : runeCandidates(ItemCache::getItemAllInfo())) EXPECT_NE(found->id(), rune);
    EXPECT_TRUE(driver.find("UIGearTabHost/Panel_equip_sp_1/Image_sp_icon")->isVisible());
}

TEST_F(Dressing, ATalentIsLearnedRaisedAndForgottenForItsBooks) {
    const auto& talents = g_tab<TAB_Hero>(dressed().configid())->u_Talent;
    ASSERT_FALSE(talents.empty());
    // The hero gets exactly the star that the first talent slot asks for. That opens slot 1 and
    // leaves the second one closed.
    driver.server().command(fmt::format("star {} {}", hero, talents.front().star));
    driver.step();
    // The host reads its place only when it opens, so it has to be opened again to show the
    // talents.
    g_closeDlgWithName(kTabHost);
    g_openDlgWithName(kTabHost, {hero, HostedPlace::TalentTab});
    driver.wait(0.3);
    EXPECT_FALSE(driver.find("UIGearTabHost/Panel_gift_2/Button_gift_add")->isVisible());  // a star too low

    driver.tap("UIGearTabHost/Panel_gift_1/Button_gift_add");
    driver.until("UIMyHeroGift/Button_learn");
    driver.until("UIMyHeroGift/Cell_1/Image_special_lv");
    // The veteran holds the books: the first talent can be learned now and carries that badge.
    EXPECT_EQ(driver.find("UIMyHeroGift/Cell_1/Image_special_lv").as<Image>()->pictureName(), "common_184.png");
    EXPECT_TRUE(driver.isShown("UIMyHeroGift/Cell_1/Image_special_lv"));
    driver.tap("UIMyHeroGift/Button_learn");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_LEARN_SKILL_REQ"));
    driver.until("UISkillActivate");
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroGift));
    ASSERT_GE(dressed().learn_skill_size(), 1);
    const int learned = static_cast<int>(dressed().learn_skill(0));
    // The hero stores the id of the learned skill. The talent row found through it gives the level
    // and the book that the next steps need.
    const auto first = talentOfSkill(learned);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Lv, 1);
    EXPECT_TRUE(driver.find("UIGearTabHost/Panel_gift_1/Image_gift_icon")->isVisible());
    g_closeDlgWithName(route::UISkillActivate);

    const auto second = nextTalentLevel(*first);
    ASSERT_TRUE(second);
    // The stock is noted before the raise, so that the price can be checked as a difference.
    const int64_t books = ItemCache::getItemCount(first->ItemId);
    driver.tap("UIGearTabHost/Panel_gift_1");
    driver.until("UIMyHeroSkillUp/Button_Sure");
    driver.tap("UIMyHeroSkillUp/Button_Sure");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_LEARN_UP_REQ"));
    driver.until("UISkillActivate");
    // A raise puts the skill of the next level into the same hole and does not add another.
    EXPECT_EQ(static_cast<int>(dressed().learn_skill(0)), second->SkillId);
    // The price may list several items, but only the book was counted beforehand, so only that one
    // is compared.
    for (const ItemCount& paid : second->u_NeedItem) {
        if (paid.id == first->ItemId) EXPECT_EQ(ItemCache::getItemCount(paid.id), books - paid.count);
    }
    g_closeDlgWithName(route::UISkillActivate);

    // The same popup that raises a talent also forgets it: its Button_Close leads to the
    // confirmation.
    driver.tap("UIGearTabHost/Panel_gift_1");
    driver.until("UIMyHeroSkillUp/Button_Close");
    driver.tap("UIMyHeroSkillUp/Button_Close");
    driver.until("UISureAgain");
    EXPECT_TRUE(driver.sent().empty());  // only the confirmation sends
    driver.tap("UISureAgain/Button_Sure");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_LEARN_FORGET_REQ"));
    driver.until("UIReward");
    // The hole stays in the list and goes back to 0, and the slot offers its add button again.
    EXPECT_EQ(dressed().learn_skill(0), 0u);
    EXPECT_TRUE(driver.find("UIGearTabHost/Panel_gift_1/Button_gift_add")->isVisible());
}

// Without the book, a talent that suits the hero's job carries the lesser badge and stands before those that neither
// suit nor can be learned, which carry none.
TEST_F(Dressing, ATalentThatSuitsTheJobButWantsItsBookCarriesTheLesserBadgeAndStandsBeforeThePlainOnes) {
    const int job = g_tab<TAB_Hero>(dressed().configid())->HeroType;
    const TAB_LearnSkill* suits = nullptr;
    const TAB_LearnSkill* plain = nullptr;
    for (const TAB_LearnSkill& row : g_tabSrc<TAB_LearnSkill>()) {
        if (row.Lv != 1) continue;
        // The reference binds to whichever of the two pointers this row belongs to, so the line
        // below fills it only once and keeps the first row of each sort.
        const TAB_LearnSkill*& first = g_tab<TAB_Skill>(row.SkillId)->u_Rarity.jobs.contains(job) ? suits : plain;
        if (!first) first = &row;
    }
    ASSERT_TRUE(suits && plain) << "a talent of each kind for job " << job;
    for (const TAB_LearnSkill* row : {suits, plain}) {
        const ItemCount book = row->u_NeedItem.front();
        // The whole stock of the first item each talent needs is taken away. Neither can then be
        // learned, and only the job is left to tell them apart.
        if (const int64_t held = ItemCache::getItemCount(book.id))
            driver.server().command(fmt::format("take {} {}", book.id, held));
    }
    driver.step();
    g_openDlgWithName(route::UIMyHeroGift, {.heroId = hero, .index = 1});
    driver.until("UIMyHeroGift/Button_learn");
    driver.wait(1);
    // Cells count from 1 without gaps, so the search ends at the first number that is not found. A
    // result of 0 means that the talent is not listed.
    const auto cellOf = [&](const TAB_LearnSkill& row) {
        const std::string name(g_tab<TAB_Skill>(row.SkillId)->s_Name);
        for (int cell = 1; driver.find(fmt::format("UIMyHeroGift/Cell_{}", cell)); ++cell) {
            if (driver.text(fmt::format("UIMyHeroGift/Cell_{}/Text_item_name", cell)) == name) return cell;
        }
        return 0;
    };
    const int suitsAt = cellOf(*suits);
    const int plainAt = cellOf(*plain);
    ASSERT_GT(suitsAt, 0);
    ASSERT_GT(plainAt, 0);
    EXPECT_LT(suitsAt, plainAt);
    const std::string badge = fmt::format("UIMyHeroGift/Cell_{}/Image_special_lv", suitsAt);
    EXPECT_TRUE(driver.isShown(badge));
    EXPECT_EQ(driver.find(badge).as<Image>()->pictureName(), "common_135.png");
    EXPECT_FALSE(driver.isShown(fmt::format("UIMyHeroGift/Cell_{}/Image_special_lv", plainAt)));
}

TEST_F(Dressing, ACelebratedSkillsDescriptionStandsCentredUnderTheDividerAndWrapsOnlyWhenLong) {
    const TAB_Skill* shortest = nullptr;
    const TAB_Skill* longest = nullptr;
    for (const TAB_Skill& skill : g_tabSrc<TAB_Skill>()) {
        // Skills without a description are passed over, or an empty one would win as the shortest
        // and there would be no line to measure.
        if (skill.s_Describe.empty()) continue;
        if (!shortest || skill.s_Describe.size() < shortest->s_Describe.size()) shortest = &skill;
        if (!longest || skill.s_Describe.size() > longest->s_Describe.size()) longest = &skill;
    }
    ASSERT_TRUE(shortest && longest);
    for (const TAB_Skill* skill : {shortest, longest}) {
        g_openDlgWithName(route::UISkillActivate, {.skillId = skill->id});
        driver.until("UISkillActivate/Text_att_rich");
        // Text_att is the place that the layout reserves, and Text_att_rich is the text actually
        // drawn. Comparing their widths shows whether the text shrank to one line or filled the
        // place.
        const Handle<Node> place = driver.find("UISkillActivate/Text_att");
        const Handle<Node> found = driver.find("UISkillActivate/Text_att_rich");
        const auto* text = dynamic_cast<const TextWidget*>(&*found);
        ASSERT_TRUE(text);
        const Handle<Node> divider = driver.find("UISkillActivate/Image_skill_gg");
        // Both middles are turned into world coordinates, since positions local to two different
        // nodes cannot be compared. A difference of up to 1 is allowed.
        const float centre = divider->toWorld({divider->width() / 2, 0}).x;
        EXPECT_NEAR(text->toWorld({text->width() / 2, 0}).x, centre, 1) << skill->id;
        if (skill == shortest) {
            EXPECT_EQ(text->lineCount(), 1);
            EXPECT_LT(text->width(), place->width());
        } else {
            EXPECT_GT(text->lineCount(), 1);
            EXPECT_FLOAT_EQ(text->width(), place->width());
        }
        // The popup is closed and a frame run before the next round, so that the second skill is
        // not measured on the first one's text.
        g_closeDlgWithName(route::UISkillActivate);
        driver.step();
    }
}

TEST_F(GearRules, ASoulIsAtItsTopOnceItAndTheStarsLevelsReachTheSkillsLadder) {
    const TAB_Hero* four = nullptr;
    for (const TAB_Hero& row : g_tabSrc<TAB_Hero>()) {
        if (row.u_SkillID.count() == 4) four = &row;
    }
    ASSERT_TRUE(four);
    // The top is the number of levels the second skill has. Skills count from 1 here, so nth(2)
    // belongs to slot 2.
    const int top = static_cast<int>(LocalData::skillModel(four->u_SkillID.nth(2)).count());
    // With at least three levels, top - 2 is still a raised soul. For a top of 3 that case is 1 +
    // 1 = 2 and falls just short.
    ASSERT_GE(top, 3);
    const auto heroWith = [&](int soul, int skill) {
        hero::Hero hero;
        hero.set_configid(four->id);
        for (int slot = 1; slot <= 4; ++slot) {
            // Only slot 2 varies; -1 stands for a soul not yet opened, while 0 is an open one that
            // has not been raised.
            hero.add_soul_hole(slot == 2 ? soul : -1);
            hero.add_equip_hole(0);
            hero::FixeSkill& fixed = *hero.add_fixed_skill();
            fixed.set_unlock(1);
            fixed.set_lv(slot == 2 ? skill : 1);
        }
        return hero;
    };
    // The soul's level and the skill's level add up against the top. With a top of 3, soul 2 and
    // skill 1 reach it, as do 1 and 2, or 0 and 3, while 0 and 1 do not.
    const struct {
        int soul, skill;
        bool atTop;
    } cases[] = {{-1, 1, false},     {0, 1, false},  {top - 2, 1, false}, {top - 1, 1, true},
                 {1, top - 1, true}, {0, top, true}, {0, 0, false} /* a level of 0 reads as 1 */};
    for (const auto& c : cases) {
        const SoulSlot slot = soulSlotOf(heroWith(c.soul, c.skill), 2);
        EXPECT_EQ(slot.atTop(), c.atTop) << c.soul << " + " << c.skill << " of " << top;
        EXPECT_EQ(slot.group, four->u_SkillID.nth(2));
    }
}

TEST_F(Dressing, AHeroHeldElsewhereIsFreedBeforeItIsOfferedUpForASoul) {
    const hero::Hero& held = dressed();  // of the main lineup
    // The test needs a hero that is in use, or the tap would choose it without asking.
    ASSERT_TRUE(isHeldElsewhere(HeroId{hero}));
    const int race = g_tab<TAB_Hero>(held.configid())->HeroRace;
    std::vector<uint64_t> chosen;
    // The callback writes into chosen by reference, so the list shows both whether and how often
    // the picker reported a hero.
    g_openDlgWithName(route::UIEquilSoulSelect,
                      {.race = race, .star = 1, .onChosen = [&](uint64_t id) { chosen.push_back(id); }});
    driver.wait(0.5);
    // The picker's order: unlocked first, then those in no lineup, then the weakest.
    std::vector<const hero::Hero*> offered;
    for (const hero::Hero& it : HeroCache::heroInfo()) {
        if (g_tab<TAB_Hero>(it.configid())->HeroRace == race) offered.push_back(&it);
    }
    std::ranges::stable_sort(offered, {}, [](const hero::Hero* it) {
        // False sorts before true, so a locked hero goes behind the unlocked and one in a lineup
        // behind the free. The stable sort keeps equals in the order of the cache.
        return std::tuple(it->lock(), HeroCache::isInLineup(it->id()).has_value(), it->fight());
    });
    // Cells count from 1, so the offset in the sorted list is raised by one: the third hero
    // offered stands in Cell_3.
    const auto place = std::ranges::find(offered, hero, &hero::Hero::id) - offered.begin() + 1;
    const std::string cell = fmt::format("UIEquilSoulSelect/Cell_{}/Panel_heroitem", place);
    driver.until(cell);
    driver.tap(cell);
    // The tap alone must not choose the hero; it only brings up the question whether to free it.
    EXPECT_TRUE(chosen.empty());
    driver.until("UISureAgainUnloads/Button_Sure");
    driver.tap("UISureAgainUnloads/Button_Sure");
    driver.wait(0.5);
    EXPECT_FALSE(isHeldElsewhere(HeroId{hero}));
    EXPECT_THAT(chosen, ElementsAre(hero));  // chosen at once, and the picker gone
    EXPECT_FALSE(isScreenOpen(route::UIEquilSoulSelect));
}

TEST_F(Dressing, ASoulIsOpenedForAHeroRaisedForItemsAndResetForARefund) {
    uint64_t forged = 0;
    for (const hero::Hero& it : HeroCache::heroInfo()) {
        const TAB_Hero& row = *g_tab<TAB_Hero>(it.configid());
        // The hero needs four skills and a star line that reaches 10, because the command below
        // raises it to that star. The last one that fits is used.
        if (row.u_SkillID.count() == 4 && LocalData::getElevateStarInfo(row.StarID, 10)) forged = it.id();
    }
    ASSERT_NE(forged, 0u);
    driver.server().command(fmt::format("star {} 10", forged));
    // The hero is dressed in all slots with one request before the soul screen opens, and the
    // messages sent so far are dropped once it is up.
    hero::MSG_HERO_AUTO_ATTACH_EQUIPMENT_REQ dress;
    dress.set_heroid(forged);
    NetWorkManager::sendMsg(dress);
    driver.wait(0.3);
    // The soul screen opens on the view layer, which the stand-in host on the window layer would lie over.
    g_closeDlgWithName(kTabHost);
    g_openDlgWithName(route::UIEquipSoul, {forged}, Layer::_view);
    driver.until("UIEquipSoul/Button_lock");
    driver.sent();
    // A fixed dot points at what is left to do: first the hero to sacrifice, then the opening.
    EXPECT_TRUE(isRedDotShown(*driver.find("UIEquipSoul/Panel_addbg")));
    EXPECT_FALSE(isRedDotShown(*driver.find("UIEquipSoul/Button_lock")));
    driver.tap("UIEquipSoul/Button_lock");
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{1561})));  // no sacrifice yet
    EXPECT_TRUE(driver.sent().empty());

    driver.tap("UIEquipSoul/Panel_addbg");
    driver.until("UIEquilSoulSelect/Cell_1/Panel_heroitem");
    driver.tap("UIEquilSoulSelect/Cell_1/Panel_heroitem");
    EXPECT_THAT(driver.find("UIEquilSoulSelect/Text_select_num").as<Label>()->text(), testing::EndsWith("1/1"));
    driver.tap("UIEquilSoulSelect/Button_choose");
    EXPECT_TRUE(isRedDotShown(*driver.find("UIEquipSoul/Button_lock")));
    // The number is noted before the opening, which uses up the chosen hero.
    const size_t heroes = HeroCache::heroInfo().size();
    driver.tap("UIEquipSoul/Button_lock");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_OPEN_SOUL_REQ"));
    driver.until("UISkillActivate");
    EXPECT_EQ(HeroCache::heroInfo().size(), heroes - 1);  // the sacrifice is gone
    // A hole of 0 means the soul is open at its lowest level, not that it is still closed.
    EXPECT_EQ(HeroCache::getHeroInfo(forged)->soul_hole(0), 0);
    g_closeDlgWithName(route::UISkillActivate);
    driver.wait(1.2);  // refreshes of the dots come at most once a second
    EXPECT_TRUE(isRedDotShown(*driver.find("UIEquipSoul/Button_level")));  // the bag pays the first raise

    // This is the row for slot 1 at level 0, whose cost is what the first raise takes. Only the
    // first item of that cost is followed through the raise and the reset.
    const auto first = soulLevelRow(1, 0);
    const int64_t before = ItemCache::getItemCount(first->u_Cost.front().id);
    driver.tap("UIEquipSoul/Button_level");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_UPLEVEL_SOUL_REQ"));
    driver.until("UIEquipSoulUp");
    EXPECT_EQ(HeroCache::getHeroInfo(forged)->soul_hole(0), 1);
    EXPECT_EQ(ItemCache::getItemCount(first->u_Cost.front().id), before - first->u_Cost.front().count);
    g_closeDlgWithName(route::UIEquipSoulUp);

    driver.tap("UIEquipSoul/Button_reset");
    driver.until("UISureAgain/Button_Sure");
    driver.wait(3.2);  // the confirmation waits before it takes a tap
    driver.tap("UISureAgain/Button_Sure");
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_HERO_RESET_SOUL_REQ"));
    driver.wait(0.5);
    // The reset takes back the levels but not the opening, so the hole returns to 0 and not to -1.
    EXPECT_EQ(HeroCache::getHeroInfo(forged)->soul_hole(0), 0);
    EXPECT_EQ(ItemCache::getItemCount(first->u_Cost.front().id), before);  // the raise is given back
}

}  // namespace
}  // namespace tarn::test
