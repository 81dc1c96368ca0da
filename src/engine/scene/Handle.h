// How to keep hold of a node. A `Node&` is good until the end of the frame; anything kept longer is one of these.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

namespace tarn {

class Node;

/// What a handle shares with its node: the node while it exists, and what to call it afterwards.
struct NodeLink {
    Node* node = nullptr;
    std::string description;
};

[[noreturn]] void failOnEmptyHandle(const NodeLink* link);

/// Refers to a node without keeping it alive. It can be tested, and using it while empty ends the current handler with
/// an error that names the node.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : m_link(node.link()) {}
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : m_link(other.m_link) {}
    /// Through a link that its owner may empty before the node ends, as a screen empties its own when it closes.
    explicit Handle(std::shared_ptr<NodeLink> link) : m_link(std::move(link)) {}

    /// An empty handle that remembers what was looked for.
    static Handle missing(std::string description) {
        Handle handle;
        handle.m_link = std::make_shared<NodeLink>(NodeLink{nullptr, std::move(description)});
        return handle;
    }

    explicit operator bool() const { return m_link && m_link->node; }
    T& operator*() const {
        if (!*this) failOnEmptyHandle(m_link.get());
        return static_cast<T&>(*m_link->node);
    }
    T* operator->() const { return &**this; }

    /// Empty when the node is of another class.
    template <class U>
    Handle<U> as() const {
        if (!*this) return Handle<U>::missing(m_link ? m_link->description : "an empty node handle was used");
        U* node = dynamic_cast<U*>(&**this);
        return node ? Handle<U>(*node) : Handle<U>::missing((*this)->path() + " is another kind of node");
    }

    bool is(const Node& node) const { return m_link && m_link->node == &node; }
    void reset() { m_link.reset(); }
    /// Removes the node from its parent if it still exists, and empties the handle.
    void removeFromParent() {
        if (const Handle node = std::exchange(*this, {})) node->removeFromParent();
    }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<NodeLink> m_link;
};

/// Keeps a node alive while it has no parent: a row template, a pooled effect. Never let a node own its ancestor.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(T& node) : m_node(&node) { m_node->retain(); }
    Owned(const Owned& other) : m_node(other.m_node) {
        if (m_node) m_node->retain();
    }
    Owned(Owned&& other) noexcept : m_node(std::exchange(other.m_node, nullptr)) {}
    Owned& operator=(Owned other) noexcept {
        std::swap(m_node, other.m_node);
        return *this;
    }
    ~Owned() {
        if (m_node) m_node->release();
    }

    explicit operator bool() const { return m_node != nullptr; }
    T& operator*() const {
        if (!m_node) failOnEmptyHandle(nullptr);
        return *m_node;
    }
    T* operator->() const { return &**this; }
    void reset() { *this = {}; }

private:
    T* m_node = nullptr;
};

}  // namespace tarn
