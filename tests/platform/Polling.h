// An I/O loop on a stepped clock, polled in real time.
#pragma once

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "platform/io/IoLoop.h"

namespace tarn::test {

struct Polling {
    template <class Condition>
    void pollUntil(Condition holds) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // One poll comes before the first check, so even a condition that already holds is asked
        // after a turn of the loop.
        for (io.poll(); !holds(); io.poll()) {
            // A fatal assertion returns from this function only, so after thirty seconds the
            // calling test is marked failed but runs on.
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "waited in vain";
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void settle() {
        pollUntil([this] { return !io.busy(); });
    }

    SteppedClock clock;
    IoLoop io;
};

}  // namespace tarn::test
