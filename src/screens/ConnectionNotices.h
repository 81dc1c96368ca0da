// What the player sees of the game connection: error toasts, the spinner, failure dialogs, and the way to the login.
#pragma once

#include <vector>

#include "base/Signal.h"

namespace tarn {

class ConnectionNotices {
public:
    ConnectionNotices();

private:
    std::vector<Subscription> m_subscriptions;
};

/// Opens the login screen and takes the spinner away.
void g_show_login_UI();

}  // namespace tarn
