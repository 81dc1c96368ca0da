// What the features keep for as long as the client runs, in the order it starts. Screens, caches and red-dot predicates
// register themselves and are not listed here.
#pragma once

#include "cache/Caches.h"
#include "screens/Sdk.h"
#include "widgets/HomeSignals.h"

namespace tarn {

struct Features {
    Sdk desktop;
    Caches caches;
    HomeSignals homeSignals;
};

}  // namespace tarn
