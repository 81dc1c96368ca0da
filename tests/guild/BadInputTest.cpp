// What the guild's screens make of replies and arguments that make no sense: a guild record without its guild,
// members of ranks that no table knows, a badge, a skill page or a record past the tables, and names that are far too
// long or hold markup.
#include "cache/GuildCache.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "guild/rules/GuildJoining.h"
#include "proto/faction.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "tests/guild/GuildScreens.h"
#include "tests/support/Errors.h"
#include "widgets/icons/IconPictures.h"

namespace tarn::test {
namespace {

struct BadInput : Screens {
    template <class Args>
    void joinAndOpen(const Route<Args>& screen, std::string_view guild = "name: '镜湖守望者' lv: 2 max_member: 12") {
        // The player's record names guild 101 and the guild's record carries the same id, so the
        // two belong together. The guild argument is put in as further protobuf text fields after
        // that id; the doubled braces are fmt's way of writing a plain one.
        update("factionid: 101 authority: 2 lv: 40");
        push<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", guild));
        sent();
        g_openDlgWithName(screen, {}, Layer::_view);
        driver.step();
    }
    // Cells are counted from 1, not from 0.
    static std::string cell(int index, std::string_view name) {
        return fmt::format("UIGuildMain/ListView_hall_main_item/Cell_{}/{}", index, name);
    }
    // Dereferences what it finds, so the path must lead to a label on a screen that is already
    // open.
    Label& label(std::string_view path) { return *driver.find(path).as<Label>(); }
};

TEST_F(BadInput, AGuildRecordWithoutItsGuildIsRefusedAndTheGuildStands) {
    joinAndOpen(route::UIGuildHall,
                "name: '镜湖守望者' lv: 2 enliven: 300 exp: 900 chairmanname: '甲' curr_member: 6 max_member: 12");
    // The first reply is empty, the second has a guild with a name and a level but no id. Both
    // count as a record without its guild, so the level 9 must not reach the screen.
    for (const std::string_view reply : {"", "faction { name: '无名' lv: 9 }"}) {
        // A fresh collector for each reply: exactly two messages are expected, one from the full
        // record and one from the base update.
        ExpectedErrors errors;
        push<faction::MSG_FACTION_INFO_RESP>(std::string(reply));
        push<faction::MSG_FACTION_UPATE_BASE_RESP>(std::string(reply));
        EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("without its guild"),
                                                          testing::HasSubstr("without its guild")))
            << reply;
    }
    // Stops the test here if the guild was lost, since the next line reads through myGuild().
    ASSERT_TRUE(GuildCache::joined());
    EXPECT_EQ(GuildCache::myGuild()->base.name(), "镜湖守望者");
    EXPECT_EQ(driver.text("UIGuildHall/Text_guild_lv"), "Lv2");
    EXPECT_TRUE(isScreenOpen(route::UIGuildHall));
}

// A rank that no table has is a member all the same: listed with all his fields, and his pushes applied; where his
// rank's title stands, nothing does.
TEST_F(BadInput, MembersOfNoKnownRankAreListedWithAllTheirFieldsAndTheirPushesApplied) {
    update("factionid: 101 authority: 2 lv: 40");
    // The member list arrives before the guild's own record, and the screen must still bring both
    // together: three members from this list, room for 12 from the guild.
    push<faction::MSG_FACTION_MEMBER_RESP>(fmt::format(
        "member {{ playerid: {} name: '我' authority: 2 }} member {{ playerid: 9 name: '甲' authority: 3 }} "
        "member {{ playerid: 8 name: '怪' lv: 33 authority: 7 battle_power: 4321 }}",
        kMe));
    joinAndOpen(route::UIGuildMain);
    EXPECT_EQ(driver.text("UIGuildMain/Text_hall_main_man"), "成员：3/12");
    // Finds a member's cell by the name shown in it, walking from cell 1 until a cell is not
    // found. It gives nothing for a name that is not among the cells, so the tests need not know
    // the order of the list.
    const auto row = [this](std::string_view name) -> std::optional<int> {
        for (int index = 1; driver.find(cell(index, "Text_name")); ++index)
            if (driver.text(cell(index, "Text_name")) == name) return index;
        return std::nullopt;
    };
    const std::optional<int> stranger = row("怪");
    ASSERT_TRUE(stranger);
    EXPECT_EQ(label(cell(*stranger, "Text_job_0")).text(), "");
    // The rank is kept as the number that came, not turned into a known one; only its title is
    // left empty.
    EXPECT_EQ(GuildCache::getMemberPos(8), GuildRole{7});
    const auto& members = *GuildCache::myGuild()->member;
    const auto listed = std::ranges::find(members, 8, &faction::Member::playerid);
    // The search must have hit before listed is read below, as the end iterator may not be
    // dereferenced.
    ASSERT_NE(listed, members.end());
    EXPECT_EQ(listed->lv(), 33u);
    EXPECT_EQ(listed->battle_power(), 4321);

    // One push adds a member with an unknown rank, the other changes the rank of a member already
    // listed from 3 to 4. Only the first raises the count, from 3 to 4 of 12.
    push<faction::MSG_FACTION_CREATE_MEMBER_RESP>("member { playerid: 12 name: '新' authority: 9 }");
    push<faction::MSG_FACTION_UPDATE_MEMBER_RESP>("member { playerid: 9 name: '甲' authority: 4 }");
    EXPECT_EQ(GuildCache::getMemberPos(12), GuildRole{9});
    EXPECT_EQ(GuildCache::getMemberPos(9), GuildRole{4});
    EXPECT_TRUE(row("新"));
    EXPECT_EQ(driver.text("UIGuildMain/Text_hall_main_man"), "成员：4/12");
}

// Badges run from 0 to 15, so 16 is the first number past them. UINT32_MAX is what -1 becomes as
// an unsigned number, and it falls back to badge 0 as well.
TEST(GuildBadInput, ABadgePastTheSixteenShowsTheFirst) {
    EXPECT_EQ(guildBadgePicture(15), "res/icon/UIGuild/guild_head_icon_15.png");
    EXPECT_EQ(guildBadgePicture(16), "res/icon/UIGuild/guild_head_icon_0.png");
    EXPECT_EQ(guildBadgePicture(UINT32_MAX), "res/icon/UIGuild/guild_head_icon_0.png");
}

TEST_F(BadInput, ASkillPageOrRecordPastTheTablesShowsTheNearestPage) {
    update("factionid: 101 authority: 1 lv: 40 faction_money: 100 gold: 100");
    // A profession, a place and a level that no table has.
    push<player::MSG_PLAYER_TRICKINFO_RESP>(
        "tricklist { profession: 7 pos: 1 lv: 3 skilltype: 0 } tricklist { profession: 1 pos: 9 lv: 2 skilltype: 0 } "
        "tricklist { profession: 1 pos: 1 lv: 9999 skilltype: 0 } tricklist { profession: 1 pos: 5 lv: 1 skilltype: 1 "
        "}");
    struct Page {
        int asked;
        std::string_view shown;
    };
    // The page asked for is held between 1 and 4: 9 shows the last page, 0 and -3 show the first.
    // The odd skill records above stay in the cache through all three openings.
    for (const Page& page : {Page{9, "ui_guild_4.png"}, Page{0, "ui_guild_1.png"}, Page{-3, "ui_guild_1.png"}}) {
        g_openDlgWithName(route::UIGuildSkill, {.selectPage = page.asked}, Layer::_view);
        driver.step();
        EXPECT_EQ(driver.find("UIGuildSkill/Image_typeon_show").as<Image>()->pictureName(), page.shown) << page.asked;
        // Closed and stepped on each turn, so that the next page number is given to a newly opened
        // screen.
        g_closeDlgWithName(route::UIGuildSkill);
        driver.step();
    }
}

TEST_F(BadInput, NamesAreShownAsWrittenAndCutShortWhereTheyDoNotFit) {
    std::string longName;
    // 200 characters at three bytes each in UTF-8, 600 bytes in all, far wider than a name's
    // label.
    for (int i = 0; i < 200; ++i) longName += "名";
    update("factionid: 101 authority: 2 lv: 40");
    push<faction::MSG_FACTION_MEMBER_RESP>(fmt::format(
        "member {{ playerid: {} name: '我' authority: 1 }} member {{ playerid: 9 name: '{}' authority: 3 }} "
        "member {{ playerid: 8 name: '#C(#FF0000)红#I(T0)x.png' authority: 2 }}",
        kMe, longName));
    joinAndOpen(route::UIGuildMain, fmt::format("name: '{}' lv: 2 max_member: 12", longName));
    driver.wait(0.5);
    // The colour and picture codes in the name are not carried out but read back letter for
    // letter, so a player's name cannot change how the cell looks.
    EXPECT_EQ(driver.text(cell(3, "Text_name")), "#C(#FF0000)红#I(T0)x.png");
    const Label& cut = label(cell(2, "Text_name"));
    EXPECT_TRUE(cut.text().ends_with("…")) << cut.text();
    // Sizes are in bytes: one character and the ellipsis make 6, so a longer text proves that at
    // least two characters of the name were kept.
    EXPECT_GT(cut.text().size(), std::string_view("名…").size());
    EXPECT_FALSE(cut.overflows());

    g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
    driver.step();
    // Arrives while the hall is open, so the labels must be cut again when a push changes them,
    // not only when the screen is built.
    push<faction::MSG_FACTION_INFO_RESP>(
        fmt::format("faction {{ id: 101 name: '{}' lv: 2 enliven: 1 chairmanname: '{}' }}", longName, longName));
    for (const std::string_view name : {"UIGuildHall/Text_main_name", "UIGuildHall/Text_chairman_name"}) {
        EXPECT_TRUE(label(name).text().ends_with("…")) << name;
        EXPECT_FALSE(label(name).overflows()) << name;
    }
}

}  // namespace
}  // namespace tarn::test
