#include "screens/UIBase.h"

#include "base/Clock.h"
#include "engine/render/Textures.h"
#include "engine/widgets/TextWidget.h"
#include "net/FanOut.h"
#include "runtime/AudioUtils.h"
#include "runtime/Resources.h"
#include "screens/DlgManager.h"
#include "screens/LayoutLoading.h"
#include "screens/reddots/PushManager.h"

namespace tarn {
namespace {
constexpr std::string_view kOpeningTimeline = "windows_action";
/// How long a screen waits out of sight for pictures that are decoded in the background, before it waits for them on
/// the spot; a little longer than the largest picture that we ship takes.
constexpr float kLongestPictureWait = 0.25f;

/// The CPU time a frame that drawing the glyphs of a screen's texts may take while the screen waits for its pictures.
constexpr double kTextWarmingShareSeconds = 0.001;

std::string sheetPath(std::string_view sheetName) {
    return fmt::format("res/plist/{}.sheet", sheetName);
}

/// Stops when the frame's share of time is spent: whether it did.
bool warmShownTexts(Node& node, double until) {
    if (!node.isVisible()) return false;
    if (auto* text = dynamic_cast<TextWidget*>(&node); text && text->warmGlyphs() && threadCpuSeconds() >= until)
        return true;
    for (Node* child : node.children()) {
        if (warmShownTexts(*child, until)) return true;
    }
    return false;
}

/// Drawing the glyphs of many texts at once would cost the frame that shows the screen; the frames before it have
/// little to do. Each of them looks again, so that texts made after the screen's start are warmed too.
void warmTextsWhileHeldBack(UIBase& screen) {
    screen.after(0, [held = Handle<UIBase>(screen)] {
        if (!held || !held->isHeldBack()) return;
        warmShownTexts(*held, threadCpuSeconds() + kTextWarmingShareSeconds);
        warmTextsWhileHeldBack(*held);
    });
}
}  // namespace

void UIBase::init(std::string_view className) {
    setName(className);
    setUpdateEnabled(true);
    try {
        const Textures::Watch pictures;
        onInit();
        if (pictures.arriving().empty()) {
            playWindowsActions();
        } else {
            waitForPictures(pictures.arriving());
        }
    } catch (...) {
        releaseSheets();
        throw;
    }
    m_closeFunc = nullptr;
}

/// Nothing pops in: the screen is held back, and its opening animation waits, until its pictures are in.
void UIBase::waitForPictures(const std::vector<std::shared_ptr<Texture>>& arriving) {
    setHeldBack(true);
    warmTextsWhileHeldBack(*this);
    const auto show = [screen = Handle<UIBase>(*this)] {
        if (!screen || !screen->isHeldBack()) return;
        screen->setHeldBack(false);
        screen->playWindowsActions();
    };
    Textures::current().whenArrived(arriving, show);
    std::vector<std::weak_ptr<Texture>> late(arriving.begin(), arriving.end());
    after(kLongestPictureWait, [late = std::move(late), show] {
        for (const auto& texture : late) {
            if (const auto alive = texture.lock()) Textures::current().awaitPixels(*alive);
        }
        show();
    });
}

Node& UIBase::createNode(std::string_view layoutPath, const Layouts::Values& values) {
    m_layout.removeFromParent();
    if (needLoad && g_isFileExist(sheetPath(className()))) useSheet(className());
    Layout& loaded =
        loadLayout(layoutPath.empty() ? fmt::format("ccs/{}.xml", className()) : std::string(layoutPath), values);
    loaded.setFrameEventHandler([this](std::string_view event) { actionsCallBackEventBase(event); });
    m_layout = loaded;
    setSize(loaded.size());
    addChild(loaded);
    return loaded;
}

void UIBase::useSheet(std::string_view sheetName) {
    std::string path = sheetPath(sheetName);
    Textures::current().loadSheet(path);
    m_sheets.push_back(std::move(path));
}

Layout& UIBase::layout() const {
    if (!m_layout) fail("{} has no layout", className());
    return *m_layout;
}

Node& UIBase::root() const {
    return layout();
}

void UIBase::playWindowsActions() {
    if (needPlayUIAction && m_layout) m_layout->play(kOpeningTimeline);
}

void UIBase::actionsCallBackEventBase(std::string_view event) {
    if (event == "action_over") action_over = true;
}

Widget& UIBase::addTouchEventListenerWithType(std::string_view name, std::function<void()> callback,
                                              const WiringOptions& options) {
    return tarn::addTouchEventListenerWithType(widget(name), std::move(callback), options);
}

Widget& UIBase::addTouchEventListenerWithType(Widget& target, std::function<void()> callback,
                                              const WiringOptions& options) {
    return tarn::addTouchEventListenerWithType(target, std::move(callback), options);
}

void UIBase::showReddot(float delay, std::string_view onlyOfClass) {
    if (!m_layout) return;
    if (delay <= 0) return PushManager::push(onlyOfClass);
    // A burst of messages asks once: the refresh that is due takes in whatever changed before it.
    constexpr int kWholeRefreshDue = 0x7ed0d07;
    if (onlyOfClass.empty()) {
        if (!m_layout->hasAction(kWholeRefreshDue))
            m_layout->after(
                delay, [] { PushManager::push(); }, kWholeRefreshDue);
        return;
    }
    m_layout->after(delay, [only = std::string(onlyOfClass)] { PushManager::push(only); });
}

void UIBase::bindRedraw(std::initializer_list<Signal<>*> sources, std::function<void()> draw) {
    if (m_redraws.empty()) {
        keep(FanOut::current().join(ReceiverRank::Redraws, [this](const Inbound&) { drawWhatIsDue(); }));
    }
    Redraw& redraw = *m_redraws.emplace_back(std::make_unique<Redraw>(Redraw{std::move(draw)}));
    redraw.draw();
    // A change outside a message, such as a cache that the player's record changes, draws at once.
    for (Signal<>* source : sources) {
        keep(
            source->connect([&redraw] { FanOut::current().isDelivering() ? void(redraw.due = true) : redraw.draw(); }));
    }
}

void UIBase::drawWhatIsDue() {
    for (const auto& redraw : m_redraws) {
        if (std::exchange(redraw->due, false)) guarded(redraw->draw);
    }
}

void UIBase::checkReplyType(MessageId request, MessageId reply) {
    if (replyIdOf(request) != reply) {
        fail("the reply to {} is {}, not {}", messageIdName(request), messageIdName(replyIdOf(request)),
             messageIdName(reply));
    }
}

void UIBase::playClosingSound() {
    AudioUtils::playEffect("ui_close");
}

void UIBase::close() {
    if (std::exchange(m_closed, true)) return;
    endOpenLink();
    stopAllActions();
    if (m_closeFunc) guarded(std::exchange(m_closeFunc, nullptr));
    playClosingSound();
    if (hasParent()) {
        removeFromParent();
    } else {
        releaseSheets();
    }
}

void UIBase::onCleanup() {
    m_closed = true;
    endOpenLink();
    releaseSheets();
    if (DlgManager::available()) DlgManager::current().screenClosed.emit();
}

bool UIBase::veils() const {
    return m_layout && m_layout->veils();
}

void UIBase::endOpenLink() {
    if (m_openLink) *m_openLink = {nullptr, fmt::format("{} was used after it had closed", className())};
}

/// Put off to the end of the frame: the callback that closed the screen may go on drawing into it.
void UIBase::releaseSheets() {
    for (std::string& sheet : std::exchange(m_sheets, {})) Textures::current().unloadSheetAtFrameEnd(std::move(sheet));
    if (needRealease) Textures::current().requestSweep();
}

}  // namespace tarn
