#include <chrono>
#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <time.h>
#include <unistd.h>

#include "app/Client.h"
#include "base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"
#include "platform/FileSystem.h"
#include "platform/NativeShell.h"
#include "platform/sound/SoundDevice.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/WarmingAhead.h"
#include "screens/routes/framework.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {

/// What the program reports of itself for a measure of its frames.
struct Reports {
    /// Each step of the start, from the launch to the login screen's first frame shown, and then it ends.
    bool start = false;
    /// Once a second: the frames shown in it, their draw calls and bytes uploaded, and the screen in front.
    bool frames = false;
};

/// Milliseconds since the process was made, libraries' loading included, by the kernel's count.
double msSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name, which ends with the last ')'; the 22nd field is the start, in ticks.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The top screen shown but for the frame around it and the toasts.
std::string_view screenInFront() {
    const auto open = g_manager().screens();
    for (auto screen = open.rbegin(); screen != open.rend(); ++screen) {
        if ((*screen)->isShown() && !staysOnEveryTab(**screen) &&
            !(*screen)->parent().is(g_manager().layer(Layer::_tips)))
            return (*screen)->className();
    }
    return "(none)";
}

void play(const Runtime::Options& options, const Reports& reports) {
    std::vector<std::pair<const char*, double>> steps{{"libraries and main", msSinceLaunch()}};
    const auto note = [&](const char* step) {
        if (reports.start) steps.emplace_back(step, msSinceLaunch());
    };
    Window window({.title = "Tarnvale", .size = kDesignSize});
    note("window and GL context");
    // A texture a draw: a software rasteriser, which a player without a graphics driver has, samples every texture of
    // a batch at every pixel; a graphics card takes the few more draw calls in its stride.
    Renderer renderer{{.oneTexturePerDraw = true}};
    note("shaders");
    SystemClock clock;
    NativeShell shell;
    const auto sound = openSoundDevice();
    note("sound device");
    Client client(options, window.framePixels());
    note("client: tables, texts and layouts");
    // So that a screen whose pictures are not in memory opens without dropping frames.
    Textures::current().decodeInBackground(Textures::backgroundWorkers());
    // And so that the screens that a player opens next are mostly there when their doors are tapped.
    WarmingAhead::current().setOn(true);
    client.start();
    note("start");

    DrawList frame;
    FramePacer pacer(kFrameInterval);
    using Clock = std::chrono::steady_clock;
    Clock::time_point second = Clock::now();
    int shown = 0;
    size_t uploaded = 0;
    while (!shell.exitRequested() && window.pumpEvents(Director::current())) {
        client.tick(pacer.waitForNextFrame());
        if (!window.isShowing() || !client.isFrameComplete()) continue;
        client.draw(frame);
        renderer.render(frame, Director::current().viewport());
        window.present();
        ++shown;
        uploaded += renderer.uploadedBytes();
        if (reports.start && isScreenOpen(route::UILoginMain) && !findScreen(route::UILoginMain)->isHeldBack()) {
            note("the login screen's first frame");
            for (size_t i = 0; i < steps.size(); ++i) {
                fmt::print(stderr, "{:>8.1f} ms {:>8.1f} ms  {}\n", steps[i].second,
                           steps[i].second - (i > 0 ? steps[i - 1].second : 0), steps[i].first);
            }
            return;
        }
        if (reports.frames && Clock::now() - second >= std::chrono::seconds(1)) {
            const double seconds = std::chrono::duration<double>(Clock::now() - second).count();
            fmt::print(stderr, "{:.1f} frames a second, {} draw calls, {:.1f} KB uploaded a frame, {}\n",
                       shown / seconds, renderer.drawCalls(),
                       shown > 0 ? static_cast<double>(uploaded) / shown / 1e3 : 0.0, screenInFront());
            second = Clock::now();
            shown = 0;
            uploaded = 0;
        }
    }
}
}  // namespace
}  // namespace tarn

int main(int argc, char** argv) {
    std::string dataDirectory = tarn::userDataDirectory();
    std::string settingsFile;
    std::vector<std::string> bundles;
    bool developerKeys = false;
    tarn::Reports reports;
    CLI::App commandLine("Tarnvale");
    commandLine.add_option("--data", dataDirectory, "The writable directory")->capture_default_str();
    commandLine.add_option("--config", settingsFile, "The settings file: the keys, and the servers' addresses");
    commandLine.add_option("--bundle", bundles, "Folders of shipped files, in place of those beside the program");
    commandLine.add_flag("--developer", developerKeys, "The desktop's developer keys, which a shipped build has off");
    commandLine.add_flag("--report-start", reports.start,
                         "Prints how long each step of the start took, to the login screen's first frame, and ends");
    commandLine.add_flag("--report-frames", reports.frames,
                         "Prints, once a second, the frames shown in that second and the screen in front");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        tarn::Runtime::Options options{.writableDirectory = dataDirectory, .developerKeys = developerKeys};
        if (!bundles.empty()) options.shippedRoots.assign(bundles.begin(), bundles.end());
        if (settingsFile.empty()) {
            tarn::ensureSettingsFile(options.settingsFile);
        } else {
            options.settingsFile = settingsFile;
            // A settings file that cannot serve is reported before a window or the sound device opens.
            const tarn::FileSystem files(options.writableDirectory, options.shippedRoots);
            tarn::Settings::load(options.settingsFile);
        }
        tarn::play(options, reports);
        // The window closed, Ctrl+C was pressed where the game was started, or the game chose to end: say where it
        // keeps what it saved.
        fmt::print(stderr, "The game has ended; what it keeps is in {}.\n", options.writableDirectory.string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
