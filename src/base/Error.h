// Errors end the current handler, never the process: code throws with fail(), and every callback runs under guarded().
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace tarn {

/// What fail() throws. It remembers the calls that led to it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    /// One line a call, innermost first.
    std::string trace() const;

private:
    std::vector<void*> m_calls;
};

[[noreturn]] void failWith(fmt::string_view format, fmt::format_args args);

/// Ends the current handler with a message that names what was wrong.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    failWith(format, fmt::make_format_args(args...));
}

struct ErrorReport {
    std::string message;
    std::string trace;
};

/// Receives every reported error for as long as it lives, in place of the handler before it. With no handler, errors
/// go to the log.
class ErrorHandler {
public:
    explicit ErrorHandler(std::function<void(const ErrorReport&)> handle);
    ~ErrorHandler();
    ErrorHandler(const ErrorHandler&) = delete;
    ErrorHandler& operator=(const ErrorHandler&) = delete;

    /// Hands a report on to the handler that this one replaced.
    void passOn(const ErrorReport& report) const noexcept;

private:
    friend void reportError(const ErrorReport&) noexcept;
    static void deliver(const ErrorHandler* handler, const ErrorReport& report) noexcept;

    std::function<void(const ErrorReport&)> m_handle;
    ErrorHandler* m_previous;
    mutable bool m_busy = false;
};

/// Reports an error without ending the current handler.
void reportError(const ErrorReport& report) noexcept;
void reportError(std::string_view message) noexcept;
/// Call inside a catch block.
void reportCurrentException() noexcept;

/// Runs a callback; what it throws is reported. Returns whether it ran to its end.
template <class Callback, class... Args>
bool guarded(Callback&& callback, Args&&... args) noexcept {
    try {
        callback(std::forward<Args>(args)...);
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

}  // namespace tarn
