/*
 * Plays a layout's timelines on its nodes and tells whether a veil is on show. `setTimelines`
 * fills two lists that share indices with the loaded data: a playback has the index of its
 * timeline, a target that of its element. `play` poses the first frame and turns updates on; from
 * then `update` has `advance` move each playhead, and `pose` writes the values to the nodes before
 * the handler hears of an event. A layout without timelines keeps both lists empty, so `play`
 * finds no name and returns false.
 */
#include "engine/layout/Layout.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"

namespace tarn {
namespace {

using layout::TimelineData;

/// Bounds the work of one frame, whatever the time scale.
constexpr float kLongestStep = 600;

// One shared pair of element and property is enough: two timelines that fade element 3 compete,
// while one that fades it and one that scales it do not.
bool compete(const TimelineData& a, const TimelineData& b) {
    const auto sameProperty = [](const TimelineData::Track& first, const TimelineData::Track& second) {
        return first.element == second.element && first.property == second.property;
    };
    return std::find_first_of(a.tracks.begin(), a.tracks.end(), b.tracks.begin(), b.tracks.end(), sameProperty) !=
           a.tracks.end();
}

}  // namespace

void Layout::setTimelines(std::shared_ptr<const Timelines> timelines, std::span<Node* const> nodes, Size visible) {
    if (timelines->empty()) return;
    m_timelines = std::move(timelines);
    m_visibleSize = visible;
    m_playbacks.resize(m_timelines->size());
    m_targets.resize(nodes.size());
    // Rest values are read before the loop below starts anything, because `play` poses at once and
    // would move the nodes first.
    for (const TimelineData& timeline : *m_timelines) {
        for (const TimelineData::Track& track : timeline.tracks) {
            Node& node = *nodes[track.element];
            m_targets[track.element] = {node, node.position(), node.position(), node.scale(), node.rotation()};
        }
    }
    for (const TimelineData& timeline : *m_timelines) {
        // When two autoplaying timelines compete, the later in the list goes on, and the earlier
        // is left at its end.
        if (timeline.autoplays) play(timeline.name, true);
    }
}

void Layout::findVeils(std::span<Node* const> nodes, Size screen) {
    for (Node* node : nodes) {
        if (dynamic_cast<const Button*>(node)) m_buttons.emplace_back(*node);
        const auto* panel = dynamic_cast<const Panel*>(node);
        if (!panel || !panel->isTouchEnabled() || !panel->swallowsTouches()) continue;
        const uint8_t alpha = panel->backgroundColor().a;
        // The margin of 1 lets a panel 1279.5 wide cover a screen of 1280. Alpha 0 and 255 are
        // both out, as neither is see-through colour.
        if (alpha > 0 && alpha < 255 && panel->size().width >= screen.width - 1 &&
            panel->size().height >= screen.height - 1) {
            m_veils.emplace_back(*node);
        }
    }
}

// Climbs from each veil to this layout. A hidden node on the way, the layout itself included,
// rules the veil out, and so does a climb that ends without meeting the layout.
bool Layout::veils() const {
    return std::ranges::any_of(m_veils, [this](const Handle<Node>& veil) {
        for (Handle<Node> node = veil; node; node = node->parent()) {
            if (!node->isVisible()) return false;
            if (node.is(*this)) return true;
        }
        return false;
    });
}

// Counts by the playbacks because `m_timelines` stays null in a layout without timelines.
std::optional<size_t> Layout::indexOf(std::string_view name) const {
    for (size_t i = 0; i < m_playbacks.size(); ++i) {
        if ((*m_timelines)[i].name == name) return i;
    }
    return std::nullopt;
}

bool Layout::play(std::string_view name, bool loops) {
    const auto index = indexOf(name);
    if (!index) return false;
    const TimelineData& timeline = (*m_timelines)[*index];
    // A running timeline with tracks also competes with itself: played again, it goes to its end
    // and then, below, to its first frame.
    for (size_t i = 0; i < m_playbacks.size(); ++i) {
        const TimelineData& other = (*m_timelines)[i];
        if (!m_playbacks[i].playing || !compete(timeline, other)) continue;
        m_playbacks[i].playing = false;
        pose(other, other.cues.duration);
    }
    // Replaces the playhead too, so nothing is left of an earlier run.
    m_playbacks[*index] = {.playing = true, .loops = loops, .justStarted = true};
    pose(timeline, 0);
    setUpdateEnabled(true);
    return true;
}

void Layout::stop(std::string_view name) {
    if (const auto index = indexOf(name)) m_playbacks[*index].playing = false;
}

bool Layout::isPlaying(std::string_view name) const {
    const auto index = indexOf(name);
    return index && m_playbacks[*index].playing;
}

void Layout::update(float dt) {
    // Written this way round, the test also stops on a time scale that is not a number.
    if (!(m_timeScale > 0)) return;
    // Cleared for all before the first one advances. Done one by one, a timeline at index 2 that
    // the handler of index 0 starts would already move in this frame.
    for (Playback& playback : m_playbacks) playback.justStarted = false;
    for (size_t i = 0; i < m_playbacks.size(); ++i) advance(i, std::min(dt * m_timeScale, kLongestStep));
}

void Layout::advance(size_t index, double seconds) {
    const TimelineData& timeline = (*m_timelines)[index];
    Playback& playback = m_playbacks[index];
    // What a handler starts begins with the next frame.
    while (playback.playing && !playback.justStarted && isRunning()) {
        const Playhead::Stop stop = playback.playhead.advance(timeline.cues, seconds);
        pose(timeline, playback.playhead.time());
        if (stop == Playhead::Stop::OutOfTime) return;
        if (stop == Playhead::Stop::Event) {
            m_handler(playback.playhead.event(timeline.cues));
            // Goes back to the loop's condition, as the handler may have stopped this timeline,
            // started it anew or taken the layout out of the scene.
            continue;
        }
        playback.playing = playback.loops;
        playback.playhead.rewind();
        if (!Playhead::lapsWithinFrame(timeline.cues)) return;
    }
}

void Layout::pose(const TimelineData& timeline, float time) {
    using Property = TimelineData::Property;
    for (const auto& [element, property, keys, shares] : timeline.tracks) {
        Target& target = m_targets[element];
        if (!target.node) continue;
        Node& node = *target.node;
        switch (property) {
            case Property::Offset:
                // Where code has put the node since is where it stands from now on.
                if (node.position() != target.animatedPosition) target.restPosition = node.position();
                // With the rest at 100, an offset of 20 puts the node at 120. If code then moves
                // it to 300, the next pose takes 300 as the rest, and an offset of 25 gives 325.
                target.animatedPosition = target.restPosition + keys.pairAt(time);
                if (!shares.empty()) {
                    const Vec2 share = shares.pairAt(time);
                    target.animatedPosition += Vec2{share.x * m_visibleSize.width, share.y * m_visibleSize.height};
                }
                node.setPosition(target.animatedPosition);
                break;
            case Property::Scale: {
                const Vec2 factor = keys.pairAt(time);
                // A rest scale of 2 and a factor of 1.5 give 3. Unlike the position, the rest
                // scale and rotation are not taken anew, so the next pose overwrites what code has
                // set meanwhile.
                node.setScale(Vec2{target.restScale.x * factor.x, target.restScale.y * factor.y});
                break;
            }
            case Property::Rotation: node.setRotation(target.restRotation + keys.numberAt(time)); break;
            case Property::Opacity: node.setOpacity(keys.opacityAt(time)); break;
            case Property::Color: node.setColor(keys.colorAt(time)); break;
            case Property::Visible: node.setVisible(keys.flagAt(time)); break;
        }
    }
}

}  // namespace tarn
