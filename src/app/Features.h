// What the features keep for as long as the client runs, in the order it starts. Screens, caches and red-dot predicates
// register themselves and are not listed here.
#pragma once

namespace tarn {

struct Features {};

}  // namespace tarn
