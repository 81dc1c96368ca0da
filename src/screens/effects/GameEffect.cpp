#include "screens/effects/GameEffect.h"

#include <filesystem>

#include <fmt/core.h>

#include "base/Error.h"
#include "data/tables/AnimationSheetTable.h"
#include "engine/actions/Action.h"
#include "engine/render/Textures.h"
#include "engine/skeleton/Skeletons.h"
#include "runtime/Resources.h"
#include "screens/DlgManager.h"

namespace tarn {
namespace {

constexpr int kFirstCelebration = 9;
constexpr int kLastCelebration = 17;

// A finished skeleton lingers a moment, so that its end callback still finds it where it was; its picture goes a
// moment later. The release runs on the root scene under one tag, so that of several effects that end together only
// the last release runs.
constexpr float kLeaveSeconds = 0.01f;
constexpr float kReleaseSeconds = 0.02f;
constexpr int kReleaseTag = 969;

bool exists(const std::string& path) {
    return Skeletons::current().isCached(path) || g_isFileExist(path);
}

/// Loads the sheet that TAB_RoleCsbPath gives an animation whose frames lie under another name, and returns its path.
std::optional<std::string_view> g_loadingPngOrPvrCsb(std::string_view path) {
    for (const TAB_RoleCsbPath& row : g_tabSrc<TAB_RoleCsbPath>()) {
        if (row.s_csb != path) continue;
        for (const std::string_view texture : {row.s_pvr, row.s_png}) {
            if (texture.empty() || !g_isFileExist(texture)) continue;
            Textures::current().loadSheet(row.s_plist, texture);
            return row.s_plist;
        }
    }
    return std::nullopt;
}

}  // namespace

GameEffect& GameEffect::createEffect(EffectKind kind, int64_t id, EffectOptions options) {
    const std::string path = effectPath(kind, id);
    if (!exists(path)) fail("找不到动画 {}", path);
    GameEffect& effect = load(path, id);
    options.loop = options.loop.value_or(Loop::Once);
    effect.begin(std::move(options), Form::Factory);
    return effect;
}

GameEffect::GameEffect(std::string_view path, int64_t id)
    : Skeleton(path), m_effectId(id), m_picture(std::filesystem::path(path).replace_extension(".png").string()) {}

GameEffect& GameEffect::load(const std::string& path, int64_t id) {
    // The node holds on to its pictures, so the sheet is needed only while it is made.
    if (const auto sheet = g_loadingPngOrPvrCsb(path)) Textures::current().unloadSheetAtFrameEnd(std::string(*sheet));
    return create<GameEffect>(path, id);
}

void GameEffect::begin(EffectOptions options, Form form) {
    // The factory's effects end with every lap, unless they were made to loop.
    const bool endsWithLap = form == Form::Factory && options.loop == Loop::Once;
    const Loop loop = options.loop.value_or(Loop::AsStored);
    if (!options.animation.empty()) {
        play(options.animation, loop);
    } else if (!data().animations.empty()) {
        playIndex(0, loop);
    }
    if (options.onEvent) onEvent(std::move(options.onEvent));
    if (!options.isRemove && !options.onEnd) return;

    onComplete([this, form, endsWithLap, isRemove = options.isRemove,
                onEnd = std::move(options.onEnd)](const Completion& end) {
        if (end.looping && !endsWithLap) return;
        if (form == Form::Screen && isRemove) {
            removeFromParent();
            Textures::current().forget(m_picture);
        }
        if (onEnd) onEnd();
        if (form == Form::Factory && isRemove) leaveSoon();
    });
}

void GameEffect::leaveSoon() {
    runAction(act::sequence(act::delay(kLeaveSeconds), act::removeSelf()), kReleaseTag);
    // The picture is let go by the screens' root, which outlives the effect; a stage played without screens (a
    // benchmark, a tool) keeps it cached. A timer with a tag replaces the pending one.
    if (!DlgManager::available()) return;
    g_manager().root().after(
        kReleaseSeconds, [picture = m_picture] { Textures::current().forget(picture); }, kReleaseTag);
}

GameEffect& GameEffect::addTo(Node& parent, Vec2 position, int localZ) {
    setPosition(position);
    parent.addChild(*this, localZ);
    return *this;
}

GameEffect& g_playUIeffect(int effectId, EffectOptions options) {
    if (effectId == 0) fail("特效id错误:{}", effectId);
    const std::string path = effectPath(EffectKind::uieffect, effectId);
    if (!exists(path)) fail("动画资源没有{}", effectId);
    GameEffect& effect = GameEffect::load(path, effectId);
    effect.begin(std::move(options), GameEffect::Form::Screen);
    return effect;
}

void g_realease_heroup_uieffect() {
    for (int id = kFirstCelebration; id <= kLastCelebration; ++id) {
        Textures::current().forget(fmt::format("res/uieffect/uieffect_{}.png", id));
    }
}

}  // namespace tarn
