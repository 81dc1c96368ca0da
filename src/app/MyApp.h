// Starts and restarts the game, and decides what becomes of an error.
#pragma once

#include "base/Error.h"
#include "base/Signal.h"

namespace tarn {

class MyApp {
public:
    MyApp();

    /// Opens the splash screen: at the start, and again at each restart.
    void run();

private:
    void onError(const ErrorReport& report) const;

    ErrorHandler m_errors;
    Subscription m_restarts;
};

}  // namespace tarn
