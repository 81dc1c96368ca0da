// Animations by number: battle effects, figures, and the decoration of screens.
//     GameEffect::createEffect(EffectKind::uieffect, 6, {.animation = "animation_1", .isRemove =
//     false}).centerIn(panel);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/skeleton/Skeleton.h"
#include "screens/effects/SkeletonCache.h"

namespace tarn {

struct EffectOptions {
    /// What it starts with; by default the file's first animation.
    std::string_view animation;
    /// By default `Once` for `createEffect` and `AsStored` for `g_playUIeffect`.
    std::optional<Loop> loop;
    /// Whether it removes itself at its end; otherwise it holds its last pose.
    bool isRemove = true;
    std::function<void(std::string_view event)> onEvent;
    std::function<void()> onEnd;
};

/// A skeleton that knows its number and clears up after itself. An effect that is created looping has no end.
class GameEffect final : public Skeleton {
public:
    /// Playing, at (0, 0), without a parent. Fails when there is no such file or animation.
    static GameEffect& createEffect(EffectKind kind, int64_t id, EffectOptions options = {});

    int64_t effectId() const { return m_effectId; }

    GameEffect& addTo(Node& parent, Vec2 position = {}, int localZ = 0);
    GameEffect& centerIn(Node& parent) { return addTo(parent, parent.size().at(kAnchorCenter)); }

private:
    template <class T, class... Args>
    friend T& create(Args&&... args);
    friend GameEffect& g_playUIeffect(int effectId, EffectOptions options);

    /// A screen's effect leaves and lets its picture go as soon as it ends, and its callback follows. One from the
    /// factory calls back while it is still in place, then leaves and lets its picture go.
    enum class Form { Screen, Factory };

    GameEffect(std::string_view path, int64_t id);
    static GameEffect& load(const std::string& path, int64_t id);
    void begin(EffectOptions options, Form form);
    void leaveSoon();

    int64_t m_effectId;
    /// Named after the file: "res/sanim/sanim_101.png".
    std::string m_picture;
};

/// A screen's effect. Unlike one from `createEffect`, it never ends with the lap of a loop that is started later.
GameEffect& g_playUIeffect(int effectId, EffectOptions options = {});

/// Frees the textures of the celebration effects, when such a screen closes.
void g_realease_heroup_uieffect();

}  // namespace tarn
