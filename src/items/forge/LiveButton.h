// The forge's steppers and its claim: a button is bright and takes taps only while it can act.
#pragma once

#include "screens/Wiring.h"

namespace tarn {

inline void setLive(Widget& button, bool live) {
    if (live) {
        g_disGray(button);
    } else {
        g_gray(button);
    }
}

}  // namespace tarn
