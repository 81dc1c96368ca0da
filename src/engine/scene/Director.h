// Runs the scene: one `tick` and one `draw` a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Viewport.h"

namespace tarn {

class Director : public Service<Director> {
public:
    explicit Director(const Viewport& viewport);
    ~Director();

    /// The root of everything that runs; as large as the visible area.
    Node& scene() { return *m_scene; }
    /// Drawn beneath the scene and, unlike it, also outside the visible area: the place for letterbox bars.
    Node& edgeMask() { return *m_edgeMask; }
    Input& input() { return m_input; }
    Viewport& viewport() { return m_viewport; }
    Size visibleSize() const { return m_viewport.visibleSize(); }

    /// Advances actions, timers and updates by `dt` seconds, then destroys the nodes that nothing owns, up to
    /// `kMostDestroyedAFrame` of them; the rest are cut off from their handles at once and destroyed in later ticks.
    void tick(float dt);
    /// Whether nodes that nothing owns wait to be destroyed in a later tick.
    bool isCollecting() const { return !m_unowned.empty(); }

    /// The first nodes of a tree let go after standing a while cost one to two microseconds each to destroy, and the
    /// rest are walked to cut them off; a list of every hero, let go at once, is sixty thousand.
    static constexpr size_t kMostDestroyedAFrame = 3'000;
    /// Replaces the list's content by the scene as it stands, once the pictures decoded since the last frame are in.
    void draw(DrawList& list);
    /// Does to the scene all that `draw` does, and makes no quads: the work put off until a node is drawn (layouts, a
    /// list's cells that come into view) happens as in a frame drawn, so the scene goes on as if it had been. For a
    /// frame whose picture nobody takes; a `draw` of the scene as it then stands makes the same quads as ever.
    void drawUnseen();

    uint64_t frame() const { return m_frame; }
    /// The sum of all ticks, in seconds.
    double time() const { return m_time; }

    /// At the end of each tick, after the unowned nodes are gone.
    Signal<> frameEnded;

private:
    friend class Node;
    struct Lifted;

    void collect(size_t most);
    /// Empties the links of the nodes left waiting and of all they alone own, as destroying them would.
    void cutOffWaiting();
    void lift(Node& node, const DrawState& state);
    void drawLifted(DrawList& list);

    Viewport m_viewport;
    std::vector<Node*> m_scheduled;  // null where a node has left since the last tick
    std::vector<Node*> m_unowned;
    std::vector<Lifted> m_lifted;
    std::unique_ptr<DrawList> m_unseen;  // made when first wanted
    Owned<Node> m_scene;
    Owned<Node> m_edgeMask;
    Input m_input;
    uint64_t m_frame = 0;
    double m_time = 0;
};

}  // namespace tarn
