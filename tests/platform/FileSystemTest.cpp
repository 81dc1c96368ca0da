/*
 * Checks that files are looked up in a writable folder before the shipped roots, that paths stay
 * within their root, and that replacing a file is all or nothing. The fixture builds the shipped
 * content directly through root and then works through files. The last test uses child processes
 * to leave unfinished copies behind.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "tests/support/Errors.h"

namespace tarn {
namespace {

struct FileSystemTest : testing::Test {
    // Must come before files, whose initializer builds its paths from it.
    TempDirectory root;
    test::CapturedLog log;
    FileSystem files{root / "user", {root / "bundle", root / "baked"}};
};

TEST_F(FileSystemTest, WritableFilesWinOverShippedOnesUntilRemoved) {
    root.write("bundle/res/ccs/A.xml", "shipped");
    root.write("baked/res/ccs/B.xml", "baked");
    // The path is found under res/ although it lacks that prefix.
    EXPECT_EQ(files.read("ccs/A.xml"), "shipped");
    EXPECT_EQ(files.read("res/ccs/B.xml"), "baked");
    EXPECT_FALSE(files.exists("ccs/a.xml"));
    // A folder does not count as an existing file.
    EXPECT_FALSE(files.exists("ccs"));

    ASSERT_TRUE(files.write("res/ccs/A.xml", "updated"));
    EXPECT_EQ(files.read("ccs/A.xml"), "updated");
    EXPECT_EQ(files.read("res/ccs/A.xml"), "updated");
    // A.xml now lies in both the writable folder and the bundle but is listed once.
    EXPECT_THAT(files.list("res/ccs"), testing::ElementsAre("res/ccs/A.xml", "res/ccs/B.xml"));

    // Removes the writable copy alone, so the shipped file shows through again.
    ASSERT_TRUE(files.remove("res"));
    EXPECT_EQ(files.read("ccs/A.xml"), "shipped");
}

TEST_F(FileSystemTest, NoPathLeadsOutOfItsRoot) {
    // Lies beside the user folder, so "../secret" would reach it from there, as would
    // "a/../../secret" once "a/.." cancels out.
    const std::string outside = root.write("secret", "kept").string();
    for (const std::string& path : {outside, std::string("../secret"), std::string("a/../../secret"), std::string()}) {
        EXPECT_FALSE(files.read(path)) << path;
        EXPECT_FALSE(files.write(path, "lost")) << path;
        EXPECT_FALSE(files.remove(path)) << path;
    }
    EXPECT_EQ(readFile(outside), "kept");
    // Two dots inside a name are not a step to the parent.
    EXPECT_TRUE(files.write("a..b", ""));
}

TEST_F(FileSystemTest, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
    ASSERT_TRUE(files.write("history", "old"));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 16 bytes. The hard limit stays, because an unprivileged process
    // could not raise it again.
    const rlimit tiny{16, before.rlim_max};
    // By default this signal would end the process; ignored, it lets the oversized write fail with
    // an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = files.write("history", std::string(1000, 'x'));
    // Restored before the checks, whose own output might go to a file and hit the limit.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("history"), "old");
    EXPECT_THAT(log.text, testing::HasSubstr("history"));
    // The one entry is "history", so the failed write left no partial copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "user"), {}), 1);
}

// A writer killed before its rename leaves its copy behind; the next write into that folder removes the copies of
// writers that have ended, and leaves those of living ones, whose writes may be under way.
TEST(ReplaceFile, RemovesTheCopiesThatEndedWritersLeftInItsFolder) {
    const TempDirectory folder;
    std::vector<std::string> left;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = fork();
        if (child == 0) {
            // The temporary stream closes at the end of the statement, so the data is on file
            // before the kill. In the forked child the process and thread ids are equal, which
            // lets the parent rebuild the name: child 4242 leaves .writing-4242-4242.
            std::ofstream(folder / fmt::format(".writing-{}-{}", getpid(), gettid())) << std::string(4096, 'x');
            // SIGKILL runs no destructors, so the child cannot clean up the folder it shares with
            // the parent.
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        left.push_back(fmt::format(".writing-{}-{}", child, child));
    }
    // Carries this running process's id but not this thread's, so it stands for another writer
    // still at work.
    const std::string living = fmt::format(".writing-{}-{}", getpid(), gettid() + 1);
    std::ofstream(folder / living) << "under way";
    std::ofstream(folder / ".writing-notes") << "not a copy";
    for (const std::string& name : left) ASSERT_TRUE(std::filesystem::exists(folder / name)) << name;

    ASSERT_TRUE(replaceFile(folder / "save", "new"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("save", living, ".writing-notes"));
    EXPECT_EQ(readFile(folder / "save"), "new");
}

}  // namespace
}  // namespace tarn
