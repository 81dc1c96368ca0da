#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "base/Log.h"

namespace tarn {
namespace {
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// While a log file lives it holds every line that is always written; the terminal keeps all but those of
// logAlways(), which are for the operators who read the file back.
TEST(LogFile, TakesTheAlwaysOnLinesAndSparesTheTerminalTheOperatorsOwn) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("tarnvale-log-{}", getpid());
    const bool wasEnabled = infoLogEnabled();
    setInfoLogEnabled(true);
    testing::internal::CaptureStderr();
    {
        const LogFile file(path);
        logInfo("everyday");
        logAlways("for the operators");
        logWarning("a warning");
        logError("an error");
    }
    logAlways("after the file");
    const std::string terminal = testing::internal::GetCapturedStderr();
    setInfoLogEnabled(wasEnabled);
    std::stringstream written;
    written << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);

    EXPECT_THAT(written.str(), AllOf(HasSubstr("for the operators"), HasSubstr("a warning"), HasSubstr("an error"),
                                     Not(HasSubstr("everyday")), Not(HasSubstr("after the file"))));
    EXPECT_THAT(terminal, AllOf(HasSubstr("everyday"), HasSubstr("a warning"), HasSubstr("an error"),
                                HasSubstr("after the file"), Not(HasSubstr("for the operators"))));
}

}  // namespace
}  // namespace tarn
