#include <CLI/CLI.hpp>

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
#include "screens/WarmingAhead.h"

namespace tarn {
namespace {

void play(const Runtime::Options& options) {
    Window window({.title = "Tarnvale", .size = kDesignSize});
    // A texture a draw: a software rasteriser, which a player without a graphics driver has, samples every texture of
    // a batch at every pixel; a graphics card takes the few more draw calls in its stride.
    Renderer renderer{{.oneTexturePerDraw = true}};
    SystemClock clock;
    NativeShell shell;
    const auto sound = openSoundDevice();
    Client client(options, window.framePixels());
    // So that a screen whose pictures are not in memory opens without dropping frames.
    Textures::current().decodeInBackground(Textures::backgroundWorkers());
    // And so that the screens that a player opens next are mostly there when their doors are tapped.
    WarmingAhead::current().setOn(true);
    client.start();

    DrawList frame;
    FramePacer pacer(kFrameInterval);
    while (!shell.exitRequested() && window.pumpEvents(Director::current())) {
        client.tick(pacer.waitForNextFrame());
        if (!window.isShowing() || !client.isFrameComplete()) continue;
        client.draw(frame);
        renderer.render(frame, Director::current().viewport());
        window.present();
    }
}
}  // namespace
}  // namespace tarn

int main(int argc, char** argv) {
    std::string dataDirectory = tarn::userDataDirectory();
    std::string settingsFile;
    std::vector<std::string> bundles;
    bool developerKeys = false;
    CLI::App commandLine("Tarnvale");
    commandLine.add_option("--data", dataDirectory, "The writable directory")->capture_default_str();
    commandLine.add_option("--config", settingsFile, "The settings file: the keys, and the servers' addresses");
    commandLine.add_option("--bundle", bundles, "Folders of shipped files, in place of those beside the program");
    commandLine.add_flag("--developer", developerKeys, "The desktop's developer keys, which a shipped build has off");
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
        tarn::play(options);
        // The window closed, Ctrl+C was pressed where the game was started, or the game chose to end: say where it
        // keeps what it saved.
        fmt::print(stderr, "The game has ended; what it keeps is in {}.\n", options.writableDirectory.string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
