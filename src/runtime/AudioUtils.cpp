/*
 * Builds sound paths from names and ids and hands them to the sound device, subject to the two
 * switches. The switches are held in the service and mirrored in the user defaults, while one
 * stored volume serves music and effects alike. Paths pass through the resource check before they
 * reach the device.
 */
#include "runtime/AudioUtils.h"

#include "platform/NativeShell.h"
#include "platform/sound/SoundDevice.h"
#include "runtime/GameUserDefault.h"
#include "runtime/Resources.h"

namespace tarn {
namespace {

constexpr std::string_view kVolumeKey = "volume";
constexpr double kDefaultMusicVolume = 0.7;
constexpr double kDefaultEffectsVolume = 1;

double storedVolumeOr(double fallback) {
    const double volume = GameUserDefault::getFloat(kVolumeKey);
    return volume == 0 ? fallback : volume;
}

std::string restored(std::string path) {
    g_checkResNeedReplay(path);
    return path;
}

// Tests no switch and sets no volume, so callers test the switch first. Battle sounds come here
// directly and play at the volume the device already has.
void playEffectByDecode(std::string_view folder, std::string_view name, bool loop) {
    SoundDevice::current().playEffect(restored(fmt::format("res/music/{}/{}.mp3", folder, name)), loop);
}

void playAtStoredVolume(std::string_view folder, std::string_view name, bool loop) {
    if (!AudioUtils::isOpenEffect()) return;
    SoundDevice::current().setEffectsVolume(storedVolumeOr(kDefaultEffectsVolume));
    playEffectByDecode(folder, name, loop);
}

}  // namespace

void AudioUtils::loadSwitches() {
    current().m_isOpenMusic = GameUserDefault::getSwitch(kMusicKey);
    current().m_isOpenEffect = GameUserDefault::getSwitch(kEffectKey);
}

void AudioUtils::playMusic(std::string_view name) {
    if (!isOpenMusic()) return;
    const std::string_view extension = currentPlatform() == Platform::Android ? "ogg" : "mp3";
    // Also sets the effects' volume and writes the value back, so later effects find a stored
    // volume.
    setMusicVolume(storedVolumeOr(kDefaultMusicVolume));
    SoundDevice::current().playMusic(restored(fmt::format("res/music/bgm/{}.{}", name, extension)), /*loop=*/true);
}

void AudioUtils::playEffect(std::string_view name, bool loop) {
    playAtStoredVolume("ui", name, loop);
}

void AudioUtils::playButtonEffect() {
    playEffect(g_is_ios_check() ? "clicki" : "click");
}

void AudioUtils::playFightEffect(int64_t id, bool loop) {
    if (isOpenEffect() && id != 0) playEffectByDecode("effect", std::to_string(id), loop);
}

void AudioUtils::playerStudyeffect(int64_t id) {
    playAtStoredVolume("guide", std::to_string(id), /*loop=*/false);
}

void AudioUtils::stopEffect() {
    if (isOpenEffect()) SoundDevice::current().stopAllEffects();
}

// Resumes what was paused; a track requested while music was off needs another playMusic().
void AudioUtils::openMusic() {
    current().m_isOpenMusic = true;
    GameUserDefault::setSwitch(kMusicKey, true);
    SoundDevice::current().resumeMusic();
}

void AudioUtils::closeMusic() {
    current().m_isOpenMusic = false;
    GameUserDefault::setSwitch(kMusicKey, false);
    SoundDevice::current().pauseMusic();
}

void AudioUtils::openEffect() {
    current().m_isOpenEffect = true;
    GameUserDefault::setSwitch(kEffectKey, true);
}

void AudioUtils::closeEffect() {
    current().m_isOpenEffect = false;
    GameUserDefault::setSwitch(kEffectKey, false);
    SoundDevice::current().stopAllEffects();
}

void AudioUtils::setMusicVolume(double volume) {
    SoundDevice& device = SoundDevice::current();
    device.setMusicVolume(volume);
    device.setEffectsVolume(volume);
    // Read back after the set, so the stored value is the one the device reports.
    GameUserDefault::setFloat(kVolumeKey, device.musicVolume());
}

double AudioUtils::getMusicVolume() {
    return SoundDevice::current().musicVolume();
}

}  // namespace tarn
