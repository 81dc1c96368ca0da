/*
 * Holds a stack of layers under one root node, puts screens into them and hands network messages
 * on to those screens. openNew registers a screen under its class name, by which it can be found
 * and closed; openNewMore adds one beside the registered ones. The scene decides what counts as
 * open: lookups check for a parent or walk the layers, so a screen that is removed elsewhere drops
 * out as well. Signals announce openings and clearings, and kLayers fixes the order and index of
 * the layers.
 */
#include "screens/DlgManager.h"

#include <typeinfo>
#include <unordered_map>

#include "base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "net/FanOut.h"
#include "net/NetWorkManager.h"
#include "runtime/AudioUtils.h"
#include "screens/LayoutLoading.h"
#include "screens/Navigation.h"
#include "screens/overlays/Spinner.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {

/// The screen that a layer's child is, if it is one. Every message asks this of every child of every layer, and a
/// cast walks the child's class tree each time, where the answer is the same for every node of its class.
UIBase* screenOf(Node* node) {
    // Keyed by the node's dynamic type, so the cast runs only for the first node of a class. The
    // answer can be kept for good because a class either derives from UIBase or does not.
    static std::unordered_map<const std::type_info*, bool> isScreen;
    const auto [known, fresh] = isScreen.try_emplace(&typeid(*node));
    if (fresh) known->second = dynamic_cast<UIBase*>(node) != nullptr;
    return known->second ? static_cast<UIBase*>(node) : nullptr;
}

void deliver(UIBase& screen, const Inbound& message) {
    // Checked at the moment of delivery, since a handler that ran earlier for the same message can
    // change which screens are running.
    if (screen.isRunning()) guarded([&] { screen.onMessage(message); });
}
}  // namespace

// The layers have to exist before initTouchLayer, which fills one of them, and before the FanOut
// is joined, because each message walks them all.
DlgManager::DlgManager() : m_root(Director::current().scene().add<Node>()) {
    for (size_t i = 0; i < kLayers.size(); ++i) {
        m_layers[i] = m_root->add<Node>();
        m_layers[i]->setSize(Director::current().visibleSize());
    }
    addBgImg();
    initTouchLayer();
    m_messages = FanOut::current().join(ReceiverRank::Screens, [this](const Inbound& message) { onMessage(message); });
}

DlgManager::~DlgManager() {
    m_root.removeFromParent();
}

/// Both pairs of bars are always there, just outside the visible area; a frame of another shape shows one pair.
void DlgManager::addBgImg() {
    const Size visible = Director::current().visibleSize();
    // A scale of -1 mirrors the picture about its anchor, so one picture serves two opposite
    // edges. The upper bar is anchored at height - 1 and extends upwards; the lower one is
    // anchored at 1 and, mirrored, extends downwards.
    const auto addBar = [](std::string_view picture, Vec2 anchor, Vec2 position, Vec2 mirror) {
        auto& bar = Director::current().edgeMask().add<Sprite>(picture);
        bar.setAnchor(anchor);
        bar.setPosition(position);
        bar.setScale(mirror);
    };
    addBar("res/images/bg_height.png", {0.5f, 0}, {visible.width / 2, visible.height - 1}, {1, 1});
    addBar("res/images/bg_height.png", {0.5f, 0}, {visible.width / 2, 1}, {1, -1});
    addBar("res/images/bg_width.png", {1, 0.5f}, {1, visible.height / 2}, {1, 1});
    addBar("res/images/bg_width.png", {1, 0.5f}, {visible.width - 2, visible.height / 2}, {-1, 1});
}

void DlgManager::initTouchLayer() {
    Node& touchLayout = loadLayout("ccs/TouchLayer.xml");
    layer(_touchLayer).addChild(touchLayout);
    auto& panel = touchLayout.get<Widget>("Panel_root");
    m_touchGuard = panel.add<Widget>();
    m_touchGuard->setAnchor({});
    m_touchGuard->setSize(panel.size());

    // The panel only observes: touches pass on to what lies beneath, while the guard, a child of
    // the same size, is switched on for a short time after each touch begins.
    panel.setSwallowsTouches(false);
    panel.setTouchHandler([this](TouchPhase phase, const Touch& touch) {
        if (phase != TouchPhase::Began) return;
        touchAccepted.emit(touch.start);
        // Drops the timer of the previous touch, which would otherwise switch the guard off too
        // early. Each new touch thus starts the full kTouchGuardSeconds again.
        m_touchGuard->stopAllActions();
        m_touchGuard->setTouchEnabled(true);
        m_touchGuard->after(kTouchGuardSeconds, [this] { m_touchGuard->setTouchEnabled(false); });
    });
}

bool DlgManager::isTouchGuarded() const {
    return m_touchGuard->isTouchEnabled();
}

Node& DlgManager::layer(Layer number) const {
    const auto found = std::ranges::find(kLayers, number);
    // An unknown number falls back to the window layer. _window itself has to be in kLayers, or
    // this call would repeat without end.
    return found == kLayers.end() ? layer(_window) : *m_layers[static_cast<size_t>(found - kLayers.begin())];
}

void DlgManager::openNew(UIBase& screen, Layer number, std::optional<int> localZ) {
    Handle<UIBase>& named = m_uiTables[std::string(screen.className())];
    // The newest screen of a class takes the name. An older one stays in its layer but is no
    // longer registered, so findNamed passes it over and it hears messages in the second turn,
    // like a screen from openNewMore.
    if (named) named->m_named = false;
    named = screen;
    screen.m_named = true;
    layer(number).addChild(screen, localZ.value_or(static_cast<int>(number)));
    logInfo("opened {}", screen.className());
    // Emitted once the screen is in its layer, so a listener can already find it by name.
    screenOpened.emit(screen);
}

void DlgManager::openNewMore(UIBase& screen, Layer number) {
    layer(number).addChild(screen, static_cast<int>(number));
    logInfo("opened {}", screen.className());
    screenOpened.emit(screen);
}

Handle<UIBase> DlgManager::findNamed(std::string_view className) const {
    const auto entry = m_uiTables.find(className);
    // Closing a screen does not erase its entry here, so an entry counts only while its screen
    // exists and still has a parent.
    if (entry != m_uiTables.end() && entry->second && entry->second->hasParent()) return entry->second;
    return {};
}

bool DlgManager::isRegistered(const UIBase& screen) const {
    return screen.m_named && screen.hasParent();
}

Handle<UIBase> DlgManager::findMore(const RouteName& route, std::optional<int> moreUIType) const {
    for (UIBase* screen : screens()) {
        // An absent moreUIType is no wildcard; it is compared like any other value. Registered
        // screens are searched too, and the lowest match wins.
        if (screen->className() == route.className() && screen->moreUIType == moreUIType) return *screen;
    }
    return {};
}

std::vector<UIBase*> DlgManager::screens() const {
    std::vector<UIBase*> all;
    screens(all);
    return all;
}

void DlgManager::screens(std::vector<UIBase*>& all) const {
    // Clearing keeps the vector's memory, so a caller that passes the same one again can avoid an
    // allocation.
    all.clear();
    for (const Handle<Node>& layer : m_layers) {
        for (Node* child : layer->children()) {
            if (UIBase* screen = screenOf(child)) all.push_back(screen);
        }
    }
}

bool DlgManager::closeWindowNamed(std::string_view className) {
    const Handle<UIBase> screen = findNamed(className);
    if (screen) screen->removeFromParent();
    return static_cast<bool>(screen);
}

void DlgManager::cleanUp(Layer number) {
    const auto found = std::ranges::find(kLayers, number);
    // Tested here because layer() would answer an unknown number with the window layer, which
    // would then be emptied.
    if (found == kLayers.end()) return;
    // Comes before the removal, so listeners still see the children that are about to go.
    layerClearing.emit(layer(number), static_cast<size_t>(found - kLayers.begin()));
    layer(number).removeAllChildren();
}

size_t DlgManager::layerIndex(const Node& layer) const {
    const auto found = std::ranges::find_if(m_layers, [&](const Handle<Node>& each) { return each.is(layer); });
    // For a node that is not a layer this is the number of layers, one past the last index.
    return static_cast<size_t>(found - m_layers.begin());
}

void DlgManager::cleanAll() {
    for (const Layer number : kLayers) {
        // The touch layer is filled once, by the constructor, and holds m_touchGuard; clearing it
        // would take the guard away.
        if (number != _touchLayer) cleanUp(number);
    }
    layersCleared.emit();
}

void DlgManager::sureReset() {
    // Listeners to this signal run while the screens are still open, those of restartWanted after
    // the layers have been cleared.
    resetting.emit();
    g_removeLoadingImg();
    cleanAll();
    restartWanted.emit();
}

void DlgManager::backLogin() {
    NetWorkManager::sendMsg(msg::MSGID_LOGIN_BACK_REQ);
    cleanAll();
    // Opened after cleanAll, which would otherwise remove the login screen with the rest.
    g_openDlgWithName(route::UILoginMain, {.switchAcount = true});
}

void DlgManager::exitGuideDlg() {
    // Several children can carry the tag, so each pass removes one until the lookup finds none.
    while (const Handle<Node> dialogue = getStudyLayer().childByTag(kGuideDialogueTag)) {
        dialogue->removeFromParent();
        AudioUtils::stopEffect();
    }
    exitGuideMask();
}

void DlgManager::exitGuideMask() {
    while (const Handle<Node> mask = getStudyLayer().childByTag(kGuideMaskTag)) mask->removeFromParent();
}

// Those opened under their names hear it first, then those opened beside them; each turn goes from the bottom layer
// up, and the second looks at each layer again, so that a screen that the first turn opened beside the others hears it
// too. A burst of pushes comes here once a message, so both turns fill one list.
void DlgManager::onMessage(const Inbound& message) {
    // Handlers may open and close screens, so the receivers are collected first and no child list
    // is walked while handlers run.
    std::vector<UIBase*> hearing;
    for (const Handle<Node>& each : m_layers) {
        for (Node* child : each->children()) {
            if (UIBase* screen = screenOf(child); screen && isRegistered(*screen)) hearing.push_back(screen);
        }
    }
    for (UIBase* screen : hearing) deliver(*screen, message);
    for (const Handle<Node>& each : m_layers) {
        // Collected afresh for each layer: a screen that a handler opens in a higher layer during
        // this turn still hears the message, one opened in the same or a lower layer does not.
        hearing.clear();
        for (Node* child : each->children()) {
            if (UIBase* screen = screenOf(child)) hearing.push_back(screen);
        }
        for (UIBase* screen : hearing) {
            if (!isRegistered(*screen)) deliver(*screen, message);
        }
    }
}

bool g_IsInGuide() {
    // Any child of the study layer counts, whatever its tag.
    return !g_manager().getStudyLayer().children().empty();
}

}  // namespace tarn
