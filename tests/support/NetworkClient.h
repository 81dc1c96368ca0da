// The services of a client up to its network layer, on a stepped clock.
#pragma once

#include "base/Clock.h"
#include "net/FanOut.h"
#include "net/NetWorkManager.h"
#include "net/SocketTCP.h"
#include "platform/FileSystem.h"
#include "platform/TempDirectory.h"
#include "platform/io/HttpClient.h"
#include "platform/io/IoLoop.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"

namespace tarn::test {

struct NetworkClient {
    /// Steps the clock and polls, a quarter of a second at a time.
    void wait(double seconds) {
        for (constexpr double kStep = 0.25; seconds > 0; seconds -= kStep) {
            clock.advance(kStep);
            io.poll();
            network.poll();
        }
    }
    /// Polls `count` times, a little over a socket's tick apart, so that each poll runs one tick of an attempt.
    void ticks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            clock.advance(SocketTCP::SOCKET_TICK_TIME * 1.001);
            io.poll();
            network.poll();
        }
    }

    SteppedClock clock;
    TempDirectory folder;
    FileSystem files{folder / "client"};
    Config config{Settings{Keys::random()}};
    Resources resources;
    IoLoop io;
    HttpClient http;
    FanOut fanOut;
    NetWorkManager network;
};

}  // namespace tarn::test
