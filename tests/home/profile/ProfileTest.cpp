// The profile screens against the local server: the region lists, another player's profile and its private chat, the
// appearance pages, renaming, the settings, the feedback report and the redeem code; and their rules as tables.
#include <nlohmann/json.hpp>

#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "cache/GuildCache.h"
#include "cache/HeadCache.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/Tunables.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/SocialTables.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "home/profile/rules/AppearanceRules.h"
#include "home/profile/rules/ProfileRules.h"
#include "runtime/AudioUtils.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "tests/home/Home.h"
#include "tests/support/TestTables.h"
#include "tools/drive/SimulatedShell.h"
#include "widgets/PlayerRequests.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// ---- Rules ----

struct ProfileRules : testing::Test {
    // The rules under test look things up in the data tables, so the fixture holds the tables for
    // as long as each test runs.
    TestTables tables;
};
using AppearanceRules = ProfileRules;

TEST_F(ProfileRules, TheRegionShownForWhatThePlayerStored) {
    // An absent value and a stored 0 are different: nothing stored gives the default region, while
    // a stored pair of zeros is kept as it is. Any other pair must be a city together with its own
    // province, or the default is shown.
    const std::tuple<std::optional<int64_t>, std::optional<int64_t>, Region> cases[] = {
        {std::nullopt, std::nullopt, kDefaultRegion},
        {120000, 120104, {120000, 120104}},
        {120000, 110101, kDefaultRegion},  // a city of another province
        {999999, 1, kDefaultRegion},
        {0, 0, {0, 0}},  // never chosen: the "not set" names
    };
    // An absent value is printed as -1, which tells it from a stored 0 in a failure message.
    for (const auto& [province, city, shown] : cases)
        EXPECT_EQ(shownRegion(province, city), shown) << province.value_or(-1) << " " << city.value_or(-1);
}

TEST_F(ProfileRules, TheListsOfferNoNotSetEntryAndAChoiceOfProvinceTakesItsSmallestCity) {
    const std::vector<const TAB_Area*> provinces = provinceChoices();
    ASSERT_FALSE(provinces.empty());
    EXPECT_TRUE(std::ranges::is_sorted(provinces, {}, &TAB_Area::ProvinceId));
    EXPECT_TRUE(std::ranges::none_of(provinces, [](const TAB_Area* row) { return row->ProvinceId == 0; }));
    // provinceRows keeps the row with id 0 at its front and provinceChoices leaves it out. Code
    // that needs the name for an unset region has to use the rows, and a list for the player the
    // choices.
    EXPECT_EQ(provinceRows().front()->ProvinceId, 0) << "the not-set row stays among the rows";
    EXPECT_THAT(cityChoices(0), IsEmpty());
    std::vector<int> cities;
    for (const TAB_Area* row : cityChoices(110000)) cities.push_back(row->CityId);
    EXPECT_THAT(cities, ElementsAre(110101, 110102, 110105, 110108));

    // Moving to another province replaces the city too, since the old city would not belong to it:
    // 110105 becomes 120101. Choosing the current province returns nothing, which keeps the city
    // as it was instead of resetting it to the smallest.
    EXPECT_EQ(choiceOfProvince({110000, 110105}, 120000), (Region{120000, 120101}));
    EXPECT_EQ(choiceOfProvince({110000, 110105}, 110000), std::nullopt);
    // A city is chosen within the current province, and choosing the current one again returns
    // nothing, so the caller has nothing to send.
    EXPECT_EQ(choiceOfCity({110000, 110105}, 110108), (Region{110000, 110108}));
    EXPECT_EQ(choiceOfCity({110000, 110105}, 110105), std::nullopt);
}

// The flag in each case says whether the word check let the name pass. It is handed in, so this
// rule itself needs no word list.
TEST_F(ProfileRules, ANameIsTestedForEmptinessWordsAndWidthInThatOrder) {
    constexpr NameWidths kWidths{4, 14};
    // Two cases prove the order. An empty name is called empty even when the word check refused
    // it, and the long blocked name, 22 wide, is called blocked and not too wide. A Chinese
    // character counts 2, a letter or a blank 1, and both limits are themselves allowed: two
    // characters make 4, seven make 14, and one more letter makes 15 and is refused.
    const std::tuple<std::string_view, bool, std::optional<NameRefusal>> cases[] = {
        {"", true, NameRefusal::Empty},
        {"", false, NameRefusal::Empty},
        {"坏字眼很长很长很长很长", false, NameRefusal::BlockedWord},
        {"湖畔旅", true, std::nullopt},         // three Chinese characters are 6 wide
        {"abcdef", true, std::nullopt},         // as are six letters
        {"   ", true, NameRefusal::TooNarrow},  // blanks are text, and narrow
        {"    ", true, std::nullopt},
        {"湖畔", true, std::nullopt},
        {"湖", true, NameRefusal::TooNarrow},
        {"镜湖之畔的旅人", true, std::nullopt},  // 14
        {"镜湖之畔的旅人a", true, NameRefusal::TooWide},
        {"abcdefghijklmno", true, NameRefusal::TooWide},
    };
    for (const auto& [name, allowed, refusal] : cases) EXPECT_EQ(nameRefusal(name, allowed, kWidths), refusal) << name;
}

TEST_F(ProfileRules, TheFeedbackKeepsThePlayersBlanksAndSignsAndTravelsPercentEncoded) {
    // The context holds a blank, an ampersand, a hash, a question mark and quotes, the signs that
    // would break a JSON text or an address if they were left as they are.
    const FeedbackReport report{.name = "湖畔 旅人",
                                .playerId = 100001,
                                .serverId = 3,
                                .type = 2,
                                .context = R"(宝箱 打不开 & #3 ? "急")",
                                .phoneId = "",
                                .phoneType = "windows"};
    const std::string json = feedbackJson(report);
    const nlohmann::json parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["context"], report.context);
    EXPECT_EQ(parsed["name"], report.name);
    EXPECT_EQ(parsed["playerId"], 100001);
    EXPECT_EQ(parsed["serverid"], 3);
    EXPECT_EQ(parsed["type"], 2);
    EXPECT_EQ(parsed["phoneType"], "windows");
    // The library writes an object's keys in alphabetical order, so this equality asks for that
    // order as well as for the absence of extra blanks.
    EXPECT_EQ(parsed.dump(), json) << "compact: no blank but those of the texts";

    const std::string address = feedbackAddress("http://127.0.0.1:9", report);
    EXPECT_THAT(address, testing::StartsWith("http://127.0.0.1:9/master/GM/api/feedbackr?playerMsg="));
    const std::string query = address.substr(address.find('=') + 1);
    // A bare ampersand would end the parameter and a bare hash would cut off the rest of the
    // address, so neither may be left in the encoded text.
    EXPECT_EQ(query.find_first_of(" &#?\""), std::string::npos) << query;
    // A blank has to travel as %20, so an encoding that writes it as a plus sign fails here.
    EXPECT_THAT(query, HasSubstr("%20"));
}

// The columns are page, standing, position, sort and expected key, and the smallest key comes
// first on the page.
TEST_F(AppearanceRules, TheOrderKeysOfEachPage) {
    using enum KeyedPage;
    const Standing inUse{.inUse = true, .owned = true};
    const Standing owned{.owned = true};
    const Standing withItem{.itemInBag = true};
    const Standing locked{};
    // The owned keys fit position plus sort, with 1000 added for frames and figures: 3 and 7 give
    // 10 for a head and 1010 for a frame. A locked entry has 10000 plus its sort. Only a frame
    // gains from its item in the bag: its key is the bare sort, 7, which puts it before the frame
    // in use at 100. For heads and figures the item changes nothing.
    const std::tuple<KeyedPage, Standing, int, int, int> cases[] = {
        {Heads, inUse, 3, 7, 0},        {Heads, owned, 3, 7, 10},         {Heads, locked, 3, 7, 10007},
        {Heads, withItem, 3, 7, 10007}, {Frames, inUse, 3, 7, 100},       {Frames, owned, 3, 7, 1010},
        {Frames, withItem, 3, 7, 7},    {Frames, locked, 3, 7, 10007},    {Figures, inUse, 2, 1, 100},
        {Figures, owned, 2, 1, 1003},   {Figures, withItem, 2, 1, 10001}, {Figures, locked, 2, 1, 10001},
    };
    for (const auto& [page, standing, position, sort, key] : cases) {
        EXPECT_EQ(orderKey(page, standing, position, sort), key)
            << static_cast<int>(page) << " " << standing.inUse << standing.owned << standing.itemInBag;
    }
    // An entry can be activated only while its item is in the bag, it is not owned yet and its
    // sort is below 100. Under that limit the key of such a frame stays ahead of the 100 of the
    // frame in use.
    EXPECT_TRUE(isActivatable(withItem, 7));
    EXPECT_FALSE(isActivatable(withItem, 150)) << "a sort of 100 or more is never activatable";
    EXPECT_FALSE(isActivatable(owned, 7));
    EXPECT_FALSE(isActivatable(locked, 7));
}

// ---- Screens ----

struct Profile : VeteranHome {
    // Goes in through the title bar as a player would, then takes the messages that opening
    // caused, so that a test can compare its own messages exactly.
    void openOwn() {
        driver.tap("UIMainHomeTitle/Image_head");
        driver.until("UISpace/Text_my_name");
        driver.wait(0.3, 0.1);
        sent();
    }
    // This takes the waiting messages as it looks, so a second call sees only what was sent after
    // the first. Ask about one batch once, or keep the result of sent().
    bool sentAny(std::string_view name) {
        return std::ranges::count_if(sent(),
                                     [&](const std::string& line) { return line.find(name) != std::string::npos; }) > 0;
    }
    // Compares the whole text of a toast, not a part of it.
    bool toastedText(std::string_view text) const { return std::ranges::count(driver.toasts(), text) > 0; }
    // A grid is a list with one item that holds all the cells, so its item count says nothing
    // about their number. The cells are counted when the first item is such a holder, and the
    // items otherwise. A missing or empty list counts as 0, which also keeps item(0) from being
    // asked of an empty one.
    size_t cells(std::string_view list) const {
        const Handle<ListView> view = driver.find(list).as<ListView>();
        if (!view || view->itemCount() == 0) return 0;
        const auto* staged = dynamic_cast<const StagedCells*>(&view->item(0));
        return staged ? staged->count() : view->itemCount();
    }
    /// The name of the first cell of a grid.
    std::string firstCell(std::string_view list) const {
        // The cast to a reference throws if the first item is no holder of cells, so this is for
        // grids only, and the list must exist and have at least one cell.
        const auto& staged = dynamic_cast<const StagedCells&>(driver.find(list).as<ListView>()->item(0));
        return staged.cell(0)->name();
    }
    // The page is opened directly, without a profile beneath it. The longer wait in small steps
    // gives the grid time to fill before its cells are counted or tapped.
    void openFigure(route::AppearancePage page) {
        g_openDlgWithName(route::UISpaceFigure, {.selectPage = page}, Layer::_border);
        driver.wait(1, 0.05);
        sent();
    }
};

TEST_F(Profile, TheTitleBarOpensTheOwnProfileAndARegionIsChosenFromItsLists) {
    openOwn();
    EXPECT_EQ(driver.text("UISpace/Text_my_name"), g_player.name);
    EXPECT_EQ(driver.text("UISpace/Text_id"), std::to_string(g_player.id));
    EXPECT_EQ(driver.text("UISpace/Text_province_show"), "北京市");
    EXPECT_FALSE(driver.isShown("UISpace/Button_siliao"));
    EXPECT_GT(driver.find("UISpace/ListView_hero_item").as<ListView>()->itemCount(), 0U);

    // The first button opens the provinces and the second the cities of the province now chosen.
    driver.tap("UISpace/Button_pull_down_1");
    EXPECT_TRUE(driver.isShown("UISpace/Panel_province_show"));
    EXPECT_FALSE(driver.find("UISpace/ListView_province_show/Panel_region_0")) << "no not-set entry";
    driver.tap("UISpace/ListView_province_show/Panel_region_120000");
    EXPECT_FALSE(driver.isShown("UISpace/Panel_province_show"));
    // One tap on a province sends a complete region, with the province's smallest city already
    // filled in.
    EXPECT_THAT(sent(), ElementsAre("MSGID_PLAYER_SETCITY_REQ province=120000 city=120101"));
    driver.wait(0.3, 0.1);
    EXPECT_EQ(driver.text("UISpace/Text_province_show"), "天津市");
    EXPECT_EQ(driver.text("UISpace/Text_region_show"), "和平区");

    // The current entries send nothing and only close the lists.
    driver.tap("UISpace/Button_pull_down_2");
    driver.tap("UISpace/ListView_region_show/Panel_region_120101");
    EXPECT_FALSE(driver.isShown("UISpace/Panel_region_show"));
    driver.tap("UISpace/Button_pull_down_2");
    driver.tap("UISpace/ListView_region_show/Panel_region_120104");
    // The messages were last taken after the province was chosen, so a single element here also
    // proves that tapping the current city sent nothing.
    EXPECT_THAT(sent(), ElementsAre("MSGID_PLAYER_SETCITY_REQ province=120000 city=120104"));
    driver.wait(0.3, 0.1);
    EXPECT_EQ(driver.text("UISpace/Text_region_show"), "南开区");
    EXPECT_EQ(g_player.city, 120104);
}

// The guild's name comes from the list of guilds; while the list has no such entry, the label says what its layout
// says. Outside a guild it reads "none" in the words that other screens share, as another player's card of no guild
// does, whatever name the card carries.
TEST_F(Profile, TheGuildLabelNamesTheListedGuildOrKeepsItsLayoutText) {
    {
        // The extra text exists only inside this block, so the guild checks further down run
        // without it.
        TestTables tables;
        tables.addStudioTexts({"517: '尚无'"});
        openOwn();
        EXPECT_EQ(driver.text("UISpace/Text_my_guild"), "尚无");
        g_closeDlgWithName(route::UISpace);
        // The card carries a guild name but no guild id, so a label that trusted the name alone
        // would show the old name.
        auto card = std::make_shared<player::MSG_PLAYER_LOOK_RESP>();
        card->set_playerid(5);
        card->set_factionname("旧名");
        g_openDlgWithName(route::UISpace, {.data = card});
        driver.step();
        EXPECT_EQ(driver.text("UISpace/Text_my_guild"), "尚无");
        g_closeDlgWithName(route::UISpace);
        driver.step();
    }

    driver.server().command("guild-join 101");
    driver.wait(0.5, 0.1);
    ASSERT_TRUE(GuildCache::myGuild());
    const uint32_t mine = GuildCache::myGuild()->base.id();
    // The list gives the player's own guild a name of its own, which shows that the label reads
    // the list and not the guild's data.
    receive<faction::MSG_FACTION_LIST_RESP>(fmt::format("faction {{ id: {} name: '晨星之约' }}", mine));
    openOwn();
    EXPECT_EQ(driver.text("UISpace/Text_my_guild"), "晨星之约");
    g_closeDlgWithName(route::UISpace);
    // This list holds only the next id, so the player's guild is no longer in it and the label
    // must fall back to the text of its layout, with no trace of the name shown before.
    receive<faction::MSG_FACTION_LIST_RESP>(fmt::format("faction {{ id: {} name: '别家' }}", mine + 1));
    openOwn();
    EXPECT_EQ(driver.text("UISpace/Text_my_guild"), "镜湖同盟");
}

// No wait stands between the two choices. The second one picks a city of the new province, so the
// city list has to follow the first choice at once and not wait for the server's reply. The labels
// are read only after both replies had time to arrive.
TEST_F(Profile, TwoRegionChoicesBeforeTheRepliesEndWithTheLastOne) {
    openOwn();
    driver.tap("UISpace/Button_pull_down_1");
    driver.tap("UISpace/ListView_province_show/Panel_region_130000");
    driver.tap("UISpace/Button_pull_down_2");
    driver.tap("UISpace/ListView_region_show/Panel_region_130200");
    EXPECT_EQ(sent().size(), 2U);
    driver.wait(0.3, 0.1);
    EXPECT_EQ(driver.text("UISpace/Text_province_show"), "河北省");
    EXPECT_EQ(driver.text("UISpace/Text_region_show"), "唐山市");
}

TEST_F(Profile, AnotherPlayersProfileHidesTheOwnControlsAndAsksAStrangerToBeAFriendAtEachPress) {
    // Starts at 9001 and steps past every id that is a friend or blocked, so the player looked at
    // is a stranger whatever the server has set up.
    uint32_t stranger = 9001;
    while (FriendCache::isFriendList(stranger) || FriendCache::isInBlackList(stranger)) ++stranger;
    g_look_other_player(stranger);
    driver.until("UIChatAdd/Button_space");
    driver.tap("UIChatAdd/Button_space");
    driver.until("UISpace/Button_siliao");
    driver.wait(0.3, 0.1);
    sent();
    for (const char* own : {"Button_risk_taking", "Button_titles", "Button_system_setup", "Button_name_change"})
        EXPECT_FALSE(driver.isShown(fmt::format("UISpace/{}", own))) << own;
    EXPECT_EQ(driver.text("UISpace/Text_id"), std::to_string(stranger));
    // On the own profile the same tap opens the appearance screen. Here it must do nothing.
    driver.tap("UISpace/Panel_head_change");
    EXPECT_FALSE(isScreenOpen(route::UISpaceFigure));

    // The button is pressed twice with time for an answer between, and each press has to send its
    // own request. The profile stays open after both.
    driver.tap("UISpace/Button_siliao");
    driver.wait(0.3, 0.1);
    driver.tap("UISpace/Button_siliao");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("MSGID_NFRIEND_APPLY_REQ playerid=" + std::to_string(stranger)),
                                    HasSubstr("MSGID_NFRIEND_APPLY_REQ playerid=" + std::to_string(stranger))));
    EXPECT_TRUE(isScreenOpen(route::UISpace));
}

TEST_F(Profile, AFriendsPrivateChatRefusedByTheLevelGapStillFilesItsConversation) {
    // The allowed gap comes from the tunables and counts as allowed itself. With a friend at level
    // 60 and a gap of 10, level 49 is refused and level 50 opens the chat.
    const nfriend::Friend pal = FriendCache::myFriendData().front();
    g_look_other_player(pal.id());
    driver.until("UIChatAdd/Button_space");
    driver.tap("UIChatAdd/Button_space");
    driver.until("UISpace/Button_siliao");
    set("lv", pal.lv() - tunable(Tunable::PrivateChatLevelGap) - 1);
    driver.tap("UISpace/Button_siliao");
    EXPECT_TRUE(toastedText(formatText(g_getStrById(TextId{4220}), tunable(Tunable::PrivateChatLevelGap))));
    EXPECT_TRUE(ChatCahe::getPrivateInfo(pal.id())) << "the refused chat is filed all the same";
    EXPECT_TRUE(isScreenOpen(route::UISpace));
    EXPECT_FALSE(isScreenOpen(route::UIChat));
    // The pair are friends already, so the refusal must not turn into a friend request.
    EXPECT_FALSE(sentAny("APPLY"));

    set("lv", pal.lv() - tunable(Tunable::PrivateChatLevelGap));
    // Exactly at the gap the chat opens and takes the place of the profile.
    driver.tap("UISpace/Button_siliao");
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(ChatCahe::getPrivateInfo(pal.id()));
    EXPECT_FALSE(isScreenOpen(route::UISpace));
    EXPECT_TRUE(isScreenOpen(route::UIChat));
}

TEST_F(Profile, AHeadIsChangedOnlyToAnOwnedOneThatIsNotInUse) {
    openOwn();
    driver.tap("UISpace/Panel_head_change");
    driver.until("UISpaceFigure/ListView_head");
    driver.wait(1, 0.05);
    // The configid of the player is the id of the head in use, and the cells are named by id, so
    // the path follows whatever head the account starts with.
    const std::string inUse = fmt::format("UISpaceFigure/ListView_head/Panel_head_{}", g_player.configid);
    EXPECT_TRUE(driver.isShown(inUse + "/Image_using"));
    EXPECT_EQ(firstCell("UISpaceFigure/ListView_head"), fmt::format("Panel_head_{}", g_player.configid))
        << "the head in use comes first";

    // The head in use is the one selected at first, so the button only answers with a toast and
    // sends nothing.
    driver.tap("UISpaceFigure/Button_change");
    EXPECT_TRUE(toasted(4304));
    EXPECT_FALSE(sentAny("APPEARANCE"));

    // Takes the first head in the table that the player does not own, so the test depends on no
    // particular id. The table must hold at least one such head, because the result is used
    // without a check.
    const int locked =
        findRow<TAB_RoleHead>([](const TAB_RoleHead& row) { return !HeadCache::owns(Appearance::Head, row.id); })->id;
    driver.tap(fmt::format("UISpaceFigure/ListView_head/Panel_head_{}", locked));
    EXPECT_TRUE(toastedText(g_tab<TAB_RoleHead>(locked)->s_Describe));
    EXPECT_TRUE(driver.isShown(inUse + "/Image_select")) << "a locked head is not selected";

    const int other = 114071;
    // The rest needs an owned head that is not in use. Were it not owned, the tap would leave the
    // old selection standing and the failure would show up far from its cause.
    ASSERT_TRUE(HeadCache::owns(Appearance::Head, other));
    driver.tap(fmt::format("UISpaceFigure/ListView_head/Panel_head_{}", other));
    driver.tap("UISpaceFigure/Button_change");
    // The appearance type is 0 for a head, and the tests below send 2 for a figure and 3 for a
    // title. The player's own value is read after the wait, once the server has answered.
    EXPECT_THAT(sent(), ElementsAre("MSGID_PLAYER_CHANGE_APPEARANCE_REQ appearancetype=0 appearanceid=114071"));
    driver.wait(1, 0.05);
    EXPECT_EQ(g_player.configid, other);
    EXPECT_TRUE(toasted(4309));
    EXPECT_TRUE(driver.isShown(fmt::format("UISpaceFigure/ListView_head/Panel_head_{}/Image_using", other)));
}

TEST_F(Profile, AFrameItsItemUnlocksComesFirstAndIsActivated) {
    // Takes away as many of each item as the server counts, so the bag holds none whatever the
    // account began with. The single one granted afterwards is then exactly what the unlocking
    // uses up.
    driver.server().command("take 3037 " + driver.server().command("count 3037"));
    driver.server().command("take 3038 " + driver.server().command("count 3038"));
    driver.server().command("take 3039 " + driver.server().command("count 3039"));
    driver.server().command("grant 3037 1");
    driver.wait(0.3, 0.1);
    openFigure(route::AppearancePage::Frame);
    // An unlockable frame sorts by its bare sort number and so comes ahead even of the frame in
    // use.
    EXPECT_EQ(firstCell("UISpaceFigure/ListView_head"), "Panel_frame_102");
    EXPECT_TRUE(driver.isShown("UISpaceFigure/ListView_head/Panel_frame_102/Image_activatable"));
    EXPECT_FALSE(driver.isShown("UISpaceFigure/ListView_head/Panel_frame_103/Image_activatable"));

    // A frame without its item says what is missing; the default frame is in use.
    driver.tap("UISpaceFigure/ListView_head/Panel_frame_103");
    EXPECT_TRUE(isScreenOpen(route::UITipsHeadFrame));
    g_closeDlgWithName(route::UITipsHeadFrame);
    // Frame 103 is still the selected one, so the button answers with that frame's own text on how
    // it is activated.
    driver.tap("UISpaceFigure/Button_change");
    EXPECT_TRUE(toastedText(g_tab<TAB_RoleHeadFrame>(103)->s_Activate));

    driver.tap("UISpaceFigure/ListView_head/Panel_frame_102");
    // Tapping a frame also opens its popup, which is closed again before the page beneath is used.
    g_closeDlgWithName(route::UITipsHeadFrame);
    EXPECT_EQ(driver.text("UISpaceFigure/Button_change"), g_getStrById(TextId{4303}));
    sent();
    driver.tap("UISpaceFigure/Button_change");
    // An unlockable frame sends the unlock request and not the change of appearance. The exact
    // match shows that only the one message goes out.
    EXPECT_THAT(sent(), ElementsAre("MSGID_PLAYER_UNLOCK_FRAME_REQ frameid=102"));
    driver.wait(1, 0.05);
    EXPECT_TRUE(toasted(4311));
    EXPECT_TRUE(HeadCache::owns(Appearance::Frame, 102));
    EXPECT_FALSE(driver.isShown("UISpaceFigure/ListView_head/Panel_frame_102/Image_lock"));
    EXPECT_EQ(driver.server().command("count 3037"), "0");
}

TEST_F(Profile, AFramesPopupIsToldWhenAnOwnedFrameRunsOutAndZeroForOneNotOwned) {
    openFigure(route::AppearancePage::Frame);
    // Reads the arguments the popup was opened with. Without a popup it returns empty arguments,
    // so the frame id is checked before the time: a popup that failed to open must not pass for
    // one told 0.
    const auto popupArgs = [] {
        const Handle<UIBase> popup = findScreen(route::UITipsHeadFrame);
        return popup ? static_cast<const Screen<route::UITipsHeadFrame>&>(*popup).args() : route::HeadFrameArgs{};
    };
    int64_t overtime = 0;
    for (const player::AppearanceData& each : HeadCache::owned(Appearance::Frame))
        if (each.configid() == 101) overtime = each.overtime();
    // The time has to be above 0, or the comparison below could not tell an owned frame's end from
    // the 0 given for a frame not owned.
    ASSERT_GT(overtime, 0) << "a veteran holds a time-limited frame";
    driver.tap("UISpaceFigure/ListView_head/Panel_frame_101");
    EXPECT_EQ(popupArgs().frameId, 101);
    EXPECT_EQ(popupArgs().overtime, overtime);
    g_closeDlgWithName(route::UITipsHeadFrame);
    driver.tap("UISpaceFigure/ListView_head/Panel_frame_104");
    EXPECT_EQ(popupArgs().frameId, 104);
    EXPECT_EQ(popupArgs().overtime, 0);
}

TEST_F(Profile, TheFiguresPageOffersThePlayersFiguresAndRefusesOneNotOwned) {
    openFigure(route::AppearancePage::Figure);
    // The grid must offer every row of the table, whether owned or not.
    EXPECT_EQ(cells("UISpaceFigure/ListView_head_show"), g_tabSrc<TAB_RoleModel>().size()) << "hero shapes too";
    // A hero's shape, of no order of its own, comes first of those not owned.
    constexpr int kHeroShape = 112021;
    driver.tap(fmt::format("UISpaceFigure/ListView_head_show/Panel_figure_{}", kHeroShape));
    EXPECT_EQ(driver.text("UISpaceFigure/Text_lockon"), g_tab<TAB_RoleModel>(kHeroShape)->s_Describe);
    EXPECT_TRUE(driver.isShown("UISpaceFigure/Text_notice")) << "it adds no attribute";
    driver.tap("UISpaceFigure/Button_change");
    EXPECT_TRUE(toasted(4308));
    EXPECT_FALSE(sentAny("APPEARANCE"));

    // The drags move the long grid until figure 4 can be tapped, and the same number in the other
    // direction later brings figure 3 within reach.
    for (int page = 0; page < 4; ++page) driver.drag("UISpaceFigure/ListView_head_show", {0, 1200});
    driver.wait(1, 0.05);
    driver.tap("UISpaceFigure/ListView_head_show/Panel_figure_4");
    EXPECT_EQ(driver.text("UISpaceFigure/Text_lockon"), g_tab<TAB_RoleModel>(4)->s_Describe);
    EXPECT_FALSE(driver.isShown("UISpaceFigure/Text_notice"));
    // Figure 4 adds attributes, so the list of them takes the place of the notice. It is not owned
    // either, and the button refuses it as it did the hero's shape.
    EXPECT_EQ(driver.find("UISpaceFigure/ListView_att_show").as<ListView>()->itemCount(), 3U);
    driver.tap("UISpaceFigure/Button_change");
    EXPECT_TRUE(toasted(4308));
    EXPECT_FALSE(sentAny("APPEARANCE"));

    for (int page = 0; page < 4; ++page) driver.drag("UISpaceFigure/ListView_head_show", {0, -1200});
    driver.wait(1, 0.05);
    driver.tap("UISpaceFigure/ListView_head_show/Panel_figure_3");
    driver.tap("UISpaceFigure/Button_change");
    // The checks above took all earlier messages, so the only one left is the change to the owned
    // figure.
    EXPECT_THAT(sent(), ElementsAre("MSGID_PLAYER_CHANGE_APPEARANCE_REQ appearancetype=2 appearanceid=3"));
    driver.wait(1, 0.05);
    EXPECT_EQ(g_player.modelid, 3);
    EXPECT_TRUE(toasted(4310));
}

// The page has one place for two buttons: an owned title offers Button_change, and one not owned
// offers Button_get.
TEST_F(Profile, TheTitlesPageShowsEachTitleOnceAndLeadsToWhereOneIsEarned) {
    openFigure(route::AppearancePage::Title);
    EXPECT_TRUE(driver.isShown("UISpaceFigure/Button_get"));
    EXPECT_FALSE(driver.isShown("UISpaceFigure/Button_change"));
    // Leaves the titles and comes back twice. A page that filled its list anew on each visit
    // without clearing it would then hold more cells than the table has rows.
    driver.tap("UISpaceFigure/Button_1");
    driver.tap("UISpaceFigure/Button_4");
    driver.tap("UISpaceFigure/Button_1");
    driver.tap("UISpaceFigure/Button_4");
    driver.wait(1, 0.05);
    EXPECT_EQ(cells("UISpaceFigure/ListView_titles"), g_tabSrc<TAB_RoleTitle>().size());

    driver.tap("UISpaceFigure/ListView_titles/Panel_title_1");
    EXPECT_TRUE(driver.isShown("UISpaceFigure/Button_change")) << "an owned title is worn";
    driver.tap("UISpaceFigure/Button_change");
    EXPECT_THAT(sent(), ElementsAre("MSGID_PLAYER_CHANGE_APPEARANCE_REQ appearancetype=3 appearanceid=1"));
    driver.wait(1, 0.05);
    EXPECT_TRUE(driver.isShown("UISpaceFigure/ListView_titles/Panel_title_1/Image_18"));
    // Choosing the title already worn and pressing the button gives a toast and no new state.
    driver.tap("UISpaceFigure/ListView_titles/Panel_title_1");
    driver.tap("UISpaceFigure/Button_change");
    EXPECT_TRUE(toasted(4307));

    driver.tap("UISpaceFigure/ListView_titles/Panel_title_2");
    EXPECT_TRUE(driver.isShown("UISpaceFigure/Button_get"));
    driver.tap("UISpaceFigure/Button_get");
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(toasted(370));
}

struct Renaming : Profile {
    // Types the name and presses the button, but does not confirm. An accepted name leaves the
    // question open, and the test itself decides whether to confirm or cancel it.
    void rename(std::string_view name) {
        g_openDlgWithName(route::UISpaceRename, {}, Layer::_border);
        driver.wait(0.3, 0.1);
        driver.type("UISpaceRename/TextField_name", name);
        driver.tap("UISpaceRename/Button_sure");
    }
    std::string question() const { return driver.text("UISureAgain"); }
};

TEST_F(Renaming, TheFirstRenameIsFreeTheNextCostsDiamondsAndTheProfileShowsTheName) {
    openOwn();
    EXPECT_EQ(g_player.changenamenum, 0);
    // The server's count of item 8002 is the balance of diamonds. It is taken before the first
    // rename so that both the free and the paid one can be measured against it.
    const int64_t diamonds = std::stoll(driver.server().command("count 8002"));
    rename("镜湖旅人");
    EXPECT_TRUE(driver.isShown("UISureAgain"));
    EXPECT_THAT(question(), HasSubstr(g_getStrById(TextId{4319})));
    driver.tap("UISureAgain/Button_Sure");
    EXPECT_THAT(sent(), ElementsAre(R"(MSGID_PLAYER_CHANGENAME_REQ name="镜湖旅人")"));
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UISpaceRename));
    EXPECT_EQ(driver.text("UISpace/Text_my_name"), "镜湖旅人");
    EXPECT_EQ(g_player.changenamenum, 1);
    // The first rename leaves the balance alone but raises the counter from 0 to 1, and that
    // counter is what makes the next one cost.
    EXPECT_EQ(std::stoll(driver.server().command("count 8002")), diamonds);

    rename("镜湖归人");
    EXPECT_TRUE(driver.isShown("UISpaceRename/Text_name_cost_rich"));
    EXPECT_FALSE(driver.isShown("UISpaceRename/Text_name_free"));
    // The price must be named in the question before the player agrees to it, and the server then
    // takes the same 200.
    EXPECT_THAT(question(), HasSubstr("200"));
    driver.tap("UISureAgain/Button_Sure");
    driver.wait(0.5, 0.1);
    EXPECT_EQ(g_player.name, "镜湖归人");
    EXPECT_EQ(std::stoll(driver.server().command("count 8002")), diamonds - 200);
}

TEST_F(Renaming, NamesRefusedHereSendNothingAndATakenNameKeepsTheScreenOpen) {
    // Each name fails a different test: nothing typed, eight Chinese characters that are 16 wide,
    // and a single one that is 2 wide.
    const std::tuple<std::string_view, int> refused[] = {{"", 4315}, {"镜湖之畔的旅人们", 4316}, {"湖", 4317}};
    for (const auto& [name, text] : refused) {
        rename(name);
        EXPECT_TRUE(toasted(text)) << name;
        EXPECT_FALSE(isScreenOpen(route::UISureAgain)) << name;
        g_closeDlgWithName(route::UISpaceRename);
        driver.wait(1.5, 0.1);
    }
    // The messages are looked at once after the loop, so this covers all three refused names
    // together.
    EXPECT_THAT(sent(), IsEmpty());

    rename("南枝向暖");  // a cast member's
    driver.tap("UISureAgain/Button_Sure");
    EXPECT_THAT(sent(), ElementsAre(R"(MSGID_PLAYER_CHANGENAME_REQ name="南枝向暖")"));
    driver.wait(0.5, 0.1);
    // A taken name can only be found out by the server, so this request does go out. The screen
    // stays with the typed name in its field, ready to be altered.
    EXPECT_TRUE(isScreenOpen(route::UISpaceRename));
    EXPECT_EQ(driver.text("UISpaceRename/TextField_name"), "南枝向暖");
    EXPECT_EQ(g_player.changenamenum, 0) << "a refused rename was not the free one";

    // Cancelling the question must leave no trace: the earlier request was taken above, so any
    // rename found now would come from this one.
    rename("镜湖旅人");
    g_closeDlgWithName(route::UISureAgain);
    driver.wait(0.3, 0.1);
    EXPECT_FALSE(sentAny("CHANGENAME")) << "cancelled";
}

// Each switch is followed in three places: the box on the screen, the stored word "open" or
// "close", and the audio itself. The name of a box need not be its key, as the box for sound
// effects stores under "effect".
TEST_F(Profile, TheSwitchesShowAndStoreWhatIsSet) {
    g_openDlgWithName(route::UISpaceSetUp, {}, Layer::_border);
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(driver.find("UISpaceSetUp/CheckBox_music").as<CheckBox>()->isChecked());
    driver.tap("UISpaceSetUp/CheckBox_music");
    EXPECT_EQ(GameUserDefault::getString("music"), "close");
    EXPECT_FALSE(AudioUtils::isOpenMusic());
    EXPECT_FALSE(driver.find("UISpaceSetUp/CheckBox_music").as<CheckBox>()->isChecked());
    driver.tap("UISpaceSetUp/CheckBox_music");
    EXPECT_EQ(GameUserDefault::getString("music"), "open");
    EXPECT_TRUE(AudioUtils::isOpenMusic());

    driver.tap("UISpaceSetUp/CheckBox_soundeffect");
    EXPECT_EQ(GameUserDefault::getString("effect"), "close");
    EXPECT_FALSE(AudioUtils::isOpenEffect());
    // The starting state of this switch is read and not assumed, and the test asks only that a tap
    // reverses it.
    const bool sound = GameUserDefault::getSwitch("sound");
    driver.tap("UISpaceSetUp/CheckBox_sound");
    EXPECT_EQ(GameUserDefault::getSwitch("sound"), !sound);
    EXPECT_EQ(driver.find("UISpaceSetUp/CheckBox_sound").as<CheckBox>()->isChecked(), !sound);

    // Cancelling the quit changes nothing.
    driver.tap("UISpaceSetUp/Button_quit");
    g_closeDlgWithName(route::UISureAgain);
    driver.wait(0.3, 0.1);
    EXPECT_FALSE(driver.shell().exitRequested());
    EXPECT_TRUE(isScreenOpen(route::UISpaceSetUp));

    // The effects stay off in the next run.
    driver.relaunch();
    driver.login();
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(AudioUtils::isOpenEffect());
    EXPECT_TRUE(AudioUtils::isOpenMusic());
    g_openDlgWithName(route::UISpaceSetUp, {}, Layer::_border);
    driver.wait(0.3, 0.1);
    EXPECT_FALSE(driver.find("UISpaceSetUp/CheckBox_soundeffect").as<CheckBox>()->isChecked());
    EXPECT_TRUE(driver.find("UISpaceSetUp/CheckBox_music").as<CheckBox>()->isChecked());
}

TEST_F(Profile, SwitchingTheAccountAsksFirstThenReturnsToTheLogin) {
    g_openDlgWithName(route::UISpaceSetUp, {}, Layer::_border);
    driver.wait(0.3, 0.1);
    driver.tap("UISpaceSetUp/Button_switching");
    ASSERT_TRUE(isScreenOpen(route::UISureAgain));
    // Closing the question counts as a no: nothing is sent and the settings stay open.
    g_closeDlgWithName(route::UISureAgain);
    driver.wait(0.3, 0.1);
    EXPECT_FALSE(sentAny("LOGIN_BACK"));
    EXPECT_TRUE(isScreenOpen(route::UISpaceSetUp));

    driver.tap("UISpaceSetUp/Button_switching");
    driver.tap("UISureAgain/Button_Sure");
    // Only the confirmed question sends the request, and the return to the login also closes the
    // settings.
    EXPECT_THAT(sent(), Contains("MSGID_LOGIN_BACK_REQ"));
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(isScreenOpen(route::UILoginMain));
    EXPECT_FALSE(isScreenOpen(route::UISpaceSetUp));
}

struct Feedback : Profile {
    // Opens the screen only when it is not open yet, so that a second attempt after a failure goes
    // on with the same screen and keeps the kind of report chosen there.
    void submit(std::string_view text) {
        if (!isScreenOpen(route::UISpaceBug)) {
            g_openDlgWithName(route::UISpaceBug, {}, Layer::_tips);
            driver.wait(0.3, 0.1);
        }
        driver.type("UISpaceBug/TextField_opinions", text);
        driver.tap("UISpaceBug/Button_submit");
        driver.wait(0.5, 0.1);
    }
};

TEST_F(Feedback, AReportArrivesWithItsBlanksAndSignsAndOnlyASuccessClosesTheScreen) {
    // Too short a report is refused before anything is sent, so the server has none stored. The
    // length counts in bytes: the next report has five Chinese characters and a blank, 16 bytes in
    // UTF-8, and passes.
    submit("abcdefghi");  // nine bytes
    EXPECT_TRUE(toasted(4324));
    EXPECT_EQ(driver.server().command("feedback"), "");

    driver.tap("UISpaceBug/CheckBox_other");
    // The two boxes exclude each other, so ticking one clears the other.
    EXPECT_FALSE(driver.find("UISpaceBug/CheckBox_bug").as<CheckBox>()->isChecked());
    // Makes the server answer the next report with an error. It holds for one request, so the
    // attempt after it can succeed.
    driver.server().command("http-next feedbackr 500");
    submit("宝箱 打不开");
    EXPECT_TRUE(toasted(4327));
    EXPECT_TRUE(isScreenOpen(route::UISpaceBug));

    submit(R"(宝箱 打不开 & #3 ? "急")");
    EXPECT_TRUE(toasted(4325));
    EXPECT_FALSE(isScreenOpen(route::UISpaceBug));
    // Read back from the server, the text is equal to the one typed, so encoding and decoding lose
    // nothing on the way.
    const nlohmann::json stored = nlohmann::json::parse(driver.server().command("feedback"));
    EXPECT_EQ(stored["context"], R"(宝箱 打不开 & #3 ? "急")");
    // The box was ticked before the failed attempt, so this also shows that the choice outlived
    // the failure.
    EXPECT_EQ(stored["type"], 3);
    EXPECT_EQ(stored["name"], g_player.name);
    EXPECT_EQ(stored["playerId"], g_player.id);
    EXPECT_EQ(stored["phoneType"], "windows");
}

TEST_F(Profile, GiftCodesGoodUsedAndUnknownAllEmptyTheField) {
    g_openDlgWithName(route::UISpaceCode, {}, Layer::_tips);
    driver.wait(0.3, 0.1);
    // With an empty field the press gives a toast and sends nothing.
    driver.tap("UISpaceCode/Button_sure");
    EXPECT_TRUE(toasted(4326));
    EXPECT_THAT(sent(), IsEmpty());

    const int64_t diamonds = std::stoll(driver.server().command("count 8002"));
    driver.type("UISpaceCode/TextField_code", "TARNVALE2026");
    driver.tap("UISpaceCode/Button_sure");
    EXPECT_THAT(sent(), ElementsAre(R"(MSGID_ACTIVITY_GETCDK_REQ cdk="TARNVALE2026")"));
    driver.wait(0.5, 0.1);
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    EXPECT_EQ(std::stoll(driver.server().command("count 8002")), diamonds + 300);
    EXPECT_EQ(driver.text("UISpaceCode/TextField_code"), "");
    // Closed so that the loop below can take an open reward screen as a sign that a code was
    // wrongly paid out.
    g_closeDlgWithName(route::UIReward);

    // The first is the code redeemed just above, now used up. None of the three may show a reward,
    // and the field is emptied after each, so the next code is typed into a clean field.
    for (const std::string_view code : {"TARNVALE2026", "LAKESIDE0001", "NOSUCHCODE"}) {
        driver.type("UISpaceCode/TextField_code", code);
        driver.tap("UISpaceCode/Button_sure");
        driver.wait(0.5, 0.1);
        EXPECT_FALSE(isScreenOpen(route::UIReward)) << code;
        EXPECT_EQ(driver.text("UISpaceCode/TextField_code"), "") << code;
    }
    // The balance is compared once after the loop: it still has the single 300 of the first
    // redemption.
    EXPECT_EQ(std::stoll(driver.server().command("count 8002")), diamonds + 300);
    // The field takes at most 16 characters, which leaves room for the 12 of the codes used here.
    EXPECT_EQ(driver.find("UISpaceCode/TextField_code").as<EditBox>()->maxLength(), 16);
}

}  // namespace
}  // namespace tarn::test
