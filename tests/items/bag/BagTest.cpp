// The bag as a player uses it: its tabs, opening boxes, composing and resolving fragments, selling, and the popups
// that every item icon opens.
#include <functional>
#include <map>
#include <set>

#include "data/rules/Items.h"
#include "data/tables/UnlockTables.h"
#include "engine/render/Bitmap.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Image.h"
#include "items/bag/UIBag.h"
#include "net/NetWorkManager.h"
#include "platform/FileSystem.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "screens/routes/framework.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/skills.h"
#include "screens/routes/widgets.h"
#include "tests/items/bag/BagFixture.h"
#include "widgets/Rewards.h"

namespace tarn::test {
namespace {

// These are configids, the kind of an item. Requests name a stack instead, by the id() of its
// record, which is why the tests keep what grant returns.
constexpr int kSupplyBox = 3003;         // a box of four things, sold for 500
constexpr int kChoiceBox = 3002;         // four pieces up to level 39
constexpr int kMouseFragment = 1611202;  // ten make the hero
constexpr int kMoonSword = 1400109;      // quality 4, star 2
constexpr int kStone = 1001;
constexpr int kDawnRing = 1402103;     // divine gear of quality 1, star 1
constexpr int kShiningRune = 1401104;  // quality 4: ten counted recasts make a pick
constexpr int kEternalRune = 1401105;  // quality 5: twenty

// Steps shared by the tests below. cellOf, ground and listed read the UIBag on screen without
// checking that there is one, so open has to come first. What they return belongs to the tab shown
// at that moment.
struct Bag : BagFixture {
    using BagFixture::BagFixture;
    /// Through the home bar, which leaves the city for it.
    void open(int page) {
        // The tap is on the home screen's bar, so a second call needs the bag to be closed first.
        driver.tap("UIMainHome/Button_btn_func8");
        driver.wait(0.5);
        // The bag comes up on tab 2, so that page needs no tap of its own.
        if (page != 2) driver.tap(fmt::format("UIBag/Button_type_{}", page));
        driver.wait(0.5);
    }
    /// The path of the cell of that kind on the tab shown.
    std::string cellOf(int configid) {
        // typeData holds the entries in the order of the cells, but cells are named from 1: the
        // entry at index 0 is Cell_1.
        const auto& entries = findScreen<UIBag>()->typeData();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].configid == configid) return fmt::format("UIBag/ListView_items/Cell_{}", i + 1);
        }
        // ADD_FAILURE marks the test as failed without leaving it, so a path still has to be
        // returned. This one names the kind that was missing in the log before any later tap goes
        // wrong.
        ADD_FAILURE() << configid << " is not listed";
        return "UIBag/none";
    }
    /// The ground painted behind the grid, whose slots lie where the tab's cells stand.
    std::string ground() { return driver.find("UIBag/Image_ground").as<Image>()->pictureName(); }
    // Copies the ids, so a list taken on one tab stays as it was after another tab is tapped.
    std::vector<int> listed() {
        std::vector<int> ids;
        for (const BagEntry& entry : findScreen<UIBag>()->typeData()) ids.push_back(entry.configid);
        return ids;
    }
};

// One kind is granted for each of tabs 2, 1 and 3, and each check looks both for the kind that
// belongs and, on the first two, for one that doesn't. The new player is below the levels of tabs
// 5 and 6, so neither button is shown.
TEST_F(Bag, TabsListTheirOwnKindsAndTheLevelGatedOnesStayOutOfTheStrip) {
    grant(kStone, 5);
    grant(kMoonSword, 2);
    grant(kMouseFragment, 3);
    open(2);
    EXPECT_THAT(listed(), testing::Contains(kStone));
    EXPECT_THAT(listed(), testing::Not(testing::Contains(kMoonSword)));
    EXPECT_FALSE(driver.isShown("UIBag/Button_sell"));
    EXPECT_FALSE(driver.isShown("UIBag/Button_type_5"));
    EXPECT_FALSE(driver.isShown("UIBag/Button_type_6"));
    EXPECT_EQ(ground(), "res/images/UIBag/slots.png");

    driver.tap("UIBag/Button_type_1");
    EXPECT_THAT(listed(), testing::Contains(kMoonSword));
    EXPECT_THAT(listed(), testing::Not(testing::Contains(kStone)));
    EXPECT_TRUE(driver.isShown("UIBag/Button_sell"));
    driver.tap("UIBag/Button_type_3");
    EXPECT_THAT(listed(), testing::ElementsAre(kMouseFragment));
    EXPECT_EQ(driver.text("UIBag/ListView_items/Cell_1/Text_num"), "3/10");
    EXPECT_EQ(ground(), "res/images/UIBag/slots_shard.png");  // a slot with the groove of a shard's bar

    // A grant from elsewhere shows on the tab that is open.
    grant(kMouseFragment, 7);
    // The bag isn't reopened or tapped here: the cell has to go from 3/10 to 10/10 by itself, 3
    // held and 7 more granted.
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIBag/ListView_items/Cell_1/Text_num"), "10/10");
}

// The divine tab waits for the level of its jump row; it then takes the place of the hero cards' tab, which waits
// longer, and its sale sells nothing.
TEST_F(Bag, TheDivineTabJoinsTheStripAtItsLevelAndItsSaleSendsNothing) {
    // Row 80 holds the level of tab 6 and row 79 that of tab 5. The order is asserted first
    // because the loop expects tab 5 to be still hidden when tab 6 appears. With equal levels that
    // check could not hold.
    const int level = g_tab<TAB_Source>(80)->NeedPlayerLv;
    ASSERT_LT(level, g_tab<TAB_Source>(79)->NeedPlayerLv);
    grant(kDawnRing, 2);
    grant(kStone, 1);
    // Runs one level short and then exactly at the level, so a gate that is off by one fails on
    // one of the two passes.
    for (const int lv : {level - 1, level}) {
        driver.server().command(fmt::format("set lv {}", lv));
        open(2);
        EXPECT_EQ(driver.isShown("UIBag/Button_type_6"), lv == level) << lv;
        EXPECT_FALSE(driver.isShown("UIBag/Button_type_5")) << lv;
        // Only the first pass leaves the bag, so that open can tap the home bar again. The second
        // leaves it open for the steps that follow.
        if (lv < level) driver.tap("UIBag/Button_back");
    }
    // Both buttons lie at the same place, which works only while one of them is hidden. The
    // position of a hidden button can still be read.
    EXPECT_EQ(driver.find("UIBag/Button_type_6")->position(), driver.find("UIBag/Button_type_5")->position());

    driver.tap("UIBag/Button_type_6");
    EXPECT_THAT(listed(), testing::ElementsAre(kDawnRing));
    // Unlike other gear, a divine piece opens no detail popup when its cell is tapped.
    driver.tap(cellOf(kDawnRing));
    EXPECT_FALSE(isScreenOpen(route::UITipsEquip) || isScreenOpen(route::UITipsItem));
    ASSERT_TRUE(driver.isShown("UIBag/Button_sell"));
    driver.tap("UIBag/Button_sell");
    ASSERT_TRUE(isScreenOpen(route::UIBagSellGod));
    driver.tap("UIBagSellGod/Button_sell");
    // Text 747 is also what the equipment sale shows when no stack fits the chosen tiers. Here it
    // comes although two rings are held, and the count stays at 2.
    EXPECT_TRUE(toasted(747));
    EXPECT_THAT(sentOf<::item::MSG_ITEM_SELL_REQ>(), testing::IsEmpty());
    EXPECT_EQ(ItemCache::getItemCount(kDawnRing), 2);
}

TEST_F(Bag, ABoxIsOpenedFromItsPopupAndGivesItsDrop) {
    // grant returns a copy of the record, so box->id() can still be read after the use has changed
    // the stack in the cache.
    const auto box = grant(kSupplyBox, 2);
    open(2);
    driver.tap(cellOf(kSupplyBox));
    ASSERT_TRUE(isScreenOpen(route::UITipsItem));
    driver.tap("UITipsItem/Button_use");
    const auto uses = sentOf<::item::MSG_ITEM_USE_REQ>();
    ASSERT_EQ(uses.size(), 1u);
    // The request carries the stack's id and a number of one, so the stack goes from 2 to 1 and
    // isn't emptied at once.
    EXPECT_EQ(uses[0].item_id(), box->id());
    EXPECT_EQ(uses[0].num(), 1u);
    EXPECT_EQ(ItemCache::getItemCount(kSupplyBox), 1);
    EXPECT_FALSE(isScreenOpen(route::UITipsItem));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

// The popup shows a stone while the item used is a box, and the request is sent past the popup. It
// must therefore close on the use itself and not on its own button or its own kind.
TEST_F(Bag, TheItemPopupEndsOnAnyUseOfAnItemWhoeverAskedForIt) {
    const auto box = grant(kSupplyBox, 2);
    g_openDlgWithName(route::UITipsItem, {.configid = kStone}, Layer::_tips);
    driver.step();
    ::item::MSG_ITEM_USE_REQ elsewhere;
    elsewhere.set_item_id(box->id());
    elsewhere.set_num(1);
    NetWorkManager::sendMsg(elsewhere);
    // Sending doesn't wait for the answer, so the test waits until the cache shows one box left.
    // The step after it lets the screens act on that before they are checked.
    driver.waitFor("the use", [] { return ItemCache::getItemCount(kSupplyBox) == 1; });
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UITipsItem));
    EXPECT_TRUE(isScreenOpen(route::UIReward));  // what the box gave
}

// Use on such a box sends nothing by itself: the item popup gives way to UITipsSelect, and the
// choice is confirmed there. The fourth cell is the piece 1400405, and the only box is spent on
// it.
TEST_F(Bag, AChooseOneGiftGoesThroughItsOwnPopup) {
    grant(kChoiceBox, 1);
    open(2);
    driver.tap(cellOf(kChoiceBox));
    driver.tap("UITipsItem/Button_use");
    ASSERT_TRUE(isScreenOpen(route::UITipsSelect));
    EXPECT_FALSE(isScreenOpen(route::UITipsItem));
    driver.wait(0.3);
    driver.tap("UITipsSelect/Cell_4");
    driver.tap("UITipsSelect/Button_sure");
    EXPECT_EQ(ItemCache::getItemCount(1400405), 1);
    EXPECT_EQ(ItemCache::getItemCount(kChoiceBox), 0);
}

// With 13 held and ten to a hero, only one compose is possible, so the button sends it at once and
// 3 are left. When more are possible a dialog asks for the number first, as the veteran's test
// shows.
TEST_F(Bag, FragmentsComposeOnceFromThePopupAndTheBagShowsWhatTheyMade) {
    grant(kMouseFragment, 13);
    open(3);
    driver.tap(cellOf(kMouseFragment));
    driver.tap("UITipsItem/Button_compose");
    const auto composed = sentOf<::item::MSG_ITEM_COMPOSE_REQ>();
    ASSERT_EQ(composed.size(), 1u);
    EXPECT_EQ(composed[0].num(), 1u);
    EXPECT_EQ(ItemCache::getItemCount(kMouseFragment), 3);
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    EXPECT_FALSE(isScreenOpen(route::UITipsItem));
}

TEST_F(Bag, FragmentsAreResolvedThroughTheResolveScreen) {
    grant(kMouseFragment, 6);
    open(3);
    driver.tap("UIBag/Button_sell");
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIBagSellHero/Text_count"), "1");
    // The count starts at 1, goes to all 6 with max and to 5 with reduce. Five are sent after the
    // confirmation and 6 - 5 = 1 is left, so the cell ends at 1/10. Stopping short of the maximum
    // keeps the stack in the list to be read.
    driver.tap("UIBagSellHero/Button_max");
    driver.tap("UIBagSellHero/Button_reduce");
    driver.tap("UIBagSellHero/Button_resolve");
    driver.tap("UITipsResolve/Button_sure");
    const auto resolved = sentOf<::item::MSG_ITEM_RESOLVE_REQ>();
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(resolved[0].count(), 5u);
    EXPECT_EQ(ItemCache::getItemCount(kMouseFragment), 1);
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIBagSellHero/ListView_shards/Cell_1/Text_num"), "1/10");
}

TEST_F(Bag, TheBulkSaleSendsTheStacksOfTheChosenTiers) {
    const auto swords = grant(kMoonSword, 2);
    grant(1400108, 1);  // quality 4 star 1, left unchosen
    open(1);
    driver.tap("UIBag/Button_sell");
    driver.tap("UIBagSellEquip/Button_sell");
    // Neither granted piece fits the first choice: both are of quality 4, and a piece has to match
    // in star and in quality.
    EXPECT_TRUE(toasted(747));  // only quality 0, star 1 at first

    // Star 1 is ticked at the start, so this tap clears it. Left ticked, it would sell 1400108 too
    // once quality 4 is chosen.
    driver.tap("UIBagSellEquip/CheckBox_star_1");
    driver.tap("UIBagSellEquip/CheckBox_star_2");
    driver.tap("UIBagSellEquip/CheckBox_quality_4");
    // Read before the sale, since the check afterwards is only that the amount has grown, not by
    // how much.
    const int64_t gold = held(8001);
    driver.tap("UIBagSellEquip/Button_sell");
    driver.tap("UISureAgain/Button_Sure");
    const auto sales = sentOf<::item::MSG_ITEM_SELL_REQ>();
    ASSERT_EQ(sales.size(), 1u);
    // One record id stands for the whole stack: both swords are gone after it.
    EXPECT_THAT(sales[0].item_id(), testing::ElementsAre(swords->id()));
    EXPECT_GT(held(8001), gold);
    EXPECT_EQ(ItemCache::getItemCount(kMoonSword), 0);
    EXPECT_EQ(ItemCache::getItemCount(1400108), 1);
    EXPECT_FALSE(isScreenOpen(route::UIBagSellEquip));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

TEST_F(Bag, EquipmentIsOfferedForSaleOnlyWithItsRecord) {
    grant(kMoonSword, 1);
    open(1);
    driver.tap(cellOf(kMoonSword));
    EXPECT_TRUE(driver.isShown("UITipsEquip/Button_sell"));
    EXPECT_TRUE(driver.isShown("UITipsEquip/Button_put"));
    // A tap at this point closes the popup, as the next line makes sure. The later tests use it
    // the same way to clear the screen between two popups.
    driver.tapAt({360, 40});
    ASSERT_FALSE(isScreenOpen(route::UITipsEquip));

    // The same piece from a reward list over the bag: it is about the kind, and no stack can be sold.
    g_openDlgWithName(route::UITipsEquip, {.configid = kMoonSword}, Layer::_tips);
    driver.step();
    EXPECT_FALSE(driver.isShown("UITipsEquip/Button_sell"));
    EXPECT_TRUE(driver.isShown("UITipsEquip/Button_put"));
}

TEST_F(Bag, AnIconOfTheRewardPopupOpensItsDetail) {
    ::item::MSG_ITEM_USE_RESP reply;
    // No request is sent here. The reply is built only for its list of awards, which is the form
    // g_award takes.
    auto& award = *reply.add_award();
    award.set_configid(kStone);
    award.set_count(3);
    g_award(reply.award());
    driver.wait(0.5);
    driver.tap("UIReward/ListView_reward/Cell_1/Panel_item");
    EXPECT_TRUE(isScreenOpen(route::UITipsItem));
    EXPECT_FALSE(isScreenOpen(route::UIReward));
}

TEST_F(Bag, ARareRuneIsResolvedOnlyAfterTwoConfirmations) {
    for (const int rune : {1401103, 1401104}) grant(rune, 1);  // qualities 3 and 4
    open(4);
    // Taps the rune, answers the given number of questions and checks that nothing is sent before
    // the last one. An ASSERT in a lambda leaves only the lambda, so a failure for the first rune
    // doesn't keep the second from being tried.
    const auto resolveThrough = [&](int rune, int questions) {
        driver.tap(cellOf(rune));
        driver.tap("UITipsRunes/Button_resolve");
        for (int asked = 0; asked < questions; ++asked) {
            ASSERT_TRUE(isScreenOpen(route::UISureAgain)) << rune << " asked " << asked;
            EXPECT_THAT(sentOf<::item::MSG_ITEM_RESOLVE_REQ>(), testing::IsEmpty());
            driver.tap("UISureAgain/Button_Sure");
        }
        const auto resolved = sentOf<::item::MSG_ITEM_RESOLVE_REQ>();
        ASSERT_EQ(resolved.size(), 1u) << rune;
        EXPECT_EQ(resolved[0].count(), 1u);
        EXPECT_EQ(ItemCache::getItemCount(rune), 0);
        EXPECT_FALSE(isScreenOpen(route::UITipsRunes));
        // The next call expects no resolve request while it is being asked, so the one just
        // counted has to go.
        requests.clear();
        // A reward popup would lie over the bag and take the tap meant for the next cell.
        if (isScreenOpen(route::UIReward)) driver.tapAt({360, 60});
        driver.wait(0.5);
    };
    // Quality 4 asks twice, quality 3 only once.
    resolveThrough(1401104, 2);
    resolveThrough(1401103, 1);
}

TEST_F(Bag, CancellingTheResolveOfARuneSendsNothing) {
    grant(1401104, 1);
    open(4);
    driver.tap(cellOf(1401104));
    driver.tap("UITipsRunes/Button_resolve");
    driver.tap("UISureAgain/Button_Sure");
    // Both questions use the same screen, so this tap falls on the second one. Refusing there must
    // undo the first yes as well: nothing goes out and the rune's popup stays open.
    driver.tap("UISureAgain/Button_Close");
    EXPECT_THAT(sentOf<::item::MSG_ITEM_RESOLVE_REQ>(), testing::IsEmpty());
    EXPECT_TRUE(isScreenOpen(route::UITipsRunes));
}

TEST_F(Bag, AnIconOfTheIdleDropListOpensItsDetail) {
    driver.server().command("set levelid 12");
    driver.step();
    g_openDlgWithName(route::UIHookDropShow);
    driver.wait(0.5);
    driver.tap("UIHookDropShow/Panel_item_1");
    // The test doesn't fix which item comes first in the list, so the popup for items and the one
    // for equipment both count.
    EXPECT_TRUE(isScreenOpen(route::UITipsItem) || isScreenOpen(route::UITipsEquip));
}

TEST_F(Bag, TheItemPopupListsWhatABoxMayGiveAndWhereToGetIt) {
    driver.server().command("set levelid 12");
    driver.step();
    g_openDlgWithName(route::UITipsItem, {.configid = kSupplyBox}, Layer::_tips);
    driver.step();
    EXPECT_EQ(driver.text("UITipsItem/ListView_drop/Text_drop"), "金币*20000");
    // The popup was opened from the city by kind alone, so it can describe the box but not use it.
    EXPECT_FALSE(driver.isShown("UITipsItem/Panel_change_btn_use"));  // no bag beneath

    driver.tapAt({360, 40});
    g_openDlgWithName(route::UITipsItem, {.configid = kStone}, Layer::_tips);
    driver.step();
    ASSERT_TRUE(driver.isShown("UITipsItem/Button_source"));
    driver.tap("UITipsItem/Button_source");
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
    EXPECT_FALSE(isScreenOpen(route::UITipsItem));

    // The same stone showed its source button above, so only the nogetway flag can have hidden the
    // panel.
    g_openDlgWithName(route::UITipsItem, {.configid = kStone, .nogetway = true}, Layer::_tips);
    driver.step();
    EXPECT_FALSE(driver.isShown("UITipsItem/Panel_source"));
}

TEST_F(Bag, TheSkillPopupShowsItsCooldownEffectAndCondition) {
    // Here skillId names the skill itself, and this one has no effect, so the effect's title stays
    // hidden.
    g_openDlgWithName(route::UITipsSkill, {.skillId = 1120201, .lv = 1}, Layer::_tips);
    driver.step();
    EXPECT_EQ(driver.text("UITipsSkill/Text_name"), "轻风击 Lv 1");
    EXPECT_EQ(driver.text("UITipsSkill/ListView_info/Text_describe"), "对敌方前排单体造成攻击100%的物理伤害。");
    EXPECT_FALSE(driver.isShown("UITipsSkill/ListView_info/Text_effect_name"));
    driver.tapAt({360, 40});

    // By its group at a level, with the condition of an unlocked skill.
    g_openDlgWithName(route::UITipsSkill, {.skillId = 114071, .lv = 2, .wording = route::SkillWording::Unlocked},
                      Layer::_tips);
    driver.step();
    EXPECT_EQ(driver.text("UITipsSkill/Text_name"), "奔雷连打 Lv 2");
    EXPECT_EQ(driver.text("UITipsSkill/ListView_info/Text_effect_name"), "【眩晕】");
    EXPECT_TRUE(driver.isShown("UITipsSkill/ListView_info/Text_condition"));
}

// A veteran has gathered what the bag's last dialogs ask for: fragments for more than one compose, a shining rune's
// pick come due, and divine gear.
struct VeteranBag : Bag {
    // Replaces the beginner's start that the inherited constructor takes by default. The helpers
    // of Bag work unchanged.
    VeteranBag() : Bag(veteranLoggedIn) {}
};

/// Where a picture covers its ground, row by row.
std::vector<bool> silhouetteOf(const std::string& drawing, const std::string& name) {
    const Bitmap picture = Bitmap::decode(drawing, name);
    std::vector<bool> covered;
    // A pixel takes four bytes with its alpha last, so the alphas stand at 3, 7, 11 and so on.
    // From 128, half opaque, a pixel counts as covered, which leaves colour and faint edges out of
    // the comparison.
    for (size_t at = 3; at < picture.pixels.size(); at += 4) covered.push_back(picture.pixels[at] >= 128);
    return covered;
}

// A long game's bag reads as a collection, not as one picture repeated: on the item and rune tabs each kind shows a
// picture of its own, drawn apart from the others', and each kind of rune is a stone of its own shape.
TEST_F(VeteranBag, EachKindOnTheItemAndRuneTabsShowsAPictureOfItsOwn) {
    // Searches the cell depth first for its icon. It is a std::function because the lambda calls
    // itself by name, which one declared with auto cannot do.
    const std::function<const Image*(const Node&)> pictureIn = [&](const Node& node) -> const Image* {
        if (node.name() == "Image_icon") return dynamic_cast<const Image*>(&node);
        for (const Node* child : node.children()) {
            if (const Image* picture = pictureIn(*child)) return picture;
        }
        return nullptr;
    };
    std::vector<std::pair<std::string, std::vector<bool>>> shapes;
    open(2);
    for (const int page : {2, 4}) {
        driver.tap(fmt::format("UIBag/Button_type_{}", page));
        driver.wait(2);  // the grid fills a cell at a time
        // Both maps start afresh on each tab. kindOf leads from a picture's name to the kind that
        // shows it, and drawingOf from a file's bytes to the name it was first met under, which
        // finds one drawing stored under two names.
        std::map<std::string, int> kindOf;
        std::map<std::string, std::string> drawingOf;
        const auto& entries = findScreen<UIBag>()->typeData();
        ASSERT_GT(entries.size(), 4u) << "tab " << page;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Handle<Node> cell = driver.find(fmt::format("UIBag/ListView_items/Cell_{}", i + 1));
            ASSERT_TRUE(cell) << "tab " << page << ", cell " << i + 1;
            const Image* picture = pictureIn(*cell);
            ASSERT_NE(picture, nullptr) << "tab " << page << ", cell " << i + 1;
            const std::string name = picture->pictureName();
            // try_emplace keeps an entry that is already there. Two stacks of one kind share a
            // name and pass, while a second kind under that name fails. Either way the drawing is
            // compared only the first time.
            const auto [kind, first] = kindOf.try_emplace(name, entries[i].configid);
            EXPECT_EQ(kind->second, entries[i].configid) << name << " is the picture of two kinds";
            if (!first) continue;
            // A file that can't be read becomes an empty string, which the next line reports by
            // name.
            const std::string drawing = FileSystem::current().read(name).value_or("");
            ASSERT_FALSE(drawing.empty()) << name;
            const auto [twin, fresh] = drawingOf.try_emplace(drawing, name);
            EXPECT_TRUE(fresh) << name << " draws what " << twin->second << " draws";
            if (page == 4) shapes.emplace_back(name, silhouetteOf(drawing, name));
        }
    }
    ASSERT_GE(shapes.size(), 5u);
    for (size_t one = 0; one < shapes.size(); ++one) {
        for (size_t other = one + 1; other < shapes.size(); ++other) {
            const auto& [name, shape] = shapes[one];
            const auto& [otherName, otherShape] = shapes[other];
            // Pixels are compared by index, so the two masks must be equally long before the loop
            // reads both.
            ASSERT_EQ(shape.size(), otherShape.size());
            size_t apart = 0;
            for (size_t at = 0; at < shape.size(); ++at) apart += shape[at] != otherShape[at];
            // More than one pixel in 25 has to differ: for masks of 4096 pixels the bound is 163,
            // so 164 is the least that passes. A mere change of colour counts for nothing.
            EXPECT_GT(apart, shape.size() / 25) << name << " and " << otherName << " are one shape";
        }
    }
}

// Nor is it a test account's: each material at a count of its own, and fewer of the rare than of the common.
TEST_F(VeteranBag, MaterialsStandAtCountsOfTheirOwn) {
    std::map<int, std::vector<int64_t>> byQuality;
    std::set<int64_t> counts;
    size_t materials = 0;
    for (const ::item::Item& record : ItemCache::getItemAllInfo()) {
        const auto row = g_tab<TAB_Item>(static_cast<int>(record.configid()));
        // Leaves what isn't a material out of the count: kinds without a table row, those of other
        // tabs, gift boxes, skill books and frame tokens.
        if (!row || row->ButtonType != ItemTab::Props || isGiftBox(*row) || row->ItemType == itemType::kSkillBook ||
            row->ItemType == itemType::kFrameToken)
            continue;
        ++materials;
        counts.insert(record.count());
        byQuality[row->Quality].push_back(record.count());
    }
    ASSERT_GT(materials, 30u);
    // Allows a few shared counts: of 40 materials at least 36 must stand at different numbers.
    EXPECT_GE(counts.size(), materials * 9 / 10) << "materials share their counts";
    const auto median = [&](int quality) {
        std::vector<int64_t>& of = byQuality.at(quality);
        // Reorders the list in place, just enough to put the middle value where it belongs. With
        // an even size that is the upper of the two: of four values, the third smallest. No list
        // is empty, as each was made by adding a count, and at throws for a quality that has none.
        std::ranges::nth_element(of, of.begin() + static_cast<std::ptrdiff_t>(of.size() / 2));
        return of[of.size() / 2];
    };
    EXPECT_GT(median(3), median(4));
    EXPECT_GT(median(4), median(5));
}

TEST_F(VeteranBag, AFragmentAsksHowManyComposesAndAShiningRunesRecastIsAPick) {
    open(6);
    EXPECT_THAT(listed(), testing::Contains(kDawnRing));
    driver.tap("UIBag/Button_type_3");
    const auto& fragments = findScreen<UIBag>()->typeData();
    // The tab may list other kinds too, so the first real fragment is looked up by its table row.
    const auto composable = std::ranges::find_if(
        fragments, [](const BagEntry& entry) { return isFragment(*g_tab<TAB_Item>(entry.configid)); });
    ASSERT_NE(composable, fragments.end());
    driver.tap(cellOf(composable->configid));
    driver.tap("UITipsItem/Button_compose");
    ASSERT_TRUE(isScreenOpen(route::UITipsCompose));
    // More than one compose is possible here, so the button opens a dialog, which stands at 2, and
    // sends nothing yet.
    EXPECT_EQ(driver.text("UITipsCompose/Text_num"), "2");
    EXPECT_THAT(sentOf<::item::MSG_ITEM_COMPOSE_REQ>(), testing::IsEmpty());
    driver.tapAt({360, 40});
    driver.tap("UIBag/Button_type_4");

    driver.tap(cellOf(kEternalRune));
    driver.tap("UITipsRunes/Button_recast");
    ASSERT_TRUE(isScreenOpen(route::UIRuneRecast));
    // At 3 of 20 the pick isn't due, so the ordinary recast is offered.
    EXPECT_EQ(driver.text("UIRuneRecast/Text_count"), "3/20");
    EXPECT_TRUE(driver.isShown("UIRuneRecast/Button_recast_start"));
    driver.tapAt({360, 20});

    driver.tap(cellOf(kShiningRune));
    driver.tap("UITipsRunes/Button_recast");
    ASSERT_TRUE(isScreenOpen(route::UIRuneRecast));
    // At 10 of 10 the ordinary recast is hidden and Button_up leads to the choice of a skill
    // instead.
    EXPECT_EQ(driver.text("UIRuneRecast/Text_count"), "10/10");
    EXPECT_FALSE(driver.isShown("UIRuneRecast/Button_recast_start"));
    driver.tap("UIRuneRecast/Button_up");
    ASSERT_TRUE(isScreenOpen(route::UIRuneSkillSelect));
    driver.tap("UIRuneSkillSelect/ListView_skills/2/Button_Sure");
    const auto recasts = sentOf<::item::MSG_ITEM_RUNE_RECAST_REQ>();
    ASSERT_EQ(recasts.size(), 1u);
    EXPECT_EQ(recasts[0].recast(), 3u);
    // The number sent is that of the entry tapped in the list. Once the pick is spent the count
    // falls back to 0/10 and the ordinary recast returns.
    EXPECT_EQ(recasts[0].chose(), 2u);
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIRuneRecast/Text_count"), "0/10");
    EXPECT_TRUE(driver.isShown("UIRuneRecast/Button_recast_start"));
}

}  // namespace
}  // namespace tarn::test
