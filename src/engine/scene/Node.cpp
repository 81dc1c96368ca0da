/*
 * Implements the scene tree: ownership, geometry, entering and leaving, search, timers and
 * drawing. Owners are counted, a parent being one of them; a node whose count falls to zero is
 * queued with the `Director` and destroyed in a tick, so references to it stay good until then.
 * Children are kept sorted by local z, the order in which they are drawn. Joining a running parent
 * enters a whole subtree, leaving exits it, and removal also cleans it up. Running nodes with
 * updates or actions hold a slot in the director's schedule.
 */
#include "engine/scene/Node.h"

#include "base/Signal.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace tarn {
namespace {
constexpr size_t kLast = SIZE_MAX;
int liveNodes = 0;
}  // namespace

/// What few nodes have.
struct Node::Extras {
    // A value of any type, found by that type; the deleter is a plain function because the type is
    // lost behind `void*`.
    struct Attachment {
        const std::type_info* type;
        std::unique_ptr<void, void (*)(void*)> value;
    };
    // A child that is made only when `search` first looks for its name.
    struct Promise {
        std::string name;
        std::function<Node&()> make;
    };
    std::vector<Subscription> subscriptions;
    std::vector<Attachment> attachments;
    std::vector<Promise> promises;
};

void failOnEmptyHandle(const NodeLink* link) {
    fail("{}", link ? link->description : "an empty node handle was used");
}

// Life.

Node::Node() {
    ++liveNodes;
}

// Takes over the settings but no parent, children, link, actions or extras, and of `m_out` only
// the `kHidden` bits. The copy thus starts outside the scene, and `m_updates` takes effect when it
// enters.
Node::Node(const Node& other)
    : m_position(other.m_position),
      m_scale(other.m_scale),
      m_anchor(other.m_anchor),
      m_size(other.m_size),
      m_rotation(other.m_rotation),
      m_color(other.m_color),
      m_localZ(other.m_localZ),
      m_globalZ(other.m_globalZ),
      m_out(static_cast<uint8_t>(other.m_out & kHidden)),
      m_greyTree(other.m_greyTree),
      m_clipsChildren(other.m_clipsChildren),
      m_needsPrepare(other.m_needsPrepare),
      m_updates(other.m_updates),
      m_touchEnabled(other.m_touchEnabled),
      m_tag(other.m_tag),
      m_name(other.m_name) {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    // A link that no handle shares goes unread.
    if (m_link.use_count() > 1) *m_link = {nullptr, "the node '" + m_name + "' was used after it had been removed"};
    // The parent is cleared before the release, because `release` looks at it and a child with
    // another owner lives on without it.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

int Node::liveCount() {
    return liveNodes;
}

// Made for the first handle and shared by all later ones, so emptying this one link empties every
// handle that uses it.
const std::shared_ptr<NodeLink>& Node::link() {
    if (!m_link) m_link = std::make_shared<NodeLink>(NodeLink{this});
    return m_link;
}

void Node::release() {
    --m_owners;
    // Left to a parent that waits for its end alone, it goes with the parent.
    if (m_owners == 1 && m_parent && m_parent->m_cutOff && !m_cutOff) cutOff();
    collectIfUnowned();
}

void Node::cutOff() {
    // A list of its own instead of recursion, so the depth of the tree does not use up the call
    // stack.
    std::vector<Node*> below{this};
    while (!below.empty()) {
        Node& node = *below.back();
        below.pop_back();
        node.m_cutOff = true;
        if (node.m_link.use_count() > 1) {  // one that no handle shares goes unread, and with the node
            *node.m_link = {nullptr, "the node '" + node.m_name + "' was used after it had been removed"};
            // With the link gone, the destructor does not write the description a second time.
            node.m_link.reset();
        }
        for (Node* child : node.m_children) {
            // One that another owner keeps outlives its parent.
            if (child->m_owners == 1 && !child->m_cutOff) below.push_back(child);
        }
    }
}

void Node::collectIfUnowned() {
    // The flag keeps a node from being queued twice. It stays set until `Director::collect`
    // reaches the node, which spares it if it has found an owner by then.
    if (m_owners > 0 || std::exchange(m_awaitsCollection, true)) return;
    if (Director::available()) {
        Director::current().m_unowned.push_back(this);
    } else {
        delete this;  // an owner that outlived the director
    }
}

Node* Node::copy() const {
    return new Node(*this);
}

Node& Node::cloneTree() const {
    Node& twin = *copy();
    // The twin has no owner yet, so it is queued at once: if nobody adopts it, or a failure below
    // ends the cloning, it is destroyed like any other unowned node.
    twin.collectIfUnowned();
    // A class that does not override `copy` would yield a twin of its base class, without its own
    // members.
    if (typeid(twin) != typeid(*this)) fail("{}: this kind of node cannot be cloned", path());
    twin.m_children.reserve(m_children.size());
    for (const Node* child : m_children) twin.addChild(child->cloneTree());
    // Comes after the children are in place, so that a hook can match them by index with those of
    // the source.
    twin.onCloned(*this);
    return twin;
}

// Geometry.

void Node::setSize(Size size) {
    if (size == m_size) return;
    m_size = size;
    // The anchor's pivot is taken from the size, so a new size moves the content even at the same
    // position.
    m_transformStale = true;
    onSizeChanged();
    if (m_parent) m_parent->onChildrenChanged();
}

Affine Node::worldTransform() const {
    Affine result = transform();
    // Outer transforms go on the left: a point passes through the node's own transform first and
    // the root's last.
    for (const Node* node = m_parent; node; node = node->m_parent) result = node->transform() * result;
    return result;
}

bool Node::containsWorldPoint(Vec2 world) const {
    const Affine placed = worldTransform();
    // The point is brought into the node's own space, so rotation and scale are respected. A node
    // scaled to zero has no inverse and contains nothing.
    return placed.invertible() && Rect::of(m_size).contains(placed.inverse().apply(world));
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (node->m_out) return false;
    }
    return m_running;
}

// Tree.

bool Node::isAncestorOf(const Node& other) const {
    for (const Node* node = other.m_parent; node; node = node->m_parent) {
        if (node == this) return true;
    }
    return false;
}

void Node::insertSorted(Node& child, size_t index) {
    // The wanted index counts only among children of equal z. With z values -1, 0, 0, 2 and a new
    // child at 0, index 0 is moved up to 1 and `kLast` down to 3. If no child has that z, the
    // range is empty and its position is the sorted one.
    const auto equals = std::ranges::equal_range(m_children, child.m_localZ, {}, &Node::m_localZ);
    const auto wanted = m_children.begin() + static_cast<ptrdiff_t>(std::min(index, m_children.size()));
    m_children.insert(std::clamp(wanted, equals.begin(), equals.end()), &child);
    onChildrenChanged();
}

void Node::setLocalZ(int z) {
    if (z == m_localZ) return;
    m_localZ = z;
    if (!m_parent) return;
    // Taken out first, as the list is no longer sorted while the node sits in its old place. It
    // comes back as the last among its equals, without leaving the scene.
    std::erase(m_parent->m_children, this);
    m_parent->insertSorted(*this, kLast);
}

void Node::addChild(Node& child) {
    addChild(child, child.m_localZ);
}

void Node::addChild(Node& child, int localZ) {
    adopt(child, localZ, kLast);
}

void Node::insertChild(Node& child, size_t index) {
    adopt(child, 0, index);
}

void Node::adopt(Node& child, int localZ, size_t index) {
    if (&child == this || child.isAncestorOf(*this)) fail("{} cannot be added to its own descendant", child.path());
    if (child.m_leaving) fail("{} cannot be added while it leaves the scene", child.path());
    // Detaching may drop the last owner and queue the child; the `retain` that follows makes the
    // collection spare it. There is no `cleanUp` here, so actions and subscriptions survive a move
    // from one parent to another.
    child.detach();
    child.retain();
    child.m_parent = this;
    child.m_localZ = localZ;
    insertSorted(child, index);
    // Last, so that `onEnter` finds the child in its place in the tree.
    if (m_running) child.enter();
}

void Node::detach() {
    if (!m_parent || std::exchange(m_leaving, true)) return;  // exit hooks may ask again
    // Runs while the node is still attached, so exit hooks can reach the parent. Until it returns,
    // `m_leaving` makes `adopt` refuse the node.
    exit();
    m_leaving = false;
    std::erase(m_parent->m_children, this);
    std::exchange(m_parent, nullptr)->onChildrenChanged();
    release();
}

void Node::removeFromParent() {
    if (!m_parent || m_leaving) return;
    detach();
    cleanUp();
}

void Node::removeAllChildren() {
    for (Node* child : copyOfChildren()) {
        if (child->m_parent == this) child->removeFromParent();
    }
}

// Hooks may change the tree, so these three walk a copy and check each child again at its turn.

void Node::enter() {
    // Set before the hooks, so a child that `onEnter` adds is entered by `adopt`; the loop below
    // then calls it again to no effect.
    if (std::exchange(m_running, true)) return;
    schedule();
    guarded([this] { onEnter(); });
    for (Node* child : copyOfChildren()) {
        // The node's own hook or a sibling's may have taken this node out of the scene or moved
        // the child.
        if (m_running && child->m_parent == this) child->enter();
    }
}

void Node::exit() {
    if (!std::exchange(m_running, false)) return;
    schedule();
    // The reverse of `enter`: the children hear of the exit before their parent does.
    for (Node* child : copyOfChildren()) {
        if (child->m_parent == this) child->exit();
    }
    guarded([this] { onExit(); });
}

void Node::cleanUp() {
    for (Node* child : copyOfChildren()) {
        if (child->m_parent == this) child->cleanUp();
    }
    guarded([this] { onCleanup(); });
    // Follows the hook, so an action that `onCleanup` starts is stopped too.
    stopAllActions();
    if (m_extras) m_extras->subscriptions.clear();
}

// Search.

std::string Node::path() const {
    // The names are gathered first and joined once: every search that finds nothing describes itself by its path.
    constexpr size_t kUsualDepth = 24;
    std::vector<const std::string*> names;
    names.reserve(kUsualDepth);
    size_t length = 0;
    for (const Node* node = this; node; node = node->m_parent) {
        if (node->m_name.empty()) continue;
        names.push_back(&node->m_name);
        // One more for the slash: "root" and "row" reserve 5 + 4 = 9 for the 8 characters of
        // "root/row". Unnamed nodes add nothing.
        length += node->m_name.size() + 1;
    }
    std::string result;
    result.reserve(length);
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!result.empty()) result += '/';
        result += **name;
    }
    return result;
}

Node* Node::search(std::string_view name) {
    if (m_name == name) return this;
    for (Node* child : m_children) {
        // Depth first, promises included: one kept below an earlier child is fulfilled before a
        // later sibling is looked at.
        if (Node* found = child->search(name)) return found;
    }
    if (!m_extras) return nullptr;
    auto& promises = m_extras->promises;
    const auto promise = std::ranges::find(promises, name, &Extras::Promise::name);
    if (promise == promises.end()) return nullptr;
    // Out of the list first: making the child may look for names again.
    const auto make = std::move(promise->make);
    promises.erase(promise);
    // A promise works once. Later searches find the node only if `make` has put it into the tree.
    return &make();
}

void Node::promiseChild(std::string name, std::function<Node&()> make) {
    extras().promises.push_back({std::move(name), std::move(make)});
}

std::string Node::describeMissing(std::string_view name) {
    // Looks by name alone, so a hit means that the name exists but not as the class that was asked
    // for. It may fulfil a promise on the way.
    return search(name) ? fmt::format("{}: '{}' is another kind of widget", path(), name)
                        : fmt::format("{}: no widget named '{}'", path(), name);
}

void Node::failMissing(std::string_view name) {
    fail("{}", describeMissing(name));
}

Handle<Node> Node::childByTag(int tag) const {
    // Direct children only; among equal tags the first in drawing order wins.
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    if (found != m_children.end()) return **found;
    return Handle<Node>::missing(fmt::format("{}: no child with tag {}", path(), tag));
}

// What runs on a node.

void Node::schedule() {
    const bool wanted = m_running && (m_updates || hasActions());
    // A slot of -1 means not listed, so this leaves at once when nothing changes.
    if (wanted == (m_scheduleSlot >= 0)) return;
    std::vector<Node*>& scheduled = Director::current().m_scheduled;
    if (wanted) {
        m_scheduleSlot = static_cast<int>(scheduled.size());
        scheduled.push_back(this);
    } else {
        // Nulled, not erased, because `Director::tick` may be walking the list and other nodes
        // hold their indexes. From A, B, C the loss of B leaves A, null, C with C still at 2,
        // until the tick closes the gap and gives it 1.
        scheduled[static_cast<size_t>(std::exchange(m_scheduleSlot, -1))] = nullptr;
    }
}

void Node::runAction(Action action, int tag) {
    if (!m_actions) m_actions = std::make_unique<ActionRunner>();
    auto [step, forever] = std::move(action).split();
    m_actions->add(std::move(step), forever, tag, Director::current().frame());
    // On a node that is not running the action is only stored; `enter` schedules it.
    schedule();
}

void Node::stopAction(int tag) {
    // The slot is not given up here; the next `step` finds nothing acting and does so, unless
    // updates still need it.
    if (m_actions) m_actions->stop(tag);
}

void Node::stopAllActions() {
    if (m_actions) m_actions->stopAll();
}

bool Node::hasAction(int tag) const {
    return m_actions && m_actions->has(tag);
}

bool Node::hasActions() const {
    return m_actions && !m_actions->empty();
}

void Node::after(float seconds, std::function<void()> callback, int tag) {
    // A tag replaces the timer that had it, while untagged timers add up. Being an action, a timer
    // stands still while the node is paused and ends with `cleanUp`.
    if (tag != kNoTag) stopAction(tag);
    runAction(act::sequence(act::delay(seconds), act::call(std::move(callback))), tag);
}

void Node::every(float seconds, std::function<void()> callback, int tag) {
    if (tag != kNoTag) stopAction(tag);
    // Guarded here, so that one failed round does not end the timer.
    auto round = act::call([callback = std::move(callback)] { guarded(callback); });
    // The delay comes first, so the first call is made after `seconds`, not at once.
    runAction(act::sequence(act::delay(seconds), std::move(round)).forever(), tag);
}

void Node::setUpdateEnabled(bool enabled) {
    m_updates = enabled;
    schedule();
}

Node::Extras& Node::extras() {
    if (!m_extras) m_extras = std::make_unique<Extras>();
    return *m_extras;
}

void Node::keep(Subscription subscription) {
    // Ended subscriptions are dropped at each addition, so a node that subscribes again and again
    // does not pile them up.
    std::erase_if(extras().subscriptions, [](const Subscription& held) { return !held.active(); });
    extras().subscriptions.push_back(std::move(subscription));
}

void* Node::findAttachment(const std::type_info& type) const {
    if (!m_extras) return nullptr;
    for (const auto& attachment : m_extras->attachments) {
        // Matches the exact type: a value stored as a derived class is not found by its base. Of
        // two with the same type, the one added first is returned.
        if (*attachment.type == type) return attachment.value.get();
    }
    return nullptr;
}

void* Node::addAttachment(const std::type_info& type, void* value, void (*destroy)(void*)) {
    extras().attachments.push_back({&type, {value, destroy}});
    return value;
}

// Drawing.

void Node::visit(DrawList& list, const DrawState& inherited) {
    visitHere(list, inherited);
}

// The walk of the children takes it in, which spares a call a child.
[[gnu::always_inline]] inline void Node::visitHere(DrawList& list, const DrawState& inherited) {
    if (m_needsPrepare) {
        // Cleared before the call, so `prepare` can ask for another round, and one that fails is
        // not repeated every frame. It precedes the transform, so a size or position it sets
        // already counts in this frame.
        m_needsPrepare = false;
        guarded([this] { prepare(); });
    }
    if (m_transformStale) {
        // As `transform()` does, but with the sine and cosine taken before the rest is read, so that nothing is kept
        // across their calls: a turning node is placed anew every frame.
        Affine& m = m_transform;
        if (m_rotation != 0) {
            const float sine = std::sin(m_rotation * kRadiansPerDegree);
            const float cosine = std::cos(m_rotation * kRadiansPerDegree);
            m = {cosine * m_scale.x, -sine * m_scale.x, sine * m_scale.y, cosine * m_scale.y};
        } else {
            m = {m_scale.x, 0, 0, m_scale.y};
        }
        const Vec2 pivot = m_size.at(m_anchor);
        // Places the pivot exactly on the position. With position (200, 100), pivot (50, 20),
        // scale 2 and no rotation, the offset is 200 - 100 = 100 and 100 - 40 = 60, and the pivot
        // lands on 100 + 2 * 50 = 200 and 60 + 2 * 20 = 100.
        m.tx = m_position.x - m.a * pivot.x - m.c * pivot.y;
        m.ty = m_position.y - m.b * pivot.x - m.d * pivot.y;
        m_transformStale = false;
    }
    DrawState state{inherited.transform * m_transform, inherited.color, static_cast<bool>(inherited.grey | m_greyTree)};
    // Compares all four channels as one number; white would leave the colour as it is.
    if (std::bit_cast<uint32_t>(m_color) != std::bit_cast<uint32_t>(kWhite))
        state.color = DrawState::multiply(state.color, m_color);
    // Colours multiply down the tree, so nothing below could show either. The whole subtree is
    // skipped, nodes with a global z included.
    if (state.color.a == 0) return;
    if (m_globalZ > 0) {
        // The state already holds the ancestors' transform and colour. The director draws the node
        // after the tree, outside the clips and masks that are open here.
        Director::current().lift(*this, state);
    } else {
        guarded([&] { drawTree(list, state); });
    }
}

void Node::drawChild(Node& child, DrawList& list, const DrawState& state) {
    if (!child.m_out) child.visit(list, state);
}

void Node::drawTree(DrawList& list, const DrawState& state) {
    // Most nodes are leaves; they need no frame of their own, as the caller guards the drawing, and they jump
    // straight to their drawing unless the list notes where quads come from.
    if (m_children.empty()) {
        if (!list.keepsQuads()) return drawWithoutQuads(state);
        return list.recordsOrigins() ? drawOwn(list, state) : draw(list, state);
    }
    drawAmongChildren(list, state);
}

[[gnu::noinline]] void Node::drawOwn(DrawList& list, const DrawState& state) {
    if (!list.keepsQuads()) return drawWithoutQuads(state);
    if (!list.recordsOrigins()) return draw(list, state);
    // The quads from this index on are the ones that this node's own drawing adds.
    const size_t first = list.quads().size();
    draw(list, state);
    list.noteOrigin(*this, first);
}

void Node::drawAmongChildren(DrawList& list, const DrawState& state) {
    // Guarded on its own, so that a failure here still lets the children in front be drawn and the
    // clip be popped.
    const auto drawSelf = [&] { guarded([&] { drawOwn(list, state); }); };

    // The clip is the upright box around the transformed area, so a rotated node clips to more
    // than its own shape.
    if (m_clipsChildren) list.pushClip(state.transform.bounds(Rect::of(m_size)));
    size_t next = 0;  // by index: a child's prepare() may change the list
    // With local z values -2, -1, 0 and 3, the first two are drawn beneath the node and the second
    // loop goes on with the others. `Input::collect` splits the children at the same place, which
    // keeps touches in line with the picture.
    for (; next < m_children.size() && m_children[next]->m_localZ < 0; ++next)
        drawChild(*m_children[next], list, state);
    drawSelf();
    for (; next < m_children.size(); ++next) {
        Node& child = *m_children[next];
        if (!child.m_out) child.visitHere(list, state);
    }
    if (m_clipsChildren) list.popClip();
}

}  // namespace tarn
