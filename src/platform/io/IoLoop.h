// Drives sockets, HTTP requests and downloads from the frame loop. Their callbacks run inside poll() and nowhere else.
#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"

namespace asio {
class io_context;
}

namespace tarn {

/// Work that makes progress a little at each poll.
class IoSource {
public:
    virtual ~IoSource() = default;
    virtual void poll() = 0;
    virtual bool busy() const = 0;
};

/// Must outlive everything that it drives.
class IoLoop final : public Service<IoLoop> {
public:
    IoLoop();
    ~IoLoop();

    /// Once a frame. Never waits.
    void poll();
    /// Whether a connection attempt, unsent bytes, an HTTP request or a download is in flight; an open, idle socket is
    /// not. Time-outs run on the Clock, so whoever steps one polls until this is false (or until enough real time has
    /// passed to call the peer silent) before each step.
    bool busy() const;

    /// Polls a source for as long as it lives. A source stays alive through its own poll, whatever its callbacks do.
    void watch(std::weak_ptr<IoSource> source);
    asio::io_context& context() { return *m_context; }

private:
    std::unique_ptr<asio::io_context> m_context;
    std::vector<std::weak_ptr<IoSource>> m_sources;
    bool m_polling = false;
};

}  // namespace tarn
