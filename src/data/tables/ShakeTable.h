// How the battle field shakes.
#pragma once

#include "data/Table.h"

namespace tarn {

struct ShakeStep {
    int milliseconds;
    int x;
    int y;
};

/// Animation events name a row with "shakestart_<id>". The steps are repeated, each time smaller and quicker.
struct TAB_ShakeScreen {
    int id;
    int NumX;  ///< taken off the size of each step's x, a loop
    int NumY;
    int NumLoop;
    int NumSpeed;  ///< milliseconds taken off each step, a loop
    List<ShakeStep> u_ShakeMode;
};

}  // namespace tarn
