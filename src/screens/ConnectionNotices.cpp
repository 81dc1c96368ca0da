/*
 * Connects the events of the network layer to what the player sees. The constructor does all the
 * wiring and keeps the subscriptions in the object. A failure opens a retry dialog with a matching
 * text, and a wanted re-entry or login withdraws it.
 */
#include "screens/ConnectionNotices.h"

#include "data/Texts.h"
#include "net/ConnectionEvents.h"
#include "net/NetWorkManager.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/overlays/Spinner.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {
constexpr TextId kServerUnreachable{1893};

TextId explanationOf(ConnectionFailure failure) {
    switch (failure) {
        case ConnectionFailure::Unreachable: return TextId{3001};
        case ConnectionFailure::Refused: return TextId{3002};
        case ConnectionFailure::LostAtLogin: return TextId{3003};
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        case ConnectionFailure::CannotReconnect: break;
    }
    return TextId{3004};
}

void offerRetry(ConnectionFailure failure) {
    g_openDlgWithName(route::UIRetry,
                      {.text = std::string(g_getStrById(explanationOf(failure))), .retry = NetWorkManager::retry},
                      Layer::_tips);
}

void withdrawRetry() {
    g_manager().closeWindowByName(route::UIRetry);
}
}  // namespace

ConnectionNotices::ConnectionNotices() {
    ConnectionEvents& events = NetWorkManager::events();
    // Assigned and not connected: this is one function that returns an answer, so a later
    // assignment would replace it.
    events.isLoginScreenOpen = [] { return isScreenOpen(route::UILoginMain); };
    m_subscriptions.push_back(events.errorCode.connect(g_showError));
    m_subscriptions.push_back(events.hostUnresolved.connect([] { g_showTipsById(kServerUnreachable); }));
    m_subscriptions.push_back(
        events.spinner.connect([](bool shown) { shown ? g_createLoadingImg() : g_removeLoadingImg(); }));
    m_subscriptions.push_back(events.failed.connect(offerRetry));
    m_subscriptions.push_back(events.reentryWanted.connect(withdrawRetry));
    // loginWanted gets two handlers: this one withdraws the retry dialog, the next opens the login
    // screen.
    m_subscriptions.push_back(events.loginWanted.connect(withdrawRetry));
    m_subscriptions.push_back(events.loginWanted.connect(g_show_login_UI));
    m_subscriptions.push_back(events.restartWanted.connect([] { g_manager().sureReset(); }));
}

void g_show_login_UI() {
    g_openDlgWithName(route::UILoginMain);
    // Removed here as well as by the spinner event, so the login screen does not depend on that
    // event having come.
    g_removeLoadingImg();
}

}  // namespace tarn
