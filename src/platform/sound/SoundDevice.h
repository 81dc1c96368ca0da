// One music track and any number of effects, by paths that the FileSystem finds.
#pragma once

#include <memory>
#include <string>

#include "base/Service.h"

namespace tarn {

/// This base is the silent device. A file that is missing or damaged plays nothing.
class SoundDevice : public Service<SoundDevice> {
public:
    SoundDevice() = default;
    virtual ~SoundDevice() = default;

    /// Replaces the track, paused or not.
    virtual void playMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual void playEffect(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopAllEffects() {}

    /// Volumes run from 0 to 1 and hold for what is playing too.
    void setMusicVolume(double volume) { change(m_musicVolume, volume); }
    void setEffectsVolume(double volume) { change(m_effectsVolume, volume); }
    double musicVolume() const { return m_musicVolume; }
    double effectsVolume() const { return m_effectsVolume; }

private:
    virtual void applyVolumes() {}
    void change(double& field, double volume) {
        field = volume > 1 ? 1 : volume > 0 ? volume : 0;
        applyVolumes();
    }

    double m_musicVolume = 1;
    double m_effectsVolume = 1;
};

/// The machine's sound output, or the silent device when it has none.
std::unique_ptr<SoundDevice> openSoundDevice();

}  // namespace tarn
