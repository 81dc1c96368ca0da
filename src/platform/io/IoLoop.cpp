/*
 * Runs Asio's ready handlers first and then polls the watched sources, so outcomes noted by a
 * handler are seen in the same frame.
 */
#include "platform/io/IoLoop.h"

#include <algorithm>

#include <asio/io_context.hpp>

namespace tarn {

IoLoop::IoLoop() : m_context(std::make_unique<asio::io_context>()) {}

IoLoop::~IoLoop() = default;

void IoLoop::poll() {
    if (std::exchange(m_polling, true)) fail("the I/O loop was polled from one of its own callbacks");
    guarded([this] {
        // A context that has run out of work is stopped and would run no further handlers without
        // this.
        m_context->restart();
        m_context->poll();
    });
    // A callback may call watch() and reallocate the vector, hence the index; new sources wait for
    // the next poll.
    for (size_t i = 0, count = m_sources.size(); i < count; ++i) {
        if (const auto source = m_sources[i].lock()) guarded([&] { source->poll(); });
    }
    std::erase_if(m_sources, [](const auto& source) { return source.expired(); });
    m_polling = false;
}

bool IoLoop::busy() const {
    return std::ranges::any_of(m_sources, [](const auto& watched) {
        const auto source = watched.lock();
        return source && source->busy();
    });
}

void IoLoop::watch(std::weak_ptr<IoSource> source) {
    m_sources.push_back(std::move(source));
}

}  // namespace tarn
