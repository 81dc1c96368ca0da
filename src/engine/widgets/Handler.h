// A widget's callback.
#pragma once

#include <functional>
#include <memory>

#include "base/Error.h"

namespace tarn {

/// Runs under the error guard and may replace itself while it runs. A copy is empty: a handler speaks of the widget
/// that it was written for, not of that widget's clones.
template <class... Args>
class Handler {
public:
    using Function = std::function<void(Args...)>;

    Handler() = default;
    Handler(const Handler&) {}
    Handler& operator=(const Handler&) = delete;

    void set(Function function) { m_function = function ? std::make_shared<Function>(std::move(function)) : nullptr; }
    void operator()(Args... args) const {
        if (const auto running = m_function) guarded(*running, args...);
    }

private:
    std::shared_ptr<Function> m_function;
};

}  // namespace tarn
