/*
 * Stores the play speed as the enum's number in text, under a key that begins with the player's
 * id, so that accounts on one device keep separate choices.
 */
#include "battle/playback/PlaySpeed.h"

#include <fmt/format.h>

#include "cache/PlayerRecord.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {

std::string speedKey() {
    return fmt::format("{}fight_speed", g_player.id);
}

std::string stored(PlaySpeed speed) {
    return std::to_string(static_cast<int>(speed));
}

}  // namespace

PlaySpeed savedPlaySpeed() {
    const std::string saved = GameUserDefault::getString(speedKey());
    // Normal needs no comparison: "1" and unknown text both fall through to it.
    for (const PlaySpeed speed : {PlaySpeed::Brisk, PlaySpeed::Fast}) {
        if (saved == stored(speed)) return speed;
    }
    return PlaySpeed::Normal;
}

void savePlaySpeed(PlaySpeed speed) {
    GameUserDefault::setString(speedKey(), stored(speed));
}

}  // namespace tarn
