/*
 * Checks the developer's tools by their effects: keys and taps go through a Driver and are judged
 * by the volume, the log and the screens shown, while scripts and media encoding are called
 * directly and judged by the screens and files they leave. What must be refused is paired with a
 * case that must act, so a tool that does nothing at all fails too.
 */
#include <gmock/gmock.h>

#include "app/developer/DeveloperScript.h"
#include "app/developer/EncodeMedia.h"
#include "engine/scene/Input.h"
#include "platform/Cipher.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "runtime/AudioUtils.h"
#include "screens/routes/framework.h"
#include "screens/routes/login.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
using testing::HasSubstr;
using testing::Not;

TEST(DeveloperKeys, ActOnlyOnTheDesktopAndKeepTheVolumeInRange) {
    for (const auto& [platform, volume] : {std::pair(Platform::Desktop, 0.1), std::pair(Platform::Android, 0.15)}) {
        Driver driver({.withServer = false, .platform = platform});
        AudioUtils::setMusicVolume(0.15);
        driver.key(Key::Down);
        EXPECT_NEAR(AudioUtils::getMusicVolume(), volume, 1e-6);
    }
}

TEST(DeveloperKeys, AreNeitherLoggedNorObeyedWhileTyping) {
    Driver driver({});
    driver.signIn();
    const test::CapturedLog log;
    driver.key(Key::F9);
    // F9 proves that keys do reach this log; without it, the missing entry below would show
    // nothing.
    EXPECT_THAT(log.text, HasSubstr("========== 0 0"));

    driver.tap("UILoginMain/Button_change_login");
    driver.tap("UILogin/TextField_2");
    driver.key(Key{'q'});
    EXPECT_FALSE(driver.isShown(route::UIRole));
    // 113 is the character code of 'q'.
    EXPECT_THAT(log.text, Not(HasSubstr("keyCode = 113")));
}

TEST(DeveloperScript, RunsWholeOrNotAtAll) {
    Driver driver({.withServer = false});
    // The opening call stands before os.exit(), so a script that ran up to the refused call would
    // already show UILoading.
    const std::string open = "g_openDlgWithName(\"UILoading\", DlgManager._view)\n";
    runDeveloperScript(open + "os.exit()");
    EXPECT_FALSE(driver.isShown(route::UILoading));
    runDeveloperScript(open);
    EXPECT_TRUE(driver.isShown(route::UILoading));
}

TEST(EncodeMedia, DeletesAPlainFileOnlyOnceItsCopyIsWritten) {
    const TempDirectory folder;
    const auto tune = folder.write("music/tune.mp3", "notes");
    const auto blocked = folder.write("film.mp4", "frames");
    // This makes "film" a folder. The copy of film.mp4 would need that name, as tune.mp3 becomes
    // "tune", so it cannot be written.
    folder.write("film/in-the-way", "");
    // Here mp3 names the folder and is not the file's ending, so the file must stay as it is.
    const auto other = folder.write("mp3/list.txt", "tunes");

    encodeMp3(folder.path(), "ABCDEFGHIJKLMN");
    EXPECT_FALSE(std::filesystem::exists(tune));
    EXPECT_EQ(decryptFileBytes(readFile(folder / "music/tune").value(), {.fileKey = "ABCDEFGHIJKLMN"}), "notes");
    EXPECT_EQ(readFile(blocked), "frames");
    EXPECT_EQ(readFile(other), "tunes");
}

}  // namespace
}  // namespace tarn
