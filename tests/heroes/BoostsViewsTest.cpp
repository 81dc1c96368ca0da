// The read-only views of a hero and the encyclopedia's biography reward, through the real screens and the local
// server.
#include "cache/HandbookCache.h"
#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "heroes/rules/Roster.h"
#include "net/NetWorkManager.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "screens/Navigation.h"
#include "screens/UIBase.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

// Every test gets its own client, logged in as the veteran on the local server. The constructor
// runs one step and empties the record of sent messages, since driver.sent() hands out what has
// gathered since the last call. What a test reads later is therefore its own traffic.
struct HeroViews : testing::Test {
    HeroViews() {
        driver.step();
        driver.sent();
    }

    /// A kind whose attributes differ between two stars that both have rows.
    static std::pair<int, int> kindWithTwoStars() {
        // The first kind with two star rows is taken, and the star of its second row is returned.
        // A caller can then read the star below as well, which the power test needs.
        for (const TAB_Hero& hero : g_tabSrc<TAB_Hero>()) {
            const auto stars = LocalData::starModel(hero.id);
            if (stars.count() >= 2) return {hero.id, stars.nth(2)->Star};
        }
        fail("no hero with two stars");
    }

    /// What the views sent, without the activity model's own fetches, which go on beside.
    std::vector<std::string> sentByViews() {
        std::vector<std::string> names = driver.sent();
        // Reading the record empties it, so a second call returns just what was sent in between.
        // The erase keeps the order of the other names, on which ElementsAre relies.
        std::erase_if(names, [](const std::string& name) { return name.starts_with("MSGID_ACTIVITY_"); });
        return names;
    }

    // The client must be declared before the driver reference, because members are initialised in
    // this order and the reference is taken from the client.
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(HeroViews, ThePreviewsPowerIsThatOfTheStarBelowTheOneShownWhicheverAttributesShow) {
    const auto [heroId, star] = kindWithTwoStars();
    const auto reached = LocalData::getHeroBaseInfo(heroId, star);
    const auto below = LocalData::getHeroBaseInfo(heroId, star - 1);
    ASSERT_TRUE(reached && below);
    // The two stars must differ in power, or the checks below would pass whichever star the screen
    // had used.
    ASSERT_NE(previewPower(reached->u_Attribute), previewPower(below->u_Attribute));
    struct Case {
        const char* opener;
        int attributeStar;
        const TAB_StarModel& shown;
    };
    // The guide and the item popup show the attributes of the star reached; the research institute those of the star
    // the hero has. The power is the star-up's starting point in both.
    for (const Case& c : {Case{"guide", 0, *reached}, Case{"research", star - 1, *below}}) {
        SCOPED_TRACE(c.opener);
        // An attributeStar of 0 leaves the attributes to the star shown. Were star 5, the guide
        // would pass 5 and 0 and show the attributes of 5, while research would pass 5 and 4 and
        // show those of 4; the power expected is that of 4 both times.
        g_openDlgWithName(route::UIHeroMessage, {.heroId = heroId, .star = star, .attributeStar = c.attributeStar});
        driver.until("UIHeroMessage/Text_culture_power");
        EXPECT_EQ(driver.text("UIHeroMessage/Text_culture_power"), std::to_string(previewPower(below->u_Attribute)));
        const auto life = std::ranges::find(c.shown.u_Attribute, attribute::kHp, &AttributeValue::id);
        ASSERT_NE(life, c.shown.u_Attribute.end());
        EXPECT_EQ(driver.text("UIHeroMessage/Panel_att_2/Text_att_num"), std::to_string(life->value));
        EXPECT_FALSE(driver.isShown("UIHeroMessage/Button_comment"));
        g_closeDlgWithName(route::UIHeroMessage);
        driver.step();
    }
    EXPECT_THAT(sentByViews(), testing::IsEmpty());
}

TEST_F(HeroViews, ACardShowsReachedStepsLockedSkillsAndOnlyTheRunesItIsGiven) {
    const TAB_Hero* row = nullptr;
    for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) {
        // There is no break, so the last matching kind wins. It needs two skills for an open and a
        // locked one, and a rune type for the hole.
        if (!kind.u_Rune.empty() && kind.u_SkillID.count() >= 2) row = &kind;
    }
    ASSERT_NE(row, nullptr);
    auto hero = std::make_shared<hero::Hero>();
    hero->set_id(900001);  // another player's
    hero->set_configid(static_cast<uint32_t>(row->id));
    hero->set_breaklv(1);
    hero->set_lv(1000);
    const auto stars = LocalData::elevateStarModel(row->StarID);
    ASSERT_FALSE(stars.empty());
    // The hero stands at break level 1, so the star must allow a second step for the card to have
    // one that is not reached.
    ASSERT_GE(stars.back()->MaxBreakLv, 2);
    hero->set_star(static_cast<uint32_t>(stars.back()->StarLevel));
    hero->clear_fixed_skill();
    hero::FixeSkill& first = *hero->add_fixed_skill();
    first.set_unlock(1);
    // An unlocked skill at level 0 is still written as level 1 on the card.
    first.set_lv(0);
    hero->add_fixed_skill()->set_unlock(0);
    hero->clear_rune_hole();
    hero->add_rune_hole(4242);
    item::Item rune;
    rune.set_id(4242);
    for (const TAB_Item& item : g_tabSrc<TAB_Item>()) {
        // The first item of the type named by the kind's first rune entry will do. If none is
        // found, configid stays 0, the protobuf default, which the assertion after the loop
        // catches.
        if (item.ItemType == row->u_Rune.front().itemType) {
            rune.set_configid(static_cast<uint32_t>(item.id));
            break;
        }
    }
    ASSERT_NE(rune.configid(), 0u);

    g_openDlgWithName(route::UISpaceHeroMessage, {.heroData = hero});
    driver.until("UISpaceHeroMessage/Panel_102");
    EXPECT_TRUE(driver.isShown("UISpaceHeroMessage/Image_step_1"));
    EXPECT_FALSE(driver.isShown("UISpaceHeroMessage/Image_step_2"));
    EXPECT_EQ(driver.text("UISpaceHeroMessage/Image_skill_bg_1/Text_skill_lv"), "1");
    EXPECT_TRUE(driver.isShown("UISpaceHeroMessage/Image_skill_bg_2"));
    EXPECT_FALSE(driver.isShown("UISpaceHeroMessage/Image_skill_bg_3"));
    // Without the owner's items the rune is not found in the viewer's bag.
    EXPECT_FALSE(driver.isShown("UISpaceHeroMessage/Panel_equip_sp_1/Image_sp_icon"));
    EXPECT_TRUE(driver.isShown("UISpaceHeroMessage/Panel_equip_sp_1/Button_sp_add"));
    g_closeDlgWithName(route::UISpaceHeroMessage);
    driver.step();

    // The same hero is shown again with a list that holds one copy of the rune. Its id 4242
    // matches the hole, so the icon takes the place of the add button.
    g_openDlgWithName(route::UISpaceHeroMessage,
                      {.heroData = hero, .items = std::make_shared<std::vector<item::Item>>(1, rune)});
    driver.until("UISpaceHeroMessage/Panel_equip_sp_1/Image_sp_icon");
    EXPECT_FALSE(driver.isShown("UISpaceHeroMessage/Panel_equip_sp_1/Button_sp_add"));
    EXPECT_THAT(sentByViews(), testing::IsEmpty());
}

TEST_F(HeroViews, ABiographyRewardIsBookedOnTheHeroTheReplyNamesThoughThePageHasTurned) {
    std::vector<route::HeroKindArgs> waiting;
    for (const hero::HandBook& entry : HandbookCache::bookinfo()) {
        const auto biography = g_tab<TAB_Biography>(entry.configid());
        if (entry.getreward() != 0 || !biography || biography->u_Reward.empty()) continue;
        waiting.push_back({static_cast<int>(entry.configid()), static_cast<int>(entry.star())});
        if (waiting.size() == 2) break;
    }
    ASSERT_EQ(waiting.size(), 2u);
    g_openDlgWithName(route::UIHandbook, {waiting[0], waiting}, Layer::_view);
    driver.until("UIHandbook/Button_daily");
    EXPECT_FALSE(driver.isShown("UIHandbook/Panel_item"));
    EXPECT_FALSE(driver.isShown("UIHandbook/Button_left"));
    driver.tap("UIHandbook/Button_daily");
    driver.until("UIHandbook/Panel_item");

    // The page turns before the reply comes.
    Node& page = findScreen(route::UIHandbook)->root();
    // Both handlers are called directly, one right after the other, so the claim for the first
    // hero is still open when the second one's page appears.
    touchFuncCallBack(page.get<Widget>("Panel_item"));
    touchFuncCallBack(page.get<Widget>("Button_right"));
    EXPECT_THAT(sentByViews(), ElementsAre("MSGID_HERO_HANDBOOKREWARD_REQ"));
    driver.until("UIReward");

    EXPECT_FALSE(HandbookCache::isRewardWaiting(waiting[0].heroId));
    EXPECT_TRUE(HandbookCache::isRewardWaiting(waiting[1].heroId));
    // The second hero's reward still waits on its page.
    EXPECT_TRUE(driver.isShown("UIHandbook/Panel_item"));
    const auto rewarded = g_tab<TAB_Biography>(waiting[0].heroId)->u_Reward.front();
    EXPECT_THAT(driver.text("UIReward"), testing::HasSubstr(std::to_string(rewarded.count)));
}

TEST_F(HeroViews, AClaimedRewardIsRefusedBySecondAsking) {
    const hero::HandBook& entry = HandbookCache::bookinfo().front();
    hero::MSG_HERO_HANDBOOKREWARD_REQ request;
    request.set_configid(entry.configid());
    std::vector<int32_t> codes;
    for (int i = 0; i < 2; ++i) {
        NetWorkManager::sendMsg(request, [&codes](const Inbound& reply) {
            codes.push_back(reply.returnCode());
        }).detach();
        // Two steps let each answer arrive before the next request goes out. The second claim thus
        // meets a server that has already paid the first.
        driver.step();
        driver.step();
    }
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0], 0);
    EXPECT_NE(codes[1], 0);
}

}  // namespace
}  // namespace tarn::test
