// What the features keep for as long as the client runs, in the order it starts. Screens, caches and red-dot predicates
// register themselves and are not listed here.
#pragma once

#include "battle/playback/ReplayReplies.h"
#include "cache/Caches.h"
#include "guide/Guide.h"
#include "login/UIMessageList.h"
#include "login/sdk/SdkBridge.h"
#include "login/startup/VersionCheck.h"
#include "widgets/HomeSignals.h"
#include "widgets/ShapePreload.h"
#include "widgets/TouchEffect.h"

namespace tarn {

struct Features {
    std::unique_ptr<Sdk> sdk = createSdk();
    Caches caches;
    HomeSignals homeSignals;
    ShapePreload shapePreload;
    TouchEffect touchEffect;
    VersionCheck versionCheck;
    UIMessageList messageList;
    ReplayReplies replayReplies;
    Guide guide;
};

}  // namespace tarn
