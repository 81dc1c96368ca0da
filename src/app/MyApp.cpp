/*
 * Each run reseeds the random numbers from the clock, calls the SDK for the device and opens the
 * logo screen; the screen manager's restartWanted signal leads to the same steps as the first
 * start. Errors reach onError by way of m_errors and are passed on first, then reported with the
 * player, channel and server.
 */
#include "app/MyApp.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "cache/LoginCache.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "net/ClientException.h"
#include "platform/NativeShell.h"
#include "runtime/Config.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/Sdk.h"
#include "screens/routes/framework.h"

namespace tarn {

MyApp::MyApp()
    : m_errors([this](const ErrorReport& report) { onError(report); }),
      m_restarts(g_manager().restartWanted.connect([this] { run(); })) {}

void MyApp::run() {
    Random::current().seed(static_cast<uint64_t>(Clock::current().nowSeconds()));
    Sdk::current().sdk_getIosDevice();
    g_openDlgWithName(route::Logo);
}

void MyApp::onError(const ErrorReport& report) const {
    m_errors.passOn(report);
    reportClientException(report, {.roleId = static_cast<uint64_t>(g_player.id),
                                   .roleName = g_player.name,
                                   .channel = Sdk::current().g_sdkChannelId,
                                   .serverTime = g_server_time(),
                                   .serverId = static_cast<uint32_t>(LoginCache::current().g_serverid)});
    if (currentPlatform() == Platform::Desktop && !Config::current().NO_PRINT_LOG) {
        // An error may come in the middle of drawing, when the scene must not change.
        g_delay(0, [text = report.message + "\n" + report.trace] {
            g_openDlgWithName(route::UIErrorCode, {text}, Layer::_tips);
        });
    }
}

}  // namespace tarn
