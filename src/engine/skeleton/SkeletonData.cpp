/*
 * Reads a document into plain data: parameters first, then bones, then animations, as each step
 * looks things up in the ones before. An entry with a `count` becomes a run of neighbouring bones,
 * which `m_copies` remembers by name for later parents and tracks. `BoneTracks::apply` lays an
 * animation's keys over a rest pose when `Skeleton` refreshes its own.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/notation/Record.h"

namespace tarn {
namespace {

using namespace notation;
using Bone = SkeletonData::Bone;

constexpr int kMaxBones = 2000;

class Reader {
public:
    explicit Reader(std::string_view path) {
        m_data.path = path;
        // "figures/cat.skel" gives "figures/cat"; a path without a dot is kept whole. Set first,
        // so that the values in `with` can use it.
        m_parameters.set("file", std::string(path.substr(0, path.rfind('.'))));
    }

    SkeletonData read(const Record& document) && {
        document.allowOnly({"rig", "with", "sheet", "mix", "bones", "animations"});
        for (const Record& parameter : document.membersOf("with")) {
            m_parameters.set(parameter.name, document.find("with")->value(parameter.name, m_parameters));
        }
        m_data.sheet = document.value("sheet", m_parameters);
        document.read("mix", m_parameters, m_data.mix, toNumber);

        for (const Record& bone : document.membersOf("bones")) {
            within("bone " + bone.name, [&] { addBones(bone); });
        }
        // Stable, so bones of equal z keep the file's order: a z of 0, 1, 0 draws bones 0, 2, 1.
        std::stable_sort(m_data.drawOrder.begin(), m_data.drawOrder.end(),
                         [this](size_t a, size_t b) { return m_data.bones[a].z < m_data.bones[b].z; });
        for (const Record& animation : document.membersOf("animations")) {
            within("animation " + animation.name, [&] { addAnimation(withLikeness(animation)); });
        }
        return std::move(m_data);
    }

private:
    /// The bones made from one entry of the file.
    struct Copies {
        size_t first = 0;
        size_t count = 0;
    };

    Parameters parametersOfCopy(size_t copy) const {
        Parameters parameters(&m_parameters);
        // Copies count from 1 in the file though from 0 here, and a bone with no `count` also has
        // an `i` of 1.
        parameters.set("i", std::to_string(copy + 1));
        return parameters;
    }

    Copies copiesOf(std::string_view name) const {
        const auto found = m_copies.find(name);
        // Names are found only once written, which keeps each parent ahead of its children;
        // `Skeleton::refreshPose` relies on that.
        if (found == m_copies.end()) fail("no bone '{}' is written before this", name);
        return found->second;
    }

    void addBones(const Record& entry) {
        entry.allowOnly({"parent", "pos", "scale", "rotation", "opacity", "color", "picture", "frames", "size",
                         "anchor", "blend", "z", "count"});
        int count = 1;
        entry.read("count", m_parameters, count, toInteger);
        // The limit is for the whole file: after 1990 bones a count of 10 passes and 11 fails. A
        // count of 0 passes too, and gives a name with no bones.
        if (count < 0 || count > kMaxBones - std::ssize(m_data.bones)) fail("a count of {} is out of range", count);

        const Copies copies{m_data.bones.size(), static_cast<size_t>(count)};
        for (size_t copy = 0; copy < copies.count; ++copy) {
            const Parameters parameters = parametersOfCopy(copy);
            Bone bone = readBone(entry, parameters);
            entry.read("parent", parameters, bone.parent, [&](std::string_view name) {
                const Copies parents = copiesOf(name);
                if (parents.count == 0) fail("'{}' has a count of 0", name);
                // Equal counts pair up, otherwise all copies hang from the first: for 3 parents
                // starting at bone 5, the third of 3 children gets bone 7, but both of 2 children
                // get bone 5.
                return parents.first + (parents.count == copies.count ? copy : 0);
            });
            // The size is the index that the bone is about to get, so this has to come before the
            // push.
            if (bone.pictureCount > 0) m_data.drawOrder.push_back(m_data.bones.size());
            m_data.bones.push_back(std::move(bone));
        }
        m_copies[entry.name] = copies;
    }

    Bone readBone(const Record& entry, const Parameters& parameters) {
        Bone bone{.name = entry.name, .firstPicture = m_data.pictures.size()};
        entry.read("pos", parameters, bone.rest.position, toPair);
        entry.read("scale", parameters, bone.rest.scale, toPair);
        entry.read("rotation", parameters, bone.rest.rotation, toNumber);
        entry.read("color", parameters, bone.rest.color, toColor);
        // Read after the color, whose alpha it replaces.
        entry.read("opacity", parameters, bone.rest.color.a, toOpacity);
        entry.read("anchor", parameters, bone.anchor, toPair);
        entry.read("blend", parameters, bone.blend, toBlend);
        entry.read("z", parameters, bone.z, toInteger);
        entry.read("size", parameters, bone.size, [](std::string_view text) {
            const Vec2 size = toPair(text);
            return Size{size.x, size.y};
        });
        // `frames` wins when both are written. A bone with neither draws nothing but can still
        // carry others.
        const std::string pictures = entry.value(entry.find("frames") ? "frames" : "picture", parameters);
        for (const std::string_view picture : toWords(pictures)) m_data.pictures.emplace_back(picture);
        bone.pictureCount = m_data.pictures.size() - bone.firstPicture;
        return bone;
    }

    /// The animation laid over the one that it is `like`.
    const Record& withLikeness(const Record& entry) {
        Record whole;
        // Models are stored already whole, so likeness chains: if b is like a and c is like b, c
        // also has what a wrote.
        if (const std::string model = entry.value("like", m_parameters); !model.empty()) {
            const Record* found = m_animations.find(model);
            if (!found) fail("no animation '{}' is written before this", model);
            whole = *found;
        }
        whole.name = entry.name;
        whole.overlay(entry);
        return m_animations.members.emplace_back(std::move(whole));
    }

    void addAnimation(const Record& entry) {
        entry.allowOnly({"bones", "events", "duration", "loop", "like"});
        SkeletonData::Animation animation{.name = entry.name};
        entry.read("loop", m_parameters, animation.loops, toFlag);
        for (const Record& tracks : entry.membersOf("bones")) {
            within(tracks.name, [&] { addTracks(animation, tracks); });
        }
        // Read after the tracks, so a written duration replaces the one they gave, even with a
        // shorter one: tracks of 1.2 with a duration of 1 last 1.
        entry.read("duration", m_parameters, animation.cues.duration, toNumber);
        if (animation.cues.duration < 0) fail("the duration is negative");
        const std::string events = entry.value("events", m_parameters);
        for (const auto& [time, name] : splitTimedList(events)) animation.cues.add(time, std::string(name));
        m_data.animations.push_back(std::move(animation));
    }

    void addTracks(SkeletonData::Animation& animation, const Record& entry) const {
        entry.allowOnly({"offset", "scale", "rotation", "opacity", "color", "frame"});
        // One entry may name several bones, and the keys are parsed anew for each copy, as they
        // may depend on `i`.
        for (const std::string_view name : toWords(entry.name)) {
            const Copies copies = copiesOf(name);
            for (size_t copy = 0; copy < copies.count; ++copy) {
                const Parameters parameters = parametersOfCopy(copy);
                const auto read = [&](std::string_view member, Keyframes& track, auto&& parse) {
                    entry.read(member, parameters, track, parse);
                    animation.cues.duration = std::max(animation.cues.duration, track.duration());
                };
                SkeletonData::BoneTracks tracks{.bone = copies.first + copy};
                read("offset", tracks.offset, Keyframes::ofPairs);
                read("scale", tracks.scale, Keyframes::ofPairs);
                read("rotation", tracks.rotation, Keyframes::ofNumbers);
                read("opacity", tracks.opacity, Keyframes::ofNumbers);
                read("frame", tracks.frame, Keyframes::ofNumbers);
                read("color", tracks.color, [](std::string_view keys) { return Keyframes::ofColors(keys, toColor); });
                animation.tracks.push_back(std::move(tracks));
            }
        }
    }

    SkeletonData m_data;
    Parameters m_parameters;
    StringMap<Copies> m_copies;
    Record m_animations;
};

}  // namespace

SkeletonData SkeletonData::read(const Record& document, std::string_view path) {
    return Reader(path).read(document);
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::find_if(animations.begin(), animations.end(),
                                    [name](const Animation& animation) { return animation.name == name; });
    return found == animations.end() ? nullptr : &*found;
}

// Offset and rotation add to the rest pose and scale multiplies it, but color and opacity replace
// it: a rest scale of 2 with a key of 1.5 gives 3, while the rest opacity plays no part once there
// are opacity keys.
void SkeletonData::BoneTracks::apply(float time, const Pose& rest, Pose& pose) const {
    if (!offset.empty()) pose.position = rest.position + offset.pairAt(time);
    if (!rotation.empty()) pose.rotation = rest.rotation + rotation.numberAt(time);
    if (!scale.empty()) {
        const Vec2 factor = scale.pairAt(time);
        pose.scale = {rest.scale.x * factor.x, rest.scale.y * factor.y};
    }
    // Only red, green and blue come from color keys.
    if (!color.empty()) pose.color = color.colorAt(time).withAlpha(pose.color.a);
    if (!opacity.empty()) pose.color.a = opacity.opacityAt(time);
    // Cut, not rounded: 2.9 still shows frame 2.
    if (!frame.empty()) pose.frame = static_cast<int>(frame.numberAt(time));
}

}  // namespace tarn
