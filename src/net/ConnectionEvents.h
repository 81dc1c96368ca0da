// What the game connection tells, and asks of, the layers above it.
#pragma once

#include <functional>

#include "base/Signal.h"
#include "net/Inbound.h"

namespace tarn {

/// Each deserves a dialog that says what happened and offers NetWorkManager::retry().
enum class ConnectionFailure {
    Unreachable,     ///< the first connection could not be made, or the gateway never answered
    Refused,         ///< the gateway turned the authentication down
    LostAtLogin,     ///< the server fell silent while the login screen was open
    CannotReconnect  ///< re-entry has not succeeded for a long while; the attempts go on
};

struct ConnectionEvents {
    /// A message whose status is above 0, before any receiver sees it: g_showError.
    Signal<const Inbound&> errorCode;
    /// A host name of the game server or of the review tunnel could not be resolved, once an attempt: the toast that
    /// says the server could not be reached.
    Signal<> hostUnresolved;
    /// Show (true) or remove (false) the spinner. Either may come many times in a row.
    Signal<bool> spinner;
    /// Authenticated on a connection that knows no account: open the login screen at its start (g_show_login_UI).
    Signal<> loginWanted;
    /// Authenticated again after a loss: re-enter the game, then call NetWorkManager::finishReconnecting().
    Signal<> reentryWanted;
    /// NetWorkManager::resetGame() has cut the connection: clear all screens and start from the splash screen.
    Signal<> restartWanted;
    /// The spinner is gone by now. The dialog is obsolete once loginWanted or reentryWanted comes.
    Signal<ConnectionFailure> failed;
    /// Each request that went out, keep-alives excepted. The message is null for an empty payload.
    Signal<MessageId, const ProtoMessage*> sent;

    /// While it is open, a lost connection is not re-established unasked.
    std::function<bool()> isLoginScreenOpen = [] { return false; };
};

}  // namespace tarn
