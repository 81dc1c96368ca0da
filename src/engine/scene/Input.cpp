/*
 * Brings touches, the wheel and the keyboard to the nodes of the scene. A touch is offered to the
 * nodes that `nodesAt` gathers, topmost first; those that claim it become followers and hear of
 * its moves until it ends, is cancelled or is captured for another node. The wheel uses the same
 * order but keeps no followers. Typed text and keys go to a single text focus, which is checked
 * against its owner before each use.
 */
#include "engine/scene/Input.h"

#include "base/Log.h"
#include "engine/scene/Director.h"

namespace tarn {

// Gathers touch-enabled nodes in drawing order, back to front: children with a negative local z,
// the node itself, then the other children. Whether the point lies on a node is not tested here,
// only the clips around it.
void Input::collect(Node& node, Vec2 point, bool clipped, int globalZ, std::vector<std::pair<int, Node*>>& found) {
    if (node.m_out || node.m_passesTouches) return;
    if (node.m_globalZ > 0) {
        globalZ = node.m_globalZ;
        clipped = false;
    }
    // A clipped branch is still walked, since a descendant with a global z is drawn after the tree
    // and escapes these clips.
    const bool childrenClipped = clipped || (node.m_clipsChildren && !node.worldBounds().contains(point));
    const auto front = std::ranges::lower_bound(node.m_children, 0, {}, &Node::m_localZ);
    const auto descend = [&](Node* child) { collect(*child, point, childrenClipped, globalZ, found); };
    std::for_each(node.m_children.begin(), front, descend);
    if (node.m_touchEnabled && !clipped) found.emplace_back(globalZ, &node);
    std::for_each(front, node.m_children.end(), descend);
}

/// The nodes that are asked about a touch at the point, topmost first.
std::vector<Node*> Input::nodesAt(Vec2 point) {
    Node& scene = Director::current().scene();
    std::vector<std::pair<int, Node*>> found;
    if (scene.containsWorldPoint(point)) collect(scene, point, false, 0, found);
    // Stable, so that nodes of equal global z keep their drawing order: A at 0, B at 5 and C at 0
    // are asked as B, C, A.
    std::ranges::stable_sort(found, {}, &std::pair<int, Node*>::first);
    std::vector<Node*> nodes;
    for (const auto& [z, node] : found | std::views::reverse) nodes.push_back(node);
    return nodes;
}

void Input::touchBegan(Vec2 point) {
    touchCancelled();
    m_touch = {point, point, point};
    if (textFocus() && !m_focusOwner->containsWorldPoint(point)) clearTextFocus();

    const Node* swallower = nullptr;
    for (Node* node : nodesAt(point)) {
        // After a swallow, only ancestors of the swallower that watch descendant touches are still
        // asked, and none of them takes its place.
        if (swallower && !(node->watchesDescendantTouches() && node->isAncestorOf(*swallower))) continue;
        // A handler asked earlier in this loop may have removed or disabled the node.
        if (!node->m_running || !node->m_touchEnabled) continue;
        TouchClaim claim = TouchClaim::Swallow;  // a handler that fails still had the touch
        guarded([&] { claim = node->onTouchBegan(m_touch); });
        if (claim != TouchClaim::Ignore) m_followers.emplace_back(*node);
        if (claim == TouchClaim::Swallow && !swallower) swallower = node;
    }
    if (infoLogEnabled()) logInfo("touch on {}", swallower ? swallower->path() : "nothing");
}

void Input::touchMoved(Vec2 point) {
    m_touch.previous = std::exchange(m_touch.location, point);
    // By index: a capture empties the entries of the others.
    for (size_t i = 0; i < m_followers.size(); ++i) {
        if (!m_followers[i] || !m_followers[i]->m_running) continue;
        guarded([this, &node = *m_followers[i]] { node.onTouchMoved(m_touch); });
    }
}

void Input::touchEnded(Vec2 point) {
    m_touch.previous = std::exchange(m_touch.location, point);
    finish(&Node::onTouchEnded);
}

void Input::touchCancelled() {
    finish(&Node::onTouchCancelled);
}

void Input::finish(void (Node::*hook)(const Touch&)) {
    for (size_t i = 0; i < m_followers.size(); ++i) release(i, hook);
    m_followers.clear();
}

void Input::release(size_t follower, void (Node::*hook)(const Touch&)) {
    // The slot is emptied before the hook runs, so a hook that captures or cancels in turn does
    // not reach this node twice.
    const Handle<Node> node = std::exchange(m_followers[follower], {});
    if (node && node->m_running) guarded([&] { ((*node).*hook)(m_touch); });
}

// A node that is not yet a follower does not become one here; the others are cancelled all the
// same.
void Input::capture(Node& node) {
    for (size_t i = 0; i < m_followers.size(); ++i) {
        if (!m_followers[i].is(node)) release(i, &Node::onTouchCancelled);
    }
}

void Input::wheel(Vec2 point, Vec2 notches) {
    const Node* swallower = nullptr;
    for (Node* node : nodesAt(point)) {
        if (swallower && !node->isAncestorOf(*swallower)) continue;
        // A handler that fails counts as having used the wheel.
        bool used = true;
        guarded([&] { used = node->onWheel(point, notches); });
        if (used) return;
        if (!swallower && node->wouldSwallow(point)) swallower = node;
    }
}

Handle<Node> Input::swallowerAt(Vec2 point) const {
    for (Node* node : nodesAt(point)) {
        if (node->wouldSwallow(point)) return *node;
    }
    return {};
}

bool Input::reaches(const Node& node, Vec2 point) const {
    const auto related = [&](const Node& other) {
        return &other == &node || other.isAncestorOf(node) || node.isAncestorOf(other);
    };
    // Stops at a node with a global z, as the clips further out do not apply to it.
    for (const Node* outer = &node; outer->m_parent && outer->m_globalZ <= 0; outer = outer->m_parent) {
        if (outer->m_parent->m_clipsChildren && !outer->m_parent->worldBounds().contains(point)) return false;
    }
    if (!node.isShown()) return false;
    for (const Node* other : nodesAt(point)) {
        if (other == &node) return true;
        if (other->wouldSwallow(point)) return related(*other);
    }
    return Director::current().scene().containsWorldPoint(point);
}

void Input::setTextFocus(Node& owner, TextFocus& focus) {
    if (textFocus() == &focus) return;
    clearTextFocus();
    m_focusOwner = owner;
    m_focus = &focus;
    if (infoLogEnabled()) logInfo("keyboard to {}", owner.path());
}

void Input::clearTextFocus() {
    // Both members are emptied first, so a `focusLost` that asks again finds nothing. The focus
    // lives in its owner, so its pointer is not followed once the owner is gone.
    TextFocus* focus = std::exchange(m_focus, nullptr);
    if (std::exchange(m_focusOwner, {}) && focus) guarded([&] { focus->focusLost(); });
}

TextFocus* Input::textFocus() {
    if (m_focus && !(m_focusOwner && m_focusOwner->isShown())) clearTextFocus();
    return m_focus;
}

void Input::typeText(std::string_view text) {
    if (TextFocus* focus = textFocus()) guarded([&] { focus->insertText(text); });
}

void Input::compose(std::string_view text) {
    if (TextFocus* focus = textFocus()) guarded([&] { focus->setComposition(text); });
}

void Input::pressKey(Key key) {
    if (TextFocus* focus = textFocus()) guarded([&] { focus->pressKey(key); });
}

}  // namespace tarn
