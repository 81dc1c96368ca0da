#include "engine/scene/Director.h"

#include <cstdint>

#include "engine/actions/ActionRunner.h"
#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

namespace tarn {

/// A node with a global z, waiting for its turn.
struct Director::Lifted {
    Node* node;
    DrawState state;
};

Director::Director(const Viewport& viewport) : m_viewport(viewport) {
    for (Owned<Node>* root : {&m_scene, &m_edgeMask}) {
        *root = create<Node>();
        (*root)->setSize(visibleSize());
        (*root)->enter();
    }
}

Director::~Director() {
    m_input.clearTextFocus();
    for (Owned<Node>* root : {&m_scene, &m_edgeMask}) {
        (*root)->exit();
        (*root)->cleanUp();
        root->reset();
    }
    collect(SIZE_MAX);
}

// Here rather than with the rest of Node, so that the loop of `tick` takes it in.
[[gnu::always_inline]] inline void Node::step(float dt, uint64_t frame) {
    if (m_paused) return;
    const bool acting = m_actions && m_actions->advance(*this, dt, frame);
    if (m_updates) {
        if (m_running) guarded([&] { update(dt); });
    } else if (!acting) {
        schedule();
    }
}

void Director::tick(float dt) {
    ++m_frame;
    m_time += dt;
    // Nodes that join during the walk are appended, and wait for the next frame.
    bool gaps = false;
    for (size_t i = 0, count = m_scheduled.size(); i < count; ++i) {
        if (m_scheduled[i]) {
            m_scheduled[i]->step(dt, m_frame);
        } else {
            gaps = true;
        }
    }
    if (gaps) {
        std::erase(m_scheduled, nullptr);
        for (size_t i = 0; i < m_scheduled.size(); ++i) m_scheduled[i]->m_scheduleSlot = static_cast<int>(i);
    }
    collect(kMostDestroyedAFrame);
    Textures::current().endFrame();
    frameEnded.emit();
}

void Director::collect(size_t most) {
    // A destroyed node releases its children, which join the list.
    for (size_t destroyed = 0; !m_unowned.empty();) {
        if (destroyed == most) return cutOffWaiting();
        Node* node = m_unowned.back();
        m_unowned.pop_back();
        if (node->m_owners == 0) {
            delete node;
            ++destroyed;
        } else {
            node->m_awaitsCollection = false;
        }
    }
}

void Director::cutOffWaiting() {
    // Each frame until all are destroyed; a tree once cut off stays so (`Node::release` cuts off what its other owners
    // leave to it), so only what was let go since is walked.
    for (Node* node : m_unowned) {
        if (node->m_owners == 0 && !node->m_cutOff) node->cutOff();
    }
}

void Director::draw(DrawList& list) {
    // Nodes that wait for their pictures may show in this very frame.
    Textures::current().deliverDecoded();
    list.reset(m_viewport.frameInWorld());
    m_edgeMask->visit(list, {});
    list.pushClip(Rect::of(visibleSize()));
    m_scene->visit(list, {});
    drawLifted(list);
    list.popClip();
}

void Director::drawUnseen() {
    if (!m_unseen) m_unseen = std::make_unique<DrawList>(false);
    draw(*m_unseen);
}

void Director::lift(Node& node, const DrawState& state) {
    m_lifted.push_back({&node, state});
}

void Director::drawLifted(DrawList& list) {
    // Drawing one may lift more, so the lowest is picked anew each time; there are only ever a few.
    while (!m_lifted.empty()) {
        const auto lowest = std::ranges::min_element(m_lifted, {}, [](const Lifted& l) { return l.node->globalZ(); });
        const Lifted next = *lowest;
        m_lifted.erase(lowest);
        guarded([&] { next.node->drawTree(list, next.state); });
    }
}

}  // namespace tarn
