#include "login/startup/GameEntry.h"

#include "base/Log.h"
#include "cache/Caches.h"
#include "engine/render/Textures.h"
#include "net/NetWorkManager.h"
#include "runtime/Config.h"
#include "runtime/ErrorLog.h"
#include "runtime/GameUserDefault.h"
#include "screens/Sdk.h"
#include "screens/overlays/Spinner.h"

namespace tarn {

void connectToGame() {
    logInfo("{} errors are on file", openErrorLog().size());
    initCacheFile();
    GameUserDefault::init(Sdk::current().g_is_low_ios);
    Textures::current().setFullQuality(GameUserDefault::isHighPic());
    g_createLoadingImg();
    NetWorkManager::connect(Config::current().CONNECT_IP_ADDRESS);
}

}  // namespace tarn
