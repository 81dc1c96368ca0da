#include "tests/support/Together.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"

namespace tarn::test {
namespace {
std::map<std::string, Start*, std::less<>>& starts() {
    static std::map<std::string, Start*, std::less<>> all;
    return all;
}

/// What the process of a test that runs together knows of its group.
struct InGroup {
    bool active = false;
    /// To the group's process, a line a message.
    int channel = -1;
    const Start* held = nullptr;
    /// Every start is reached by the test itself, as when it runs alone.
    bool alone = false;
    bool used = false;
};
InGroup group;

void tell(std::string_view message) {
    const std::string line = fmt::format("{}\n", message);
    for (std::string_view left = line; !left.empty();) {
        const ssize_t written = ::write(group.channel, left.data(), left.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        left.remove_prefix(static_cast<size_t>(written));
    }
}

std::string readAll(int descriptor) {
    std::string bytes;
    char buffer[16 * 1024];
    for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        bytes.append(buffer, static_cast<size_t>(count));
    }
    return bytes;
}

/// How one run of a test went.
struct Outcome {
    std::string output;
    bool passed = false;
    /// The test begins from this start, which its process did not hold: it ended before its body.
    std::optional<std::string> wants;
    /// It ran on a copy of a start that it did not begin from.
    bool unused = false;
};

}  // namespace

Start::Start(std::string name) : m_name(std::move(name)) {
    if (!starts().emplace(m_name, this).second) {
        std::fprintf(stderr, "two starts of tests are named '%s'\n", m_name.c_str());
        std::abort();
    }
}

Start::~Start() {
    starts().erase(m_name);
}

Start* Start::find(std::string_view name) {
    const auto found = starts().find(name);
    return found == starts().end() ? nullptr : found->second;
}

bool Start::isHeld() const {
    if (!group.active || group.alone) return false;
    if (group.held == this) {
        group.used = true;
        return true;
    }
    tell("start " + m_name);
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

/// The process that runs the tests of a group: it runs no test itself, and holds one start at most.
class Group {
public:
    int run(const std::vector<std::string>& names) {
        std::set<std::string> known;
        const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
        for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
            const testing::TestSuite& each = *tests.GetTestSuite(suite);
            for (int test = 0; test < each.total_test_count(); ++test)
                known.insert(fmt::format("{}.{}", each.name(), each.GetTestInfo(test)->name()));
        }
        std::vector<std::string> failed;
        // Those that begin from another start than the one held wait for the others of theirs, so that each start is
        // reached once however the tests of several are mixed.
        std::vector<std::pair<std::string, std::string>> waiting;
        for (const std::string& name : names) {
            if (!known.contains(name)) {
                std::printf("There is no test %s.\n", name.c_str());
                failed.push_back(name);
                continue;
            }
            const Result result = runTest(name, true);
            if (result.waitsFor)
                waiting.emplace_back(*result.waitsFor, name);
            else if (!result.passed)
                failed.push_back(name);
        }
        while (!waiting.empty()) {
            const std::string start = waiting.front().first;
            for (const auto& [wanted, name] : waiting) {
                if (wanted == start && !runTest(name, false).passed) failed.push_back(name);
            }
            std::erase_if(waiting, [&start](const auto& test) { return test.first == start; });
        }
        if (m_held) m_held->leave();
        std::printf("[ together ] %zu tests, %zu failed%s%s\n", names.size(), failed.size(), failed.empty() ? "" : ": ",
                    fmt::format("{}", fmt::join(failed, " ")).c_str());
        std::fflush(nullptr);
        return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    struct Result {
        bool passed = false;
        /// It begins from this start, and waits until the group holds it.
        std::optional<std::string> waitsFor;
    };

    /// Given `mayWait`, a test that begins from another start than the one held ends at once, to run later.
    Result runTest(const std::string& name, bool mayWait) {
        bool alone = false;
        for (int attempt = 0;; ++attempt) {
            Outcome outcome = runOnce(name, m_held, alone);
            if (attempt == 0 && mayWait && outcome.wants && m_held && !alone) return {.waitsFor = outcome.wants};
            // A test runs again at most three times: on the start that it asked for, and from none.
            if (attempt < 3 && outcome.wants && !alone) {
                alone = !hold(*outcome.wants);
                continue;
            }
            if (attempt < 3 && outcome.unused) {
                hold(std::nullopt);
                continue;
            }
            std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
            const bool ranOut = outcome.wants || outcome.unused;
            if (ranOut) std::printf("%s could not be run from its start\n", name.c_str());
            const bool passed = outcome.passed && !ranOut;
            if (!passed) std::printf("[ together ] %s failed\n", name.c_str());
            std::fflush(stdout);
            return {.passed = passed};
        }
    }

    /// Holds that start from now on, or none; false when it cannot be reached, and then tests reach it themselves.
    bool hold(const std::optional<std::string>& name) {
        Start* wanted = name ? Start::find(*name) : nullptr;
        if (wanted == m_held && wanted) return true;
        if (m_held) m_held->leave();
        m_held = nullptr;
        if (!wanted || m_unreachable.contains(wanted)) return false;
        // What goes wrong on the way is shown by the tests, each reaching the start for itself; here it is only told.
        std::vector<std::string> errors;
        {
            const ErrorHandler collect([&](const ErrorReport& error) { errors.push_back(error.message); });
            if (!guarded([&] { wanted->reach(); })) errors.emplace_back("it threw");
        }
        if (errors.empty()) {
            std::printf("[ together ] reached the start '%s'\n", wanted->name().c_str());
            m_held = wanted;
            return true;
        }
        std::printf("The start '%s' was not reached (%s); its tests reach it for themselves.\n", wanted->name().c_str(),
                    fmt::format("{}", fmt::join(errors, "; ")).c_str());
        guarded([&] { wanted->leave(); });
        m_unreachable.insert(wanted);
        return false;
    }

    static Outcome runOnce(const std::string& name, Start* held, bool alone) {
        // What the test says goes to a file of its own, which is shown once it is known to be its last run.
        const int output = ::memfd_create("test output", MFD_CLOEXEC);
        int channel[2];
        if (output < 0 || ::pipe2(channel, O_CLOEXEC) != 0) {
            std::perror("a test's process needs a file and a pipe");
            std::exit(EXIT_FAILURE);
        }
        const auto test = [&] {
            ::close(channel[0]);
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
            group = {.active = true, .channel = channel[1], .held = held, .alone = alone};
            GTEST_FLAG_SET(filter, name);
            // An error is the test's failure, as when it runs alone, rather than the group's or the copy's.
            const ErrorHandler failTheTest(
                [](const ErrorReport& error) { ADD_FAILURE() << "reported error: " << error.message; });
            const int status = RUN_ALL_TESTS();
            if (testing::UnitTest::GetInstance()->test_to_run_count() != 1) {
                std::fprintf(stderr, "%s names no test, or more than one\n", name.c_str());
                return EXIT_FAILURE;
            }
            if (held && !group.used) tell("unused");
            return status;
        };
        Outcome outcome;
        std::fflush(nullptr);
        if (held) {
            const std::vector<std::string> reports = held->inCopy([&](const Start::Report& report) {
                if (test() != EXIT_SUCCESS) report(fmt::format("{} failed", name));
            });
            outcome.passed = reports.empty();
            for (const std::string& report : reports) outcome.output += fmt::format("{}\n", report);
        } else {
            const pid_t process = ::fork();
            if (process == 0) std::exit(test());
            int status = 0;
            while (process > 0 && ::waitpid(process, &status, 0) < 0 && errno == EINTR) {
            }
            outcome.passed = process > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
            if (process > 0 && WIFSIGNALED(status))
                outcome.output += fmt::format("the test's process was ended by signal {}\n", WTERMSIG(status));
        }
        ::close(channel[1]);
        ::fcntl(channel[0], F_SETFL, O_NONBLOCK);  // nothing that outlived the test holds the group up
        const std::string told = readAll(channel[0]);
        for (const auto part : std::views::split(told, '\n')) {
            const std::string_view line(part.begin(), part.end());
            if (line.starts_with("start ")) outcome.wants = std::string(line.substr(6));
            if (line == "unused") outcome.unused = true;
        }
        ::close(channel[0]);
        ::lseek(output, 0, SEEK_SET);
        outcome.output = readAll(output) + outcome.output;
        ::close(output);
        return outcome;
    }

    Start* m_held = nullptr;
    std::set<const Start*> m_unreachable;
};

int runTogether(const std::vector<std::string>& names) {
    // A failure recorded here, outside any test, would be each later test's too.
    bool failed = false;
    const ErrorHandler told([&](const ErrorReport& error) {
        std::printf("error in the process of the tests together: %s\n", error.message.c_str());
        failed = true;
    });
    const int status = Group().run(names);
    return failed ? EXIT_FAILURE : status;
}

}  // namespace tarn::test
