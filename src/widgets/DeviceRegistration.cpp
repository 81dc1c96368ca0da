/*
 * Requests an installation id over HTTP and keeps it in the user defaults, skipping the request
 * when one is stored or g_is_ios_check holds.
 */
#include "widgets/DeviceRegistration.h"

#include "net/GameHttp.h"
#include "runtime/Config.h"
#include "runtime/GameUserDefault.h"
#include "runtime/Resources.h"

namespace tarn {
namespace {
constexpr std::string_view kInstallationIdKey = "IMEIID_GAME";
}

void g_getImeiID() {
    if (g_is_ios_check() || !GameUserDefault::getString(kInstallationIdKey).empty()) return;
    GameHttp::create(Config::current().console_ip_address + "/master/GM/api/roleOnly", [](bool ok,
                                                                                          const std::string& id) {
        // The callback captures nothing, so it does not depend on the caller's objects still
        // existing when the reply arrives.
        if (ok) GameUserDefault::setString(kInstallationIdKey, id);
    }).detach();
}

}  // namespace tarn
