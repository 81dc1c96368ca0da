// Plays every *.drive script of this folder. A first line such as "# profile veteran" or "# platform ios" sets it up.
// Most begin with `login`: those of one setting play in runs, each run logging in once and playing each of its scripts
// on a copy of that client from the line after its login (`Driver::inCopy`), as a client that had just logged in for
// it alone would; a script that begins otherwise plays alone from the start.
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "base/Strings.h"
#include "platform/TempDirectory.h"
#include "tests/support/Checkout.h"
#include "tests/support/CopiedFailures.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace tarn {
namespace {
const std::filesystem::path kFolder = test::checkout() / "tests/journeys";
/// The most scripts that a run holds: enough to make one login serve several, few enough that runs spread over the
/// cores.
constexpr size_t kRunLength = 4;

struct Script {
    std::string name;
    std::string text;
    Driver::Options options;
    /// The number, from 0, of the line of its first command when that is `login`.
    std::optional<size_t> loginLine;
};

Script readScript(const std::string& name) {
    std::ifstream file(kFolder / (name + ".drive"));
    std::stringstream text;
    text << file.rdbuf();
    Script script{.name = name, .text = text.str()};
    // A journey looks at what stands on screen and at the pictures it saves, which are drawn when taken: the frames
    // that its waits step through go on as drawn ones do, without their quads.
    script.options.drawsEveryFrame = false;
    std::istringstream lines(script.text);
    std::string line;
    for (size_t number = 0; std::getline(lines, line); ++number) {
        if (number == 0) applyScriptHeader(line, script.options);
        const std::string_view command = trim(line);
        if (command.empty() || command.starts_with('#')) continue;
        if (command == "login") script.loginLine = number;
        break;
    }
    return script;
}

/// The script with its login left out, its other lines where they were, so that a failure names the right line.
std::string afterLogin(const Script& script) {
    std::istringstream lines(script.text);
    std::string rest, line;
    for (size_t number = 0; std::getline(lines, line); ++number)
        rest += (number == *script.loginLine ? "" : line) + "\n";
    return rest;
}

/// Scripts that one client plays, all of one setting; a run of one script that plays alone plays it from the start.
struct JourneyRun {
    std::string name;
    std::vector<std::string> scripts;
    bool fromTheStart = false;
};

void PrintTo(const JourneyRun& run, std::ostream* out) {
    *out << run.name;
}

std::vector<JourneyRun> everyRun() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
        if (file.path().extension() == ".drive") names.insert(file.path().stem());
    }
    std::vector<JourneyRun> runs;
    std::map<std::string, std::vector<std::string>> bySetting;
    for (const std::string& name : names) {
        const Script script = readScript(name);
        if (!script.loginLine) {
            runs.push_back({name, {name}, true});
            continue;
        }
        const std::string platform = script.options.platform == Platform::Android ? "android"
                                     : script.options.platform == Platform::Ios   ? "ios"
                                                                                  : "desktop";
        bySetting[fmt::format("{}_{}", script.options.profile.empty() ? "beginner" : script.options.profile, platform)]
            .push_back(name);
    }
    // Each setting in as few runs as kRunLength allows, of lengths that differ by one at most.
    for (const auto& [setting, scripts] : bySetting) {
        const size_t pieces = (scripts.size() + kRunLength - 1) / kRunLength;
        for (size_t piece = 0; piece < pieces; ++piece) {
            runs.push_back({fmt::format("{}_{}", setting, piece + 1),
                            {scripts.begin() + static_cast<std::ptrdiff_t>(scripts.size() * piece / pieces),
                             scripts.begin() + static_cast<std::ptrdiff_t>(scripts.size() * (piece + 1) / pieces)}});
        }
    }
    return runs;
}

class Journey : public testing::TestWithParam<JourneyRun> {};

TEST_P(Journey, Plays) {
    const JourneyRun& run = GetParam();
    const Script first = readScript(run.scripts.front());
    Driver driver(first.options);
    const TempDirectory screenshots;
    driver.screenshotFolder = screenshots.path();
    driver.start();
    std::ostringstream output;
    if (run.fromTheStart) {
        std::istringstream script(first.text);
        runScript(driver, script, output);
        return;
    }
    driver.login();
    for (const std::string& name : run.scripts) {
        SCOPED_TRACE(name + ".drive");
        const Script script = readScript(name);
        test::failForEach(driver.inCopy([&](Driver& copy, const std::function<void(std::string)>& report) {
            const test::CopiedFailures copied(report);
            std::istringstream rest(afterLogin(script));
            runScript(copy, rest, output);
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(Script, Journey, testing::ValuesIn(everyRun()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tarn
