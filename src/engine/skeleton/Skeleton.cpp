/*
 * Turns the time of each frame into animation steps, callbacks and drawn pictures. `update` moves
 * the playhead from cue to cue and only marks the pose stale; `refreshPose` works it out when
 * `draw`, a bounds query or a new fade needs it. Both `play` and `queue` lead to `start`, which
 * counts up `m_starts` so that `update` can tell when a callback has changed the animation under
 * it. Entries and mixes point into `m_data`, which the node keeps alive with them.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/notation/Values.h"
#include "engine/render/Textures.h"
#include "engine/skeleton/Skeletons.h"

namespace tarn {
namespace {

using Pose = SkeletonData::Pose;

/// Bounds the work of one frame, whatever the time scale.
constexpr double kLongestStep = 600;

std::vector<Picture> loadPictures(const SkeletonData& data) {
    Textures& textures = Textures::current();
    if (!data.sheet.empty()) notation::within(data.path, [&] { textures.loadSheet(data.sheet); });
    std::vector<Picture> pictures;
    pictures.reserve(data.pictures.size());
    for (const std::string& name : data.pictures) pictures.push_back(textures.picture(name));
    if (!data.sheet.empty()) textures.unloadSheet(data.sheet);
    return pictures;
}

// Rotation takes the short way round: from 350 to 10 degrees the remainder is 20, so a progress of
// 0.25 gives 10 - 20 * 0.75 = -5, the same angle as 355. The frame can't be mixed and is the new
// one from the start.
Pose blend(const Pose& from, const Pose& to, float progress) {
    const auto channel = [progress](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * progress);
    };
    return {
        .position = from.position + (to.position - from.position) * progress,
        .scale = from.scale + (to.scale - from.scale) * progress,
        .rotation = to.rotation - std::remainder(to.rotation - from.rotation, 360.f) * (1 - progress),
        .color = {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
                  channel(from.color.b, to.color.b), channel(from.color.a, to.color.a)},
        .frame = to.frame,
    };
}

template <class Signature>
std::shared_ptr<std::function<Signature>> share(std::function<Signature> callback) {
    return callback ? std::make_shared<std::function<Signature>>(std::move(callback)) : nullptr;
}

}  // namespace

std::vector<Picture> Skeleton::warm(std::string_view path, PictureDecoder::Priority priority) {
    const std::shared_ptr<const SkeletonData> data = Skeletons::current().load(path);
    if (!data->sheet.empty()) return loadPictures(*data);  // a sheet's frames are all in the one picture
    Textures& textures = Textures::current();
    std::vector<Picture> pictures;
    pictures.reserve(data->pictures.size());
    for (const std::string& name : data->pictures) pictures.push_back(textures.warm(name, priority));
    return pictures;
}

Skeleton::Skeleton(std::string_view path) : Skeleton(Skeletons::current().load(path)) {}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)), m_pictures(loadPictures(*m_data)), m_bones(m_data->bones.size()) {
    setAnchor(kAnchorCenter);
    setUpdateEnabled(true);
}

// A copy goes on from the same point with the same queue, but has no callbacks and no fade under
// way. Sharing `m_data` keeps the copied animation pointers valid.
Skeleton::Skeleton(const Skeleton& other)
    : Node(other),
      m_data(other.m_data),
      m_pictures(other.m_pictures),
      m_bones(other.m_bones),
      m_current(other.m_current),
      m_playhead(other.m_playhead),
      m_playing(other.m_playing),
      m_queue(other.m_queue),
      m_timeScale(other.m_timeScale),
      m_mixes(other.m_mixes) {
    setUpdateEnabled(true);
}

const Skeleton::Animation& Skeleton::require(std::string_view name) const {
    const Animation* animation = m_data->findAnimation(name);
    if (!animation) fail("{}: no animation '{}'", m_data->path, name);
    return *animation;
}

Skeleton::Entry Skeleton::entryFor(const Animation& animation, Loop loop) {
    return {&animation, loop == Loop::AsStored ? animation.loops : loop == Loop::Forever};
}

void Skeleton::play(std::string_view name, Loop loop) {
    // `require` fails before anything changes, so a wrong name leaves the current animation and
    // the queue as they were.
    start(entryFor(require(name), loop));
    m_queue.clear();
}

void Skeleton::playIndex(size_t index, Loop loop) {
    if (index >= m_data->animations.size()) fail("{}: no animation number {}", m_data->path, index);
    play(m_data->animations[index].name, loop);
}

void Skeleton::queue(std::string_view name, Loop loop) {
    const Entry entry = entryFor(require(name), loop);
    // While the completion callback of a single run is called, nothing is playing but entries may
    // still wait; a new one goes behind them.
    if (m_playing || !m_queue.empty()) {
        m_queue.push_back(entry);
    } else {
        start(entry);
    }
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    const Mix mix{&require(from), &require(to), seconds};
    // `mixBetween` takes the first match, so an older mix of the same pair has to go.
    std::erase_if(m_mixes, [&](const Mix& other) { return other.from == mix.from && other.to == mix.to; });
    m_mixes.push_back(mix);
}

float Skeleton::mixBetween(const Animation* from, const Animation* to) const {
    for (const Mix& mix : m_mixes) {
        if (mix.from == from && mix.to == to) return mix.seconds;
    }
    // At rest there is no animation to fade from, so the first one shows at once.
    return from ? m_data->mix : 0;
}

void Skeleton::onEvent(std::function<void(std::string_view)> callback) {
    m_onEvent = share(std::move(callback));
}

void Skeleton::onComplete(std::function<void(const Completion&)> callback) {
    m_onComplete = share(std::move(callback));
}

std::string_view Skeleton::animation() const {
    return m_current.animation ? std::string_view(m_current.animation->name) : std::string_view();
}

void Skeleton::start(Entry entry) {
    const float fade = mixBetween(m_current.animation, entry.animation);
    if (fade > 0) {
        // The pose must be taken while the old animation, playhead and fade are still set. A fade
        // cut short by another thus goes on from the mixed pose.
        refreshPose();
        for (BoneState& bone : m_bones) bone.fadingFrom = bone.pose;
    }
    m_fadeDuration = m_fadeLeft = fade;
    m_current = entry;
    m_playhead.rewind();
    m_playing = m_poseStale = true;
    ++m_starts;
}

void Skeleton::update(float dt) {
    // The frame's time is kept unscaled between cues, as a callback may change the scale.
    for (double frameLeft = dt; m_timeScale > 0 && (m_playing || m_fadeLeft > 0);) {
        const double offered = std::min(frameLeft * m_timeScale, kLongestStep);
        double unused = m_playing ? offered : 0;
        const auto stop = m_playing ? m_playhead.advance(m_current.animation->cues, unused) : Playhead::Stop::OutOfTime;
        // At a time scale of 2, a frame of 1 offers 2; if a cue leaves 0.5 unused, 0.25 of the
        // frame remains and the fade has moved on by 1.5.
        frameLeft = unused / m_timeScale;
        m_fadeLeft -= static_cast<float>(offered - unused);
        m_poseStale = true;

        if (stop == Playhead::Stop::OutOfTime) return;
        const bool goesOn = stop == Playhead::Stop::Event ? sendEvent() : complete();
        if (!goesOn || !isRunning()) return;
    }
}

bool Skeleton::sendEvent() {
    // Counting starts also catches a callback that plays the same animation again, which comparing
    // animations would miss.
    const unsigned starts = m_starts;
    if (const auto callback = m_onEvent) guarded(*callback, m_playhead.event(m_current.animation->cues));
    return starts == m_starts;
}

bool Skeleton::complete() {
    const unsigned starts = m_starts;
    // Set before the callback, so that after a single run `queue` with nothing waiting starts at
    // once, while in a loop it appends and the entry is started below.
    m_playing = m_current.loops;
    if (const auto callback = m_onComplete) guarded(*callback, Completion{animation(), m_current.loops});
    if (starts != m_starts) return false;

    // Asked before `start` replaces `m_current`. Going on after a lap that took no time could keep
    // `update` turning for ever, as the frame's time would never run out.
    const bool tookTime = Playhead::lapsWithinFrame(m_current.animation->cues);
    if (!m_queue.empty()) {
        start(m_queue.front());
        m_queue.erase(m_queue.begin());
    } else if (m_current.loops) {
        m_playhead.rewind();
    }
    return tookTime;
}

void Skeleton::refreshPose() {
    if (!std::exchange(m_poseStale, false)) return;
    const auto& bones = m_data->bones;
    for (size_t i = 0; i < bones.size(); ++i) m_bones[i].pose = bones[i].rest;
    if (m_current.animation) {
        for (const auto& tracks : m_current.animation->tracks) {
            tracks.apply(m_playhead.time(), bones[tracks.bone].rest, m_bones[tracks.bone].pose);
        }
    }
    // Parents come before their children in `bones`, so one pass finds each parent's transform and
    // opacity already worked out.
    for (size_t i = 0; i < bones.size(); ++i) {
        BoneState& bone = m_bones[i];
        // With 0.1 left of a 0.4 fade the new pose has a share of 0.75. Mixing comes before
        // placing, so children follow a parent's fade.
        if (m_fadeLeft > 0) bone.pose = blend(bone.fadingFrom, bone.pose, 1 - m_fadeLeft / m_fadeDuration);
        bone.transform = Affine::placing(bone.pose.position, bone.pose.scale, bone.pose.rotation);
        bone.opacity = bone.pose.color.a;
        if (const auto parent = bones[i].parent) {
            bone.transform = m_bones[*parent].transform * bone.transform;
            bone.opacity = DrawState::multiply(m_bones[*parent].opacity, bone.opacity);
        }
    }
}

template <class Visit>
void Skeleton::forEachPicture(Visit&& visit) {
    refreshPose();
    for (const size_t index : m_data->drawOrder) {
        const SkeletonData::Bone& bone = m_data->bones[index];
        const BoneState& state = m_bones[index];
        // Keys may ask for a frame that the bone lacks: with 4 pictures, 7 shows the last and -1
        // the first. `drawOrder` holds only bones with a picture, so the upper bound is never
        // below 0.
        const int frame = std::clamp(state.pose.frame, 0, static_cast<int>(bone.pictureCount) - 1);
        const Picture& picture = m_pictures[bone.firstPicture + static_cast<size_t>(frame)];
        if (state.opacity == 0 || !picture) continue;
        const Size size = bone.size.value_or(picture.size);
        const Vec2 corner = -size.at(bone.anchor);
        visit(bone, state, picture, Rect{corner.x, corner.y, size.width, size.height});
    }
}

void Skeleton::draw(DrawList& list, const DrawState& state) {
    forEachPicture(
        [&](const SkeletonData::Bone& bone, const BoneState& posed, const Picture& picture, const Rect& area) {
            DrawState own = state.tinted(posed.pose.color.withAlpha(posed.opacity));
            own.transform = state.transform * posed.transform;
            own.blend = bone.blend;
            list.addPicture(picture, area, own);
        });
}

Rect Skeleton::poseBounds() {
    std::optional<Rect> bounds;
    forEachPicture([&](const SkeletonData::Bone&, const BoneState& posed, const Picture&, const Rect& area) {
        const Rect own = posed.transform.bounds(area);
        bounds = bounds ? bounds->united(own) : own;
    });
    return bounds.value_or(Rect{});
}

std::optional<Rect> Skeleton::pictureBounds(std::string_view bone) {
    std::optional<Rect> bounds;
    forEachPicture([&](const SkeletonData::Bone& shown, const BoneState& posed, const Picture&, const Rect& area) {
        // Bones made by one `count` share a name; the last one drawn, the frontmost, wins.
        if (shown.name == bone) bounds = posed.transform.bounds(area);
    });
    return bounds;
}

}  // namespace tarn
