// The root scene: the eight layers, the registry of open screens, the touch guard and the letterbox bars.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "screens/Route.h"
#include "screens/Tutorial.h"
#include "screens/UIBase.h"
#include "screens/reddots/PushManager.h"

namespace tarn {

class DlgManager : public Service<DlgManager> {
public:
    using enum Layer;
    static constexpr std::array kLayers{_bg, _view, _ui, _window, _border, _study, _tips, _touchLayer};
    /// How long after a touch has begun further touches are ignored.
    static constexpr float kTouchGuardSeconds = 0.3f;
    /// The tags that tutorial overlays carry on the study layer.
    static constexpr int kGuideDialogueTag = 110;
    static constexpr int kGuideMaskTag = 789789;

    /// Builds itself into the director's scene.
    DlgManager();
    ~DlgManager();

    /// The node that holds the layers, for what outlives any screen.
    Node& root() const { return *m_root; }
    /// A number that is no layer means `_window`.
    Node& layer(Layer number) const;
    Node& getStudyLayer() const { return layer(_study); }

    /// Registers a screen under its class name and adds it to a layer.
    void openNew(UIBase& screen, Layer number = _window, std::optional<int> localZ = {});
    /// Adds a screen without registering it.
    void openNewMore(UIBase& screen, Layer number = _window);

    Handle<UIBase> find(const RouteName& route) const { return findNamed(route); }
    /// For class names that come from a table or from an open screen.
    Handle<UIBase> findNamed(std::string_view className) const;
    /// The first screen of that class and type, registered or not.
    Handle<UIBase> findMore(const RouteName& route, std::optional<int> moreUIType) const;
    /// Every open screen, from the bottom up; good until the end of the frame.
    std::vector<UIBase*> screens() const;
    /// The same into `all`, in the storage it has, for what asks every few frames.
    void screens(std::vector<UIBase*>& all) const;

    bool closeWindowByName(const RouteName& route) { return closeWindowNamed(route); }
    bool closeWindowNamed(std::string_view className);
    /// Empties one layer.
    void cleanUp(Layer number);
    /// The index in `kLayers` of a layer node; `kLayers.size()` for another node.
    size_t layerIndex(const Node& layer) const;
    /// Empties all layers but the touch layer.
    void cleanAll();
    /// Starts again from the splash screen.
    void sureReset();
    void backLogin();

    void exitGuideDlg();
    void exitGuideMask();

    /// Hands a message to each open screen once: the registered ones, then the others layer by layer.
    void onMessage(const Inbound& message);

    bool isTouchGuarded() const;

    /// After a screen has been added to its layer.
    Signal<UIBase&> screenOpened;
    /// A screen has left its layer, however it left.
    Signal<> screenClosed;
    /// A screen that another had hidden in its place shows again (`TakenPlace`).
    Signal<UIBase&> screenShownAgain;
    /// A layer is about to be emptied by `cleanUp`, with its index in `kLayers`.
    Signal<Node&, size_t> layerClearing;
    Signal<> layersCleared;
    /// A touch has passed the guard; with its point in world space.
    Signal<Vec2> touchAccepted;
    /// At the beginning of `sureReset`, and at its end, where the application starts again.
    Signal<> resetting;
    Signal<> restartWanted;

private:
    void addBgImg();
    void initTouchLayer();
    bool isRegistered(const UIBase& screen) const;

    Tutorial m_finishedTutorial;
    PushManager m_redDots;
    Handle<Node> m_root;
    std::array<Handle<Node>, kLayers.size()> m_layers;
    Handle<Widget> m_touchGuard;
    /// An entry counts for as long as its screen is on a layer, however it leaves.
    std::map<std::string, Handle<UIBase>, std::less<>> m_uiTables;
    Subscription m_messages;
};

inline DlgManager& g_manager() {
    return DlgManager::current();
}

}  // namespace tarn
