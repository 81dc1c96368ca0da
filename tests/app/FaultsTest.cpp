// What the machine can do to a client. Each time, the next start works and nothing stored before is lost.
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cache/PlayerRecord.h"
#include "platform/Files.h"
#include "platform/Md5.h"
#include "platform/Zip.h"
#include "platform/io/Downloader.h"
#include "runtime/Versions.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"
#include "tests/support/TestRuntime.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
namespace fs = std::filesystem;

constexpr int kPackagedFiles = 400;

/// Runs `work` in another process, and kills that as soon as the file exists.
void killOnceThereIs(const fs::path& file, const std::function<void()>& work) {
    // The child starts as a copy of this process, so `work` can use what the test has set up, but
    // what it changes in memory is not seen here. Only files carry its results back.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves through _exit, so it neither returns into the test runner nor runs the
        // exit handlers it inherited.
        guarded(work);
        ::_exit(0);
    }
    while (!fs::exists(file)) {
        // If the work ends before the file is seen, this call has already reaped the child, and
        // there is nothing left to kill.
        if (::waitpid(child, nullptr, WNOHANG) == child) return;
        std::this_thread::yield();
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

/// No file of this process can grow while it lives.
struct FullDisk {
    // The members are initialised before this body runs, so SIGXFSZ is already ignored when the
    // limit drops. A write that would make a file grow then fails with an error, where the signal
    // would by default end the process.
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit falls to 0. The hard one stays, because an unprivileged process
        // could not raise it again afterwards.
        const rlimit none{0, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        // The old handler returns after the old limit, so no write meets the zero limit with the
        // signal active.
        std::signal(SIGXFSZ, handler);
    }

    rlimit before{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

std::string updatePackage() {
    std::map<std::string, std::string> files{{"src/version", "1.0.1"}};
    // The padding gives names of equal length, such as res/new/007 for 7, so their sorted order is
    // also their numeric order.
    for (int i = 0; i < kPackagedFiles; ++i) files[fmt::format("res/new/{:03}", i)] = std::string(4000, 'x');
    return makeZip(files);
}

void until(Driver& driver, std::string_view path) {
    driver.waitFor(
        path, [&] { return driver.isShown(path); }, 200, 0.1);
}

TEST(Faults, AClientKilledWhileUnpackingAnUpdateFinishesItAtTheNextStart) {
    const TempDirectory updates;
    const TempDirectory client;
    const std::string package = updatePackage();
    // The same package lies in the updates folder and, as a leftover download, in the client's own
    // folder.
    updates.write("1.0.0_1.0.1.zip", package);
    client.write(Downloader::kPackageFile, package);
    // The wait is for file 010 of 400, so the kill is meant to fall while most of the package is
    // still to be unpacked.
    killOnceThereIs(client / "res/new/010", [&] { Downloader::unpackLeftover(client.path(), {md5Hex(package)}); });

    Driver driver({.serverArguments = {"--updates", updates.path()}});
    // The folder is set before the relaunch, so that the client comes up on what the killed
    // process left behind.
    driver.runtimeOptions.writableDirectory = client.path();
    driver.relaunch();
    driver.start();
    driver.waitFor(
        "the way in", [&] { return driver.isShown(route::UISureAgain) || driver.isShown(route::UILoginMain); }, 30,
        0.1);
    // Either way in is accepted: the client may ask about the update first or go straight to the
    // login.
    if (driver.isShown(route::UISureAgain)) driver.tap("UISureAgain/Button_Sure");
    until(driver, "UILoginMain");
    EXPECT_EQ(g_getVersionId(), "1.0.1");
    // A file cut short by the kill would have another size, and a missing one makes file_size
    // throw, which fails the test as well.
    for (int i = 0; i < kPackagedFiles; ++i) EXPECT_EQ(fs::file_size(client / fmt::format("res/new/{:03}", i)), 4000u);
}

TEST(Faults, AClientKilledWhileSavingKeepsAWholeSave) {
    const TempDirectory folder;
    // A long text stretches each save, which makes it likelier that the kill lands in the middle
    // of one.
    const std::string history(300'000, 'x');
    const auto startOn = [&](test::TestRuntime& client) {
        client.options.writableDirectory = folder.path();
        client.restart();
    };
    // Each round needs a marker name of its own, since one left by an earlier round would trigger
    // the kill at once.
    for (int saves = 1; saves <= 5; ++saves) {
        const fs::path reached = folder / fmt::format("reached-{}", saves);
        killOnceThereIs(reached, [&] {
            test::TestRuntime client;
            startOn(client);
            fs::remove_all(client.writable.path());  // a killed process cleans nothing up
            for (int save = 1; save < 1000; ++save) {
                GameUserDefault::saveLocalData("history", {{"save", save}, {"text", history}});
                // The marker appears only after its save has returned, and the child goes on
                // saving until it is killed. In round 3, save 3 is therefore complete, and the
                // kill may strike during save 4 or a later one.
                if (save == saves) replaceFile(reached, "");
            }
        });
        test::TestRuntime client;
        startOn(client);
        const TextTable saved = GameUserDefault::getLocalData("history");
        EXPECT_GE(saved["save"].integer(), saves);
        // Comparing inside EXPECT_TRUE keeps a failure from printing 300,000 characters twice.
        EXPECT_TRUE(saved["text"].text() == history);
    }
}

TEST(Faults, AFullDiskStopsAnUpdateUntilThereIsRoomAgain) {
    const TempDirectory updates;
    Driver driver({.serverArguments = {"--updates", updates.path()}});
    driver.login();
    const int64_t role = g_player.id;
    // The update is put out only after the first login, so the role is made on 1.0.0 and the
    // relaunched client is the first to meet the new version.
    updates.write("1.0.0_1.0.1.zip", updatePackage());
    driver.relaunch();
    driver.start();
    until(driver, "UISureAgain");
    {
        // The disk is full just for this block. Its end lifts the limit before the retry below,
        // which the same running client must then complete.
        const FullDisk full;
        driver.tap("UISureAgain/Button_Sure");
        until(driver, "UIRetry");
    }
    EXPECT_EQ(g_getVersionId(), "1.0.0");
    driver.tap("UIRetry/Button_retry");
    until(driver, "UILoginMain/Button_enter_game");
    driver.login();
    EXPECT_EQ(g_getVersionId(), "1.0.1");
    EXPECT_EQ(g_player.id, role);
}

TEST(Faults, ABattleOutlivesItsServerAndItsVictoryIsKept) {
    Driver driver({});
    driver.login();
    for (const char* button : {"UIMainHome/Button_btn_func9", "UIHook/Button_challenge", "UILine/Button_challenge"})
        driver.tap(button);
    // The first stage tells its story before its battle and after it; a player reads it through.
    constexpr std::string_view kStory = "UIGuideFirst/Panel_touch_2";
    // This returns false so that the condition below goes on to look for UIWin; the tap on a story
    // that is showing is a side effect of each check.
    const auto readStory = [&] {
        if (driver.isShown(kStory)) driver.tap(kStory);
        return false;
    };
    driver.waitFor(
        "the story before the battle", [&] { return driver.isShown(kStory); }, 5, 0.1);
    // The loop stops as soon as the story is gone; the bound of 100 keeps a panel that never
    // closes from hanging the test.
    for (int line = 0; line < 100 && driver.isShown(kStory); ++line) driver.tap(kStory);
    driver.wait(1, 0.1);
    // The server restarts after the story has been read and before UIWin is awaited, so the client
    // has to reach its victory across the restart.
    driver.restartServer();
    driver.waitFor(
        "UIWin", [&] { return readStory() || driver.isShown("UIWin"); }, 200, 0.1);

    driver.relaunch();
    driver.login();
    // The level is read after a relaunch and a new login, so a victory shown only on the earlier
    // screen would not be enough.
    EXPECT_EQ(g_player.levelid, 1);
}

TEST(Faults, AFieldBeingTypedIntoWhenTheClientEndsFinishesItsEditWhileTheScreensStillStand) {
    // An empty count is answered with a toast as the edit ends, which needs the screens.
    Driver driver({.profile = "veteran"});
    driver.login();
    driver.tap("UIMainHome/Panel_bar/Button_btn_func8");
    until(driver, "UIBag/Panel_root/Button_type_1");
    driver.tap("UIBag/Panel_root/Button_type_1");
    until(driver, "UIBag/Panel_root/ListView_items/Cell_20");
    driver.tap("UIBag/Panel_root/ListView_items/Cell_20");
    until(driver, "UITipsEquip/Panel_root/Panel_frame/ListView_info/Panel_btns_bag/Button_sell");
    driver.tap("UITipsEquip/Panel_root/Panel_frame/ListView_info/Panel_btns_bag/Button_sell");
    until(driver, "UITipsSell/Panel_root/Panel_frame/TextField_num");
    driver.tap("UITipsSell/Panel_root/Panel_frame/TextField_num");

    // The field was tapped last and nothing has closed it, so the relaunch itself has to end the
    // edit. An error thrown on the way fails here.
    EXPECT_NO_THROW(driver.relaunch());
    driver.login();
    EXPECT_TRUE(driver.isShown("UIMainHome/Panel_bar/Button_btn_func8"));
}

}  // namespace
}  // namespace tarn
