#include "engine/scene/Director.h"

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
    collect();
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
    collect();
    Textures::current().endFrame();
    frameEnded.emit();
}

void Director::collect() {
    // A destroyed node releases its children, which join the list.
    while (!m_unowned.empty()) {
        Node* node = m_unowned.back();
        m_unowned.pop_back();
        if (node->m_owners == 0) {
            delete node;
        } else {
            node->m_awaitsCollection = false;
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
