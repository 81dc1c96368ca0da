// The whole game but for its window: every service, in the order they start, and one frame of work.
#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "runtime/Runtime.h"

namespace tarn {

class DrawList;

inline constexpr Size kDesignSize{720, 1280};

/// Its owner provides what differs between a player's machine and a test: the Clock, the NativeShell and the
/// SoundDevice.
class Client {
public:
    /// Fails with one line that says what keeps the client from starting.
    Client(const Runtime::Options& options, Size framePixels);
    ~Client();

    /// Opens the splash screen, from which everything else follows.
    void start();
    /// Delivers what has arrived and advances everything by `dt` seconds.
    void tick(float dt);
    /// Hands over the pictures decoded so far. False while a screen waits out of sight for its own: a frame drawn now
    /// would show a gap where it is to be (the screen that it replaces has gone), so the window keeps the last one.
    bool isFrameComplete();
    void draw(DrawList& list);

private:
    struct Services;
    std::unique_ptr<Services> m_services;
};

}  // namespace tarn
