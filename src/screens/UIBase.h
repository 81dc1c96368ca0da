// The base of every screen: its layout, its hooks, its buttons and its end. Screens derive from it through `Screen`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "screens/Wiring.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

class Inbound;
class Layout;

/// The hooks, in order: `onInit` (on no layer yet), `onEnter`, then `update` each frame and `onMessage` for each server
/// message, and `onExit` when it is closed.
class UIBase : public Node {
public:
    /// Names the screen, runs `onInit` and starts the opening animation.
    void init(std::string_view className);
    std::string_view className() const { return name(); }

    /// Safe at any point of the screen's own callbacks, `onInit` included, and when it is closed already.
    void close();
    /// How other code dismisses a popup; one that has something to do after closing overrides it.
    virtual void closeUI() { close(); }
    bool isClosed() const { return m_closed; }
    /// Runs when the screen closes itself, but not when it is closed by name or with its layer.
    void setCloseFunc(std::function<void()> callback) { m_closeFunc = std::move(callback); }

    /// The caches have seen the message already.
    virtual void onMessage(const Inbound& /*message*/) {}
    /// A second start, for screens whose opener calls it.
    virtual void startUp() {}

    /// The widget of that name; fails, naming screen and widget, when there is none or it is no `T`.
    template <class T = Widget>
    T& widget(std::string_view name) const {
        return root().get<T>(name);
    }
    /// The root of the layout; fails before `createNode`.
    Node& root() const;

    /// Calls `callback` at each tap, with the click sound and the press effect.
    Widget& addTouchEventListenerWithType(std::string_view name, std::function<void()> callback,
                                          const WiringOptions& options = {});
    Widget& addTouchEventListenerWithType(Widget& target, std::function<void()> callback,
                                          const WiringOptions& options = {});

    /// Puts a marker on a widget, in place of any it has. It stays hidden until the next refresh.
    void addReddot(Node& target, RedDot dot) { addRedDot(className(), target, std::move(dot)); }
    /// Asks for a refresh of the markers, unless the screen closes within the delay.
    void showReddot(float delay = 0.1f, std::string_view onlyOfClass = {});

    void delayFunc(std::function<void()> callback, float seconds = 0.02f) { after(seconds, std::move(callback)); }

    bool isActivityView() const { return m_isActivityView; }
    static void playClosingSound();

    /// Tells the instances of a class apart that is opened several times.
    std::optional<int> moreUIType;

protected:
    virtual void onInit() = 0;

    /// Loads "ccs/<class name>.xml", or the layout given, in place of any loaded before; and the class's sprite sheet.
    Node& createNode(std::string_view layoutPath = {});
    /// Keeps a further sprite sheet ("res/plist/<name>.sheet") loaded until the screen closes.
    void useSheet(std::string_view sheetName);
    /// The layout with its timelines; fails before `createNode`.
    Layout& layout() const;

    virtual void playWindowsActions();
    /// A frame event of one of the layout's timelines.
    virtual void actionsCallBackEventBase(std::string_view event);
    void markAsActivityView() { m_isActivityView = true; }

    bool needLoad = true;          ///< `createNode` loads the class's sprite sheet
    bool needPlayUIAction = true;  ///< the timeline "windows_action" plays after `onInit`
    bool needRealease = true;      ///< closing sweeps the textures that nothing uses any more
    bool action_over = false;      ///< the opening animation has ended

private:
    void onCleanup() final;
    void releaseSheets();

    Handle<Layout> m_layout;
    std::vector<std::string> m_sheets;
    std::function<void()> m_closeFunc;
    bool m_closed = false;
    bool m_isActivityView = false;
};

}  // namespace tarn
