#include "login/startup/VersionCheck.h"

#include "base/Log.h"
#include "base/Random.h"
#include "data/Tables.h"
#include "engine/layout/Layouts.h"
#include "engine/render/Textures.h"
#include "engine/skeleton/Skeletons.h"
#include "net/HttpRequests.h"
#include "platform/Cipher.h"
#include "platform/FileSystem.h"
#include "platform/NativeShell.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"
#include "runtime/Versions.h"
#include "screens/Sdk.h"

namespace tarn {
namespace {

std::string gameChannel() {
    if (Config::current().FAXINGNAME == "tembo") return "777";
    return currentPlatform() == Platform::Desktop ? "10001" : Sdk::current().g_sdkChannelId.value_or("grovik");
}

std::string requestAddress() {
    const Config& config = Config::current();
    const std::string payload =
        fmt::format("{{'ion':'{}','form':'{}','nel':'Tobrant','gamechannel':'{}','tion':'{}','rad':'{}'}}",
                    g_getVersionId(), currentPlatform() == Platform::Ios ? "Ios" : "Android", gameChannel(),
                    config.IOS_CHECK_PACK_VERSION, Random::current().between(1, 10000));
    return fmt::format("{}/def/{}?admin={}", config.CONNECT_HTTP_IP_ADDRESS,
                       config.FAXINGNAME == "quopal" ? "res_mm.php" : "login_ing.php",
                       EncryptStr(payload, config.AESKEY));
}
}  // namespace

Subscription VersionCheck::g_getUpdateResHttpInfo(std::function<void(bool)> onDone) {
    // The payload holds no secret, and the address is what the version service's operators ask for.
    const std::string address = requestAddress();
    logAlways("version check: {}", address);
    return g_requestHttpServer(address, [this, onDone = std::move(onDone)](const std::optional<std::string>& text) {
        auto data = text ? VersionData::parse(*text) : std::nullopt;
        if (!data) return onDone(false);
        Config::current().CONNECT_IP_ADDRESS = data->way;
        Resources::current().setReviewMode(data->clear);
        g_versionData = std::move(data);
        onDone(true);
    });
}

void VersionCheck::applyLeftoverPackage() const {
    std::vector<std::string> digests;
    if (g_versionData) {
        for (const VersionData::Package& package : g_versionData->up_packages) digests.push_back(package.download.md5);
    }
    if (Downloader::unpackLeftover(FileSystem::current().writableDirectory(), digests)) forgetReplacedFiles();
}

void forgetReplacedFiles() {
    Versions::current().g_versonByRemove.reset();
    Layouts::current().clear();
    Skeletons::current().clear();
    Textures::current().reloadFromFiles();
    Tables::current().reload();
}

}  // namespace tarn
