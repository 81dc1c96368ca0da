/*
 * Turns class names into open screens and closes them again, on top of the class registry and
 * DlgManager. Opening first looks for a registered screen of that name and shows it again;
 * otherwise the class builds one, which DlgManager then puts on a layer. Further instances skip
 * that lookup and stay unregistered. Both ways of opening also let the tutorial test its step,
 * though at different moments.
 */
#include "screens/Navigation.h"

#include "base/Log.h"
#include "runtime/AudioUtils.h"
#include "screens/DlgManager.h"
#include "screens/ScreenClass.h"
#include "screens/Tutorial.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {
constexpr std::string_view kOpeningSound = "uiopen";

const ScreenClass* classNamed(std::string_view className) {
    const ScreenClass* found = ScreenClass::find(className);
    if (!found) logWarning("there is no screen {} to open", className);
    return found;
}

/// Completing a step may close its mask, and then the next step is tested too.
template <class Test>
void recheckTutorial(Test test) {
    // The second condition is evaluated after the first test, so both run when that test closes
    // the guild task screen. While that screen stays open and g_is_guide_task is false, neither
    // runs.
    if (Tutorial::current().g_is_guide_task && isScreenOpen(route::UIGuildTask)) test();
    if (!isScreenOpen(route::UIGuildTask)) test();
}

void testTutorialStep() {
    // The task end is checked only when the first check returns false.
    if (!Tutorial::current().g_checkLearnBfoFinish()) Tutorial::current().g_checkLearnTaskEnd();
}
}  // namespace

Handle<UIBase> detail::openScreen(std::string_view className, const void* args, const OpenOptions& options) {
    const ScreenClass* screenClass = classNamed(className);
    if (!screenClass) return Handle<UIBase>::missing(fmt::format("there is no screen {}", className));
    const bool concernsTutorial = className != route::UIBulletin;

    // Only registered screens are found here, so an open further instance of the class does not
    // stop a registered one from being made.
    if (const Handle<UIBase> open = findScreenNamed(className)) {
        open->setVisible(true);
        if (concernsTutorial && !options.isGuide) recheckTutorial(testTutorialStep);
        // A screen that is not running is made visible but does not get the new arguments.
        if (open->isRunning()) screenClass->reopen(*open, args);
        return open;
    }

    AudioUtils::playEffect(kOpeningSound);
    UIBase& screen = screenClass->make(args);
    if (screen.isClosed()) return screen;  // it found nothing to show
    g_manager().openNew(screen, options.layer, options.localZ);
    // Tested after openNew, so that the tutorial already finds the new screen registered.
    if (concernsTutorial) recheckTutorial(testTutorialStep);
    return screen;
}

Handle<UIBase> detail::openFurtherScreen(std::string_view className, const void* args, Layer layer) {
    // Here the test comes before the screen is made, and it runs even when the class name turns
    // out to be unknown.
    recheckTutorial([] { Tutorial::current().g_checkLearnTaskEnd(); });
    const ScreenClass* screenClass = classNamed(className);
    if (!screenClass) return Handle<UIBase>::missing(fmt::format("there is no screen {}", className));
    UIBase& screen = screenClass->make(args);
    if (!screen.isClosed()) g_manager().openNewMore(screen, layer);
    return screen;
}

Handle<UIBase> findScreen(const RouteName& route) {
    return g_manager().find(route);
}

bool isMarkedScreenOpen(const ScreenMark& mark) {
    return std::ranges::any_of(mark.members(), [](const MarkBearer& bearer) {
        // A bearer with a type is sought among unregistered instances too; one without a type
        // counts only through its registered screen.
        return bearer.moreUIType ? static_cast<bool>(g_manager().findMore(*bearer.route, bearer.moreUIType))
                                 : isScreenOpen(*bearer.route);
    });
}

Handle<UIBase> findScreenNamed(std::string_view className) {
    return g_manager().findNamed(className);
}

bool g_closeDlgWithName(const RouteName& route) {
    return closeScreenNamed(route);
}

bool closeScreenNamed(std::string_view className) {
    UIBase::playClosingSound();
    return g_manager().closeWindowNamed(className);
}

void g_closeMoreDlgWithName(const RouteName& route, std::optional<int> moreUIType) {
    UIBase::playClosingSound();
    for (UIBase* screen : g_manager().screens()) {
        // The types must be equal, so an empty moreUIType closes only instances without a type and
        // leaves one of type 2 open. The screen is removed directly, without its closeUI.
        if (screen->className() == route.className() && screen->moreUIType == moreUIType) screen->removeFromParent();
    }
}

void closeGroup(const CloseGroup& group) {
    for (const RouteName* route : group.members()) {
        // Each route is looked up when its turn comes, so a screen that an earlier closeUI took
        // away is skipped.
        if (const Handle<UIBase> open = findScreen(*route)) guarded([&] { open->closeUI(); });
    }
}

void g_closeActivityView() {
    for (const UIBase* screen : g_manager().screens()) {
        if (screen->isActivityView()) closeScreenNamed(screen->className());
    }
}

Handle<Node> g_delay(float seconds, std::function<void()> callback) {
    // cleanAll spares the touch layer, so a pending delay survives it.
    Node& timer = g_manager().layer(Layer::_touchLayer).add<Node>();
    timer.after(seconds, [&timer, callback = std::move(callback)] {
        timer.removeFromParent();
        callback();
    });
    return timer;
}

}  // namespace tarn
