#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "base/Calendar.h"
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

/// The calendar's forms by the names that the code gives them.
const std::map<std::string, std::string_view>& namedForms() {
    static const std::map<std::string, std::string_view> forms{
        {"kRecord", dateform::kRecord},     {"kTowerClear", dateform::kTowerClear},
        {"kWarLog", dateform::kWarLog},     {"kEnvelopeGrab", dateform::kEnvelopeGrab},
        {"kReport", dateform::kReport},     {"kChat", dateform::kChat},
        {"kPlainDay", dateform::kPlainDay}, {"kLogDay", dateform::kLogDay},
        {"kOpening", dateform::kOpening},   {"kSeasonDay", dateform::kSeasonDay},
        {"kCupDay", dateform::kCupDay},
    };
    return forms;
}

/// What each file that writes a moment shows of 5 March 2024 at 9:05:07, as the players of its screen know it.
const std::map<std::string, std::string_view> kShownByScreen{
    {"activities/recharge/UIWelfareCard.cpp", "03.05"},  // a card's period
    {"adventure/temple/UITempleRecords.cpp", "2024-03-05 09:05 07"},
    {"adventure/tower/UITowerVideo.cpp", "2024-3-5 09:05:07"},  // the hour padded, unlike the date
    {"arena/boards/UIRankShow.cpp", "2024-03-05 09:05 07"},
    {"arena/cup/UIArenaHigh.cpp", " 03-05 "},
    {"arena/martial/UIMartialArtsReport.cpp", "2024-03-05 09:05 07"},
    {"arena/qualifying/UIArenaVideo.cpp", "2024-03-05 09:05 07"},
    {"arena/rules/HubLines.cpp", "03.05"},  // the arena hub's season dates
    {"guild/log/UIGuildLog.cpp", "2024-03-05"},
    {"guild/members/UIGuildlSelectHeader.cpp", "2024-3-5"},
    {"guild/redpacks/UIGuildRed.cpp", "2024/3/5 9:05:07"},
    {"guild/war/UIGuildWarDef.cpp", "2024-3-5 9:05:07"},
    {"guild/war/UIGuildWarLog.cpp", "2024-3-5 9:05:07"},
    {"home/chat/ChatRows.cpp", "[03-05 09:05]"},
    {"home/mail/UIMail.cpp", "2024-3-5"},
    {"home/missions/UITipsDaily.cpp", "2024-03-05 09:05 07"},
    {"items/rules/Forge.cpp", "2024-03-05 09:05 07"},  // the compose record
    {"replays/reports/ReportCell.cpp", "03-05 09:05"},
    {"screens/Toasts.cpp", "2024/03/05 09:05"},  // the server's opening
    {"widgets/FriendRow.cpp", "2024-3-5"},       // a friend last seen
};

/// "file: what it writes" for every form that a file names and that reads otherwise than its screen does, and for
/// every file that writes a moment with no line in the table, or has a line and writes none.
std::vector<std::string> formsAgainstScreens(const SourceTree& sources,
                                             const std::map<std::string, std::string_view>& shown) {
    const LocalTime moment{.year = 2024, .month = 3, .day = 5, .hour = 9, .minute = 5, .second = 7};
    const std::regex named(R"(dateform::(k\w+))");
    std::vector<std::string> wrong;
    std::set<std::string> writers;
    for (const auto& [file, text] : sources) {
        if (file == "base/Calendar.h") continue;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), named); match != std::sregex_iterator();
             ++match) {
            const std::string form = (*match)[1];
            writers.insert(file);
            const auto expected = shown.find(file);
            if (expected == shown.end()) {
                wrong.push_back(fmt::format("{}: writes dateform::{}, and the table has no line for it", file, form));
                continue;
            }
            const auto format = namedForms().find(form);
            const std::string written =
                format == namedForms().end() ? "a form of no name" : formatTime(format->second, moment);
            if (written != expected->second)
                wrong.push_back(fmt::format("{}: writes \"{}\" (dateform::{}), where its screen reads \"{}\"", file,
                                            written, form, expected->second));
        }
    }
    for (const auto& [file, text] : shown) {
        if (!writers.contains(file)) wrong.push_back(fmt::format("{}: writes no moment", file));
    }
    return wrong;
}

TEST(Dates, EachScreenWritesItsOwnForm) {
    const SourceTree planted{
        {"guild/war/UIGuildWarLog.cpp", "row.setText(formatTime(dateform::kRecord, at));\n"},
        {"home/mail/UIMail.cpp", "return formatTime(dateform::kPlainDay, at);\n"},
        {"home/UINew.cpp", "return formatTime(dateform::kReport, at);\n"},
    };
    EXPECT_THAT(formsAgainstScreens(planted, {{"guild/war/UIGuildWarLog.cpp", "2024-3-5 9:05:07"},
                                              {"home/mail/UIMail.cpp", "2024-3-5"},
                                              {"widgets/FriendRow.cpp", "2024-3-5"}}),
                testing::ElementsAre(
                    "guild/war/UIGuildWarLog.cpp: writes \"2024-03-05 09:05 07\" (dateform::kRecord), where its screen "
                    "reads \"2024-3-5 9:05:07\"",
                    "home/UINew.cpp: writes dateform::kReport, and the table has no line for it",
                    "widgets/FriendRow.cpp: writes no moment"));
    EXPECT_THAT(formsAgainstScreens(readSources(checkout() / "src"), kShownByScreen), IsEmpty());
}

}  // namespace
}  // namespace tarn::test
