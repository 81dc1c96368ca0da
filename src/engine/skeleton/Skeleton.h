// A node that plays a ".skel" file: a figure or an effect (docs/skeletons.md).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/PictureDecoder.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace tarn {

enum class Loop { AsStored, Once, Forever };

/// Time passes while the node is in the scene, shown or not, and no event is skipped however long a frame is. A
/// callback may start another animation, which drops the rest of this one, change the time scale or remove the node.
/// The node has no size: its origin is the skeleton's.
class Skeleton : public Node {
public:
    struct Completion {
        std::string_view animation;
        /// It was one lap of a loop.
        bool looping = false;
    };

    /// The pictures of a file that a later moment will show, started now without holding back the screen that is
    /// opening (in the background where pictures are decoded there, `Textures::warm`), and kept while the returned ones
    /// are. Fails, naming the file, when that is missing or damaged.
    static std::vector<Picture> warm(std::string_view path,
                                     PictureDecoder::Priority priority = PictureDecoder::Priority::Now);

    /// Stands at rest until something is played. Fails, naming the file, when that is missing or damaged.
    explicit Skeleton(std::string_view path);
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    /// Starts an animation in place of the current and the queued ones. Fails when there is no such animation.
    void play(std::string_view name, Loop loop = Loop::AsStored);
    void playIndex(size_t index, Loop loop = Loop::AsStored);
    /// Starts it when those before it have ended (a loop: its lap), or now when nothing is playing.
    void queue(std::string_view name, Loop loop = Loop::AsStored);
    /// How long `to` takes to fade in when it follows `from`.
    void setMix(std::string_view from, std::string_view to, float seconds);

    /// 0 freezes it.
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// Each replaces the callback set before.
    void onEvent(std::function<void(std::string_view name)> callback);
    void onComplete(std::function<void(const Completion&)> callback);

    bool hasAnimation(std::string_view name) const { return m_data->findAnimation(name) != nullptr; }
    /// The one that is playing, or whose last pose is held; empty at rest.
    std::string_view animation() const;
    bool isPlaying() const { return m_playing; }
    const SkeletonData& data() const { return *m_data; }

    /// Around the pictures that the present pose shows, in the node's own space.
    Rect poseBounds();
    /// Around the picture that the bone of that name shows in the present pose, in the node's own space; none when it
    /// shows none.
    std::optional<Rect> pictureBounds(std::string_view bone);

protected:
    Skeleton(const Skeleton& other);
    Node* copy() const override { return new Skeleton(*this); }
    void update(float dt) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    using Animation = SkeletonData::Animation;
    using Pose = SkeletonData::Pose;

    struct Entry {
        const Animation* animation = nullptr;
        bool loops = false;
    };
    struct Mix {
        const Animation* from;
        const Animation* to;
        float seconds;
    };
    struct BoneState {
        Pose pose;
        Pose fadingFrom;
        Affine transform;  // to the node's space
        uint8_t opacity = 255;
    };

    const Animation& require(std::string_view name) const;
    static Entry entryFor(const Animation& animation, Loop loop);
    void start(Entry entry);
    float mixBetween(const Animation* from, const Animation* to) const;
    /// Returns whether to go on with the rest of the frame's time.
    bool sendEvent();
    bool complete();

    void refreshPose();
    /// Calls `visit(bone, state, picture, area)` for each picture that shows, back to front.
    template <class Visit>
    void forEachPicture(Visit&& visit);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Picture> m_pictures;
    std::vector<BoneState> m_bones;
    bool m_poseStale = true;

    Entry m_current;
    Playhead m_playhead;
    bool m_playing = false;
    unsigned m_starts = 0;  // tells a frame that a callback has started something else
    std::vector<Entry> m_queue;
    float m_timeScale = 1;

    std::vector<Mix> m_mixes;
    float m_fadeDuration = 0;
    float m_fadeLeft = 0;

    // Shared, so that a callback that replaces itself lives until it returns.
    std::shared_ptr<std::function<void(std::string_view)>> m_onEvent;
    std::shared_ptr<std::function<void(const Completion&)>> m_onComplete;
};

}  // namespace tarn
