// Boot: starts the services below the engine, in their order, and owns them.
#pragma once

#include <filesystem>
#include <vector>

#include "base/Log.h"
#include "platform/FileSystem.h"
#include "platform/KeyValueStore.h"
#include "platform/io/HttpClient.h"
#include "platform/io/IoLoop.h"
#include "runtime/Analytics.h"
#include "runtime/AudioUtils.h"
#include "runtime/Config.h"
#include "runtime/GameUserDefault.h"
#include "runtime/Resources.h"
#include "runtime/Versions.h"

namespace tarn {

/// The seconds from one frame to the next.
inline constexpr double kFrameInterval = 1.0 / 55;

/// What differs between a player's client and a test's is made by the owner: the Clock, the NativeShell and the
/// SoundDevice.
class Runtime {
public:
    static constexpr std::string_view kSettingsFile = "settings.json";
    /// The always-on log of the session, in the writable directory.
    static constexpr std::string_view kLogFile = "Log.txt";

    struct Options {
        std::filesystem::path writableDirectory = userDataDirectory();
        std::vector<std::filesystem::path> shippedRoots = FileSystem::defaultShippedRoots();
        /// Holds the keys, and any setting that overrides a shipped one.
        std::filesystem::path settingsFile = writableDirectory / kSettingsFile;
        /// Turns the desktop's developer keys on, whatever the settings say.
        bool developerKeys = false;
    };

    /// Fails with one line that says what keeps the client from starting.
    explicit Runtime(const Options& options);
    ~Runtime();

    /// Once a frame: delivers what the network and the native shell have for the client.
    void poll();

private:
    bool m_infoLogWasEnabled;
    FileSystem m_files;
    LogFile m_log;
    Config m_config;
    Resources m_resources;
    Versions m_versions;
    KeyValueStore m_store;
    Analytics m_analytics;
    AudioUtils m_audio;
    GameUserDefault m_userDefault;
    IoLoop m_io;
    HttpClient m_http;
};

}  // namespace tarn
