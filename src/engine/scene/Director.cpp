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
    // Walked again each frame until all are destroyed; those already cut off cost only the walk.
    std::vector<Node*> below;
    for (Node* node : m_unowned) {
        if (node->m_owners == 0) below.push_back(node);
    }
    while (!below.empty()) {
        Node& node = *below.back();
        below.pop_back();
        if (node.m_link.use_count() > 1) {  // one that no handle shares goes unread, and with the node
            *node.m_link = {nullptr, "the node '" + node.m_name + "' was used after it had been removed"};
            node.m_link.reset();
        }
        for (Node* child : node.m_children) {
            if (child->m_owners == 1) below.push_back(child);  // one that another owner keeps outlives its parent
        }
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
