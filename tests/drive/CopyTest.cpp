#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "screens/Navigation.h"
#include "screens/routes/widgets.h"
#include "tests/support/CopiedFailures.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A copy plays a case to its end; the client and its server go on where they were, on screen, in the server's state
// and in the files, and still talk to each other, however the copy ended.
TEST(DriverCopy, LeavesTheClientAndItsServerAsTheyWere) {
    Driver driver({});
    driver.login();
    const std::vector<std::string> screens = driver.screens();
    const std::string diamonds = driver.server().command("get diamond");
    const std::filesystem::path file = driver.runtimeOptions.writableDirectory / "left-by-the-copy";
    for (int round = 0; round < 2; ++round) {
        const auto reports = driver.inCopy([&](Driver& copy, const std::function<void(std::string)>& report) {
            const test::CopiedFailures copied(report);
            copy.server().command("set diamond 4321");
            copy.step();
            EXPECT_EQ(copy.text("UIMainHomeTitle/Text_diamond_num"), "4321");
            g_openDlgWithName(route::UIRule, {.rule = RuleId{11}});
            copy.wait(1);
            replaceFile(file, "bytes");
        });
        EXPECT_THAT(reports, IsEmpty());
        EXPECT_TRUE(driver.isWhole());
        EXPECT_EQ(driver.screens(), screens);
        EXPECT_EQ(driver.server().command("get diamond"), diamonds);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_THAT(driver.inCopy([](Driver&, const auto&) { std::abort(); }), ElementsAre(HasSubstr("signal 6")));
    driver.server().command("set diamond 77");
    driver.step();
    EXPECT_EQ(driver.text("UIMainHomeTitle/Text_diamond_num"), "77");
}

// What a copy reports, what it throws and the errors that it reports come back in order, each on its own.
TEST(DriverCopy, BringsBackWhatWentWrongInIt) {
    Driver driver({.withServer = false});
    const auto reports = driver.inCopy([](Driver&, const std::function<void(std::string)>& report) {
        report("first");
        reportError("an error in the copy");
        fail("what it threw");
    });
    EXPECT_THAT(reports, ElementsAre("first", HasSubstr("an error in the copy"), HasSubstr("what it threw")));
    EXPECT_THAT(driver.inCopy([](Driver& copy, const auto&) { copy.step(); }), IsEmpty());
}

}  // namespace
}  // namespace tarn
