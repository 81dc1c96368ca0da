// An element of the scene graph: a transform, a look, children, and whatever runs on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Color.h"
#include "engine/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Touch.h"

namespace tarn {

class Action;
class ActionRunner;
class DrawList;
class Subscription;
struct DrawState;

/// Makes a node. One that has neither a parent nor an `Owned` at the end of the frame is destroyed then.
template <class T, class... Args>
T& create(Args&&... args);

/// Nodes are destroyed only at the end of a frame, so a callback may remove its own node, its parent or the whole
/// screen and go on using them. Every hook and callback runs under the error guard.
class Node {
public:
    static constexpr int kNoTag = 0;

    Node();
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    // Identity.
    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// The names from the outermost ancestor down to this node, for messages: "UIBag/Panel_root/Button_sell".
    std::string path() const;

    // Geometry. The position is where the anchor lies in the parent; children count from the bottom-left corner.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position, m_transformStale = true; }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor, m_transformStale = true; }
    Size size() const { return m_size; }
    void setSize(Size size);
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale, m_transformStale = true; }
    void setScale(float scale) { setScale({scale, scale}); }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees, m_transformStale = true; }

    /// From this node's space to its parent's.
    const Affine& transform() const {
        if (m_transformStale) {
            m_transform = Affine::placing(m_position, m_scale, m_rotation, m_size.at(m_anchor));
            m_transformStale = false;
        }
        return m_transform;
    }
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// In the parent's space.
    Rect boundingBox() const { return transform().bounds(Rect::of(m_size)); }
    Rect worldBounds() const { return worldTransform().bounds(Rect::of(m_size)); }
    bool containsWorldPoint(Vec2 world) const;

    // Look. Colour and opacity multiply into the children unless cascading is switched off.
    bool isVisible() const { return !(m_out & kHidden); }
    void setVisible(bool visible) { setOut(kHidden, !visible); }
    /// Neither drawn nor touched while held back, whatever `isVisible` says: for a node that waits for its pictures.
    bool isHeldBack() const { return m_out & kHeldBack; }
    void setHeldBack(bool held) { setOut(kHeldBack, held); }
    /// In the scene, and neither it nor an ancestor is hidden or held back.
    bool isShown() const;
    uint8_t opacity() const { return m_color.a; }
    void setOpacity(uint8_t opacity) { m_color.a = opacity; }
    Color color() const { return m_color.withAlpha(255); }
    void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    /// Draws the node and everything in it without colour.
    void setGreyTree(bool grey) { m_greyTree = grey; }
    /// Confines the children, and touches on them, to this node's (upright) bounds.
    void setClipsChildren(bool clips) { m_clipsChildren = clips; }
    bool clipsChildren() const { return m_clipsChildren; }
    /// Still drawn, but touches pass through it and everything in it to what lies beneath.
    void setPassesTouches(bool passes) { m_passesTouches = passes; }
    bool passesTouches() const { return m_passesTouches; }

    // Order. Children draw by local z, equals in the order they came; those below 0 draw behind their parent.
    int localZ() const { return m_localZ; }
    void setLocalZ(int z);
    /// Above 0: the node and its children draw after the rest of the scene, unclipped, lower values first.
    int globalZ() const { return m_globalZ; }
    void setGlobalZ(int z) { m_globalZ = z; }

    // Tree.
    Handle<Node> parent() const { return m_parent ? Handle<Node>(*m_parent) : Handle<Node>(); }
    bool hasParent() const { return m_parent != nullptr; }
    bool isAncestorOf(const Node& other) const;
    /// In draw order. To add or remove children while walking them, walk `copyOfChildren()`.
    std::span<Node* const> children() const { return m_children; }
    std::vector<Node*> copyOfChildren() const { return m_children; }

    /// A child that has another parent moves here with its actions.
    void addChild(Node& child);
    void addChild(Node& child, int localZ);
    /// Gives the child local z 0 and puts it at `index` among the children, or as near to it as that z allows.
    void insertChild(Node& child, size_t index);
    template <class T, class... Args>
    T& add(Args&&... args) {
        T& child = create<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Leaves the scene (`onExit`) and is cleaned up (`onCleanup`): its actions, timers and subscriptions end.
    void removeFromParent();
    /// Leaves the scene but keeps what runs on it, paused until it is added again.
    void detach();
    void removeAllChildren();
    /// Whether it is in the running scene.
    bool isRunning() const { return m_running; }

    /// The first node of that name, depth first and starting with this one; empty if there is none or it is no `T`.
    template <class T = Node>
    Handle<T> find(std::string_view name) {
        T* found = dynamic_cast<T*>(search(name));
        return found ? Handle<T>(*found) : Handle<T>::missing(describeMissing(name));
    }
    /// Like `find`, but fails with the node's path and the name.
    template <class T = Node>
    T& get(std::string_view name) {
        T* found = dynamic_cast<T*>(search(name));
        if (!found) failMissing(name);
        return *found;
    }
    Handle<Node> childByTag(int tag) const;
    /// A child that most nodes never need, made when `find` or `get` first looks for its name and finds nothing of
    /// that name below this node: it stands where it would if `make` had added it now. `make` adds it and returns it.
    /// Copies and walks over `children()` do not see it before it is made.
    void promiseChild(std::string name, std::function<Node&()> make);

    /// A deep copy, without parent, actions, subscriptions or attachments. `clone(node)` keeps the type.
    Node& cloneTree() const;

    // Actions, timers and the per-frame update run only while the node is in the scene, starting with the next frame.
    void runAction(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;
    /// Holds this node's actions, timers and update (not its children's).
    void setPaused(bool paused) { m_paused = paused; }
    /// Timers are actions; one with a tag replaces the action of that tag.
    void after(float seconds, std::function<void()> callback, int tag = kNoTag);
    void every(float seconds, std::function<void()> callback, int tag = kNoTag);
    void setUpdateEnabled(bool enabled);
    /// Whether anything of its own runs each frame: its update, an action or a timer.
    bool isScheduled() const { return m_scheduleSlot >= 0; }

    /// Holds a subscription until the node is cleaned up.
    void keep(Subscription subscription);

    /// State that a higher layer hangs on a node, one object a type; made on first use, destroyed with the node.
    template <class T>
    T& attachment() {
        if (T* existing = findAttachment<T>()) return *existing;
        return *static_cast<T*>(addAttachment(typeid(T), new T(), [](void* value) { delete static_cast<T*>(value); }));
    }
    template <class T>
    T* findAttachment() const {
        return static_cast<T*>(findAttachment(typeid(T)));
    }

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

    /// How many nodes exist, for leak checks.
    static int liveCount();

protected:
    /// Copies the properties only; for `copy()`.
    Node(const Node& other);

    /// A `new` copy of this node alone. Every class that can be cloned overrides it.
    virtual Node* copy() const;
    /// Called on a copy once it has its children: the moment to point handles at the copied children.
    virtual void onCloned(const Node& /*source*/) {}

    /// Parents enter before their children; children exit and are cleaned up before their parent.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onCleanup() {}
    virtual void update(float /*dt*/) {}
    virtual void onSizeChanged() {}
    /// A child has come, gone, or changed its size or its local z. Must not change the tree.
    virtual void onChildrenChanged() {}

    /// Asks for one call of `prepare()` before the node is next drawn: for layout work that is best put off.
    void requestPrepare() { m_needsPrepare = true; }
    virtual void prepare() {}
    /// Draws this node's own picture; must not change the tree.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}
    /// In place of `draw` where the list keeps no quads (`DrawList::keepsQuads`): what drawing does that later frames
    /// show, such as a text's glyphs joining the atlas, so that it happens in the same order as in a frame drawn.
    virtual void drawWithoutQuads(const DrawState& /*state*/) {}
    /// Draws the node and its children; override to draw around them or to leave some out.
    virtual void drawTree(DrawList& list, const DrawState& state);
    /// For overrides of `drawTree`. `state` is this node's own.
    void drawChild(Node& child, DrawList& list, const DrawState& state);

    /// Asked of every shown node with touch enabled, topmost first, wherever the touch is (unless an ancestor clips
    /// it away). A node that claims it hears the moves and then exactly one of ended and cancelled, as long as it stays
    /// in the scene.
    virtual TouchClaim onTouchBegan(const Touch& /*touch*/) { return TouchClaim::Ignore; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    /// True for a container that is asked about a touch even after one of its descendants has swallowed it.
    virtual bool watchesDescendantTouches() const { return false; }
    /// Whether a touch here would be swallowed, without any of its effects.
    virtual bool wouldSwallow(Vec2 /*world*/) const { return false; }
    /// The wheel goes to the same nodes as a touch until one returns true or would swallow. `notches.y` is positive
    /// away from the user.
    virtual bool onWheel(Vec2 /*world*/, Vec2 /*notches*/) { return false; }

private:
    friend class Director;
    friend class Input;
    template <class>
    friend class Handle;
    template <class>
    friend class Owned;
    template <class T, class... Args>
    friend T& create(Args&&... args);

    struct Extras;

    const std::shared_ptr<NodeLink>& link();
    void retain() { ++m_owners; }
    void release();
    void collectIfUnowned();
    /// Empties the links of this node and of all it alone owns, as destroying them would, and marks them cut off.
    void cutOff();

    void adopt(Node& child, int localZ, size_t index);
    void insertSorted(Node& child, size_t index);
    void enter();
    void exit();
    void cleanUp();
    // Defined in Director.cpp, where the loop of `tick` is its only caller.
    inline void step(float dt, uint64_t frame);
    void schedule();
    void visit(DrawList& list, const DrawState& inherited);
    inline void visitHere(DrawList& list, const DrawState& inherited);
    void drawAmongChildren(DrawList& list, const DrawState& state);
    /// `draw`, noting the quads it adds when the list records their origins.
    void drawOwn(DrawList& list, const DrawState& state);
    Node* search(std::string_view name);
    std::string describeMissing(std::string_view name);
    [[noreturn]] void failMissing(std::string_view name);
    Extras& extras();
    void* findAttachment(const std::type_info& type) const;
    void* addAttachment(const std::type_info& type, void* value, void (*destroy)(void*));

    // What every frame reads comes first.
    mutable Affine m_transform;
    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_anchor;
    Size m_size;
    float m_rotation = 0;
    Color m_color;
    int m_localZ = 0;
    int m_globalZ = 0;
    mutable bool m_transformStale = true;
    /// Why the node is neither drawn nor touched, if it is not: one test for both when the scene is walked.
    static constexpr uint8_t kHidden = 1, kHeldBack = 2;
    uint8_t m_out = 0;
    void setOut(uint8_t reason, bool on) { m_out = static_cast<uint8_t>(on ? m_out | reason : m_out & ~reason); }
    bool m_greyTree = false;
    bool m_clipsChildren = false;
    bool m_passesTouches = false;
    bool m_needsPrepare = false;
    bool m_running = false;
    bool m_leaving = false;
    bool m_paused = false;
    bool m_updates = false;
    bool m_touchEnabled = false;
    bool m_awaitsCollection = false;
    /// Let go and cut off from its handles, as are all that it alone owns: it waits only for its end.
    bool m_cutOff = false;
    int m_scheduleSlot = -1;
    std::vector<Node*> m_children;
    std::unique_ptr<ActionRunner> m_actions;

    Node* m_parent = nullptr;
    int m_owners = 0;
    int m_tag = kNoTag;
    std::string m_name;
    std::shared_ptr<NodeLink> m_link;
    std::unique_ptr<Extras> m_extras;
};

template <class T, class... Args>
T& create(Args&&... args) {
    T* node = new T(std::forward<Args>(args)...);
    static_cast<Node*>(node)->collectIfUnowned();
    return *node;
}

template <class T>
T& clone(const T& node) {
    return static_cast<T&>(node.cloneTree());
}

}  // namespace tarn
