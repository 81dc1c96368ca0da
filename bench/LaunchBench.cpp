// The real program from its launch to the login screen's first frame shown: its libraries, its window and GL context,
// its sound device, the client and the splash, against the local server, by the program's own report of each step
// (`tarnvale --report-start`). It needs a display; under none, start one (Xvfb) and set DISPLAY.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

namespace tarn {
namespace {

/// Runs the program once beside a server of its own in a fresh folder; the lines of its report.
std::string launchOnce(const std::filesystem::path& bin, int round) {
    const std::string folder =
        fmt::format("{}/tarnvale-launch-{}-{}", std::filesystem::temp_directory_path().string(), getpid(), round);
    const std::string script = fmt::format(
        "coproc server {{ exec '{0}/tarnvale-server' --control --dir '{1}/server' --profile veteran; }}\n"
        "read -r -t 60 _ _ settings <&\"${{server[0]}}\"\n"
        "timeout 60 '{0}/tarnvale' --data '{1}/client' --config \"$settings\" --report-start 2>&1 | grep ' ms '\n"
        "kill $server_PID; wait $server_PID 2>/dev/null; rm -rf '{1}'\n",
        bin.string(), folder);
    std::FILE* pipe = popen(("bash -s <<'LAUNCH'\n" + script + "LAUNCH\n").c_str(), "r");
    if (!pipe) return {};
    std::string report;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) report += line;
    pclose(pipe);
    return report;
}

void launch(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("the program's window needs a display: start Xvfb");
    const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    int round = 0;
    double window = 0;
    for (auto _ : state) {
        const std::string report = launchOnce(bin, round++);
        // The last line: the time since the launch and since the step before, then "the login screen's first frame".
        const size_t last = report.rfind("ms", report.rfind("first frame"));
        const size_t begin = report.rfind('\n', report.rfind("ms", last - 2)) + 1;
        if (report.find("first frame") == std::string::npos) {
            return state.SkipWithError(("no login screen within a minute: " + report).c_str());
        }
        state.SetIterationTime(std::stod(report.substr(begin)) / 1000);
        const size_t opened = report.find("window and GL context");
        if (opened != std::string::npos) {
            const size_t start = report.rfind('\n', opened) + 1;
            window += std::stod(report.substr(report.find("ms", start) + 2));
        }
    }
    state.counters["windowMs"] = {window, benchmark::Counter::kAvgIterations};
}

BENCHMARK(launch)->Name("Start/Launch")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn
