#include "platform/sound/SoundDevice.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/FileSystem.h"

namespace tarn {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMaxEffectsAtOnce = 64;
constexpr int kEveryChannel = -1;
constexpr int kAnyChannel = -1;

int repeats(bool loop) {
    return loop ? -1 : 0;
}

/// Opens a file for a loader that tells the format by the content; logs why when there is no result.
template <class Sound>
Sound* load(const std::string& path, Sound* (*loader)(SDL_RWops*, int)) {
    const auto file = FileSystem::current().find(path);
    SDL_RWops* stream = file ? SDL_RWFromFile(file->c_str(), "rb") : nullptr;
    Sound* sound = stream ? loader(stream, SDL_TRUE) : nullptr;
    if (!sound) logWarning("cannot play {}: {}", path, file ? Mix_GetError() : "no such file");
    return sound;
}

/// Takes over the opened mixer.
class MixerDevice final : public SoundDevice {
public:
    MixerDevice() { Mix_AllocateChannels(kMaxEffectsAtOnce); }
    ~MixerDevice() override {
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) override {
        m_music.reset(load(path, Mix_LoadMUS_RW));
        if (!m_music) return;
        Mix_PlayMusic(m_music.get(), repeats(loop));
        Mix_ResumeMusic();
    }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    void playEffect(const std::string& path, bool loop) override {
        Effect& effect = m_effects.try_emplace(path, nullptr, Mix_FreeChunk).first->second;
        if (!effect) effect.reset(load(path, Mix_LoadWAV_RW));
        if (effect) Mix_PlayChannel(kAnyChannel, effect.get(), repeats(loop));
    }
    void stopAllEffects() override { Mix_HaltChannel(kEveryChannel); }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    void applyVolumes() override {
        Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume() * MIX_MAX_VOLUME)));
        Mix_Volume(kEveryChannel, static_cast<int>(std::lround(effectsVolume() * MIX_MAX_VOLUME)));
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    StringMap<Effect> m_effects;
};

/// Silent. Closing the driver takes a tenth of a second, which is better spent at the end than at the start.
class DriverWithoutDevice final : public SoundDevice {
public:
    ~DriverWithoutDevice() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

/// Without a sound card, the ALSA library prints a dozen lines of its own before the one warning that says so. For as
/// long as this lives, its error handler is a silent one; the driver loads the same library, when it uses it at all.
class QuietAlsa {
public:
    QuietAlsa() : m_library(dlopen("libasound.so.2", RTLD_LAZY)) {
        if (m_library) m_setHandler = reinterpret_cast<SetHandler>(dlsym(m_library, "snd_lib_error_set_handler"));
        if (m_setHandler) m_setHandler(&ignore);
    }
    ~QuietAlsa() {
        if (m_setHandler) m_setHandler(nullptr);  // the library's own again
        if (m_library) dlclose(m_library);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);
    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    void* m_library;
    SetHandler m_setHandler = nullptr;
};

}  // namespace

std::unique_ptr<SoundDevice> openSoundDevice() {
    const QuietAlsa quiet;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) == 0) {
        return std::make_unique<MixerDevice>();
    }
    logWarning("running without sound: {}", SDL_GetError());
    return hasDriver ? std::make_unique<DriverWithoutDevice>() : std::make_unique<SoundDevice>();
}

}  // namespace tarn
