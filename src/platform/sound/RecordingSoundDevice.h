// A silent device for tests and tools. It remembers what it was asked to play and reports a missing file as an error.
#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/sound/SoundDevice.h"

namespace tarn {

class RecordingSoundDevice final : public SoundDevice {
public:
    void playMusic(const std::string& path, bool) override {
        check(path);
        music = path;
        musicPaused = false;
    }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void playEffect(const std::string& path, bool) override {
        check(path);
        effects.push_back(path);
    }
    void stopAllEffects() override { effects.clear(); }

    std::string music;
    bool musicPaused = false;
    /// Those started since all were last stopped.
    std::vector<std::string> effects;

private:
    static void check(const std::string& path) {
        if (!FileSystem::current().exists(path)) reportError("missing sound " + path);
    }
};

}  // namespace tarn
