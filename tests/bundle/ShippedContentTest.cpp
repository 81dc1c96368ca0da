/*
 * Follows the shipped tables to what their rows point at and checks that the pictures, sounds,
 * figure files and texts are there. Tests go through whole tables with g_tabSrc and fetch single
 * rows by id with g_tab. The shared and hero picture tests first gather paths into a set, so that
 * a file named by many rows is looked up and reported once. The monster test goes deeper, from a
 * shape to its figure file, from there to the sheet and on to the frames in it.
 */
#include <map>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/Tables.h"
#include "data/rules/Attributes.h"
#include "data/rules/Items.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CampaignTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/InvasionTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/TextTables.h"
#include "data/tables/UnlockTables.h"
#include "platform/Files.h"
#include "runtime/Resources.h"
#include "tests/support/Checkout.h"
#include "tests/support/TestRuntime.h"

namespace tarn {
namespace {

// The runtime is a base and the tables are a member, so the runtime is built before the tables and
// outlives them.
struct ShippedContent : testing::Test, test::TestRuntime {
    Tables tables;
};

TEST_F(ShippedContent, HasThePicturesThatSharedRowsName) {
    std::set<std::string> paths;
    for (const TAB_Item& item : g_tabSrc<TAB_Item>()) {
        // Items that are heroes are left out here; the hero test below covers the pictures that
        // TAB_StarModel rows name.
        if (!isHero(item)) paths.insert(itemIconPath(item));
    }
    for (const TAB_Attribute& attribute : g_tabSrc<TAB_Attribute>()) paths.insert(attributeIconPath(attribute.id));
    for (const TAB_RoleHeadFrame& frame : g_tabSrc<TAB_RoleHeadFrame>()) {
        paths.insert(fmt::format("res/icon/HeadFrame/HeadFrame_{}.png", frame.HeadFrameIcon));
    }
    // Sources and systems draw on one set of icons, so an icon number used by both is a single
    // path.
    const auto addFeature = [&](int icon) {
        paths.insert(fmt::format("res/icon/UIOpenSystem/open_system_icon_{}.png", icon));
    };
    for (const TAB_Source& source : g_tabSrc<TAB_Source>()) addFeature(source.Icon);
    for (const TAB_OpenSystem& system : g_tabSrc<TAB_OpenSystem>()) addFeature(system.Icon);

    // A missing file does not end the test, so one run names them all.
    for (const std::string& path : paths) EXPECT_TRUE(g_isFileExist(path)) << path;
}

// A relic's picture says what its name says: the relics of one name share a picture, and no picture has two names.
TEST_F(ShippedContent, ShowsEachRelicNameByAPictureOfItsOwn) {
    std::map<std::string, int, std::less<>> pictureOfName;
    std::map<int, std::string> nameOfPicture;
    for (const TAB_ConquerSkill& relic : g_tabSrc<TAB_ConquerSkill>()) {
        const auto skill = g_tab<TAB_Skill>(relic.SkillId);
        // The row is dereferenced just below, so a relic without its skill has to end the test
        // here.
        ASSERT_TRUE(skill) << relic.id;
        const std::string name(skill->s_Name);
        EXPECT_TRUE(g_isFileExist(fmt::format("res/icon/UIChampion/champion_sacred_{}.png", relic.ShowPic))) << name;
        // emplace leaves an entry that is already there, so the first relic of a name sets its
        // picture and later ones are held against it: a name seen with picture 3 and then with 4
        // still yields 3, which differs from 4 and fails.
        EXPECT_EQ(pictureOfName.emplace(name, relic.ShowPic).first->second, relic.ShowPic) << name;
        // The same the other way round: a picture first seen under one name fails when a relic of
        // another name shows it.
        EXPECT_EQ(nameOfPicture.emplace(relic.ShowPic, name).first->second, name) << relic.ShowPic;
    }
}

TEST_F(ShippedContent, HasThePicturesAndSoundsThatHeroRowsName) {
    std::set<std::string> paths;
    // The stem carries both folder and file prefix: "Skill/skill" with 12 gives
    // res/icon/Skill/skill_12.png.
    const auto picture = [&](std::string_view stem, int id) {
        paths.insert(fmt::format("res/icon/{}_{}.png", stem, id));
    };
    // The stem brings its own separator, so "ui/ui_" with 7 gives res/music/ui/ui_7.mp3 and
    // "effect/" with 7 gives res/music/effect/7.mp3. An id of 0 stands for no sound and adds no
    // path.
    const auto sound = [&](std::string_view stem, int64_t id) {
        if (id != 0) paths.insert(fmt::format("res/music/{}{}.mp3", stem, id));
    };
    // A model names its pictures by three different ids: the head by Icon, the MVP picture by
    // RoleShapesID and the other four by PictureID.
    for (const TAB_StarModel& model : g_tabSrc<TAB_StarModel>()) {
        picture("HeroHead/herohead", model.Icon);
        picture("HeroMvp/heromvp", model.RoleShapesID);
        for (const auto stem :
             {"HeroDraw/herodraw", "HeroSee/herosee", "BigMove/bigmove", "HeroRewardHead/herorewardhead"}) {
            picture(stem, model.PictureID);
        }
    }
    for (const TAB_Monster& monster : g_tabSrc<TAB_Monster>()) picture("HeroHead/herohead", monster.Icon);
    for (const TAB_Skill& skill : g_tabSrc<TAB_Skill>()) picture("Skill/skill", skill.Icon);
    for (const TAB_Artifact& artifact : g_tabSrc<TAB_Artifact>()) picture("Magic/magic", artifact.Icon);
    for (const TAB_Formation& emblem : g_tabSrc<TAB_Formation>()) picture("Race/race", emblem.Icon);
    for (const TAB_Hero& hero : g_tabSrc<TAB_Hero>()) sound("ui/ui_", hero.Voice);
    for (const TAB_EffectPerfor& row : g_tabSrc<TAB_EffectPerfor>()) {
        for (const int64_t id : {row.StartSound, row.OrbSound, row.HitSound, row.BigSound}) sound("effect/", id);
    }

    for (const std::string& path : paths) EXPECT_TRUE(g_isFileExist(path)) << path;
}

// The stages field monsters of their own, not the player's heroes; and whatever a monster's shape is, the battle, the
// lineup, the reports and the portraits find its pictures: its head, its stage still, its cut-in and its figure's
// parts.
TEST_F(ShippedContent, DrawsEveryMonsterAsItself) {
    // Used twice: no stage monster may have one of these shapes, and the file checks further down
    // skip the monsters that do.
    std::set<int> heroShapes;
    for (const TAB_StarModel& model : g_tabSrc<TAB_StarModel>()) heroShapes.insert(model.RoleShapesID);
    for (const TAB_Level& stage : g_tabSrc<TAB_Level>()) {
        for (const MonsterPlace& place : stage.u_Monster) {
            const auto monster = g_tab<TAB_Monster>(place.id);
            ASSERT_TRUE(monster) << "stage " << stage.id;
            EXPECT_FALSE(heroShapes.contains(monster->RoleShapesID))
                << "stage " << stage.id << ", monster " << place.id;
        }
    }

    std::set<int> shapes;
    for (const TAB_Monster& monster : g_tabSrc<TAB_Monster>()) {
        if (heroShapes.contains(monster.RoleShapesID)) continue;  // drawn as that hero, whose test is above
        // The hero test looks up a monster's head by Icon, the loop below by RoleShapesID; they
        // must agree for both to mean the same picture.
        EXPECT_EQ(monster.Icon, monster.RoleShapesID) << monster.id;
        shapes.insert(monster.RoleShapesID);
    }
    // With no shapes the loop below would pass without having checked a thing.
    ASSERT_FALSE(shapes.empty());
    for (const int shape : shapes) {
        for (const auto stem : {"HeroHead/herohead", "HeroSee/herosee", "BigMove/bigmove"}) {
            EXPECT_TRUE(g_isFileExist(fmt::format("res/icon/{}_{}.png", stem, shape))) << stem << " " << shape;
        }
        // The last argument turns exceptions off: text that does not parse gives a discarded
        // value, which is no object, so the assertion below reports the shape.
        const auto figure = nlohmann::json::parse(
            readResource(fmt::format("res/sanim/sanim_{}.skel", shape)).value_or(""), nullptr, false);
        ASSERT_TRUE(figure.is_object()) << shape;
        // Reading a key with value() throws on anything but an object, so the check of the figure
        // has to come first.
        const auto sheet = nlohmann::json::parse(readResource(figure.value("sheet", "")).value_or(""), nullptr, false);
        ASSERT_TRUE(sheet.is_object()) << shape << ": no sheet " << figure.value("sheet", "");
        int parts = 0;
        for (const auto& [bone, picture] : figure["with"].items()) {
            // Entries that are no strings or name no .png are neither looked up nor counted as
            // parts. The type is tested first because get throws on a value that is not a string.
            if (!picture.is_string() || !picture.get<std::string>().ends_with(".png")) continue;
            ++parts;
            EXPECT_TRUE(sheet["frames"].contains(picture.get<std::string>())) << shape << " " << bone;
        }
        EXPECT_GE(parts, 5) << shape;  // a head, a torso, two arms and the legs at the least
    }
}

TEST_F(ShippedContent, HasATextForEveryResultCode) {
    const std::string schema = readFile(test::checkout() / "src/proto/msg.proto").value();
    // Captures the number of a declaration such as "ERR_NAME = 12;". The first digit must be 1 to
    // 9, so a code of 0 is passed over and needs no text.
    const std::regex declaration(R"(ERR_\w+ = ([1-9]\d*);)");
    size_t codes = 0;
    for (std::sregex_iterator match(schema.begin(), schema.end(), declaration), end; match != end; ++match, ++codes) {
        EXPECT_TRUE(g_tab<TAB_Error>(std::stoi((*match)[1]))) << match->str();
    }
    // Each declared code has its row by now, so with distinct codes an equal count also shows that
    // the table holds no row for an undeclared one.
    EXPECT_EQ(codes, g_tabSrc<TAB_Error>().size());
}

}  // namespace
}  // namespace tarn
