// The root node of a loaded layout. It plays the layout's timelines.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/layout/TimelineData.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Handler.h"

namespace tarn {

/// Timelines run while the node is in the scene, shown or not, and skip no frame event however long a frame is.
/// Different ones play side by side, unless they animate the same property of a node: then the older one jumps to its
/// end and sends no more events. A clone has no timelines.
class Layout : public Node {
public:
    Layout() = default;

    /// Starts from the beginning and shows the first frame at once. Returns false, and does nothing, when the layout
    /// has no such timeline.
    bool play(std::string_view name, bool loops = false);
    /// Leaves the nodes as they are.
    void stop(std::string_view name);
    bool isPlaying(std::string_view name) const;
    /// For all timelines; 0 freezes them.
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// The handler finds the nodes as they are at the event's time. It may play timelines or remove the layout.
    void setFrameEventHandler(std::function<void(std::string_view name)> handler) { m_handler.set(std::move(handler)); }

    /// Whether a veil of the layout is shown: a panel over the whole screen, of a see-through colour, that takes the
    /// touches of all below it, as a dialog's backdrop. Found once, as the layout is built.
    bool veils() const;
    /// The buttons that the layout holds, as built: a floating button keeps clear of those shown.
    const std::vector<Handle<Node>>& buttons() const { return m_buttons; }

protected:
    Layout(const Layout& other) : Node(other) {}
    Node* copy() const override { return new Layout(*this); }
    void update(float dt) override;

private:
    friend class Layouts;
    using Timelines = std::vector<layout::TimelineData>;

    /// A node that some timeline animates, and what its tracks are relative to.
    struct Target {
        Handle<Node> node;
        Vec2 restPosition;
        Vec2 animatedPosition;
        Vec2 restScale;
        float restRotation = 0;
    };
    struct Playback {
        Playhead playhead;
        bool playing = false;
        bool loops = false;
        bool justStarted = false;
    };

    /// `nodes` are the layout's elements, in the order written; `visible` is the size that offsets take shares of.
    void setTimelines(std::shared_ptr<const Timelines> timelines, std::span<Node* const> nodes, Size visible);
    std::optional<size_t> indexOf(std::string_view name) const;
    void findVeils(std::span<Node* const> nodes, Size screen);
    void advance(size_t index, double seconds);
    void pose(const layout::TimelineData& timeline, float time);

    std::shared_ptr<const Timelines> m_timelines;
    std::vector<Playback> m_playbacks;  // one a timeline
    std::vector<Target> m_targets;      // one an element
    Handler<std::string_view> m_handler;
    float m_timeScale = 1;
    Size m_visibleSize;
    std::vector<Handle<Node>> m_veils;
    std::vector<Handle<Node>> m_buttons;
};

}  // namespace tarn
