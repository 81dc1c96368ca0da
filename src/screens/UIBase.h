// The base of every screen: its layout, its hooks, its buttons and its end. Screens derive from it through `Screen`.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Signal.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Node.h"
#include "net/NetWorkManager.h"
#include "screens/Wiring.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

class Layout;
class Texture;

namespace detail {
/// The reply type that a callback takes: `[](const chapter::MSG_CHAPTER_FAST_RESP&) {…}`.
template <class F>
struct ReplyTaken : ReplyTaken<decltype(&F::operator())> {};
template <class C, class R, class Reply>
struct ReplyTaken<R (C::*)(const Reply&) const> {
    using type = Reply;
};
template <class C, class R, class Reply>
struct ReplyTaken<R (C::*)(const Reply&)> {
    using type = Reply;
};
}  // namespace detail

/// The hooks, in order: `onInit` (on no layer yet), `onEnter`, then `update` each frame and `onMessage` for each server
/// message, and `onExit` when it is closed. A screen whose pictures are still being decoded after `onInit` is held back
/// (not drawn, not touched) and starts its opening animation once they are in.
class UIBase : public Node {
public:
    /// Names the screen, runs `onInit` and starts the opening animation, or holds the screen back for its pictures.
    void init(std::string_view className);
    std::string_view className() const { return name(); }

    /// Safe at any point of the screen's own callbacks, `onInit` included, and when it is closed already.
    void close();
    /// How other code dismisses a popup; one that has something to do after closing overrides it.
    virtual void closeUI() { close(); }
    bool isClosed() const { return m_closed; }
    /// Runs when the screen closes itself, but not when it is closed by name or with its layer.
    void setCloseFunc(std::function<void()> callback) { m_closeFunc = std::move(callback); }

    /// Every reply and push, after the caches and the request's own callback: only for what the screen does on any
    /// message of an id. What it shows follows the caches through `redrawOn`; its own replies go to `send`'s callback.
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
    /// Whether its layout shows a veil over all below it, as a dialog's backdrop (`Layout::veils`).
    bool veils() const;
    static void playClosingSound();

    /// Tells the instances of a class apart that is opened several times.
    std::optional<int> moreUIType;

protected:
    virtual void onInit() = 0;

    /// Runs `draw` now, and again after each message that has changed one of the caches, until the screen closes. It
    /// draws once a message, however many of its caches it changed, when every receiver has taken the message.
    ///     redrawOn<PlayerCache, ItemCache>(&UIFastFighting::drawPrice);
    template <class... Caches, class Self>
    void redrawOn(void (Self::*draw)()) {
        redrawOn<Caches...>([this, draw] { (static_cast<Self*>(this)->*draw)(); });
    }
    template <class... Caches>
    void redrawOn(std::function<void()> draw) {
        static_assert(sizeof...(Caches) > 0, "name the caches that the drawing reads");
        bindRedraw({&Caches::current().changed...}, std::move(draw));
    }

    /// Sends a request of the screen's own. `onReply` takes the reply (a refusal too; the error toast has shown) after
    /// the caches have taken it; `onLost` runs instead when none can come. Both may run after the screen has closed,
    /// so they reach it only through `whileOpen(*this)`. The reply's type is the callback's parameter:
    ///     send(msg::MSGID_BOX_AWARD_REQ, [self = whileOpen(*this)](const box::MSG_BOX_AWARD_RESP& claim) {…});
    template <class Request, class OnReply>
    static void send(const Request& request, OnReply onReply, NetWorkManager::OnLost onLost = {}) {
        NetWorkManager::sendMsg(request, typedReply<OnReply>(idOf(request), std::move(onReply)), std::move(onLost))
            .detach();
    }
    /// Like `send`, for a request that costs something: while one of its id waits for its reply (or has been lost),
    /// further presses send nothing. Hold-to-repeat, which must not wait, uses `send`.
    template <class Request, class OnReply>
    static void sendOnce(const Request& request, OnReply onReply, NetWorkManager::OnLost onLost = {}) {
        if (!NetWorkManager::isAwaiting(idOf(request))) send(request, std::move(onReply), std::move(onLost));
    }

    /// Loads "ccs/<class name>.xml", or the layout given, in place of any loaded before; and the class's sprite sheet.
    /// `values` go to the parameters that the layout's root names in `given`.
    Node& createNode(std::string_view layoutPath = {}, const Layouts::Values& values = {});
    Node& createNode(const Layouts::Values& values) { return createNode({}, values); }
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
    struct Redraw {
        std::function<void()> draw;
        bool due = false;
    };
    template <class T>
    friend Handle<T> whileOpen(T& screen);
    friend class ScreenPart;  // its parts send as it does
    friend class DlgManager;  // which marks the screen that its class's name finds

    template <class Request>
    static MessageId idOf(const Request& request) {
        if constexpr (std::is_same_v<Request, msg::MSGID>) {
            return static_cast<MessageId>(request);
        } else {
            return Request::kMessageId;
        }
    }
    template <class OnReply>
    static NetWorkManager::OnReply typedReply(MessageId request, OnReply onReply) {
        using Reply = typename detail::ReplyTaken<OnReply>::type;
        if constexpr (std::is_same_v<Reply, Inbound>) {
            return onReply;
        } else {
            checkReplyType(request, Reply::kMessageId);
            return [onReply = std::move(onReply)](const Inbound& message) {
                const Reply* reply = message.as<Reply>();
                if (!reply) fail("{} came without its body", messageIdName(message.id()));
                onReply(*reply);
            };
        }
    }
    static void checkReplyType(MessageId request, MessageId reply);
    void bindRedraw(std::initializer_list<Signal<>*> sources, std::function<void()> draw);
    void drawWhatIsDue();
    void onCleanup() final;
    void releaseSheets();
    void endOpenLink();
    void waitForPictures(const std::vector<std::shared_ptr<Texture>>& arriving);

    Handle<Layout> m_layout;
    std::vector<std::string> m_sheets;
    std::function<void()> m_closeFunc;
    std::vector<std::unique_ptr<Redraw>> m_redraws;
    std::shared_ptr<NodeLink> m_openLink;
    bool m_closed = false;
    bool m_isActivityView = false;
    bool m_named = false;  ///< the open screen that `findNamed` of its class gives
};

/// A handle to a screen that is empty once the screen has closed, for a callback that may outlive it.
template <class T>
Handle<T> whileOpen(T& screen) {
    static_assert(std::derived_from<T, UIBase>);
    UIBase& base = screen;
    if (!base.m_openLink) {
        base.m_openLink = std::make_shared<NodeLink>(NodeLink{base.isClosed() ? nullptr : &base, "a closed screen"});
    }
    return Handle<T>(base.m_openLink);
}

}  // namespace tarn
