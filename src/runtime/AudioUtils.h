// Music, interface sounds, battle sounds and tutorial voices by name, under the player's switches and volume.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Service.h"

namespace tarn {

class AudioUtils final : public Service<AudioUtils> {
public:
    static constexpr std::string_view kMusicKey = "music";
    static constexpr std::string_view kEffectKey = "effect";

    /// Both are on until they are loaded from the settings at a game entry.
    static bool isOpenMusic() { return current().m_isOpenMusic; }
    static bool isOpenEffect() { return current().m_isOpenEffect; }
    static void loadSwitches();

    /// Loops a track of "res/music/bgm/". While music is off the request is forgotten.
    static void playMusic(std::string_view name);
    /// A sound of "res/music/ui/".
    static void playEffect(std::string_view name, bool loop = false);
    static void playButtonEffect();
    /// A sound of "res/music/effect/"; 0 stands for none.
    static void playFightEffect(int64_t id, bool loop = false);
    /// A voice of "res/music/guide/".
    static void playerStudyeffect(int64_t id);
    static void stopEffect();

    /// Each stores its switch. Music is paused and resumed; effects are stopped.
    static void openMusic();
    static void closeMusic();
    static void openEffect();
    static void closeEffect();

    /// Stores the volume, from 0 to 1, and applies it to music and effects. A stored 0 counts as not set.
    static void setMusicVolume(double volume);
    static double getMusicVolume();

private:
    bool m_isOpenMusic = true;
    bool m_isOpenEffect = true;
};

}  // namespace tarn
