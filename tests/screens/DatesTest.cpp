#include <sstream>

#include <gmock/gmock.h>

#include "tests/screens/WidgetNames.h"
#include "tests/support/Checkout.h"

namespace tarn::test {
namespace {

using testing::IsEmpty;

/// Where the code writes a whole date in a form of its own instead of naming one of the calendar's forms, which are
/// tested there: "file:line".
std::vector<std::string> handWrittenDates(const SourceTree& sources) {
    // The calendar itself; the day that the local settings store a value for is a key, never shown; and the log
    // file's time stamps are read by operators, not players.
    static const std::set<std::string> kNotShown{"base/Calendar.h", "base/Calendar.cpp", "runtime/GameUserDefault.cpp",
                                                 "base/Log.cpp"};
    std::vector<std::string> found;
    for (const auto& [file, text] : sources) {
        if (kNotShown.contains(file)) continue;
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const bool strftime = line.find("\"%Y") != std::string::npos || line.find("%m-%d") != std::string::npos ||
                                  line.find("%m.%d") != std::string::npos || line.find("%-m") != std::string::npos;
            const bool byFields = line.find(".month") != std::string::npos && line.find(".day") != std::string::npos &&
                                  line.find("format(") != std::string::npos;
            if (strftime || byFields) found.push_back(fmt::format("{}:{}", file, number));
        }
    }
    return found;
}

TEST(Dates, EveryScreenWritesANamedForm) {
    const SourceTree planted{
        {"guild/UILog.cpp", "a\nlabel.setText(fmt::format(\"{}-{}-{}\", at.year, at.month, at.day));\n"},
        {"arena/UIVideo.cpp", "label.setText(formatTime(\"%Y-%m-%d %H:%M\", at));\n"},
        {"replays/Cell.cpp",
         "label.setText(formatTime(\"%m-%d %H:%M\", at));\nlabel.setText(formatTime(dateform::kReport, at));\n"},
        {"home/UIMail.cpp", "return formatTime(\"%-m-%-d\", at);\n"},
        {"home/ChatRows.cpp", "return fmt::format(\"[{:02}-{:02}]\", at.month, at.day);\n"},
        {"runtime/GameUserDefault.cpp", "return formatTime(\"%Y/%m/%d\", now);\n"},
    };
    EXPECT_THAT(handWrittenDates(planted),
                testing::ElementsAre("arena/UIVideo.cpp:1", "guild/UILog.cpp:2", "home/ChatRows.cpp:1",
                                     "home/UIMail.cpp:1", "replays/Cell.cpp:1"));
    EXPECT_THAT(handWrittenDates(readSources(checkout() / "src")), IsEmpty());
}

}  // namespace
}  // namespace tarn::test
