/*
 * Plays the client through a Driver and checks what the developer's keys do to the volume, the
 * requests sent, the panels shown and the tutorial, and that a client without them ignores the
 * presses. Tests on InGame begin logged in with the keys on; its press method hands back the
 * requests recorded since the last reading, so what was read before a press decides what a test
 * sees. The last tests call the guide's stages, the developer script and the media encoder
 * directly.
 */
#include <gmock/gmock.h>

#include "battle/Battles.h"
#include "data/TableSource.h"
#include "devtools/DeveloperScript.h"
#include "devtools/EncodeMedia.h"
#include "devtools/RookieGuide.h"
#include "engine/scene/Input.h"
#include "heroes/HeroId.h"
#include "platform/Cipher.h"
#include "platform/FileSystem.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "proto/hero.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/overlays/UITipsList.h"
#include "screens/routes/activities.h"
#include "screens/routes/devtools.h"
#include "screens/routes/framework.h"
#include "screens/routes/guide.h"
#include "screens/routes/heroes.h"
#include "screens/routes/login.h"
#include "tests/support/ClientStart.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Must equal the tag that the client gives the panel. With another number guideOverlay would find
// nothing, and the checks that the panel is absent would pass for no reason.
constexpr int kGuideOverlayTag = 555888555;

Handle<Node> guideOverlay() {
    return g_manager().layer(Layer::_touchLayer).childByTag(kGuideOverlayTag);
}

/// Whether a toast of that text is drawn over the screen: the screens stand in the order in which they are drawn.
bool isToastedOver(std::string_view text, const RouteName& route) {
    const std::vector<UIBase*> screens = g_manager().screens();
    const auto under =
        std::ranges::find_if(screens, [&](const UIBase* screen) { return screen->className() == route.className(); });
    // The search starts one past the route's screen, so a list drawn beneath it does not count.
    // The test against end() comes first because a route that is not open leaves nothing to step
    // past.
    return under != screens.end() && std::any_of(under + 1, screens.end(), [&](const UIBase* screen) {
               const auto* list = dynamic_cast<const UITipsList*>(screen);
               return list && std::ranges::count(list->shownTexts(), text) > 0;
           });
}

TEST(DeveloperKeys, ActOnlyOnTheDesktopAndKeepTheVolumeInRange) {
    struct Case {
        Platform platform;
        double before;
        Key key;
        double after;
    };
    // A press moves the volume by 0.1 within 0.1 to 1. From 0.15, Down stops at 0.1 instead of
    // reaching 0.05; on Android the same press changes nothing, although the keys are switched on.
    for (const Case& each : {Case{Platform::Desktop, 1.0, Key::Up, 1.0}, Case{Platform::Desktop, 0.1, Key::Down, 0.1},
                             Case{Platform::Desktop, 0.15, Key::Down, 0.1}, Case{Platform::Desktop, 0.5, Key::Up, 0.6},
                             Case{Platform::Android, 0.15, Key::Down, 0.15}}) {
        Driver driver({.withServer = false, .platform = each.platform, .developerKeys = true});
        AudioUtils::setMusicVolume(each.before);
        driver.key(each.key);
        EXPECT_NEAR(AudioUtils::getMusicVolume(), each.after, 1e-6) << each.before;
    }
}

TEST(DeveloperKeys, ARestartFromTheSplashKeepsOneListener) {
    Driver driver({.withServer = false, .developerKeys = true});
    driver.start();
    g_manager().sureReset();
    driver.step();
    AudioUtils::setMusicVolume(0.5);
    driver.key(Key::Down);
    // One listener lowers 0.5 to 0.4. A second one left over from before the restart would lower
    // it again, to 0.3.
    EXPECT_NEAR(AudioUtils::getMusicVolume(), 0.4, 1e-6);
}

TEST(DeveloperKeys, AShippedBuildHasNone) {
    Driver driver({});
    driver.signIn();
    // Reading the record empties it, so the requests of the sign-in do not count against the
    // IsEmpty check below.
    driver.sent();
    const test::CapturedLog log;
    AudioUtils::setMusicVolume(0.5);
    for (const Key key : {Key::Down, Key::F9, Key::F10, Key{'g'}, Key{'q'}, Key{'a'}, Key::KeypadMinus})
        driver.key(key);
    driver.step();
    EXPECT_NEAR(AudioUtils::getMusicVolume(), 0.5, 1e-6);
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_FALSE(driver.isShown(route::UIDebug));
    EXPECT_FALSE(driver.isShown(route::UIRole));
    EXPECT_FALSE(guideOverlay());
    // With the keys on, a press logs a keyCode line, and F9 runs a script that logs a row of
    // equals signs. Neither may appear here.
    EXPECT_THAT(log.text, Not(HasSubstr("keyCode =")));
    EXPECT_THAT(log.text, Not(HasSubstr("==========")));
}

TEST(DeveloperKeys, AreNeitherLoggedNorObeyedWhileTyping) {
    Driver driver({.developerKeys = true});
    driver.signIn();
    const test::CapturedLog log;
    // Each press runs the script again.
    driver.key(Key::F9);
    driver.key(Key::F9);
    // Two presses must leave two such lines. The group (.|\n)* lets the match run across whatever
    // was logged between them.
    EXPECT_THAT(log.text, testing::ContainsRegex("========== 0 0\n(.|\n)*========== 0 0\n"));

    driver.tap("UILoginMain/Button_change_login");
    driver.tap("UILogin/TextField_2");
    driver.key(Key{'q'});
    EXPECT_FALSE(driver.isShown(route::UIRole));
    // 113 is the character code of q. A key that goes into a text field must not be logged, or the
    // log would spell out what is typed.
    EXPECT_THAT(log.text, Not(HasSubstr("keyCode = 113")));
}

/// In the city, with the keys on.
test::ClientStart withDeveloperKeys{
    "a beginner with the developer keys, logged in", {.developerKeys = true}, test::logIn};

class InGame : public testing::Test {
protected:
    // Drops the requests of the login, so that the first press of a test returns its own.
    InGame() { driver.sentWithFields(); }

    // The step lets the client act on the key before the record is read. Requests still unread
    // from before the press are returned as well, so a test that compares the whole list has to
    // read them off first.
    std::vector<std::string> press(Key key) {
        driver.key(key);
        driver.step();
        return driver.sentWithFields();
    }

    // Declared before the reference below, which is bound to what it holds: members are
    // initialised in the order of their declaration.
    test::StartedClient client = withDeveloperKeys.begin();
    Driver& driver = *client;
};

TEST_F(InGame, KeysSendTheirRequests) {
    struct Case {
        Key key;
        std::string sent;
    };
    // F10 stands last because the loading screen has to be up still at the check after the loop.
    for (const auto& [key, sent] : {Case{Key{'a'}, "MSGID_FACTION_BATTLE_DEBUG_REQ command=1"},
                                    Case{Key{'s'}, "MSGID_FACTION_BATTLE_DEBUG_REQ command=2"},
                                    Case{Key{'d'}, "MSGID_FACTION_BATTLE_DEBUG_REQ command=3"},
                                    Case{Key::F10, "MSGID_PLAYER_ENTER_SECEN_REQ channel=0"}}) {
        EXPECT_THAT(press(key), Contains(sent)) << sent;
    }
    EXPECT_TRUE(driver.isShown(route::UILoading));
}

TEST_F(InGame, TheSparOfKeyIPlaysAtOnce) {
    EXPECT_THAT(press(Key{'i'}), Contains("MSGID_NFRIEND_CONSULT_REQ"));
    // The battle need not be running yet when press returns, so the test waits for it.
    driver.waitFor("the spar", [] { return isBattleRunning(FightType::Arena); });
}

TEST_F(InGame, TheItemPanelGrantsAPackAndAsksForAReloadOnEveryTenthPressWhileOpen) {
    press(Key{'g'});
    ASSERT_TRUE(driver.isShown("UIDebug/Button_pack3"));
    EXPECT_EQ(driver.text("UIDebug/Button_pack3"), "金币与钻石");
    // Taken before the tap, so that the check holds whatever amount the player starts with.
    const int64_t gold = std::stoll(driver.server().command("count 8001"));
    driver.tap("UIDebug/Button_pack3");
    // One tap sends two requests, in this order. The press that opened the panel has already read
    // off what came before.
    EXPECT_THAT(driver.sentWithFields(), testing::ElementsAre("MSGID_ITEM_DEBUG_REQ configid=8001 count=100000000",
                                                              "MSGID_ITEM_DEBUG_REQ configid=8002 count=100000"));
    EXPECT_EQ(std::stoll(driver.server().command("count 8001")), gold + 100000000);

    // Nine presses stay one short of the tenth. Closing the panel must drop that count: if it were
    // kept, the first press after reopening would be the tenth and would send the request. Instead
    // that press and eight more make nine, and the next one sends it.
    for (int i = 0; i < 9; ++i) EXPECT_THAT(press(Key{'m'}), IsEmpty());
    driver.tap("UIDebug/Button_close");
    driver.untilGone(route::UIDebug);
    press(Key{'g'});
    EXPECT_THAT(press(Key{'m'}), IsEmpty());
    for (int i = 0; i < 8; ++i) press(Key{'m'});
    EXPECT_THAT(press(Key{'m'}), testing::ElementsAre("MSGID_PLAYER_DEBUG_JSON_REQ"));
    EXPECT_TRUE(isToastedOver("服务器已重新读取数据", route::UIDebug)) << "the toast lies under the panel";
    driver.tap("UIDebug/Button_close");
    driver.untilGone(route::UIDebug);
    EXPECT_THAT(press(Key{'m'}), IsEmpty());
}

// The grants have no reply, so a refused reload is what the panel can be told no with: the error toast of the refusal
// rises over the panel with the panel's own word, in one list; once the panel has gone, toasts rise on their own layer.
TEST_F(InGame, ARefusedReloadSaysSoOverThePanelAndToastsGoBackUnderItOnceItCloses) {
    press(Key{'g'});
    driver.until("UIDebug/Button_pack3");
    // Makes the server answer the reload with error 1132, so that the client shows its error toast
    // as well as the panel's own message.
    driver.server().command("refuse MSGID_PLAYER_DEBUG_JSON_REQ 1132");
    for (int i = 0; i < 10; ++i) press(Key{'m'});
    driver.wait(0.5);
    EXPECT_TRUE(isToastedOver("服务器繁忙，请稍后再试", route::UIDebug)) << "the error toast lies under the panel";
    EXPECT_TRUE(isToastedOver("服务器未能重新读取数据", route::UIDebug));
    // Exactly one list among the screens means that the two toasts share it.
    EXPECT_EQ(std::ranges::count_if(g_manager().screens(),
                                    [](const UIBase* screen) { return dynamic_cast<const UITipsList*>(screen); }),
              1);

    driver.tap("UIDebug/Button_close");
    driver.untilGone(route::UIDebug);
    // Lets the earlier toasts pass. The text shown next is the same as the panel's message, so a
    // leftover would put a second copy in the list and fail the exact comparison.
    driver.wait(5);
    g_showTipsById(TextId{7902});
    driver.step();
    ASSERT_TRUE(findScreen(route::UITipsList)) << "the toasts' own list, on their own layer";
    EXPECT_EQ(static_cast<const UITipsList&>(*findScreen(route::UITipsList)).shownTexts(),
              std::vector<std::string>{"服务器未能重新读取数据"});
}

// What a file of the writable directory says once it is read again, as after an update or a developer's edit: the
// panel's layout gains a line and a pack is renamed. Until the key is pressed the panel keeps what it read first.
TEST_F(InGame, F8ReadsTheLayoutsAndTablesAgain) {
    const auto openPanel = [this] {
        press(Key{'g'});
        driver.until("UIDebug/Button_pack3");
    };
    const auto closePanel = [this] {
        driver.tap("UIDebug/Button_close");
        driver.untilGone(route::UIDebug);
    };
    openPanel();
    EXPECT_EQ(driver.text("UIDebug/Button_pack3"), "金币与钻石");
    closePanel();

    FileSystem& files = FileSystem::current();
    std::string layout = files.read("res/ccs/UIDebug.xml").value();
    // The new label goes in just before the first repeated part. If the layout had none, insert
    // would throw at npos, so the assertion ends the test with a clear failure first.
    const size_t repeat = layout.find("<Repeat");
    ASSERT_NE(repeat, std::string::npos);
    layout.insert(repeat, R"(<Label name="Text_edited" text="edited"/>)");
    ASSERT_TRUE(files.write("res/ccs/UIDebug.xml", layout));
    const std::string tablePath = fmt::format("{}TAB_Gm_1{}", kTableFolder, kTableExtension);
    std::string table = files.read(tablePath).value();
    // The quotes are part of the search, so a longer caption that merely contains these characters
    // does not match. The length to replace is counted in bytes: five characters of three bytes
    // and two quotes make 17.
    const size_t caption = table.find("'金币与钻石'");
    ASSERT_NE(caption, std::string::npos);
    table.replace(caption, std::string_view("'金币与钻石'").size(), "'金币钻石改'");
    ASSERT_TRUE(files.write(tablePath, table));

    openPanel();
    EXPECT_EQ(driver.text("UIDebug/Button_pack3"), "金币与钻石");
    EXPECT_FALSE(driver.find("UIDebug/Text_edited"));
    closePanel();

    const test::CapturedLog log;
    press(Key::F8);
    EXPECT_THAT(log.text, HasSubstr("重新载入代码文件完毕"));
    // The panel was closed before the key and is built anew here, so it shows both edits: the
    // caption from the table and the label from the layout.
    openPanel();
    EXPECT_EQ(driver.text("UIDebug/Button_pack3"), "金币钻石改");
    EXPECT_TRUE(driver.isShown("UIDebug/Text_edited"));
}

TEST_F(InGame, KeyPRaisesTheHeroThatTheHeroScreenShows) {
    // With no hero screen open, the key has no hero to raise and sends nothing.
    EXPECT_THAT(press(Key{'p'}), IsEmpty());
    // The server's command answers with the new hero's id. The client learns of the hero
    // separately, so the test waits until findHero knows it before opening the screen on it.
    const uint64_t id = std::stoull(driver.server().command("hero 31406 1"));
    driver.waitFor("the new hero", [&] { return findHero(HeroId{id}) != nullptr; });
    g_openDlgWithName(route::UIMyHero, {.allDatas = {id}, .heroId = id, .selectRaceType = 6}, Layer::_view);
    driver.until("UIMyHero/Button_lv_up");
    driver.sentWithFields();
    EXPECT_THAT(press(Key{'p'}), Contains(fmt::format("MSGID_HERO_AUTO_UP_REQ heroid={}", id)));
    driver.waitFor("the raised hero", [&] { return findHero(HeroId{id})->lv() > 1; });
}

TEST_F(InGame, KeypadMinusShowsAFreshGuidePanelAndTakesItAway) {
    press(Key::KeypadMinus);
    const Handle<Node> first = guideOverlay();
    ASSERT_TRUE(first);
    EXPECT_EQ(driver.text("UIGuideDebug/Text_curId"), "");
    press(Key::KeypadMinus);
    EXPECT_FALSE(guideOverlay());
    // The handle has emptied, so the first panel was destroyed and not just hidden; the third
    // press has to build another.
    EXPECT_FALSE(first);
    press(Key::KeypadMinus);
    EXPECT_TRUE(guideOverlay());
}

TEST_F(InGame, TheTutorialSwitchesOffAndOn) {
    EXPECT_THAT(press(Key{'w'}), Contains("MSGID_PLAYER_GUIDID_REQ guidid=9999 guidid2=0"));
    EXPECT_EQ(Tutorial::current().g_learn_id, Tutorial::kFinished);
    EXPECT_FALSE(Tutorial::current().g_is_guide_task);
    EXPECT_THAT(driver.toasts(), Contains("已经关闭新手引导"));
    press(Key{'b'});
    EXPECT_THAT(driver.toasts(), Contains("开启新手引导"));
    // Which step the tutorial returns to is left open; it must merely no longer count as finished.
    EXPECT_NE(Tutorial::current().g_learn_id, Tutorial::kFinished);
}

TEST(DeveloperKeysOfThePrologue, QLeavesItForTheRolesCreation) {
    // InGame starts past the prologue, so this test signs in by itself and enters the game as far
    // as that screen.
    Driver driver({.developerKeys = true});
    driver.signIn();
    driver.tap("UILoginMain/Button_enter_game");
    driver.until(route::UITheFirst);
    driver.key(Key{'q'});
    driver.until(route::UIRole);
    EXPECT_FALSE(driver.isShown(route::UITheFirst));
    EXPECT_FALSE(driver.isShown(route::UIGuideFirst));
}

TEST(GuideDebugPanel, MarksEachStageByItsBitAndNamesItsTrigger) {
    const test::TestTables tables;
    struct Case {
        std::optional<uint32_t> marks;
        std::vector<bool> done;
    };
    // Bit k marks stage k, counted from the lowest: 0b0101 marks stages 0 and 2. No value at all
    // marks none, the same as 0 would.
    for (const auto& [marks, done] :
         {Case{std::nullopt, {false, false, false, false}}, Case{0b0101, {true, false, true, false}},
          Case{UINT32_MAX, {true, true, true, true}}}) {
        const auto stages = rookieStages(marks);
        // The tables may hold more stages than the four checked, but fewer would make the indexing
        // below run past the end.
        ASSERT_GE(stages.size(), done.size());
        for (size_t k = 0; k < done.size(); ++k) EXPECT_EQ(stages[k].done, done[k]) << k;
    }
    const auto stages = rookieStages({});
    EXPECT_EQ(stages[0], (RookieStage{.name = "初入营地:", .trigger = "等级:", .value = 1}));
    EXPECT_EQ(stages[2], (RookieStage{.name = "布阵出征:", .trigger = "关卡:", .value = 3}));
}

TEST(GuideDebugPanel, ShowsTheStepAndItsNextAndClosesAfterEachShortcut) {
    Driver driver({.withServer = false});
    g_openDlgWithName(route::UIGuideDebug, {.beginnerGuideId = 202, .stageMarks = 1}, Layer::_touchLayer);
    driver.step();
    EXPECT_EQ(driver.text("UIGuideDebug/Text_curId"), "202");
    EXPECT_EQ(driver.text("UIGuideDebug/Text_nextId"), "203");
    EXPECT_EQ(driver.text("UIGuideDebug/Text_curMaxLevel"), "");
    driver.tap("UIGuideDebug/Button_activity1");
    EXPECT_FALSE(driver.isShown(route::UIGuideDebug));

    // Opened without a step, the panel has no next one to name and leaves the text empty.
    g_openDlgWithName(route::UIGuideDebug, {}, Layer::_touchLayer);
    driver.step();
    EXPECT_EQ(driver.text("UIGuideDebug/Text_nextId"), "");
    driver.tap("UIGuideDebug/Button_activity3");
    EXPECT_FALSE(driver.isShown(route::UIGuideDebug));
    const Handle<UIBase> page = findScreen(route::UIActivityFirst);
    ASSERT_TRUE(page);
    // The shortcut's page must open on the border layer, although the panel that was tapped stood
    // on the touch layer.
    EXPECT_TRUE(page->parent().is(g_manager().layer(Layer::_border)));
}

TEST(DeveloperScript, RunsWholeOrNotAtAll) {
    Driver driver({.withServer = false});
    const std::string open = "g_openDlgWithName(\"UILoading\", DlgManager._view)\n";
    // The first line is valid by itself, as the second run shows. Paired with a line that is
    // refused it must not run either, so the script has to be read to its end before any of it
    // takes effect.
    runDeveloperScript(open + "os.exit()");
    EXPECT_FALSE(driver.isShown(route::UILoading));
    runDeveloperScript(open);
    EXPECT_TRUE(driver.isShown(route::UILoading));
}

TEST(EncodeMedia, DeletesAPlainFileOnlyOnceItsCopyIsWritten) {
    const TempDirectory folder;
    const auto tune = folder.write("music/tune.mp3", "notes");
    const auto blocked = folder.write("film.mp4", "frames");
    // Creates a folder named film, exactly where the copy of film.mp4 would go once its ending is
    // dropped. The copy cannot be written there, so the plain film has to stay.
    folder.write("film/in-the-way", "");
    // Has mp3 in its folder's name but not as its ending, so it must be left alone.
    const auto other = folder.write("mp3/list.txt", "tunes");

    encodeMp3(folder.path(), "ABCDEFGHIJKLMN");
    EXPECT_FALSE(std::filesystem::exists(tune));
    // The copy keeps the name without its ending, and decrypting it with the same key gives back
    // the original bytes.
    EXPECT_EQ(decryptFileBytes(readFile(folder / "music/tune").value(), {.fileKey = "ABCDEFGHIJKLMN"}), "notes");
    EXPECT_EQ(readFile(blocked), "frames");
    EXPECT_EQ(readFile(other), "tunes");
}

}  // namespace
}  // namespace tarn
