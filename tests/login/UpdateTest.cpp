/*
 * Drives a whole client against a local server to check how it updates itself at startup, from the
 * version check through download and unpacking to the login screen. The fixture shares one
 * temporary directory between the test, which writes zip packages into it, and the server, which
 * is told to serve it. A test first puts its packages and scripted server answers in place, then
 * starts the client, waits for screens by path, and judges the result by shown texts, resources
 * and the version id. The last two tests call their functions directly, without a client.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Strings.h"
#include "data/Texts.h"
#include "login/startup/BulkRestore.h"
#include "login/startup/UpdateTexts.h"
#include "login/startup/VersionData.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "platform/Zip.h"
#include "platform/io/Downloader.h"
#include "runtime/Resources.h"
#include "runtime/Runtime.h"
#include "runtime/Versions.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/pack/BundlePacker.h"

namespace tarn {
namespace {
using testing::HasSubstr;

class Update : public testing::Test {
protected:
    // The version a package leads to is cut from its name: "1.0.0_1.0.1.zip" gives the five
    // characters after the underscore, "1.0.1", stored as src/version. Each part of a version must
    // therefore be a single digit. The returned bytes equal the served archive, for tests that
    // need an identical copy.
    std::string offer(std::string_view name, std::map<std::string, std::string> files) {
        files["src/version"] = name.substr(name.find('_') + 1, 5);
        const std::string archive = makeZip(files);
        updates.write(name, archive);
        return archive;
    }
    void until(std::string_view path) {
        driver.waitFor(
            path, [&] { return driver.isShown(path); }, 30, 0.1);
    }
    // Starts the client, so whatever the server is to offer or answer must be set up before this
    // call.
    void acceptDownload() {
        driver.start();
        until(route::UISureAgain);
        driver.tap("UISureAgain/Button_Sure");
    }

    // Declared before the driver, whose initializer reads its path; it also outlives the driver on
    // destruction.
    TempDirectory updates;
    Driver driver{{.serverArguments = {"--updates", updates.path()}}};
};

TEST_F(Update, AppliesAChainOfPackagesWithTablesAndLayouts) {
    const std::string texts = "src/data/TAB_Describe_2.tab";  // the login screens' part
    const std::string layout = "res/ccs/UILoginMain.xml";
    // The replacement below looks for this very text, so the test stops here if the table holds
    // another.
    ASSERT_EQ(g_getStrById(TextId{3010}), "登录");
    offer("1.0.0_1.0.1.zip",
          {{texts, replaceAll(*readResource(texts), "'登录'", "'新的登录'")}, {"res/note", "first"}});
    // Both packages carry res/note, so "second" shows that the later one was applied last, while
    // the new button text shows that the first was applied too.
    offer("1.0.1_1.0.2.zip", {{layout, replaceAll(*readResource(layout), "Button_announcement\"",
                                                  "Button_announcement\" visible=\"false\"")},
                              {"res/note", "second"}});
    acceptDownload();
    until(route::UILoginMain);
    EXPECT_EQ(driver.text("UILoginMain/Text_verson"), "1.0.2");
    EXPECT_EQ(driver.text("UILoginMain/Button_login_show"), "新的登录");
    EXPECT_FALSE(driver.isShown("UILoginMain/Button_announcement"));
    EXPECT_EQ(readResource("res/note"), "second");

    // Nothing taps Button_sure this time, so the login screen has to come up without another
    // confirmation.
    driver.relaunch();
    driver.start();
    until(route::UILoginMain);
}

TEST_F(Update, ADamagedPackageIsNotAppliedAndCanBeFetchedAgain) {
    offer("1.0.0_1.0.1.zip", {{"res/note", "sound"}});
    driver.server().command("http-next 1.0.0_1.0.1.zip.version 200 1.0.1");
    driver.server().command("http-next 1.0.0_1.0.1.zip 200 damaged");
    acceptDownload();
    until(route::UIRetry);
    EXPECT_THAT(driver.text("UIRetry"), HasSubstr(updateText(UpdateText::PackageDamaged)));
    EXPECT_EQ(g_getVersionId(), "1.0.0");

    driver.tap("UIRetry/Button_retry");
    until(route::UILoginMain);
    EXPECT_EQ(readResource("res/note"), "sound");
}

TEST_F(Update, ALeftoverPackageIsUnpackedOnlyWhenTheServiceListsIt) {
    const std::string listed = offer("1.0.0_1.0.1.zip", {{"res/note", "listed"}});
    const auto leftover = driver.runtimeOptions.writableDirectory / Downloader::kPackageFile;
    // The planted archive bears the right file name but other contents than the offered one. It
    // goes first, while res/note does not exist yet; after the listed round it would.
    for (const auto& [archive, note] :
         {std::pair(makeZip({{"res/note", "planted"}}), ""), std::pair(listed, "listed")}) {
        replaceFile(leftover, archive);
        driver.relaunch();
        driver.start();
        until(route::UISureAgain);
        // Read while the prompt still stands unanswered, so "listed" comes from the leftover and
        // not from an accepted download.
        EXPECT_EQ(readResource("res/note").value_or(""), note);
        EXPECT_FALSE(std::filesystem::exists(leftover));
    }
}

TEST_F(Update, EachFailureOfTheVersionCheckOffersToTryAgain) {
    const std::pair<const char*, UpdateText> failures[] = {
        {"http-next login_ing 500", UpdateText::CheckFailed},
        {"http-next login_ing 200 not-enciphered", UpdateText::CheckFailed},
        {R"(version-next {"res": 1})", UpdateText::CheckRefused}};
    for (const auto& [command, reason] : failures) {
        driver.relaunch();
        // Queued before the start, whose version check is to receive it.
        driver.server().command(command);
        driver.start();
        until(route::UIRetry);
        EXPECT_THAT(driver.text("UIRetry"), HasSubstr(updateText(reason))) << command;
        driver.tap("UIRetry/Button_retry");
        until(route::UILoginMain);
    }
}

// The version check's address is for the operators, who read the log file back: a shipped client writes it there
// whatever its settings say, and the terminal is spared its long query.
TEST_F(Update, TheVersionChecksAddressIsLoggedInTheFileAndNotOnTheTerminal) {
    const bool wasEnabled = infoLogEnabled();
    setInfoLogEnabled(false);
    testing::internal::CaptureStderr();
    driver.start();
    until(route::UILoginMain);
    const std::string terminal = testing::internal::GetCapturedStderr();
    // Restored for the tests that run after this one in the same process.
    setInfoLogEnabled(wasEnabled);
    const auto file = readFile(driver.runtimeOptions.writableDirectory / Runtime::kLogFile);
    EXPECT_THAT(file.value_or(""),
                testing::ContainsRegex("version check: [a-z]+://[^ ]+/def/login_ing.php\\?admin=[^ ]+\n"));
    EXPECT_THAT(terminal, testing::Not(HasSubstr("version check")));
}

TEST_F(Update, ADemandForANewBuildKeepsThePlayerOut) {
    driver.server().command(R"(version-next {"up_program": 0})");
    acceptDownload();
    // An absence cannot be waited for, so the client gets time in which it could have moved on.
    driver.wait(3, 0.1);
    EXPECT_FALSE(driver.isShown(route::UILoginMain));
    EXPECT_EQ(driver.text("UIUpdate/Text_dec"), updateText(UpdateText::NewBuildPrompt));
}

TEST_F(Update, ReviewModeSkipsPackagesAndReachesTheGame) {
    // With a package on offer, staying at 1.0.0 means it was skipped, not that there was none.
    offer("1.0.0_1.0.1.zip", {{"res/note", "unwanted"}});
    driver.server().command("review on");
    driver.login();
    EXPECT_TRUE(g_is_ios_check());
    EXPECT_EQ(g_getVersionId(), "1.0.0");
}

TEST_F(Update, APackedBundleIsRestoredAndPlays) {
    // Packing reads the original shipped roots, so it has to come before they are replaced by the
    // packed directory.
    packBundle(driver.runtimeOptions.shippedRoots, updates / "packed", Keys::load(driver.runtimeOptions.settingsFile));
    driver.runtimeOptions.shippedRoots = {updates / "packed"};
    driver.relaunch();
    driver.login();
    EXPECT_TRUE(std::filesystem::exists(driver.runtimeOptions.writableDirectory / "res/ccs/UILoading.xml"));
}

TEST(UpdateSize, IsInKilobytesUnderAMegabyteWithTwoDecimals) {
    // The unit changes at 1048576 bytes, before rounding: 1048575 / 1024 is 1023.999, which prints
    // as 1024.00kb, and one byte more prints as 1.00m.
    for (const auto& [bytes, text] : std::initializer_list<std::pair<double, std::string_view>>{
             {1536, "1.50kb"}, {2097152, "2.00m"}, {0, "0.00kb"}, {1048575, "1024.00kb"}, {1048576, "1.00m"}}) {
        EXPECT_EQ(getFilleSize(bytes), text) << bytes;
    }
}

TEST(BulkRestore, LeavesOutWhatIsFetchedOnDemandAndWhatTheOtherModeUses) {
    // The same layout is restored from res/ccs in normal mode and from res/ccsi in review mode,
    // never from both. Files false in both columns are left out of the start in either mode.
    const struct {
        std::string_view path;
        bool normal, review;
    } cases[] = {{"res/ccs/UIBag.xml", true, false},      {"res/ccsi/UIBag.xml", false, true},
                 {"res/ui/glow.png", true, true},         {"res/music/bgm/a.mp3", false, false},
                 {"res/anim/anim_1_act.png", true, true}, {"res/anim/anim_9_act.png", false, false},
                 {"src/data/TAB_Item.tab", false, false}};
    for (const auto& [path, normal, review] : cases) {
        EXPECT_EQ(isRestoredAtStart(path, false), normal) << path;
        EXPECT_EQ(isRestoredAtStart(path, true), review) << path;
    }
}

}  // namespace
}  // namespace tarn
