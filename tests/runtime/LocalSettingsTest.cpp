/*
 * Checks what the client keeps on the device between starts: switches, day caches, table files and
 * the error log, along with the sounds that the switches govern. Each test works on a temporary
 * writable folder with a clock and a sound player that it can inspect. Stored text that is damaged
 * has to read as empty instead of failing.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/Calendar.h"
#include "base/Strings.h"
#include "platform/Files.h"
#include "runtime/ErrorLog.h"
#include "tests/support/Errors.h"
#include "tests/support/TestRuntime.h"

namespace tarn {
namespace {

using testing::ElementsAre;

struct LocalSettingsTest : testing::Test, test::TestRuntime {};

TEST_F(LocalSettingsTest, TheFirstEntrySetsDefaultsAndLaterOnesLoadTheSwitches) {
    std::vector<std::string> events;
    const auto enter = [&](bool lowEndDevice) {
        restart();
        // Listens before init, so that events sent during it are caught. The install event comes
        // from the first entry alone.
        const Subscription listening =
            Analytics::current().events.connect([&](auto name) { events.emplace_back(name); });
        GameUserDefault::init(lowEndDevice);
    };
    enter(true);
    EXPECT_TRUE(AudioUtils::isOpenMusic());
    GameUserDefault::setMusicSetting();
    GameUserDefault::setSoundSetting();

    enter(false);
    EXPECT_EQ(GameUserDefault::getString("startCount"), "2");
    EXPECT_FALSE(AudioUtils::isOpenMusic());
    EXPECT_TRUE(AudioUtils::isOpenEffect());
    EXPECT_TRUE(GameUserDefault::isSound());
    // The first entry was on a low-end device and set the default. The second says otherwise but
    // loads what was stored.
    EXPECT_FALSE(GameUserDefault::isHighPic());
    EXPECT_THAT(events, ElementsAre("install"));
}

TEST_F(LocalSettingsTest, ADayCacheLastsUntilLocalMidnight) {
    const TextTable mark{{"configid", 7}, {"steps", TextTable{{1, true}, {2, 0.5}}}};
    GameUserDefault::setDayCache("k", mark);
    // The clock starts at noon, so this is the last second of the day, and the second value joins
    // the first in the list.
    clock.advance(12 * kSecondsPerHour - 1);
    GameUserDefault::setDayCache("k", "late");
    EXPECT_THAT(GameUserDefault::getDayCache("k").value().value, ElementsAre(TableValue(mark), TableValue("late")));

    clock.advance(1);
    EXPECT_FALSE(GameUserDefault::getDayCache("k"));
    // A new day starts a new list, with neither of yesterday's values in it.
    GameUserDefault::setDayCache("k", 1);
    EXPECT_EQ(GameUserDefault::getString("k"), R"({"date":"2025/01/16","value":[1]})");

    // The second text is nested 50,000 deep, so reading it must not recurse until the stack runs
    // out.
    for (const std::string& damaged : {std::string("{\"date"), std::string(50'000, '[') + std::string(50'000, ']')}) {
        GameUserDefault::setString("k", damaged);
        EXPECT_FALSE(GameUserDefault::getDayCache("k"));
    }
}

TEST_F(LocalSettingsTest, TableFilesComeBackOrReadAsEmpty) {
    const test::CapturedLog log;
    // The text holds a quote, braces and a call, and must come back as the same plain text.
    const TextTable chat{{1, TextTable{{"text", "\"}}..os.exit()"}}}};
    GameUserDefault::saveLocalData("1_2_chat_all", chat);
    EXPECT_EQ(GameUserDefault::getLocalData("1_2_chat_all"), chat);
    writable.write("damaged", "{[1]=");
    EXPECT_TRUE(GameUserDefault::getLocalData("damaged").empty());
    EXPECT_TRUE(GameUserDefault::getLocalData("absent").empty());
}

TEST_F(LocalSettingsTest, ATableFileIsWrittenOnlyWhenItsTextChanges) {
    // The inode number shows whether the file was written again, even when its content would be
    // the same.
    const auto fileId = [&] {  // a write replaces the file by another
        struct stat status {};
        EXPECT_EQ(::stat((writable.path() / "1_2_chat_all").c_str(), &status), 0);
        return status.st_ino;
    };
    const TextTable chat{{1, TextTable{{"text", "first"}}}};
    GameUserDefault::saveLocalData("1_2_chat_all", chat);
    const auto written = fileId();
    GameUserDefault::saveLocalData("1_2_chat_all", chat);
    EXPECT_EQ(fileId(), written);

    const TextTable more{{1, TextTable{{"text", "first"}}}, {2, TextTable{{"text", "second"}}}};
    GameUserDefault::saveLocalData("1_2_chat_all", more);
    EXPECT_NE(fileId(), written);
    EXPECT_EQ(GameUserDefault::getLocalData("1_2_chat_all"), more);
}

TEST_F(LocalSettingsTest, TheFirstMusicFixesTheVolumeOfEffectsToo) {
    // Before any music the effects play at full volume; the first tune brings them to 0.7.
    AudioUtils::playButtonEffect();
    EXPECT_EQ(sound.effectsVolume(), 1);
    AudioUtils::playMusic("login");
    EXPECT_EQ(sound.music, "res/music/bgm/login.mp3");
    Resources::current().setReviewMode(true);
    AudioUtils::playButtonEffect();
    EXPECT_EQ(sound.effectsVolume(), 0.7);
    EXPECT_THAT(sound.effects, ElementsAre("res/music/ui/click.mp3", "res/music/ui/clicki.mp3"));

    // On Android the same tune is looked up as ogg instead of mp3.
    const NativeShell phone(Platform::Android);
    AudioUtils::playMusic("login");
    EXPECT_EQ(sound.music, "res/music/bgm/login.ogg");
}

TEST_F(LocalSettingsTest, SwitchesSilenceTheirSounds) {
    // These files have to exist for the effects to play; the effect with id 0 adds nothing.
    writable.write("res/music/effect/5.mp3", "");
    writable.write("res/music/guide/6.mp3", "");
    const auto playAll = [] {
        AudioUtils::playFightEffect(0);
        AudioUtils::playFightEffect(5);
        AudioUtils::playerStudyeffect(6);
    };
    playAll();
    EXPECT_THAT(sound.effects, ElementsAre("res/music/effect/5.mp3", "res/music/guide/6.mp3"));
    GameUserDefault::setEffectSetting();
    playAll();
    // The list is empty, without even the two sounds heard before, so switching effects off clears
    // it too.
    EXPECT_THAT(sound.effects, ElementsAre());

    AudioUtils::playMusic("afk");
    AudioUtils::closeMusic();
    // A tune asked for while music is off isn't taken up: switching music on resumes afk, not
    // fight.
    AudioUtils::playMusic("fight");
    EXPECT_TRUE(sound.musicPaused);
    AudioUtils::openMusic();
    EXPECT_FALSE(sound.musicPaused);
    EXPECT_EQ(sound.music, "res/music/bgm/afk.mp3");
}

TEST_F(LocalSettingsTest, TheErrorLogIsReadAsDataOrElseEmpty) {
    EXPECT_TRUE(openErrorLog().empty());
    // The first opening has created the file, so the test can build its variants from a
    // well-formed one.
    const std::string fresh = readFile(writable / "ErrorLog.txt").value();
    writable.write("ErrorLog.txt", replaceAll(fresh, "{}", R"({[1]="first"})"));
    EXPECT_EQ(openErrorLog(), (TextTable{{1, "first"}}));

    // The three damages are an unfinished table, a call where data belongs, and a file cut after
    // five characters.
    for (const std::string& damaged :
         {replaceAll(fresh, "{}", "{[1]="), replaceAll(fresh, "{}", "run()"), fresh.substr(0, 5)}) {
        writable.write("ErrorLog.txt", damaged);
        EXPECT_TRUE(openErrorLog().empty()) << damaged;
    }
}

}  // namespace
}  // namespace tarn
